// A small outdoor championship as its organiser runs it, BM then CJ: marks
// typed in the entry grid, then what a team manager reads, checked against
// the places, points and team totals this test works out itself from the
// marks it typed and the shipped points tables' lines: the grid's rows, the
// results print read back from its PDF, and the workbook read back by an XML
// reader. Ties share their place; hand times are the corrected ones
// everywhere, and say so; a final stored for an event run in groups only
// counts nowhere.

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/aRelais.h"
#include "core/aSousChampionnats.h"
#include "core/uClock.h"
#include "model/uChampionnatsParametres.h"
#include "model/uSportHooks.h"
#include "printing/engine/ReportPrepared.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uTourSerieParametres.h"
#include "sports/athletics/cAthlePleinAirExcel.h"
#include "sports/athletics/dmPrintAthlePleinAir.h"
#include "sports/athletics/rules/rgAthlePleinAirCheckEquipes.h"
#include "sports/athletics/rules/rgAthlePleinAirInput.h"
#include "sports/athletics/rules/rgAthlePleinAirInscriptionsHooks.h"
#include "sports/athletics/rules/rgAthlePleinAirListHeaderInput.h"
#include "sports/athletics/rules/rgAthlePleinAirResultatEquipes.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/PrintedText.h"
#include "support/SportKinds.h"
#include "support/SpreadsheetRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

// What a team manager expects of one entry: its place, its mark as printed and its points.
struct TAttendu {
    QString nom;
    int place;
    QString performance;
    int points;
};

