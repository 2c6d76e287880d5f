// A small indoor championship as its organiser runs it: the 60 m series and
// final and a 1000 m typed in the entry grid, then what a team manager
// reads, checked against the places, points, finalists and team total this
// test works out itself from the marks it typed and the shipped "CG" lines
// (60 m: 50 points at 6" 78, 49 at 6" 82, 1 at 10" 17; 1000 m: 49 at
// 2' 23" 00): the grid's rows, who it sends to the final, and the results
// print read back from its PDF. Equal times share their place and both go on.

#include "core/aChampionnatsParametres.h"
#include "model/uChampionnatsParametres.h"
#include "sports/athletics_indoor/dmPrintAthleIndoorResultats.h"
#include "sports/athletics_indoor/rules/IndoorSaisieFixture.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorResultat.h"
#include "support/PrintedText.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>

namespace {

class AthleIndoorChampionnatTest : public TIndoorSaisieTest {
protected:
    void SetUp() override
    {
        TIndoorSaisieTest::SetUp();
        installShippedReports();
        setCurrentChampionnatParametre(CHP_PARAM_METHODE_MESURE, CHP_PARAM_METHODE_MESURE_ELECTRIQUE);
        setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
        setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE, QStringLiteral("6"));
        setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, QStringLiteral("5"));
        // the points tables know the event's category by its label
        ASSERT_TRUE(insertOrUpdateGenreCategorie(31, QStringLiteral("CG"), GENRE_G, CAT_B));
    }
    // The results print of every competition, the results worked out first as the menu does.
    static void prepareResultats(TDataModulePrintAthleIndoorResultats &m)
    {
        auto l = TInscriptions::createForCurrentChampionnat();
        TRgAthleIndoorResultat resultat;
        resultat.calculateResultats(*l);
        TEpreuvesParametres parametres;
        parametres.initialiseCurrentChampionnat();
        ASSERT_TRUE(m.prepareResultatsAndChallenges(resultat, parametres, 0, false));
    }
};

int points60m(int nTemps)
{
    return nTemps <= 678 ? 50 : nTemps <= 682 ? 49 : nTemps <= 1017 ? 1 : 1;
}

// Places as a team manager counts them: better points first, then the better time; equal both, equal place.
std::vector<int> placesAttendues(const std::vector<int> &temps)
{
    std::vector<int> out;
    for (int t : temps) {
        int place = 1;
        for (int u : temps)
            place += points60m(u) > points60m(t) || (points60m(u) == points60m(t) && u < t);
        out.push_back(place);
    }
    return out;
}

