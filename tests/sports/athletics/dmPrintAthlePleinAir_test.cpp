// The outdoor results print through the shipped templates: the rows of each
// part in print order (individuals, relays and their second attempts, teams,
// challenges, trophy), the parts a BM and a CJ championship print, the styles
// the before-print handler gives, the PDF and its page image, the feedback
// viewer, invalid formed teams, and a missing template.

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uChampionnatsParametres.h"
#include "model/uCurrentChampionnatTools.h"
#include "printing/uSponsors.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uTourSerieParametres.h"
#include "sports/athletics/dmPrintAthlePleinAir.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"
#include "support/InscriptionsFixture.h"
#include "support/ModalScript.h"
#include "support/PdfText.h"
#include "support/SportKinds.h"
#include "ui/fDisplayMemo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Template names, used both to recognise which part a row belongs to and to state the expected
// order of the parts.
const QString INDIVIDUELS = ATHLE_PLEIN_AIR_RESULTATS_PRINT_FILENAME;
const QString EQUIPES = ATHLE_PLEIN_AIR_RESULTATS_EQUIPES_PRINT_FILENAME;
const QString CHALLENGES = ATHLE_PLEIN_AIR_RESULTATS_CHALLENGES_PRINT_FILENAME;
const QString TROPHEES = ATHLE_PLEIN_AIR_RESULTATS_CHALLENGES_TROPHE_PRINT_FILENAME;

// The grey expected of rows that don't count in a total.
QColor COLOR_GRIS()
{
    return QColor(128, 128, 128);
}

// One printed row: its template and its fields.
struct TLigne {
    QString modele;
    QHash<QString, QString> champs;
    // A field missing from the row reads as an empty text, so it can't be told apart from an empty
    // cell.
    QString operator[](const char *field) const { return champs.value(QString::fromLatin1(field)); }
};

// The module, keeping every row it prints, template by template.
class TPrintEnregistre : public TDataModulePrintAthlePleinAir {
public:
    // Filled in print order and never emptied by the class: a test that prints twice clears it
    // between the two prints.
    std::vector<TLigne> lignes;
    // Keeps the print order across passes, so the rows of a BM championship's second category pair
    // follow those of the first.
    std::vector<TLigne> lignesDe(const QString &modele) const
    {
        std::vector<TLigne> out;
        for (const TLigne &l : lignes)
            if (l.modele == modele)
                out.push_back(l);
        return out;
    }
    // Folds neighbouring rows of one template into one name. A template used again after another
    // one is listed again, which is how the passes show: individuals, teams, individuals, teams. A
    // part without rows leaves no trace.
    QStringList modeles() const
    {
        QStringList out;
        for (const TLigne &l : lignes)
            if (out.isEmpty() || out.last() != l.modele)
                out << l.modele;
        return out;
    }
    // Opens the protected handler to tests that style a single component without a print. The call
    // goes to the override below, which records nothing for them because their components aren't
    // named MasterData1.
    void beforePrint(TReportComponent &component) { reportBeforePrint(component); }

protected:
    // The base handler runs first, then the current row is copied when the data band is about to
    // print. At that moment the dataset stands on the row being printed.
    void reportBeforePrint(TReportComponent &component) override
    {
        TDataModulePrintAthlePleinAir::reportBeforePrint(component);
        if (component.name != QLatin1String("MasterData1"))
            return;
        const QString modele = QFileInfo(report.fileName()).fileName();
        // Challenges and trophy have datasets of their own and the other templates share
        // ClientDataSetData. Reading the wrong one would record the last row of an earlier part,
        // so the choice follows the template the report has loaded.
        const TMemDataset &ds = modele == CHALLENGES ? ClientDataSetChallenge
                                : modele == TROPHEES ? ClientDataSetTrophe
                                                     : ClientDataSetData;
        TLigne l{modele, {}};
        for (const QString &f : ds.fields())
            l.champs.insert(f, ds.asString(f));
        lignes.push_back(l);
    }
};

// The labels of an event, kept so that entry() can copy them into each entry from the id alone.
struct TEvent {
    QString competition, epreuve, groupe;
};