class AthlePleinAirChampionnatTest : public TInscriptionsTest {
protected:
    TRgAthlePleinAirInput saisie; // the entry window's grid
    std::vector<rInscriptionInput> rows;
    TRgListHeaderInput::TRows ptrs;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        installShippedReports();
        registerAthlePleinAirCotationsRules(sportHooks());
        registerAthlePleinAirParticipantsRules(sportHooks());
        registerAthlePleinAirResultatsRules(sportHooks());
        igEpreuvesParametres.clear();
    }
    void TearDown() override
    {
        igEpreuvesParametres.clear();
        sportHooks().clear();
        TInscriptionsTest::TearDown();
    }
    // A category the points tables know by its label ("BF", "CJG").
    void categorie(int id, const char *libelle, int genre, int categorie)
    {
        ASSERT_TRUE(insertOrUpdateGenreCategorie(id, QLatin1String(libelle), genre, categorie));
    }
    // Competition and event id, run in the rounds mode given, for that category.
    void event(int id, const char *competition, const char *epreuveLib, const char *groupe, int categorieId)
    {
        epreuve(id, QLatin1String(competition), id, QLatin1String(epreuveLib), QLatin1String(groupe));
        ASSERT_TRUE(insertOrUpdateCompetitionEpreuveGenreCategorie(id, id, categorieId));
        setCompetitionParametre(S, id, id, COMP_PARAM_NOMBRE_TOURS, QString::number(COMP_PARAM_NOMBRE_TOURS_SERIE));
    }
    // The grid on that event's series, as the window opens it.
    void open(int id)
    {
        saisie.resetInscriptions();
        saisie.createPleinAir();
        auto &sel = saisie.selectHeaderIdentifiants;
        saisie.initInscriptions();
        for (int i = 0; i < saisie.iInscriptions->count(); ++i) {
            const rInscription &d = saisie.iInscriptions->item(i)->data;
            if (d.competition.id != id)
                continue;
            saisie.selectInscription(d, TOUR_SERIE);
        }
        sel.tour.current = TOUR_SERIE;
        saisie.CompetitionHaveChanged();
        rows = saisie.fillRows();
        ptrs.clear();
        for (auto &r : rows)
            ptrs.append(&r);
    }
    rInscriptionInput &row(const QString &numec)
    {
        for (auto &r : rows)
            if (r.eleve.numec == numec || r.inscription.relais.nom == numec)
                return r;
        throw std::runtime_error("no row");
    }
    // Marks typed in the grid, a value below 0 the state of that number.
    void type(int id, std::initializer_list<std::pair<const char *, int>> marks)
    {
        open(id);
        for (const auto &[numec, mark] : marks) {
            if (mark < 0) {
                ASSERT_TRUE(saisie.setEtat(ptrs, row(QLatin1String(numec)), -mark, false)) << numec;
            } else {
                ASSERT_TRUE(saisie.editPerformance(ptrs, row(QLatin1String(numec)), mark, false)) << numec;
            }
        }
    }
    // The grid's rows as the window shows them: name, place cell, performance cell.
    void expectGrid(int id, const std::vector<TAttendu> &attendus)
    {
        open(id);
        for (const TAttendu &a : attendus) {
            SCOPED_TRACE(a.nom.toStdString());
            const rInscriptionInput *r = nullptr;
            for (const auto &x : rows)
                if (x.eleve.nom + QLatin1Char(' ') + x.eleve.prenom == a.nom || x.inscription.relais.nom == a.nom)
                    r = &x;
            ASSERT_TRUE(r);
            if (a.place > 0) {
                EXPECT_EQ(saisie.getText(*r, apc_Place), QString::number(a.place));
            }
            EXPECT_EQ(r->tour.points, a.points);
        }
    }

    // The results print of every part, laid out and read back from its PDF.
    QString printedResults()
    {
        auto l = TInscriptions::createForCurrentChampionnat();
        TRgAthlePleinAirResultats calcul;
        TRgAthlePleinAirResultatsFeedback feedback;
        calcul.trace_equipes = false;
        calcul.calculateResultatsForAssociation(*l, QString(), &feedback, true);
        TTourSerieParametres serie;
        serie.initialiseCurrentChampionnat();
        TEpreuvesParametres parametres;
        parametres.initialiseCurrentChampionnat();
        TDataModulePrintAthlePleinAir m;
        m.prepareResultats(calcul, *l, serie, parametres, false, {});
        return pdfTextOf(m.report.preparedPages(), QStringLiteral("resultats"));
    }
    // Under the heading given, each one on a line of its own beginning with its place, its mark and its
    // points before the next one's line.
    static void expectPrinted(const QString &texte, const QString &titre, const std::vector<TAttendu> &attendus)
    {
        for (const TAttendu &a : attendus) {
            SCOPED_TRACE(a.nom.toStdString());
            const QString bloc = printedEntry(texte, titre, a.nom);
            ASSERT_FALSE(bloc.isEmpty()) << texte.toStdString();
            if (a.place > 0) {
                EXPECT_TRUE(printedAtPlace(bloc, QString::number(a.place))) << bloc.toStdString();
            }
            EXPECT_TRUE(bloc.contains(a.performance)) << bloc.toStdString();
            EXPECT_TRUE(bloc.contains(QString::number(a.points) + QStringLiteral(" pts."))) << bloc.toStdString();
            EXPECT_FALSE(bloc.contains(QStringLiteral("(F)"))) << bloc.toStdString();
        }
    }
    // The workbook's rows as "Nom|Tour|Epr|Rg|Perf|Obs".
    static QStringList workbook()
    {
        auto l = TInscriptions::createForCurrentChampionnat();
        TTourSerieParametres serie;
        serie.initialiseCurrentChampionnat();
        QStringList out;
        for (const QStringList &cells : spreadsheetRows(
                 exportAthleExcelWorkbook(*l, &serie, ea_PleinAir, QDateTime(QDate(2025, 5, 14), QTime(9, 0)))))
            if (cells.size() == 16)
                out << QStringList{cells[1], cells[9], cells[10], cells[12], cells[13], cells[15]}.join(u'|');
        return out;
    }
};

// The shipped BF lines: 50 m 50 points at 6" 48, 26 at 8" 20, 2 at 11" 64; long jump 50 at 5,67 m, 26 at
// 3,47 m, 2 at 1,61 m; anything short of the last line 1 point.
int pointsBF50m(int nTemps)
{
    return nTemps <= 648 ? 50 : nTemps <= 820 ? 26 : nTemps <= 1164 ? 2 : 1;
}
int pointsBFLongueur(int nDistance)
{
    return nDistance >= 567 ? 50 : nDistance >= 347 ? 26 : nDistance >= 161 ? 2 : 1;
}