TEST_F(AthleIndoorChampionnatTest, SeriesFinalTiesAndTheTeamTotal)
{
    const int equipe =
        insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Salle Rennes"), S, CHAMPIONNAT, 1, 0);
    ASSERT_GT(equipe, 0);
    event(1, "60M", "GROUPE I", 1, 0, 0, 3); // a series and a final of three
    event(2, "1000M", "GROUPE III", 0, 0);
    for (int e : {1, 2})
        ASSERT_TRUE(insertOrUpdateCompetitionEpreuveGenreCategorie(e, e, 31));
    // E1 to E4 run the 60 m for the team, E5 its 1000 m; E6, of no team, the 60 m
    for (int i : {1, 2, 3, 4, 6})
        inscrire(numec(i), 1, 1, 1, i <= 4 ? equipe : EMPTY_INT_ID);
    inscrire(numec(5), 2, 2, 1, equipe);
    open(2, TOUR_SERIE);
    perf(5, 22300); // 2' 23" 00: the 49-point line
    // the series: E6 as fast as E1; E2 and E3 equal
    const std::vector<int> serie{678, 682, 682, 837, 678};
    const int coureurs[] = {1, 2, 3, 4, 6};
    open(1, TOUR_SERIE);
    for (size_t k = 0; k < serie.size(); ++k)
        perf(coureurs[k], serie[k]);

    // by hand: the places, and the finalists, ties included: the three best times and whoever equals the third
    const std::vector<int> attendues = placesAttendues(serie);
    ASSERT_EQ(attendues, (std::vector<int>{1, 3, 3, 5, 1}));
    QStringList finalistes;
    for (size_t k = 0; k < serie.size(); ++k)
        if (attendues[k] <= 3)
            finalistes << numec(coureurs[k]);
    finalistes.sort();
    open(1, TOUR_SERIE);
    QStringList verts;
    for (size_t k = 0; k < serie.size(); ++k) {
        const int i = coureurs[k];
        SCOPED_TRACE(i);
        EXPECT_EQ(row(i).tour.place, attendues[k]);
        EXPECT_EQ(row(i).tour.points, points60m(serie[k]));
        if (saisie.vstListeBeforeCellPaint_QualifieProchainTour(row(i), TOUR_SERIE, 1)) {
            verts << numec(i);
            EXPECT_TRUE(saisie.vstListeGetText_Qualifie(row(i)).endsWith(QStringLiteral("→ Finale")));
        }
    }
    verts.sort();
    EXPECT_EQ(verts, finalistes);

    // the final of the four: E6 and E2 equal again
    open(1, TOUR_FINALE);
    ASSERT_EQ(rows.size(), size_t(finalistes.size()));
    const std::vector<std::pair<int, int>> finale{{1, 670}, {6, 681}, {2, 681}, {3, 700}};
    for (const auto &[i, t] : finale)
        perf(i, t);
    std::vector<int> tempsFinale;
    for (const auto &f : finale)
        tempsFinale.push_back(f.second);
    const std::vector<int> placesFinale = placesAttendues(tempsFinale);
    ASSERT_EQ(placesFinale, (std::vector<int>{1, 2, 2, 4}));

    // the team: its four sprinters' series points and its 1000 m runner's 49, all counted
    int total = 49;
    for (int k = 0; k < 4; ++k)
        total += points60m(serie[size_t(k)]);

    TDataModulePrintAthleIndoorResultats m;
    ASSERT_NO_FATAL_FAILURE(prepareResultats(m));
    const QString texte = pdfTextOf(m.report.preparedPages(), QStringLiteral("salle"));
    for (size_t k = 0; k < serie.size(); ++k) {
        SCOPED_TRACE(coureurs[k]);
        const QString bloc =
            printedEntry(texte, QStringLiteral("CG - 60M"), QStringLiteral("NOM%1 Prénom").arg(coureurs[k]));
        EXPECT_TRUE(printedAtPlace(bloc, QString::number(attendues[k]))) << bloc.toStdString();
        EXPECT_TRUE(bloc.contains(QStringLiteral("%1 pts.").arg(points60m(serie[k])))) << bloc.toStdString();
    }
    // the final's heading is a line of its own (the series' heading names its rounds)
    const QRegularExpressionMatch titreFinale = QRegularExpression(QStringLiteral("\\n\\s*Finale\\s*\\n")).match(texte);
    ASSERT_TRUE(titreFinale.hasMatch()) << texte.toStdString();
    for (size_t k = 0; k < finale.size(); ++k) {
        SCOPED_TRACE(finale[k].first);
        const QString bloc = printedEntry(texte.mid(titreFinale.capturedStart()), QStringLiteral("Finale"),
                                          QStringLiteral("NOM%1 Prénom").arg(finale[k].first));
        EXPECT_TRUE(printedAtPlace(bloc, QString::number(placesFinale[k]))) << bloc.toStdString();
    }
    const qsizetype challenge =
        texte.indexOf(QStringLiteral("Salle Rennes"), texte.indexOf(QStringLiteral("CHALLENGES")));
    ASSERT_GE(challenge, 0) << texte.toStdString();
    EXPECT_TRUE(texte.mid(challenge, 400).contains(QStringLiteral("%1 Pts.").arg(total))) << texte.toStdString();
}