// The usual order in a test is championnat(), event(), entry() or relay(), calculate(), team()
// where wanted, then print(). Entries are in l, the results in calcul and the printed rows in m.
// Teams are added by hand to the computed results, so a test can choose places and totals without
// having to satisfy the ranking rules.
class AthlePleinAirPrintTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TInscriptions> l = TBusinessClass::createEmpty<TInscriptions>();
    QHash<int, TEvent> events;
    TTourSerieParametres serie;
    TEpreuvesParametres parametres;
    TRgAthlePleinAirResultatsFeedback feedback;
    // Null until calculate() has run; team() and print() dereference it, so they come after.
    std::unique_ptr<TRgAthlePleinAirResultats> calcul;
    TPrintEnregistre m;
    // the team members the hand-made team results point to
    std::vector<std::unique_ptr<TAthlePleinAirParticipant>> participants;
    // The team results hold plain pointers to these objects, so the vectors own them until the
    // fixture is destroyed.
    std::vector<std::unique_ptr<TAthlePleinAirRelais>> relais;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        installShippedReports();
    }
    // Closes previews left open, then drops the results before the members they point to, which go
    // with the fixture itself.
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog *>(w))
                w->close();
        QApplication::processEvents();
        calcul.reset();
        igSponsors.reset(); // loaded once per championship: the next test's logos are its own
        TInscriptionsTest::TearDown();
    }
    // One id serves as competition and as event, which keeps the tables of the tests short. mode
    // sets the number of rounds and finale how many qualify for the final; with 1 and 1, a single
    // relay goes on from the first round.
    void event(int id, const char *competition, const char *epreuveLib, const char *groupe, int mode = 0,
               int finale = 8)
    {
        const TEvent e{QString::fromUtf8(competition), QString::fromUtf8(epreuveLib), QString::fromUtf8(groupe)};
        epreuve(id, e.competition, id, e.epreuve, e.groupe);
        // entry() looks the labels up here, so an event has to be declared before its first entry;
        // an unknown id would give empty labels.
        events.insert(id, e);
        setCompetitionParametre(S, id, id, COMP_PARAM_NOMBRE_TOURS, QString::number(mode));
        setCompetitionParametre(S, id, id, QStringLiteral("QUALIFIES_FINALE"), QString::number(finale));
    }
    // An active entry of event (and competition) id; its student from its rank, "AS1" or the association given.
    rInscription &entry(int id, int performance, int points, int etat = 0, const char *association = "AS1")
    {
        auto i = std::make_unique<TInscription>();
        rInscription &r = i->data;
        // The rank in the list gives the student's number, name and bib together: the first entry
        // is N001, NOM1, bib 1. Two entries are therefore two students unless the test overwrites
        // the number.
        r.identifiant = l->count() + 1;
        r.structure.numec = S;
        r.eleve.numec_eleve = QStringLiteral("N%1").arg(r.identifiant, 3, 10, QLatin1Char('0'));
        r.eleve.nom = QStringLiteral("NOM%1").arg(r.identifiant);
        r.eleve.prenom = QStringLiteral("Prénom");
        r.eleve.association.numec = QLatin1String(association);
        r.eleve.association.nom = QStringLiteral("Association ") + QLatin1String(association);
        r.eleve.association.ville = QStringLiteral("Rennes");
        r.eleve.association.sigle = QStringLiteral("S") + QLatin1String(association);
        const TEvent e = events.value(id);
        r.competition.id = r.epreuve.id = id;
        r.competition.libelle = e.competition;
        // The relay flag follows from the group name, so an event declared with the group RELAIS
        // gets it on each of its entries.
        r.competition.is_relais = e.groupe == QLatin1String("RELAIS");
        r.epreuve.libelle = e.epreuve;
        r.groupes = e.groupe;
        r.journee.numero = 1;
        r.flag_actif = INSCRIPTION_ETAT_ACTIVE;
        r.common.dossard = r.identifiant;
        r.tours.serie.performance = performance;
        r.tours.serie.points = points;
        r.tours.serie.etat = etat;
        r.tours.serie.serie = 1;
        r.tours.serie.tour = COMMON_TOUR_SERIE;
        // The list takes the entry over and the caller gets a reference to its data, to set what
        // the parameters don't cover, such as a wind reading or a team.
        return l->list.add(std::move(i))->data;
    }
    // Four members of a relay of event id.
    void relay(int id, int equipe, int relaisId, int performance, int correct, int performance2 = 0, int etat2 = 0)
    {
        // A relay isn't an object of its own in the list: it is four entries with the same team
        // and relay ids and the same times, told apart by their rank from 1 to 4. The print has to
        // fold them back into one row.
        for (int k = 0; k < 4; ++k) {
            rInscription &r = entry(id, performance, 30);
            r.equipe.id = equipe;
            r.equipe.nom = QStringLiteral("Equipe %1").arg(equipe);
            r.relais.id = relaisId;
            r.relais.nom = QStringLiteral("Relais %1").arg(relaisId);
            r.relais.rang = k + 1;
            r.relais.is_correct_relais = correct;
            r.tours.serie.performance_2 = performance2;
            // The second attempt is worth 28 points and the first 30, so a test can see from the
            // points which attempt a row shows. Without a second time there are no second points.
            r.tours.serie.points_2 = performance2 > 0 ? 28 : 0;
            r.tours.serie.etat_2 = etat2;
        }
    }
    void calculate()
    {
        // Starts from a new results object, so a second call would lose the teams added by hand
        // since the first.
        calcul = std::make_unique<TRgAthlePleinAirResultats>();
        calcul->trace_equipes = false;
        calcul->calculateResultatsForAssociation(*l, QString(), &feedback, false);
        // The event parameters are read after the events exist. A test that changes one in memory,
        // such as a record, does so after this call.
        parametres.initialiseCurrentChampionnat();
    }
    // By default the four parts are asked for; a test about one part switches the others off, the
    // first flag being the individuals and the second the teams.
    void print(const TAthlePleinAirPartiesResultats &parties = {}, bool bGroup = false)
    {
        m.prepareResultats(*calcul, *l, serie, parametres, bGroup, parties);
    }

    // A team of a sub-championship, ranked (place above 0) or not (-1).
    TRgAthlePleinAirResultatEquipe &team(const QString &ssChp, int ssChpId, int id, int place, int bonus)
    {
        // Finds the sub-championship by id and creates it at its first team. The name counts only
        // then: a later call with the same id joins the existing one whatever name it gives.
        auto &list = calcul->equipes.sous_championnats;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto &s) { return s->request.id == ssChpId; });
        if (it == list.end()) {
            list.push_back(std::make_unique<TRgAthlePleinAirResultatSousChampionnat>());
            list.back()->request.id = ssChpId;
            list.back()->request.nom = ssChp;
            it = std::prev(list.end());
        }
        auto e = std::make_unique<TRgAthlePleinAirResultatEquipe>();
        e->equipe.id = id;
        e->equipe.nom = QStringLiteral("Equipe ") + QString::number(id);
        e->equipe.association.numec = QStringLiteral("AS1");
        e->association.numec = QStringLiteral("AS1");
        e->association.nom = QStringLiteral("Association AS1");
        e->place = place;
        e->bonus = bonus;
        // The total is 100 plus the bonus whatever the members are worth, so two teams with the
        // same bonus are tied: 0 and 0 give 100 each, and -10 gives 90.
        e->total = bonus + 100;
        // Taken before the team is moved into the list. Moving the unique_ptr doesn't move the
        // team, so the reference stays good for the caller.
        TRgAthlePleinAirResultatEquipe &ref = *e;
        const QString key = QString::number(id);
        // Ranked and unranked teams are kept in separate lists, and the print reads the place from
        // one and shows "N.C" for the other.
        if (place > 0)
            (*it)->equipes.list.add(key, std::move(e));
        else
            (*it)->non_classees.add(key, std::move(e));
        return ref;
    }
    // Every member has the same 50M performance in competition BF, whatever team it is put in.
    // That is why rows of an "MF MG" team read "BF (VITESSE)" in the tests.
    TAthlePleinAirParticipant *member(const char *nom, int points, bool used, bool obligatoire)
    {
        auto p = std::make_unique<TAthlePleinAirParticipant>();
        p->eleve.nom = QString::fromUtf8(nom);
        p->eleve.prenom = QStringLiteral("P");
        p->performance.competition = {1, QStringLiteral("BF")};
        p->performance.epreuve = {1, QStringLiteral("50M")};
        p->performance.groupe = QStringLiteral("VITESSE");
        p->performance.value = 800;
        p->performance.points = points;
        p->place = 2;
        p->used_to_calcul_equipe = used;
        p->cotation_obligatoire = obligatoire;
        participants.push_back(std::move(p));
        return participants.back().get();
    }
    // The relay counterpart of member(): fixed event and time, with only the name and the points
    // chosen. The object stays owned by the fixture.
    TAthlePleinAirRelais *teamRelay(const char *nom, int points)
    {
        auto r = std::make_unique<TAthlePleinAirRelais>();
        r->relais.nom = QString::fromUtf8(nom);
        r->performance.competition = {2, QStringLiteral("4X60M BF")};
        r->performance.epreuve = {2, QStringLiteral("4X60M")};
        r->performance.groupe = QStringLiteral("RELAIS");
        r->performance.value = 3500;
        r->performance.points = points;
        r->place = 1;
        relais.push_back(std::move(r));
        return relais.back().get();
    }
    // Writes the PDF to a path the caller chooses, so the same file can also be turned into an
    // image afterwards. The -layout option keeps the columns in place and the final dash sends the
    // text to standard output.
    QString pdfText(const QString &pdf)
    {
        EXPECT_TRUE(exportPreparedReportToPdf(m.report.preparedPages(), pdf));
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(60000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // One column of the given rows, so that a test can compare a whole part with a list at once.
    static QStringList field(const std::vector<TLigne> &rows, const char *name)
    {
        QStringList out;
        for (const TLigne &r : rows)
            out << r[name];
        return out;
    }
};

// ---------------------------------------------------------------- keys and filters

TEST(AthlePleinAirPrintKeys, CategoryFilterSubChampionshipCodesAndRoundKeys)
{
    // The category must stand as a word of its own: "4X60M BF" and "BG-Haies" pass because a space
    // or a hyphen bounds it, while "BFG" fails although it begins with BF. An empty pair of
    // categories lets any label through.
    const struct {
        const char *libelle, *c1, *c2;
        bool passe;
    } filtres[] = {{"BF 50M", "BF", "BG", true},      {"4X60M BF", "BF", "BG", true}, {"BF", "BF", "BG", true},
                   {"Minimes MG", "BF", "BG", false}, {"BFG", "BF", "BG", false},     {"CJG", "", "", true},
                   {"BG-Haies", "BF", "BG", true}};
    for (const auto &c : filtres)
        EXPECT_EQ(
            athlePleinAirLibelleHasCategorie(QString::fromUtf8(c.libelle), QLatin1String(c.c1), QLatin1String(c.c2)),
            c.passe)
            << c.libelle;

    // The code depends on which categories the name contains, not on their order or spacing: "BF
    // BG", "BGBF" and "BG BF" all give 003. A name without any gives 000. The id follows on eight
    // digits, so "MG" with id 12 gives 00500000012.
    const struct {
        const char *nom, *code;
    } codes[] = {{"BF", "001"}, {"BG", "002"},    {"BF BG", "003"},  {"BGBF", "003"}, {"MF", "004"},
                 {"MG", "005"}, {"MF MG", "006"}, {"Lycées", "000"}, {"BG BF", "003"}};
    for (const auto &c : codes)
        EXPECT_EQ(athlePleinAirIdentifiantSousChampionnat(12, QString::fromUtf8(c.nom)),
                  QLatin1String(c.code) + QStringLiteral("00000012"))
            << c.nom;
    // The seven names give the codes 000 to 006 once each, so after the sort the position equals
    // the code and position 3 must hold the mixed pair.
    QStringList ordre;
    for (const char *nom : {"MF MG", "BF BG", "Autre", "MG", "BG", "BF", "MF"})
        ordre << athlePleinAirIdentifiantSousChampionnat(1, QString::fromUtf8(nom));
    ordre.sort();
    EXPECT_EQ(ordre.at(3).left(3), QStringLiteral("003")); // the mixed BF-BG after BF and BG

    // round 1, then its relays' second attempts, the semi-final and the final
    EXPECT_EQ(athlePleinAirTourX(COMMON_TOUR_SERIE, 0), QStringLiteral("0000"));
    // The round takes the first two digits and the attempt the last two. A second attempt of the
    // first round, 0002, therefore sorts after its first attempts and before the semi-final, 0100.
    EXPECT_EQ(athlePleinAirTourX(COMMON_TOUR_SERIE, 2), QStringLiteral("0002"));
    EXPECT_EQ(athlePleinAirTourX(COMMON_TOUR_DEMI, 0), QStringLiteral("0100"));
    EXPECT_EQ(athlePleinAirTourX(COMMON_TOUR_FINALE, 0), QStringLiteral("0200"));
    // No round given is treated as the first one.
    EXPECT_EQ(athlePleinAirTourX(-9999, 0), QStringLiteral("0000"));
}

// The word depends on the event: the jump and the throw give "Groupe" and the sprint "Série", for
// the same competition label.
TEST_F(AthlePleinAirPrintTest, HeatsOfJumpsAndThrowsAreGroups)
{
    championnat(cs_AthlePleinAir_BM);
    EXPECT_EQ(TDataModulePrintAthlePleinAir::getLibelleSerieOrGroupe("BF", "Longueur"), QStringLiteral("Groupe"));
    EXPECT_EQ(TDataModulePrintAthlePleinAir::getLibelleSerieOrGroupe("BF", "Poids"), QStringLiteral("Groupe"));
    EXPECT_EQ(TDataModulePrintAthlePleinAir::getLibelleSerieOrGroupe("BF", "50M"), QStringLiteral("Série"));
}

// ---------------------------------------------------------------- individuals and relays

TEST_F(AthlePleinAirPrintTest, BMPrintsEachCategoryPairIndividualsThenTeams)
{
    // The BM print goes through the category pairs one after the other, individuals then teams
    // each time. The girls' and boys' events of the first pair are declared around one of the
    // second, and the teams are added out of order, so the print has to select and sort by itself.
    championnat(cs_AthlePleinAir_BM);
    event(1, "BF", "50M", "VITESSE");
    event(2, "MG", "Longueur", "SAUTS");
    event(3, "BG", "50M", "VITESSE");
    event(4, "4X60M BF", "4X60M", "RELAIS"); // no space after the category
    entry(1, 800, 20);
    entry(2, 450, 25);
    entry(3, 790, 21).tours.serie.anemometrie = QStringLiteral("+1.2"); // its own wind reading
    // State 3 with no points: the row is still printed, behind the ranked one of the same event.
    entry(1, 0, 0, 3);                                                  // a non-starter
    relay(4, 7, 3, 3500, RELAIS_CORRECT);
    calculate();
    // Set in memory on the loaded parameters, hence after calculate(). The 800 of the first entry
    // is below 900, so its row is flagged; the non-starter of the same event is not.
    parametres.getCompetition(1, 1)->parametres.records.value = 900; // beaten by 8" 20
    serie.initialiseCurrentChampionnat();
    // A wind recorded for heat 1 of event 1 rather than for one runner. It is printed on the row
    // of an entry without a reading of its own, while the BG runner keeps the +1.2 set on the
    // entry.
    serie.insertOrUpdate(1, 1, 1, COMMON_TOUR_SERIE, 1, QStringLiteral("VENT"), QStringLiteral("-0.5"));
    // Added before the "BF" team, yet expected after it: the order comes from the code in the key,
    // 003 after 001.
    team("BF BG", 3, 30, 1, 5).membres.courses.push_back(member("Coureuse", 20, true, true));
    team("BF", 1, 10, 1, 0).membres.courses.push_back(member("Sprinteuse", 18, true, false));
    team("MF MG", 6, 60, 1, 0).membres.sauts.push_back(member("Sauteur", 25, true, false));
    print();

    // The relay prints inside the first individual part, so it adds no change of template.
    EXPECT_EQ(m.modeles(), QStringList({INDIVIDUELS, EQUIPES, INDIVIDUELS, EQUIPES}));
    const auto ind = m.lignesDe(INDIVIDUELS);
    // BF and BG, the relay of "4X60M BF" included; then MG; each block titled by its event too
    ASSERT_EQ(field(ind, "COMPETITION"),
              QStringList({"BF - 50M", "BF - 50M", "4X60M BF - 4X60M", "BG - 50M", "MG - Longueur"}));
    const TLigne &nonPartant = ind[1];
    EXPECT_EQ(nonPartant["POINT"], QStringLiteral("0 pts."));
    // a state has no rank and sorts after every ranked row
    EXPECT_EQ(nonPartant["PLACE"], QString());
    // Three digits each for the place, the points turned round and the state. Without a place the
    // first is 999, and 0 points give 999 - 0.
    EXPECT_EQ(nonPartant["SORT_X"], QStringLiteral("999") + QStringLiteral("999") + QStringLiteral("003"));
    const TLigne &premier = ind[0];
    EXPECT_EQ(premier["PLACE"], QStringLiteral("1"));
    EXPECT_EQ(premier["POINT"], QStringLiteral("20 pts."));
    EXPECT_EQ(premier["ELEVE"], QStringLiteral("NOM1 Prénom"));
    EXPECT_EQ(premier["ASSOCIATION"], QStringLiteral("Association AS1 Rennes"));
    EXPECT_EQ(premier["TOUR_X"], QStringLiteral("0000"));
    // Place 1, then 999 - 20 = 979 so that more points sort first, then no state.
    EXPECT_EQ(premier["SORT_X"], QStringLiteral("001") + QStringLiteral("979") + QStringLiteral("000"));
    EXPECT_EQ(premier["RELAIS_X"], QString());
    EXPECT_EQ(premier["IS_RECORDS"], QStringLiteral("1"));
    EXPECT_EQ(nonPartant["IS_RECORDS"], QStringLiteral("0"));
    EXPECT_EQ(premier["VENT"], QStringLiteral("-0.5")); // the heat's wind
    EXPECT_EQ(ind[3]["VENT"], QStringLiteral("+1.2"));
    EXPECT_EQ(ind[3]["IS_RECORDS"], QStringLiteral("0"));    // no record set for that event
    // A jump is titled as a ranking, where a run names its round.
    EXPECT_EQ(ind[4]["TOUR"], QStringLiteral("Classement")); // a jump
    EXPECT_EQ(ind[4]["POINT"], QStringLiteral("25 pts."));

    // a relay is printed once, whatever the number of its members
    const TLigne &r = ind[2];
    // Team 7 and relay 3 on five digits each; the four members share this key, which makes them
    // one row.
    EXPECT_EQ(r["RELAIS_X"], QStringLiteral("0000700003"));
    EXPECT_EQ(r["RELAIS"], QStringLiteral("Relais 3"));
    EXPECT_EQ(r["RELAIS_PLACE"], QStringLiteral("1"));
    // Four names joined by three semicolons.
    EXPECT_EQ(r["RELAIS_ELEVES"].count(u';'), 3);
    // The four members belong to the same association, which is named once and not once per
    // member.
    EXPECT_EQ(r["RELAIS_ASSOS"], QStringLiteral("SAS1 - Association AS1, Rennes"));
    EXPECT_TRUE(r["SORT_X"].startsWith(QStringLiteral("0001"))) << r["SORT_X"].toStdString();
    // The relay has its place in RELAIS_PLACE; the individual cell stays empty so that the place
    // isn't printed twice.
    EXPECT_EQ(r["PLACE"], QString());

    // sub-championships: "BF" then "BF BG" in the first pass, "MF MG" in the second
    const auto eq = m.lignesDe(EQUIPES);
    // Each team gives two rows, its one member and its bonus. The key is the three-digit category
    // code followed by the id on eight digits.
    EXPECT_EQ(field(eq, "SS_CHP_X"),
              QStringList({"00100000001", "00100000001", "00300000003", "00300000003", "00600000006", "00600000006"}));
    EXPECT_EQ(field(eq, "EPREUVE"),
              QStringList({"BF (VITESSE)", "Bonus Jury", "BF (VITESSE)", "Bonus Jury", "BF (VITESSE)", "Bonus Jury"}));
    // a bonus of 0 still shows its points
    EXPECT_EQ(eq[1]["POINT"], QStringLiteral("0 pts."));
    EXPECT_EQ(eq[3]["POINT"], QStringLiteral("5 pts."));
    EXPECT_EQ(eq[2]["EQUIPE_CALCUL_OBLIGATOIRE"], QStringLiteral("1"));
    EXPECT_EQ(eq[2]["SORT_X"], QStringLiteral("00") + QStringLiteral("080") + QStringLiteral("0"));
    // A bonus of 0 on the helper's base of 100.
    EXPECT_EQ(eq[0]["TOTAL"], QStringLiteral("100 pts."));
}

// Labels without a BM category belong to neither pair. They get a last pass of their own, so the
// event declared first is printed last, and no row is lost.
TEST_F(AthlePleinAirPrintTest, BMCompetitionsAndTeamsNamingNoCategoryPrintAfterThePairs)
{
    championnat(cs_AthlePleinAir_BM);
    event(1, "Benjamins", "50M", "VITESSE");
    event(2, "BF", "50M", "VITESSE");
    entry(1, 800, 20);
    entry(2, 810, 19);
    calculate();
    // an organiser names the team sub-championships freely: "Équipes" names no category and is printed
    // after the pairs as well
    team("Équipes", 9, 90, 1, 0).membres.courses.push_back(member("Coureuse", 20, true, false));
    team("BF BG", 3, 30, 1, 0).membres.courses.push_back(member("Sprinteuse", 18, true, false));
    print();
    EXPECT_EQ(m.modeles(), QStringList({INDIVIDUELS, EQUIPES, INDIVIDUELS, EQUIPES}));
    EXPECT_EQ(field(m.lignesDe(INDIVIDUELS), "COMPETITION"), QStringList({"BF - 50M", "Benjamins - 50M"}));
    // A team's member and bonus rows repeat the sub-championship's name, so repeats are removed
    // before comparing the order.
    QStringList sousChampionnats = field(m.lignesDe(EQUIPES), "SS_CHP");
    sousChampionnats.removeDuplicates();
    EXPECT_EQ(sousChampionnats, QStringList({"BF BG", "Équipes"}));
    // The prepared pages must hold the rows of both passes, not just those of the last report run.
    EXPECT_GE(m.report.preparedPages().dataRows, 4);
}

// Six relays are entered but four are printed, since the ids 0 and -2 name no relay. Second
// attempts come after all the first ones: relay 1 has none because it went to the final, and relay
// 3 none because of its state.
TEST_F(AthlePleinAirPrintTest, RelayRowsAndSecondAttempts)
{
    championnat(cs_AthlePleinAir_BM);
    event(1, "BF", "4X60M", "RELAIS", 1, 1);       // series and a final of one relay
    relay(1, 7, 1, 3400, RELAIS_CORRECT, 3300);    // to the final on its first attempt: no second row
    relay(1, 7, 2, 3600, RELAIS_CORRECT, 3550);    // a second attempt
    relay(1, 8, 3, 3700, RELAIS_CORRECT, 3500, 3); // its second attempt not started
    relay(1, 8, 4, 3800, RELAIS_INCORRECT, 3750);  // incorrect: "N.C" round its times
    relay(1, 9, 0, 3900, RELAIS_CORRECT, 3850);    // no relay id: nowhere
    relay(1, 9, -2, 3900, RELAIS_CORRECT, 3850);   // nor below
    calculate();
    print({true, false, false, false});

    const auto ind = m.lignesDe(INDIVIDUELS);
    QStringList resume;
    // Key, round and place in one text, so that the selection, the order and the places are
    // checked by a single comparison.
    for (const TLigne &r : ind)
        resume << r["RELAIS_X"] + QLatin1Char('|') + r["TOUR_X"] + QLatin1Char('|') + r["RELAIS_PLACE"];
    EXPECT_EQ(resume, QStringList({"0000700001|0000|1", "0000700002|0000|2", "0000800003|0000|3", "0000800004|0000|",
                                   "0000700002|0002|N.C", "0000800004|0002|N.C"}));
    const TLigne &incorrect = ind[3];
    EXPECT_TRUE(incorrect["RELAIS_PERFORMANCE"].startsWith(QStringLiteral("N.C(")));
    EXPECT_TRUE(incorrect["RELAIS_PERFORMANCE"].endsWith(u')'));
    // An incorrect relay gets 1 point on its row although 30 were entered for its members.
    EXPECT_EQ(incorrect["RELAIS_POINTS"], QStringLiteral("1 pts."));
    // The leading 1 puts incorrect relays behind the correct ones, whose key starts with 0,
    // whatever their times.
    EXPECT_TRUE(incorrect["SORT_X"].startsWith(u'1'));

    const TLigne &second = ind[4];
    EXPECT_EQ(second["TOUR"], QStringLiteral("2ème essai"));
    EXPECT_EQ(second["RELAIS"], QStringLiteral("Relais 2 - Equipe 7"));
    EXPECT_EQ(second["RELAIS_POINTS"], QStringLiteral("28 pts."));
    // The second attempt sorts by its time on eight digits, 3550, and not by a place, since it
    // isn't ranked.
    EXPECT_EQ(second["SORT_X"], QStringLiteral("00") + QStringLiteral("00003550"));
    EXPECT_EQ(second["MODE_TOUR"], QString());
    EXPECT_FALSE(second["RELAIS_PERFORMANCE"].isEmpty());
    EXPECT_FALSE(second["RELAIS_PERFORMANCE"].startsWith(QStringLiteral("N.C")));
    const TLigne &secondIncorrect = ind[5];
    EXPECT_TRUE(secondIncorrect["RELAIS_PERFORMANCE"].startsWith(QStringLiteral("N.C(")));
    // The same single point as for the first attempt, in spite of the 28 entered.
    EXPECT_EQ(secondIncorrect["RELAIS_POINTS"], QStringLiteral("1 pts."));

    // grouped by association: the relay and second-attempt rows under their first member's
    m.lignes.clear();
    // Printed again with grouping switched on; the same six rows must now carry the association's
    // key and title, relays included.
    print({true, false, false, false}, true);
    const auto groupees = m.lignesDe(INDIVIDUELS);
    ASSERT_EQ(groupees.size(), 6u);
    for (const TLigne &r : groupees) {
        // The key is the short name SAS1 followed by the number AS1, so two associations with the
        // same short name would still be kept apart.
        EXPECT_EQ(r["ASSOS_X"], QStringLiteral("SAS1AS1"));
        EXPECT_EQ(r["ASSOS"], QStringLiteral("SAS1 - Association AS1, Rennes"));
    }
}

// ---------------------------------------------------------------- teams

TEST_F(AthlePleinAirPrintTest, TeamRowsRankedRelaysOnlyAndUnranked)
{
    // Nothing is entered, so calculate() only provides an empty results object, and the four teams
    // below are the whole content of the print.
    championnat(cs_AthlePleinAir_CJ);
    event(1, "BF", "50M", "VITESSE");
    event(2, "4X60M BF", "4X60M", "RELAIS");
    calculate();
    // ranked on its relay alone: the relay pair, no bonus row
    team("Critérium", 1, 1, 1, 4).membres.relais.push_back(teamRelay("Relais A", 40));
    // ranked with a counted and an uncounted member
    TRgAthlePleinAirResultatEquipe &deux = team("Critérium", 1, 2, 2, 3);
    deux.membres.courses = {member("Compte", 30, true, false), member("Reste", 10, false, false)};
    // unranked: its bonus row, then every member
    TRgAthlePleinAirResultatEquipe &trois = team("Critérium", 1, 3, -1, 0);
    // The same object goes in the runs and in the full list of entries. An unranked team prints
    // from the full list, so this member must come out once and not twice.
    TAthlePleinAirParticipant *p = member("Seul", 12, false, false);
    trois.membres.courses = {p};
    trois.membres.inscriptions = {p, teamRelay("Relais B", 20)};
    // a team without counted members prints nothing
    team("Critérium", 1, 4, 3, 9);
    print({false, true, false, false});

    const auto eq = m.lignesDe(EQUIPES);
    QStringList resume;
    for (const TLigne &r : eq)
        resume << r["EQUIPE_X"].left(1) + QLatin1Char('|') + r["EQUIPE_PLACE"] + QLatin1Char('|') + r["ELEVE"] +
                      r["MEMBRES"].left(0) + QLatin1Char('|') + r["EPREUVE"] + QLatin1Char('|') + r["POINT"];
    // Nine rows: two for the first team, three for the second, four for the third. The leading 0
    // or 1 of the key puts ranked teams before the unranked one, and within a team the relay comes
    // first and the bonus last. A bonus row has no place.
    EXPECT_EQ(resume, QStringList({"0|1|Relais A|4X60M BF (RELAIS)|40 pts.", "0|1|||",
                                   "0|2|Compte P|BF (VITESSE)|30 pts.", "0|2|Reste P|BF (VITESSE)|10 pts.",
                                   "0|||Bonus Jury|3 pts.", "1|N.C|Relais B|4X60M BF (RELAIS)|20 pts.", "1|N.C|||",
                                   "1|N.C|Seul P|BF (VITESSE)|12 pts.", "1|||Bonus Jury|0 pts."}));
    EXPECT_EQ(eq[0]["EQUIPE_CALCUL"], QStringLiteral("1"));
    // The relay of the unranked team isn't counted, and the row shows no total either.
    EXPECT_EQ(eq[5]["EQUIPE_CALCUL"], QStringLiteral("0"));
    EXPECT_EQ(eq[5]["TOTAL"], QString());
    EXPECT_EQ(eq[3]["EQUIPE_CALCUL"], QStringLiteral("0"));
    // the relay's second row carries its members, sorted right after it
    EXPECT_EQ(eq[0]["SORT_X"], QStringLiteral("000400"));
    EXPECT_EQ(eq[1]["SORT_X"], QStringLiteral("000401"));
    EXPECT_EQ(eq[2]["EQUIPE"], QStringLiteral("Equipe 2"));
    EXPECT_EQ(eq[4]["EQUIPE_DEBUG"], QString());
    // the grey rows said to be left out, under the sub-championship's title
    EXPECT_EQ(eq[0]["LEGENDE"], QStringLiteral("En gris et en italique : performances non comptées dans le total de "
                                               "leur équipe, ou d'une équipe non classée."));
    const QString texte = pdfTextOf(m.report.preparedPages(), QStringLiteral("equipes"));
    // The legend is a field of the rows but must be printed once, under the title, and not for
    // each team.
    EXPECT_EQ(texte.count(QStringLiteral("En gris et en italique : performances non comptées")), 1)
        << texte.toStdString();

    // in debug mode a team with a validated jury is framed and its bonus row carries the place key
    igSession.mode_debug = true;
    // The team is still reachable through the reference kept from team(); its second print picks
    // the change up without a new calculation.
    deux.equipe.flag_bonus = 1;
    m.lignes.clear();
    print({false, true, false, false});
    igSession.mode_debug = false;
    const auto debug = m.lignesDe(EQUIPES);
    ASSERT_EQ(debug.size(), eq.size());
    // The same nine rows in the same order as before, so index 2 is still the team's first member
    // and index 4 its bonus row.
    EXPECT_EQ(debug[2]["EQUIPE"], QStringLiteral("***Equipe 2***"));
    EXPECT_EQ(debug[4]["EQUIPE_DEBUG"], deux.getIdentifiantPlace());
}

// Teams of one total placed apart by their relays say so under their names, with the relay's points; a team
// alone at its total says nothing; the line reaches the PDF.
TEST_F(AthlePleinAirPrintTest, TeamsOfOneTotalSplitByTheirRelaysSaySo)
{
    // Totals are 100, 100 and 90. The first two are tied and split by relays of 30 and 20 points;
    // the third has a relay worth 25, more than the second's, but is alone at its total and must
    // say nothing.
    championnat(cs_AthlePleinAir_CJ);
    event(1, "BF", "50M", "VITESSE");
    event(2, "4X60M BF", "4X60M", "RELAIS");
    calculate();
    const struct {
        int id, place, bonus, relais;
        const char *departage;
    } equipes[] = {{1, 1, 0, 30, "Égalité à 100 pts départagée par les points du relais : 30 pts"},
                   {2, 2, 0, 20, "Égalité à 100 pts départagée par les points du relais : 20 pts"},
                   {3, 3, -10, 25, ""}};
    for (const auto &e : equipes) {
        TRgAthlePleinAirResultatEquipe &t = team("Critérium", 1, e.id, e.place, e.bonus);
        t.membres.relais.push_back(teamRelay("Relais", e.relais));
        t.membres.courses.push_back(member("Coureuse", 20, true, false));
    }
    print({false, true, false, false});
    for (const auto &e : equipes)
        for (const TLigne &r : m.lignesDe(EQUIPES))
            if (r["EQUIPE"] == QStringLiteral("Equipe %1").arg(e.id)) {
                EXPECT_EQ(r["DEPARTAGE"], QString::fromUtf8(e.departage)) << e.id;
            }
    const QString texte = pdfTextOf(m.report.preparedPages(), QStringLiteral("equipes"));
    EXPECT_TRUE(texte.contains(QString::fromUtf8(equipes[0].departage))) << texte.toStdString();
    // Once for each tied team, not once for each of its rows.
    EXPECT_EQ(texte.count(QStringLiteral("départagée")), 2) << texte.toStdString();
    // every member counted, every team ranked: no grey row, no legend
    EXPECT_FALSE(texte.contains(QStringLiteral("En gris"))) << texte.toStdString();
}

// Here the team comes from the real calculation. The points entered are 108 for the jumps, 76 for
// the throws, 44 for the runs and 20 for the relay, 248 in all; two runs, worth 10 and 8, don't
// count, which leaves the 230 checked below.
TEST_F(AthlePleinAirPrintTest, AFormedCJTeamFromTheCalculationPrintsItsMembersRelayAndBonus)
{
    championnat(cs_AthlePleinAir_CJ);
    // Teams are taken as entered instead of being made up by the calculation, which is why each
    // entry below names its team.
    setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
    // 5 students, 4 jumps, 4 throws, 4 runs, and their relay
    const struct {
        const char *numec, *groupe, *epreuve;
        int points;
    } membres[] = {{"C1", "SAUTS", "Hauteur", 30},  {"C2", "SAUTS", "Hauteur", 28},   {"C3", "SAUTS", "Longueur", 26},
                   {"C4", "SAUTS", "Longueur", 24}, {"C1", "LANCERS", "Poids", 22},   {"C2", "LANCERS", "Poids", 20},
                   {"C3", "LANCERS", "Disque", 18}, {"C5", "LANCERS", "Disque", 16},  {"C4", "VITESSE", "100M", 14},
                   {"C5", "VITESSE", "100M", 12},   {"C2", "HAIES", "80M Haies", 10}, {"C3", "DISTANCE", "1000M", 8},
                   {"C1", "RELAIS", "4x100M", 20},  {"C2", "RELAIS", "4x100M", 20},   {"C3", "RELAIS", "4x100M", 20},
                   {"C4", "RELAIS", "4x100M", 20}};
    QHash<QString, int> ids;
    for (const auto &mb : membres) {
        const QString epreuveNom = QString::fromUtf8(mb.epreuve);
        if (!ids.contains(epreuveNom)) {
            // Events are numbered from 1 in the order in which they first appear; the size is read
            // before the insertion.
            ids.insert(epreuveNom, int(ids.size()) + 1);
            event(ids.value(epreuveNom), "CJG", mb.epreuve, mb.groupe);
        }
        rInscription &r = entry(ids.value(epreuveNom), 1000 + mb.points, mb.points);
        // Replaces the number given by entry(), so that the three lines of C1 are one student in
        // three events and the team has five students, not sixteen.
        r.eleve.numec_eleve = QLatin1String(mb.numec);
        r.eleve.nom = QStringLiteral("NOM") + QLatin1String(mb.numec);
        r.equipe = {1, 0, QStringLiteral("Equipe 1"), 0, {}};
        r.sous_championnat = {1, QStringLiteral("Critérium CJ"), {}};
        // Only the four relay entries name the relay; set on the others it would tie their
        // individual performances to it.
        if (r.competition.is_relais)
            r.relais = {1, 0, QStringLiteral("Relais 1"), 0, QString(), RELAIS_CORRECT};
    }
    // The print opens a feedback viewer that waits for the user. The script has to exist before
    // the call so that something closes it.
    ModalScript feedbackViewer({[](QWidget *w) { w->close(); }});
    // After the grouping flag come the switches of the parts: individuals and teams on, the other
    // two off.
    m.printResultatsEx(*l, serie, parametres, false, true, true, false, false);

    EXPECT_EQ(m.modeles(), QStringList({INDIVIDUELS, EQUIPES}));
    const auto eq = m.lignesDe(EQUIPES);
    ASSERT_GE(eq.size(), 4u);
    for (const TLigne &r : eq) {
        EXPECT_EQ(r["EQUIPE_X"], eq.front()["EQUIPE_X"]);
        // "Critérium CJ" contains none of the BM categories, so the code is 000, followed by id 1.
        EXPECT_EQ(r["SS_CHP_X"], QStringLiteral("00000000001"));
        // The bonus row leaves the team's name blank, as the rows above already show it.
        EXPECT_EQ(r["EQUIPE"], r["EPREUVE"] == printBonusJury() ? QString() : QStringLiteral("Equipe 1"));
    }
    EXPECT_EQ(eq.front()["EQUIPE_PLACE"], QStringLiteral("1"));
    EXPECT_EQ(eq.front()["TOTAL"], QStringLiteral("230 pts."));
    // the relay and its members come first, the bonus row last
    EXPECT_EQ(eq[0]["ELEVE"], QStringLiteral("Relais 1"));
    // Three separators for the four members, on the second of the relay's two rows.
    EXPECT_EQ(eq[1]["MEMBRES"].count(QStringLiteral(", ")), 3);
    EXPECT_EQ(eq.back()["EPREUVE"], QStringLiteral("Bonus Jury"));
    EXPECT_EQ(eq.back()["POINT"], QStringLiteral("0 pts."));
    // compulsory, then counted members, best first
    QStringList points;
    // Starts after the relay's two rows and stops before the bonus row, so only individual
    // performances are looked at. The two uncounted ones must be the runs worth 8 and 10.
    for (size_t i = 2; i + 1 < eq.size(); ++i)
        points << eq[i]["EQUIPE_CALCUL"] + QLatin1Char(':') + eq[i]["POINT"];
    EXPECT_EQ(points.count(QStringLiteral("0:8 pts.")) + points.count(QStringLiteral("0:10 pts.")), 2)
        << points.join(u' ').toStdString();
}

// Formed teams that break the composition rules: the team step ends (its search of the best
// valid cotations stops at its limit), the print shows each of them unranked, and the errors
// viewer that follows the preview says why.
TEST_F(AthlePleinAirPrintTest, InvalidFormedTeamsEndThePrintUnrankedAndSayWhy)
{
    // Three teams each break a rule in their own way: one has too many students, one too few, and
    // one puts all its runs in a single event. The print has to finish with the three unranked,
    // and the errors viewer has to give the reason under the right team.
    championnat(cs_AthlePleinAir_CJ);
    setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
    QHash<QString, int> ids;
    // Enters one performance for a team, creating the event at its first use. The returned
    // reference lets the relay helper add what only a relay has.
    const auto cotation = [&](int equipe, const QString &numec, const char *groupe, const char *epreuve,
                              int points) -> rInscription & {
        const QString nom = QString::fromUtf8(epreuve);
        if (!ids.contains(nom)) {
            ids.insert(nom, int(ids.size()) + 1);
            event(ids.value(nom), "CJG", epreuve, groupe);
        }
        rInscription &r = entry(ids.value(nom), 1000 + points, points);
        // The team number is part of the student's number, so student 1 of team 2 (E21) and
        // student 1 of team 3 (E31) are two people.
        r.eleve.numec_eleve = QStringLiteral("E%1").arg(equipe) + numec;
        r.eleve.nom = QStringLiteral("NOM") + r.eleve.numec_eleve;
        r.equipe = {equipe, 0, QStringLiteral("Equipe %1").arg(equipe), 0, {}};
        r.sous_championnat = {1, QStringLiteral("Critérium CJ"), {}};
        return r;
    };
    // One entry per member, with the team's number as the relay's id, so that each team has its
    // own relay.
    const auto relais = [&](int equipe, std::initializer_list<const char *> membres) {
        for (const char *m : membres)
            cotation(equipe, QLatin1String(m), "RELAIS", "4x100M", 20).relais = {
                equipe, 0, QStringLiteral("Relais %1").arg(equipe), 0, QString(), RELAIS_CORRECT};
    };
    struct TC {
        const char *numec, *groupe, *epreuve;
    };
    // 8 students for 6 at most
    for (const TC &c : {TC{"1", "SAUTS", "Hauteur"},
                        {"2", "SAUTS", "Hauteur"},
                        {"3", "SAUTS", "Longueur"},
                        {"4", "SAUTS", "Longueur"},
                        {"5", "LANCERS", "Poids"},
                        {"6", "LANCERS", "Poids"},
                        {"7", "LANCERS", "Disque"},
                        {"8", "LANCERS", "Disque"},
                        {"1", "VITESSE", "100M"},
                        {"2", "VITESSE", "100M"},
                        {"3", "HAIES", "80M Haies"},
                        {"4", "DISTANCE", "1000M"}})
        cotation(2, QLatin1String(c.numec), c.groupe, c.epreuve, 20);
    // The four runners are already among the eight students, so the relay doesn't change the
    // number in the expected message.
    relais(2, {"1", "2", "3", "4"});
    // 3 students for 4 at least
    for (const TC &c : {TC{"1", "SAUTS", "Hauteur"},
                        {"2", "SAUTS", "Hauteur"},
                        {"3", "SAUTS", "Longueur"},
                        {"1", "SAUTS", "Longueur"},
                        {"2", "LANCERS", "Poids"},
                        {"3", "LANCERS", "Poids"},
                        {"1", "LANCERS", "Disque"},
                        {"2", "LANCERS", "Disque"},
                        {"3", "VITESSE", "100M"},
                        {"1", "VITESSE", "100M"},
                        {"2", "HAIES", "80M Haies"},
                        {"3", "DISTANCE", "1000M"}})
        cotation(3, QLatin1String(c.numec), c.groupe, c.epreuve, 20);
    // Runner 4 appears in the relay only. The expected message still says 3 students, so a relay
    // runner without an individual performance doesn't make up the numbers.
    relais(3, {"1", "2", "3", "4"});
    // 25 cotations of 5 students, every run in one event: too many there, and no other group of runs
    for (const char *n : {"1", "2", "3", "4", "5"})
        for (const TC &c : {TC{n, "SAUTS", "Hauteur"},
                            {n, "SAUTS", "Longueur"},
                            {n, "LANCERS", "Poids"},
                            {n, "LANCERS", "Disque"},
                            {n, "VITESSE", "100M"}})
            cotation(4, QLatin1String(c.numec), c.groupe, c.epreuve, 10 + QByteArray(n).toInt());
    // The individual performances of this team are worth 11 to 15 points, by student, which gives
    // the search many combinations to compare before it stops at its limit.
    relais(4, {"1", "2", "3", "4"});

    QStringList erreurs;
    // The text has to be copied while the viewer is open, since closing it is what lets the print
    // return.
    ModalScript feedbackViewer({[&](QWidget *w) {
        auto *f = modalWindow<TFormDisplayMemo>(w);
        ASSERT_TRUE(f);
        erreurs = f->Memo2->toPlainText().split(u'\n');
        f->close();
    }});
    m.printResultatsEx(*l, serie, parametres, false, true, true, false, false);
    // A viewer that never opened would leave the list of errors empty; this says so directly,
    // ahead of the checks on its lines.
    EXPECT_EQ(feedbackViewer.remaining(), 0) << "the errors viewer";

    // each team unranked in the print
    QSet<QString> nonClassees;
    for (const TLigne &r : m.lignesDe(EQUIPES))
        if (r["EQUIPE_PLACE"] == QLatin1String("N.C"))
            nonClassees << r["EQUIPE"];
    EXPECT_EQ(nonClassees, (QSet<QString>{"Equipe 2", "Equipe 3", "Equipe 4"}));
    // and why, after its name
    const struct {
        const char *equipe, *raison;
    } raisons[] = {
        {"Equipe 2", " Impossible de calculer car il y a trop d'élèves 8 au lieu de 6 élèves maximum !"},
        {"Equipe 3", " Impossible de calculer car il n'y a pas assez d'élèves 3 au lieu de 4 élèves minimum !"},
        {"Equipe 4", " ERREUR : Equipe incorrecte"},
        {"Equipe 4", " ATTENTION : recherche interrompue par la limite d'itérations, l'équipe retenue n'est "
                     "peut-être pas la meilleure"},
    };
    for (const auto &r : raisons) {
        // The lines of a team run from its own "EQUIPE : " line to the next one. Searching that
        // slice alone keeps a reason printed for another team from being accepted.
        const qsizetype debut = erreurs.indexOf(QStringLiteral("EQUIPE : ") + QLatin1String(r.equipe));
        ASSERT_GE(debut, 0) << r.equipe << "\n" << erreurs.join(u'\n').toStdString();
        qsizetype fin = debut + 1;
        while (fin < erreurs.size() && !erreurs[fin].startsWith(QStringLiteral("EQUIPE : ")))
            ++fin;
        // The list is searched for a whole line, so the leading space and the full wording have to
        // match.
        EXPECT_TRUE(erreurs.mid(debut, fin - debut).contains(QString::fromUtf8(r.raison)))
            << r.equipe << "\n"
            << erreurs.mid(debut, fin - debut).join(u'\n').toStdString();
    }
}

// ---------------------------------------------------------------- challenges and trophy

class AthlePleinAirChallengesPrintTest : public AthlePleinAirPrintTest {
protected:
    // The championship is set after the base fixture and before the events, which are written for
    // it. Three of the four events are runs of different groups, the material for a running
    // challenge.
    void SetUp() override
    {
        AthlePleinAirPrintTest::SetUp();
        championnat(cs_AthlePleinAir_CJ);
        setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
        event(1, "CJG", "100M", "VITESSE");
        event(2, "CJG", "Longueur", "SAUTS");
        event(3, "CJG", "80M Haies", "HAIES");
        event(4, "CJG", "1000M", "DISTANCE");
    }
    // Five runners of team 1 (the fifth worth the least), and two of team 2, too few for a ranking.
    void equipes()
    {
        for (int i = 0; i < 5; ++i) {
            // Entries 0 and 1 go to the 100M, 2 and 3 to the hurdles and 4 to the 1000M, with 50,
            // 45, 40, 35 and 30 points. The challenge values repeat the performance and the
            // points, with no state.
            rInscription &r = entry(i < 2 ? 1 : i < 4 ? 3 : 4, 1200 + i, 50 - 5 * i);
            r.equipe = {1, 0, QStringLiteral("Rapides"), 0, {}};
            r.sous_championnat = {1, QStringLiteral("Equipes"), {}};
            r.challenge = {1200 + i, 50 - 5 * i, 0};
        }
        for (int i = 0; i < 2; ++i) {
            // The second runner has state 3 and no points, so the team has a single scoring
            // runner; the other association keeps it apart from the first team in the trophy.
            rInscription &r = entry(1, 1300 + i, i == 1 ? 0 : 20, i == 1 ? 3 : 0, "AS2");
            r.equipe = {2, 0, QStringLiteral("Lents"), 0, {}};
            r.sous_championnat = {1, QStringLiteral("Equipes"), {}};
            r.challenge = {1300 + i, i == 1 ? 0 : 20, i == 1 ? 3 : 0};
        }
    }
    void challenges()
    {
        // calculate() replaces the results object, so the challenges are computed after it and on
        // the same object.
        calculate();
        calcul->calculateResultats_Challenges(*l, &feedback);
    }
};

TEST_F(AthlePleinAirChallengesPrintTest, CJPrintsIndividualsChallengesAndTrophy)
{
    // a sponsor logo: on every part's footer but the trophy's, printed as drawn
    const QString folder = GetCommonAppDataDirectoryReportLogosFor(S, CHAMPIONNAT);
    QDir().mkpath(folder);
    QImage logo(600, 200, QImage::Format_RGB32);
    logo.fill(QColor(200, 0, 0));
    ASSERT_TRUE(logo.save(folder + QStringLiteral("/rouge.png")));
    setCurrentChampionnatParametre(QStringLiteral("LOGO_1"), QStringLiteral("rouge.png"));
    setSponsorsConfigurationHaveBeenSaved();
    equipes();
    challenges();
    // Two running challenges, the unranked one included; when the number is wrong the messages of
    // the calculation are shown.
    ASSERT_EQ(calcul->challenges.courses.size(), 2u)
        << (feedback.slError + feedback.slCurrent + feedback.slWarning).join(u'\n').toStdString();
    print();
    EXPECT_EQ(m.modeles(), QStringList({INDIVIDUELS, CHALLENGES, TROPHEES}));

    const auto ch = m.lignesDe(CHALLENGES);
    ASSERT_FALSE(ch.empty());
    QStringList resume;
    // Team, bonus marker, place, points and level in one text; the checks below read single parts
    // of it by position.
    for (const TLigne &r : ch)
        resume << r["EQUIPE"] + QLatin1Char('|') + r["BONUS_X"] + QLatin1Char('|') + r["EQUIPE_PLACE"] +
                      QLatin1Char('|') + r["EQUIPE_POINTS"] + QLatin1Char('|') + r["LEVEL"];
    // ranked: participants best first, then the bonus row; unranked: "N.C" and no points on its participants
    ASSERT_EQ(resume.size(), 9);
    EXPECT_EQ(resume.mid(0, 2), QStringList({"Rapides|0|1|" + ch[0]["EQUIPE_POINTS"] + "|0",
                                             "Rapides|0|1|" + ch[0]["EQUIPE_POINTS"] + "|0"}));
    EXPECT_EQ(resume[4].section(u'|', 4), QStringLiteral("0")); // five runners count
    EXPECT_EQ(resume[5].section(u'|', 0, 1), QStringLiteral("Rapides|1"));
    EXPECT_EQ(resume[6], QStringLiteral("Lents|0|N.C||2"));
    // Unlike its runners' rows, marked "N.C", the bonus row of the unranked team carries a place
    // number, and points as the next line checks.
    EXPECT_EQ(resume[8].section(u'|', 0, 2), QStringLiteral("Lents|1|2"));
    EXPECT_FALSE(ch[8]["EQUIPE_POINTS"].isEmpty());
    EXPECT_EQ(ch[0]["CHALLENGE"], QStringLiteral("CHALLENGES - COURSES"));
    EXPECT_EQ(ch[0]["GROUPE"], QStringLiteral("VITESSE"));
    EXPECT_EQ(ch[0]["POINT"], QStringLiteral("50 pts"));
    EXPECT_EQ(ch[5]["GROUPE"], QStringLiteral("Bonus Jury ***"));
    EXPECT_EQ(ch[7]["POINT"], getParticipantEtat(3, true)); // a non-starter without points: its state alone
    EXPECT_EQ(ch[0]["EPREUVE"], QStringLiteral("CJG 100M"));
    // the unranked team's grey rows are said to be left out
    EXPECT_EQ(ch[0]["LEGENDE"], QStringLiteral("En gris et en italique : épreuves non comptées dans le total de leur "
                                               "équipe, ou d'une équipe non classée."));

    const auto tr = m.lignesDe(TROPHEES);
    ASSERT_EQ(tr.size(), 1u); // an association without a ranked challenge is not in the trophy
    EXPECT_EQ(tr[0]["ASSOS_SIGLE"], QStringLiteral("SAS1"));
    EXPECT_EQ(tr[0]["PLACE"], QStringLiteral("1."));
    // The columns run from the weakest to the best: C5 holds rank 1 with 50 points and C1 rank 5
    // with 30. The T columns hold the same values without the space before the colon.
    EXPECT_EQ(tr[0]["C5"], QStringLiteral("1 : 50 pts")); // the best member last
    EXPECT_EQ(tr[0]["C1"], QStringLiteral("5 : 30 pts")); // and the fifth first
    EXPECT_EQ(tr[0]["C2"], QStringLiteral("4 : 35 pts"));
    EXPECT_EQ(tr[0]["T5"], QStringLiteral("1: 50 pts"));
    EXPECT_EQ(tr[0]["T1"], QStringLiteral("5: 30 pts"));
    EXPECT_EQ(tr[0]["EQUIPE_COURSES"], QStringLiteral("Rapides"));

    const TPreparedReport &pages = m.report.preparedPages();
    // One page for each part, so page 1 is the challenges and page 2 the trophy in the checks that
    // follow.
    ASSERT_EQ(pages.pageCount(), 3);
    // Counts the image items placed on a page, which tells whether the footer's logo is there
    // without looking at pixels.
    const auto images = [&](int page) {
        return std::count_if(pages.pages[size_t(page)].items.begin(), pages.pages[size_t(page)].items.end(),
                             [](const TPreparedItem &i) { return i.type == TPreparedItem::piImage; });
    };
    EXPECT_EQ(images(1), 1); // the challenges
    EXPECT_EQ(images(2), 0); // the trophy
}

// Two challenges of one total: the one whose weakest counted runner scores more comes first, and both say what
// split them, each with its own points, weakest first.
TEST_F(AthlePleinAirChallengesPrintTest, ChallengesOfOneTotalSaySo)
{
    // Both add up to 100. The weakest runner is worth 10 in the first team and 25 in the second,
    // so the second wins the tie although it was entered later and the other has the best single
    // score.
    const struct {
        int equipe;
        const char *nom, *association;
        int points[4];
    } equipes[] = {{1, "Inégaux", "AS1", {40, 30, 20, 10}}, {2, "Réguliers", "AS2", {25, 25, 25, 25}}};
    for (const auto &e : equipes)
        for (int i = 0; i < 4; ++i) {
            rInscription &r = entry(i < 2 ? 1 : 3, 1200 + i, e.points[i], 0, e.association);
            r.equipe = {e.equipe, 0, QString::fromUtf8(e.nom), 0, {}};
            r.sous_championnat = {1, QStringLiteral("Equipes"), {}};
            r.challenge = {1200 + i, e.points[i], 0};
        }
    challenges();
    print();
    QHash<QString, QString> places, departages;
    for (const TLigne &r : m.lignesDe(CHALLENGES)) {
        // Each insertion replaces the one before, so the value kept for a team is that of its last
        // printed row.
        places.insert(r["EQUIPE"], r["EQUIPE_PLACE"]);
        departages.insert(r["EQUIPE"], r["DEPARTAGE"]);
    }
    EXPECT_EQ(places.value(QStringLiteral("Réguliers")), QStringLiteral("1"));
    EXPECT_EQ(places.value(QStringLiteral("Inégaux")), QStringLiteral("2"));
    EXPECT_EQ(departages.value(QStringLiteral("Réguliers")),
              QStringLiteral("Égalité à 100 pts départagée par les points des épreuves comptées, du plus faible au "
                             "meilleur : 25 - 25 - 25 - 25 pts"));
    EXPECT_EQ(departages.value(QStringLiteral("Inégaux")),
              QStringLiteral("Égalité à 100 pts départagée par les points des épreuves comptées, du plus faible au "
                             "meilleur : 10 - 20 - 30 - 40 pts"));
    const QString texte = pdfTextOf(m.report.preparedPages(), QStringLiteral("challenges"));
    EXPECT_EQ(texte.count(QStringLiteral("Égalité à 100 pts départagée")), 2) << texte.toStdString();
}

// The full path as a user takes it: calculation, preview, then the viewer of messages. The error
// line added here is needed for the errors tab to be among those shown.
TEST_F(AthlePleinAirChallengesPrintTest, TheWholePrintShowsThePreviewThenTheFeedbackOnItsSuccesses)
{
    equipes();
    entry(1, 1250, 10).groupes = QStringLiteral("NATATION"); // a group that does not classify: an error line
    QStringList onglets;
    int active = -1;
    ModalScript script({[&](QWidget *w) {
        auto *f = modalWindow<TFormDisplayMemo>(w);
        ASSERT_TRUE(f);
        // Only visible tabs are listed, so a tab hidden for want of messages would change the
        // expected list.
        for (int i = 0; i < f->PageControl1->count(); ++i)
            if (f->PageControl1->isTabVisible(i))
                onglets << f->PageControl1->tabText(i);
        active = f->PageControl1->currentIndex();
        f->close();
    }});
    m.printResultats(*l, serie, parametres, false);
    EXPECT_EQ(script.remaining(), 0);
    EXPECT_EQ(onglets,
              QStringList({"Pointages succès Critérium", "Pointages erreurs Critérium", "Pointages challenges"}));
    // The first tab, the successes, is in front even though there are errors.
    EXPECT_EQ(active, 0);
    EXPECT_EQ(m.modeles().first(), INDIVIDUELS);
    bool apercu = false;
    // The preview must still be open once the viewer has been closed and the print has returned;
    // TearDown closes it.
    for (QWidget *w : QApplication::topLevelWidgets())
        apercu = apercu || (qobject_cast<QPrintPreviewDialog *>(w) && w->isVisible());
    EXPECT_TRUE(apercu);
}

TEST_F(AthlePleinAirChallengesPrintTest, NoChallengeRowNoChallengePage)
{
    // An entry with no team and no challenge points. The challenge calculation runs but yields no
    // row, and both the challenges' page and the trophy's must be left out rather than printed
    // empty.
    entry(2, 500, 20);
    challenges();
    print();
    EXPECT_EQ(m.modeles(), QStringList({INDIVIDUELS}));
    EXPECT_GE(m.report.preparedPages().pageCount(), 1);
}

// ---------------------------------------------------------------- the before-print handler

TEST_F(AthlePleinAirPrintTest, HandlerStylesByRow)
{
    championnat(cs_AthlePleinAir_BM);
    // The memo starts bold and blue, so an attribute the handler resets can be told apart from one
    // it leaves alone. The current row has to be set up first, as the handler reads it from the
    // dataset.
    const auto memo = [&](const QString &modele, const char *name) {
        m.sCurrentFileName = modele;
        TReportMemo out;
        out.name = QString::fromLatin1(name);
        out.font.bold = true;
        out.fill = Qt::blue;
        m.beforePrint(out);
        return out;
    };
    // Rebuilds the dataset with just the named fields and one row, which stays the current one.
    // The handler therefore meets rows without the other fields.
    const auto row = [&](TMemDataset &ds, std::initializer_list<std::pair<const char *, const char *>> values) {
        QStringList fields;
        for (const auto &[f, v] : values)
            fields << QString::fromLatin1(f);
        initClientDatasetFieldDefs(ds, fields.join(u';'), QString());
        ds.append();
        for (const auto &[f, v] : values)
            ds.setValue(QString::fromLatin1(f), QString::fromUtf8(v));
        ds.post();
    };
    // points cells
    const struct {
        const char *point;
        QColor fill;
    } points[] = {{"0", Qt::white},
                  {"25 pts.", QColor(255, 204, 153)},
                  {"30", QColor(255, 255, 153)},
                  {"", Qt::white},
                  {"7", Qt::white},
                  {"N.C", Qt::white}};
    // Multiples of 10 take the yellow and other multiples of 5 the orange: 30 is yellow, 25
    // orange, 7 white. Zero is white although it divides by both, and so are an empty text and
    // "N.C". The unit after the number doesn't matter.
    for (const auto &c : points) {
        row(m.ClientDataSetData, {{"POINT", c.point}});
        EXPECT_EQ(memo(INDIVIDUELS, "MemoFiveLine").fill, c.fill) << c.point;
    }
    // challenge memos
    const struct {
        const char *bonus, *level, *name;
        bool bold, italic;
        QColor color;
    } challenges[] = {{"1", "2", "Memo14", true, false, Qt::black},
                      {"0", "0", "Memo30", true, false, Qt::black},
                      {"0", "0", "Memo14", false, false, Qt::black},
                      {"0", "1", "Memo30", false, false, Qt::black},
                      {"0", "2", "Memo11", false, true, COLOR_GRIS()}};
    // A bonus row is bold whatever its level. On the others, Memo30 is bold at level 0 only, and
    // level 2 turns the memo grey and italic.
    for (const auto &c : challenges) {
        row(m.ClientDataSetChallenge, {{"BONUS_X", c.bonus}, {"LEVEL", c.level}});
        const TReportMemo r = memo(CHALLENGES, c.name);
        EXPECT_EQ(r.font.bold, c.bold) << c.name << c.level;
        EXPECT_EQ(r.font.italic, c.italic) << c.name << c.level;
        EXPECT_EQ(r.font.color, c.color) << c.name << c.level;
    }
    // team memos; the same names in another template are left alone
    const struct {
        const char *calcul, *obligatoire;
        bool bold, italic;
        QColor color;
    } equipes[] = {{"1", "0", false, false, Qt::black},
                   {"0", "0", false, true, COLOR_GRIS()},
                   {"1", "1", true, false, Qt::black},
                   {"0", "1", true, false, COLOR_GRIS()}};
    // Two independent marks: compulsory makes the text bold, and not counted makes it grey. Italic
    // is used only when the performance is neither, so a compulsory one that isn't counted is bold
    // grey, upright.
    for (const auto &c : equipes) {
        row(m.ClientDataSetData, {{"EQUIPE_CALCUL", c.calcul}, {"EQUIPE_CALCUL_OBLIGATOIRE", c.obligatoire}});
        const TReportMemo r = memo(EQUIPES, "Memo12");
        EXPECT_EQ(r.font.bold, c.bold) << c.calcul << c.obligatoire;
        EXPECT_EQ(r.font.italic, c.italic) << c.calcul << c.obligatoire;
        EXPECT_EQ(r.font.color, c.color) << c.calcul << c.obligatoire;
    }
    EXPECT_TRUE(memo(INDIVIDUELS, "Memo12").font.bold);

    // the challenges start each on a page of their own only without grouping
    for (bool grouper : {false, true}) {
        // Grouping by association changes the page breaks: the challenge header starts a new page
        // in the first case and not in the second.
        m.bGroupByAssociationSportive = grouper;
        m.sCurrentFileName = CHALLENGES;
        TReportBand band;
        band.name = QStringLiteral("GroupHeaderChallenges");
        band.bandKind = TReportBandKind::GroupHeader;
        m.beforePrint(band);
        EXPECT_EQ(band.startNewPage, !grouper);
    }
    // the association header of the challenges follows the challenge rows, not an earlier part's
    row(m.ClientDataSetData, {{"ASSOS_X", ""}});
    // The two datasets disagree on purpose, an empty association in one and a filled one in the
    // other. The header's visibility then shows which of them was read for each template.
    row(m.ClientDataSetChallenge, {{"ASSOS_X", "SAS1AS1"}});
    for (const QString &modele : {CHALLENGES, INDIVIDUELS}) {
        m.sCurrentFileName = modele;
        TReportBand band;
        band.name = QStringLiteral("GroupHeaderAssos");
        band.bandKind = TReportBandKind::GroupHeader;
        m.beforePrint(band);
        EXPECT_EQ(band.visible, modele == CHALLENGES) << modele.toStdString();
    }
    // the trophy's template is printed as drawn
    row(m.ClientDataSetData, {{"POINT", "30"}, {"RELAIS_X", "0000100001"}});
    // With 30 points the cell would turn yellow in the individual results; here it keeps the blue
    // it was given.
    EXPECT_EQ(memo(TROPHEES, "MemoFiveLine").fill, QColor(Qt::blue));
    // The current row has a relay key, so the individual place is hidden; a relay has its own
    // place cell.
    TReportMemo place;
    place.name = QStringLiteral("MemoPlace");
    m.sCurrentFileName = INDIVIDUELS;
    m.beforePrint(place);
    EXPECT_FALSE(place.visible);
}

// Each case holds a kind, a memo and the few fields its rule reads. The same value can be right
// for one kind and wrong for the other: an ENS of 2 is red for BM and not for CJ. Limits are tried
// on both sides where the table allows, as with 3, 4 and 5 runs for CJ.
TEST_F(AthlePleinAirPrintTest, HandlerVerificationRedsByKind)
{
    const QColor rouge(255, 0, 0);
    const struct {
        eChampionnatSports kind;
        const char *memo;
        std::vector<std::pair<const char *, const char *>> values;
        bool red;
    } cases[] = {
        // CJ runs: 4 points cells exactly
        {cs_AthlePleinAir_CJ, "Memo_TTC", {{"TTC", "4"}, {"STV", "4"}}, false},
        {cs_AthlePleinAir_CJ, "Memo_TTC", {{"TTC", "3"}, {"STV", "3"}}, true},
        {cs_AthlePleinAir_CJ, "Memo_TTC", {{"TTC", "5"}, {"STV", "5"}}, true},
        // BM runs: 3 to 6, from two families at least
        {cs_AthlePleinAir_BM, "Memo_TTC", {{"TTC", "4"}, {"STV", "2"}, {"STH", "2"}}, false},
        {cs_AthlePleinAir_BM, "Memo_TTC", {{"TTC", "4"}, {"STV", "4"}}, true},
        {cs_AthlePleinAir_BM, "Memo_TTS", {{"TTS", "7"}, {"STHT", "4"}, {"STLG", "3"}}, true},
        {cs_AthlePleinAir_BM, "Memo_ENE", {{"ENE", "0"}}, true},
        {cs_AthlePleinAir_BM, "Memo_ENE", {{"ENE", "2"}}, false},
        {cs_AthlePleinAir_BM, "Memo_ENE", {{"ENE", "4"}}, true},
        {cs_AthlePleinAir_BM, "Memo_ENS", {{"ENS", "2"}}, true},
        {cs_AthlePleinAir_CJ, "Memo_ENS", {{"ENS", "2"}}, false},
        {cs_AthlePleinAir_BM, "Memo_Membre_Relais", {{"NB_RELAIS", "1"}, {"NB_MEMBRE_RELAIS", "3"}}, true},
        {cs_AthlePleinAir_BM, "Memo_Membre_Relais", {{"NB_RELAIS", "1"}, {"NB_MEMBRE_RELAIS", "4"}}, false},
        {cs_AthlePleinAir_BM, "Memo_TENE", {{"TENE", "14"}}, true},
        {cs_AthlePleinAir_CJ, "Memo_STJA", {{"STJA", "4"}}, true},
    };
    for (const auto &c : cases) {
        // The limits depend on the kind of championship, so it is set anew for each case before
        // the handler runs.
        championnat(c.kind);
        QStringList fields;
        for (const auto &[f, v] : c.values)
            fields << QString::fromLatin1(f);
        initClientDatasetFieldDefs(m.ClientDataSetData, fields.join(u';'), QString());
        m.ClientDataSetData.append();
        for (const auto &[f, v] : c.values)
            m.ClientDataSetData.setValue(QString::fromLatin1(f), QString::fromLatin1(v));
        m.ClientDataSetData.post();
        m.sCurrentFileName = ATHLE_PLEIN_AIR_VERIFICATION_COTATION_PRINT_FILENAME;
        TReportMemo memo;
        memo.name = QString::fromLatin1(c.memo);
        memo.fill = Qt::blue;
        m.beforePrint(memo);
        // A value within the limits must clear the preset blue to an invalid colour, that is no
        // fill, and not simply leave it as it was.
        EXPECT_EQ(memo.fill, c.red ? rouge : QColor()) << c.memo << " " << c.values.front().second;
    }
}

// ---------------------------------------------------------------- the whole print

TEST_F(AthlePleinAirPrintTest, BMPdfHoldsTheFourPartsInOrderWithAColouredPointsCell)
{
    // One event and one team for each category pair, the least that makes both passes print
    // individuals and teams.
    championnat(cs_AthlePleinAir_BM);
    event(1, "BF", "50M", "VITESSE");
    event(2, "MG", "Longueur", "SAUTS");
    entry(1, 800, 30);
    entry(2, 450, 25);
    calculate();
    team("BF", 1, 10, 1, 2).membres.courses.push_back(member("Sprinteuse", 18, true, false));
    team("MG", 5, 50, 1, 0).membres.sauts.push_back(member("Sauteur", 25, true, false));
    print();
    ASSERT_EQ(m.modeles(), QStringList({INDIVIDUELS, EQUIPES, INDIVIDUELS, EQUIPES}));

    const QString pdf = QDir(testDataFolder()).filePath(QStringLiteral("resultats.pdf"));
    const QString texte = pdfText(pdf);
    QStringList ordre;
    for (const char *t : {"Résultats individuels", "NOM1 Prénom", "Résultats par équipes", "Equipe 10", "Sprinteuse P",
                          "Bonus Jury", "NOM2 Prénom", "Equipe 50", "Sauteur P"}) {
        // indexOf gives the first occurrence, so each text is chosen to appear for the first time
        // in its own part. A missing one gives -1 and is reported here.
        const int at = texte.indexOf(QString::fromUtf8(t));
        EXPECT_GE(at, 0) << t << "\n" << texte.toStdString();
        // Padded to eight digits so that sorting the texts sorts the positions: without it 950
        // would come after 1200.
        ordre << QString::number(at).rightJustified(8, u'0');
    }
    QStringList trie = ordre;
    trie.sort();
    // A list equal to its sorted copy was already in page order.
    EXPECT_EQ(ordre, trie) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("30 pts."))) << texte.toStdString();

    // the 30 points cell of the first page takes the multiple-of-10 colour
    const QString png = QDir(testDataFolder()).filePath(QStringLiteral("resultats"));
    // Draws page 1 alone at 72 dots per inch. With -singlefile the tool adds no page number, so
    // the image is exactly the given name plus ".png".
    QProcess ppm;
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                           QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, png});
    ASSERT_TRUE(ppm.waitForFinished(60000));
    const QImage page(png + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // Counts the pixels of the exact yellow. More than 50 means a filled cell and not a few stray
    // points at the edge of a letter.
    int jaunes = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            jaunes += page.pixelColor(x, y) == QColor(255, 255, 153) ? 1 : 0;
    EXPECT_GT(jaunes, 50);
    // No text was too large for its memo anywhere in the print.
    EXPECT_TRUE(m.report.preparedPages().overflows.isEmpty())
        << m.report.preparedPages().overflows.join(u'\n').toStdString();
}