TEST_F(AthlePleinAirChampionnatTest, BMHandTimesTiesAndAFinalTheEventDoesNotRun)
{
    championnat(cs_AthlePleinAir_BM);
    setCurrentChampionnatParametre(CHP_PARAM_METHODE_MESURE, CHP_PARAM_METHODE_MESURE_MANUELLE);
    setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("NONE"));
    categorie(12, "BF", GENRE_F, CAT_B);
    event(1, "BF", "50M", "VITESSE", 12);
    event(2, "BF", "Longueur", "SAUTS", 12);
    for (int i = 1; i <= 6; ++i) {
        const QString numec = QStringLiteral("F%1").arg(i);
        eleve(numec, QStringLiteral("NOM%1").arg(i), QStringLiteral("Zoé"), GENRE_F, {CAT_B},
              i % 2 ? QStringLiteral("AS1") : QStringLiteral("AS2"));
        inscrire(numec, 1, 1);
        if (i <= 3)
            inscrire(numec, 2, 2);
    }
    // a final value kept from when the long jump had a final: the event runs in groups only now
    resultat(QStringLiteral("F3"), 2, 2, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS, 600);

    // hand times: 6" 40, two 7" 00, 9" 00, an abandon and a disqualification
    const std::pair<const char *, int> temps[] = {{"F1", 640}, {"F2", 700}, {"F3", 700}, {"F4", 900}};
    type(1, {temps[0], temps[1], temps[2], temps[3], {"F5", -ETAT_ABANDON}, {"F6", -ETAT_DISQUALIFIE}});
    const std::pair<const char *, int> sauts[] = {{"F1", 400}, {"F2", 350}, {"F3", 300}};
    type(2, {sauts[0], sauts[1], sauts[2]});

    // by hand: a hand time ranks and scores 0" 20 slower; equal times share the place, the next one
    // skipped; an abandon after every mark with 1 point
    const auto corrige = [](int t) { return t + 20; };
    const auto texte = [](int t) {
        return QStringLiteral("%1\" %2").arg(t / 100).arg(t % 100, 2, 10, QLatin1Char('0'));
    };
    std::vector<TAttendu> course;
    for (const auto &[numec, t] : temps) {
        int place = 1;
        for (const auto &[autre, u] : temps)
            place += pointsBF50m(corrige(u)) > pointsBF50m(corrige(t)) ||
                     (pointsBF50m(corrige(u)) == pointsBF50m(corrige(t)) && u < t);
        course.push_back({QStringLiteral("NOM%1 Zoé").arg(QString::fromLatin1(numec).mid(1)), place, texte(corrige(t)),
                          pointsBF50m(corrige(t))});
    }
    ASSERT_EQ(course[1].place, 2);
    ASSERT_EQ(course[2].place, 2); // the tie
    ASSERT_EQ(course[3].place, 4);
    std::vector<TAttendu> longueur;
    for (const auto &[numec, d] : sauts) {
        int place = 1;
        for (const auto &[autre, e] : sauts)
            place += e > d;
        longueur.push_back({QStringLiteral("NOM%1 Zoé").arg(QString::fromLatin1(numec).mid(1)), place,
                            QStringLiteral("%1,%2 m").arg(d / 100).arg(d % 100, 2, 10, QLatin1Char('0')),
                            pointsBFLongueur(d)});
    }

    // the grid: the typed time with its electric one beside it
    expectGrid(1, course);
    open(1);
    EXPECT_TRUE(saisie.getText(row(QStringLiteral("F2")), apc_Performance).contains(QStringLiteral("(élec.: 7\" 20)")));
    EXPECT_EQ(saisie.getText(row(QStringLiteral("F5")), apc_Place), QStringLiteral("Abandon"));
    EXPECT_EQ(saisie.getText(row(QStringLiteral("F6")), apc_Place), QStringLiteral("Disqualifié"));
    expectGrid(2, longueur);

    // the print: the times ranked, said to be corrected; the abandon last, its point
    const QString texteImprime = printedResults();
    EXPECT_TRUE(texteImprime.contains(QStringLiteral("Chronométrie manuelle : temps majorés de 0\" 20")));
    expectPrinted(texteImprime, QStringLiteral("BF - 50M"), course);
    expectPrinted(texteImprime, QStringLiteral("BF - 50M"),
                  {{QStringLiteral("NOM5 Zoé"), 0, QStringLiteral("ABD"), 1},
                   {QStringLiteral("NOM6 Zoé"), 0, QStringLiteral("DSQ"), 1}});
    // a state has no rank: nothing before the name on its line, and it comes after every ranked runner
    for (const QString &nom : {QStringLiteral("NOM5 Zoé"), QStringLiteral("NOM6 Zoé")}) {
        const QString bloc = printedEntry(texteImprime, QStringLiteral("BF - 50M"), nom);
        EXPECT_TRUE(bloc.left(bloc.indexOf(nom)).trimmed().isEmpty()) << bloc.toStdString();
        EXPECT_GT(texteImprime.indexOf(nom), texteImprime.indexOf(QStringLiteral("NOM4 Zoé")));
    }
    expectPrinted(texteImprime, QStringLiteral("BF - Longueur"), longueur);
    EXPECT_FALSE(texteImprime.contains(QStringLiteral("6,00 m"))) << "the final of an event run in groups";

    // the workbook: the time ranked, the one typed said beside it; no row for the final
    const QStringList classeur = workbook();
    EXPECT_TRUE(classeur.contains(QStringLiteral("NOM1|1|50M|1|6\" 60|Temps manuel : 6\" 40 majoré de 0\" 20")))
        << classeur.join(u'\n').toStdString();
    EXPECT_TRUE(classeur.contains(QStringLiteral("NOM3|1|Longueur|3|3,00 m|"))) << classeur.join(u'\n').toStdString();
    EXPECT_FALSE(classeur.join(u'\n').contains(QStringLiteral("|3|Longueur|")));
    // a state has no rank in the workbook either, as in the print: its "Rg" is empty, "Obs" says the state
    for (const auto &[nom, etat] : {std::pair{"NOM5", "Abandon"}, std::pair{"NOM6", "Disqualifié"}}) {
        SCOPED_TRACE(nom);
        QStringList lignes;
        for (const QString &l : classeur)
            if (l.startsWith(QString::fromUtf8(nom) + QStringLiteral("|1|50M|")))
                lignes << l;
        ASSERT_EQ(lignes.size(), 1) << classeur.join(u'\n').toStdString();
        EXPECT_EQ(lignes[0].section(u'|', 3, 3), QString()) << lignes[0].toStdString();
        EXPECT_EQ(lignes[0].section(u'|', 5), QStringLiteral("Etat : ") + QString::fromUtf8(etat));
    }
}

// The shipped CJG lines the marks below reach exactly: 50, 26 or 2 points.
struct TMarqueCJ {
    const char *numec;
    int epreuve, marque, points;
};

TEST_F(AthlePleinAirChampionnatTest, CJFormedTeamTotalAndTiedRunners)
{
    championnat(cs_AthlePleinAir_CJ);
    setCurrentChampionnatParametre(CHP_PARAM_METHODE_MESURE, CHP_PARAM_METHODE_MESURE_ELECTRIQUE);
    setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
    categorie(31, "CG", GENRE_G, CAT_C);
    const struct {
        int id;
        const char *epreuve, *groupe;
    } epreuves[] = {{1, "Hauteur", "SAUTS"},  {2, "Longueur", "SAUTS"}, {3, "Poids", "LANCERS"},
                    {4, "Disque", "LANCERS"}, {5, "100M", "VITESSE"},   {6, "110M Haies", "HAIES"},
                    {7, "800M", "DISTANCE"},  {8, "4X100M", "RELAIS"}};
    for (const auto &e : epreuves)
        event(e.id, "CJG", e.epreuve, e.groupe, 31);
    insertOrUpdateSousChampionnats(1, QStringLiteral("Critérium CJ"));
    insertOrUpdateStructureSousChampionnat(S, CHAMPIONNAT, 1);
    const int equipe = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Equipe Rennes"), S, CHAMPIONNAT,
                                            EMPTY_INT_ID, 0);
    ASSERT_GT(equipe, 0);
    const int relais =
        insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("Relais Rennes"), EMPTY_INT_ID, S, CHAMPIONNAT, 8, 8);
    ASSERT_GT(relais, 0);
    for (int i = 1; i <= 6; ++i)
        eleve(QStringLiteral("C%1").arg(i), QStringLiteral("CADET%1").arg(i), QStringLiteral("Léo"), GENRE_G, {CAT_C},
              i <= 5 ? QStringLiteral("AS1") : QStringLiteral("AS2"));
    // the team: 12 marks of five members, and a relay of four of them
    const TMarqueCJ marques[] = {{"C1", 1, 220, 50},  {"C2", 1, 169, 26},  {"C3", 2, 575, 26},  {"C4", 2, 293, 2},
                                 {"C1", 3, 1985, 50}, {"C2", 3, 1137, 26}, {"C3", 4, 3125, 26}, {"C5", 4, 1133, 2},
                                 {"C1", 5, 1043, 50}, {"C5", 5, 1203, 26}, {"C2", 6, 1634, 26}, {"C4", 7, 25374, 2}};
    for (const TMarqueCJ &m : marques)
        inscrire(QLatin1String(m.numec), m.epreuve, m.epreuve, 1, equipe, EMPTY_INT_ID, 1);
    for (const char *n : {"C1", "C2", "C3", "C4"})
        inscrire(QLatin1String(n), 8, 8, 1, equipe, relais, 1);
    // a runner of another association, in no team, as fast as the team's best
    inscrire(QStringLiteral("C6"), 5, 5);

    for (const auto &e : epreuves) {
        if (e.id == 8)
            continue;
        open(e.id);
        for (const TMarqueCJ &m : marques) {
            if (m.epreuve == e.id) {
                ASSERT_TRUE(saisie.editPerformance(ptrs, row(QLatin1String(m.numec)), m.marque, false)) << m.numec;
            }
        }
        if (e.id == 5) {
            ASSERT_TRUE(saisie.editPerformance(ptrs, row(QStringLiteral("C6")), 1043, false));
        }
    }
    open(8);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(rows.front().inscription.relais.correct);
    ASSERT_TRUE(saisie.editPerformance(ptrs, rows.front(), 4245, false)); // 42" 45: 50 points

    // by hand: the ten best of the twelve marks, then the relay's points
    std::vector<int> points;
    for (const TMarqueCJ &m : marques)
        points.push_back(m.points);
    std::sort(points.begin(), points.end(), std::greater<int>());
    const int total = std::accumulate(points.begin(), points.begin() + 10, 0) + 50;
    ASSERT_EQ(total, 358);

    // the 100 m: equal times share the first place, the next one third
    const std::vector<TAttendu> course{{QStringLiteral("CADET1 Léo"), 1, QStringLiteral("10\" 43"), 50},
                                       {QStringLiteral("CADET6 Léo"), 1, QStringLiteral("10\" 43"), 50},
                                       {QStringLiteral("CADET5 Léo"), 3, QStringLiteral("12\" 03"), 26}};
    expectGrid(5, course);
    const QString texte = printedResults();
    expectPrinted(texte, QStringLiteral("CJG - 100M"), course);
    // the team's total, first of its sub-championship
    const qsizetype equipes = texte.indexOf(QStringLiteral("Equipe Rennes"));
    ASSERT_GE(equipes, 0) << texte.toStdString();
    EXPECT_TRUE(texte.mid(equipes).contains(QStringLiteral("%1 pts.").arg(total))) << texte.toStdString();
}

} // namespace