// Every row worth one point: an abandon on the 60 m and two 1000 m runs slower than the table's last line. The
// team counts two of its three: the two finished races, never the abandon over one of them, whichever event
// comes first; the print greys the abandon and shows the runs as counted.
TEST_F(AthleIndoorChampionnatTest, AChallengeCountsAFinishedRaceBeforeAnAbandon)
{
    setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE, QStringLiteral("3"));
    setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, QStringLiteral("2"));
    const int equipe =
        insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Salle Rennes"), S, CHAMPIONNAT, 1, 0);
    ASSERT_GT(equipe, 0);
    event(1, "60M", "GROUPE I", 0, 0);
    event(2, "1000M", "GROUPE III", 0, 0);
    for (int e : {1, 2})
        ASSERT_TRUE(insertOrUpdateCompetitionEpreuveGenreCategorie(e, e, 31));
    inscrire(numec(1), 1, 1, 1, equipe);
    for (int i : {2, 3})
        inscrire(numec(i), 2, 2, 1, equipe);
    open(1, TOUR_SERIE);
    ASSERT_TRUE(saisie.MenuEtatAction(row(1), ETAT_ABANDON, ptrs));
    open(2, TOUR_SERIE);
    perf(2, 40000); // 4' 00" 00 and 4' 10" 00: one point each
    perf(3, 41000);
    for (int i : {2, 3})
        ASSERT_EQ(row(i).tour.points, 1);

    TDataModulePrintAthleIndoorResultats m;
    ASSERT_NO_FATAL_FAILURE(prepareResultats(m));
    // each member's line of the team as the print draws it: counted (normal) or left out (grey)
    QStringList comptes, grises;
    TMemDataset &c = m.ClientDataSetChallenges;
    for (c.first(); !c.eof(); c.next()) {
        const QString eleve = c.asString(QStringLiteral("ELEVE"));
        if (eleve.isEmpty())
            continue;
        (c.asString(QStringLiteral("LEVEL")) == QLatin1String("0") ? comptes : grises)
            << eleve + QLatin1Char(' ') + c.asString(QStringLiteral("PERF"));
    }
    comptes.sort();
    EXPECT_EQ(comptes,
              QStringList({QStringLiteral("NOM2 Prénom 4' 00\" 00"), QStringLiteral("NOM3 Prénom 4' 10\" 00")}))
        << grises.join(u'|').toStdString();
    ASSERT_EQ(grises.size(), 1);
    EXPECT_TRUE(grises[0].startsWith(QStringLiteral("NOM1 Prénom "))) << grises[0].toStdString();
    const QString texte = pdfTextOf(m.report.preparedPages(), QStringLiteral("salle"));
    const qsizetype challenge =
        texte.indexOf(QStringLiteral("Salle Rennes"), texte.indexOf(QStringLiteral("CHALLENGES")));
    ASSERT_GE(challenge, 0) << texte.toStdString();
    EXPECT_TRUE(texte.mid(challenge, 400).contains(QStringLiteral("2 Pts."))) << texte.toStdString();
}

// The heading's timing note names the events a hand time is corrected on: the meeting's races, whatever points
// table its sprints rank on; by electric timing none is.
TEST_F(AthleIndoorChampionnatTest, TheTimingNoteNamesTheRacesItAppliesTo)
{
    event(1, "60M", "GROUPE I", 0, 0);
    event(2, "Longueur", "GROUPE IV", 0, 0);
    event(3, "1000M", "GROUPE III", 0, 0);
    for (int e : {1, 2, 3}) {
        ASSERT_TRUE(insertOrUpdateCompetitionEpreuveGenreCategorie(e, e, 31));
        inscrire(numec(e), e, e, 1, EMPTY_INT_ID);
    }
    const struct {
        QString mesure;
        const char *cotations, *note;
    } cas[] = {
        {CHP_PARAM_METHODE_MESURE_MANUELLE, "COTATIONS_EPREUVE_50M",
         "(Chronométrie manuelle : temps majorés de 0\" 20 - 60M/1000M)"},
        {CHP_PARAM_METHODE_MESURE_MANUELLE, "COTATIONS_EPREUVE_60M",
         "(Chronométrie manuelle : temps majorés de 0\" 20 - 60M/1000M)"},
        {CHP_PARAM_METHODE_MESURE_ELECTRIQUE, "COTATIONS_EPREUVE_50M", "(Chronométrie électrique)"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.note);
        setCurrentChampionnatParametre(CHP_PARAM_METHODE_MESURE, c.mesure);
        setCurrentChampionnatParametre(CHP_PARAM_COTATIONS_EPREUVE, QString::fromUtf8(c.cotations));
        TDataModulePrintAthleIndoorResultats m;
        ASSERT_NO_FATAL_FAILURE(prepareResultats(m));
        const QString texte = pdfTextOf(m.report.preparedPages(), QStringLiteral("entete"));
        EXPECT_TRUE(texte.simplified().contains(QString::fromUtf8(c.note))) << texte.left(600).toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("haies"))) << "no hurdles in this meeting";
    }
}

} // namespace