// Two scripted steps serve three calls. The first checks the BM viewer and the second the CJ one;
// the third call has nothing to report and must open no window.
TEST_F(AthlePleinAirPrintTest, FeedbackViewerByKind)
{
    // BM: the errors alone, maximised, the unused points after a rule
    TRgAthlePleinAirResultatsFeedback bm;
    bm.slError << QStringLiteral("erreur");
    bm.slWarning << QStringLiteral("cotation");
    ModalScript script({[](QWidget *w) {
                            auto *f = modalWindow<TFormDisplayMemo>(w);
                            ASSERT_TRUE(f);
                            EXPECT_EQ(f->PageControl1->tabText(f->PageControl1->currentIndex()),
                                      QStringLiteral("Pointages erreurs"));
                            // Errors first, then a rule of 75 dashes, a heading and the warnings,
                            // all in one text.
                            EXPECT_EQ(f->currentLines(),
                                      QStringList({"erreur", QString(75, u'-'),
                                                   "Liste des cotations non utilisé dans les équipes : ", "cotation"}));
                            f->close();
                        },
                        [](QWidget *w) {
                            auto *f = modalWindow<TFormDisplayMemo>(w);
                            ASSERT_TRUE(f);
                            EXPECT_FALSE(f->isMaximized());
                            // The successes tab is in front for CJ, and the challenges tab stays
                            // visible although it has no message.
                            EXPECT_EQ(f->PageControl1->currentIndex(), 0);
                            EXPECT_EQ(f->PageControl1->tabText(0), QStringLiteral("Pointages succès Critérium"));
                            EXPECT_EQ(f->PageControl1->tabText(2), QStringLiteral("Pointages challenges"));
                            EXPECT_TRUE(f->PageControl1->isTabVisible(2));
                            EXPECT_EQ(f->currentLines(), QStringList({"réussi"}));
                            f->close();
                        }});
    TDataModulePrintAthlePleinAir::displayFeedback(bm, true);
    // CJ: three tabs on the successes
    TRgAthlePleinAirResultatsFeedback cj;
    cj.slSuccess << QStringLiteral("réussi");
    TDataModulePrintAthlePleinAir::displayFeedback(cj, false);
    EXPECT_EQ(script.remaining(), 0);
    // nothing to say: no viewer
    TRgAthlePleinAirResultatsFeedback vide;
    // Lines about work in progress alone aren't a result, so they don't open the viewer.
    vide.slCurrent << QStringLiteral("en cours");
    TDataModulePrintAthlePleinAir::displayFeedback(vide, false);
}

// ---------------------------------------------------------------- bad input

TEST_F(AthlePleinAirPrintTest, AMissingTemplateSkipsItsPartOnly)
{
    championnat(cs_AthlePleinAir_BM);
    event(1, "BF", "50M", "VITESSE");
    entry(1, 800, 30);
    calculate();
    team("BF", 1, 10, 1, 2).membres.courses.push_back(member("Sprinteuse", 18, true, false));
    // Removes the copy that SetUp installed for this test, after the calculation and before the
    // print that needs it.
    ASSERT_TRUE(QFile::remove(GetCommonAppDataDirectoryReport() + INDIVIDUELS));
    print();
    // The teams' part is still printed; the missing template costs only the part that uses it.
    EXPECT_EQ(m.modeles(), QStringList({EQUIPES}));
    // One message for the BF and BG pass and one for the MF and MG pass, each of which tries to
    // load the template.
    ASSERT_EQ(dialogs.messages.size(), 2); // once per category pass
    EXPECT_EQ(dialogs.messages.front(), QStringLiteral("Impossible de charger le rapport d'impression.\r\n") +
                                            INDIVIDUELS + QStringLiteral("\r\nOpération annulée"));
    EXPECT_GE(m.report.preparedPages().pageCount(), 1);
}

// The teams' print with no team to print says why there is none, and what to do.
TEST_F(AthlePleinAirPrintTest, ATeamPrintWithoutATeamSaysWhy)
{
    championnat(cs_AthlePleinAir_CJ);
    event(1, "CJG", "100M", "VITESSE");
    // Two entries without any time or points, from two associations; the message counts both, 2
    // associations and 2 entries.
    entry(1, 0, 0);
    entry(1, 0, 0, 0, "AS2");
    ModalScript feedbackViewer({[](QWidget *w) { w->close(); }});
    // The individuals are switched off and the teams on, so nothing else can fill the pages.
    m.printResultatsEx(*l, serie, parametres, false, false, true, false, false);
    EXPECT_EQ(m.report.preparedPages().dataRows, 0);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Aucune équipe n'a pu être formée pour 2 associations : aucune performance "
                                         "n'est encore saisie (2 inscriptions).\r\nUne équipe se forme avec les "
                                         "performances de ses membres : saisissez-les, puis imprimez à nouveau.")});
}

TEST_F(AthlePleinAirPrintTest, EveryPartEmptyPreparesNothing)
{
    championnat(cs_AthlePleinAir_CJ);
    event(1, "CJG", "100M", "VITESSE");
    // The results object exists but is empty, as no entry was made for the event.
    calculate();
    print();
    EXPECT_TRUE(m.lignes.empty());
    EXPECT_EQ(m.report.preparedPages().pageCount(), 0);
    // An empty part is skipped quietly: no page and no message, unlike a part whose template is
    // missing.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace
