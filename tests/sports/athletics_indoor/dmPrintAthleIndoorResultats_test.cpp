// The indoor result prints: the rows of each round (states, places, the
// qualified), the challenge and trophy rows of hand-made teams, the pages a
// print of one or of every competition holds on the demonstration
// championship, the performance list, the styles of the before-print
// handler, and each missing template.

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "demo/uDemoDatabase.h"
#include "model/uChampionnatsParametres.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "printing/uSponsors.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics_indoor/dmPrintAthleIndoorResultats.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorResultat.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "support/InscriptionsFixture.h"
#include "ui/uThemes.h"

#include "IndoorPrintsSupport.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "sports/athletics_indoor/rules/uAthleIndoorDemo.h"
#include "support/SportKinds.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// Returns the first row that matches, in print order, or null when there is none; the second field
// counts only when it is given. The pointer leads into the caller's vector, so that vector has to
// outlive it, and a temporary one will not do.
const TRow *rowWith(const std::vector<TRow> &rows, const char *field, const QString &value,
                    const char *field2 = nullptr, const QString &value2 = QString())
{
    for (const TRow &r : rows)
        if (r.value(QLatin1String(field)) == value && (!field2 || r.value(QLatin1String(field2)) == value2))
            return &r;
    return nullptr;
}

// The module with its before-print handler reachable.
class TPrintResultats : public TDataModulePrintAthleIndoorResultats {
public:
    void beforePrint(TReportComponent &component) { reportBeforePrint(component); }
};

// These results are built by hand through participant and team instead of being calculated, so
// places, states and totals can be set to combinations a test wants to see printed. The
// participants belong to resultat; teams and tests refer to them by plain pointers.
class AthleIndoorResultatsPrintTest : public TInscriptionsTest {
protected:
    TRgAthleIndoorResultat resultat;
    TEpreuvesParametres parametres;
    TPrintResultats m;
    // Counts participants across all events of a test, so NOM numbers do not restart with a new
    // event: after eleven entries in the 60 m, the first of the 200 m is NOM12.
    int numero = 0;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        installShippedReports();
        registerAthleIndoorCotationsTables(sportHooks());
        championnat(cs_AthleIndoor);
        // Comes after championnat because it sets a parameter of the current championship. The
        // marks expected below are hundredths under this setting: 781 prints as 7" 81.
        setCurrentChampionnatParametre(CHP_PARAM_METHODE_MESURE, QStringLiteral("METHODE_MESURE_ELECTRIQUE"));
    }
    void TearDown() override
    {
        closePreviews();
        igSponsors.reset();
        TInscriptionsTest::TearDown();
    }
    void event(int id, const char *nom, const char *groupe, int mode, int demi = 0, int finale = 8)
    {
        // All competitions bear the same label CJG, so the rows of two events are told apart by
        // the event and not by the competition's name.
        epreuve(id, QStringLiteral("CJG"), id, QString::fromUtf8(nom), QString::fromUtf8(groupe));
        setCompetitionParametre(S, id, id, COMP_PARAM_NOMBRE_TOURS, QString::number(mode));
        setCompetitionParametre(S, id, id, QStringLiteral("QUALIFIES_DEMI"), QString::number(demi));
        setCompetitionParametre(S, id, id, QStringLiteral("QUALIFIES_FINALE"), QString::number(finale));
    }
    // A participant of event id (its own competition), in the family of its group.
    TRgAthleIndoorResultatParticipant &participant(int id, const char *nom, const char *groupe, int serie, int place,
                                                   int etat = 0, const char *association = "AS1")
    {
        auto p = std::make_unique<TRgAthleIndoorResultatParticipant>();
        p->participant.numec = QStringLiteral("N%1").arg(++numero);
        p->participant.nom = QStringLiteral("NOM%1").arg(numero);
        p->participant.prenom = QStringLiteral("Prénom");
        p->participant.association = {QLatin1String(association), QStringLiteral("S") + QLatin1String(association),
                                      QStringLiteral("Rennes"),
                                      QStringLiteral("Association ") + QLatin1String(association)};
        p->competition.id = id;
        p->competition.libelle = QStringLiteral("CJG");
        p->competition.categories = QStringLiteral("CG"); // the shipped points tables score it
        p->competition.groupes = QString::fromUtf8(groupe);
        p->competition.epreuve = {id, QString::fromUtf8(nom), numero};
        p->tours.serie.performance = serie;
        p->tours.serie.place = place;
        p->tours.serie.etat = etat;
        p->tours.serie.points = 30;
        // Challenge points follow the number, 21 for NOM1, 22 for NOM2 and so on, which gives the
        // members of a team different values. They differ from the 30 points of the heats, so a
        // row shows which of the two it printed.
        p->tours.challenge.points = 20 + numero % 10;
        p->tours.challenge.performance = serie;
        auto &liste = resultat.participants.of(athleIndoorGroupeStrToChallengeEnum(p->competition.groupes));
        liste.push_back(std::move(p));
        // The list holds pointers to separate objects, so this reference stays good while the list
        // grows. The tests depend on it: they keep several participants and build teams from them
        // later.
        return *liste.back();
    }
    // calcul holds the members whose points count and must not be empty, since the team takes its
    // association from the first of them. autres are members who belong to the team without
    // counting. The total is taken as given and is not summed from the members.
    TRgAthleIndoorResultatChallenge &team(eAthleIndoorChallenge famille, int id, int place, int total,
                                          std::vector<TRgAthleIndoorResultatParticipant *> calcul,
                                          std::vector<TRgAthleIndoorResultatParticipant *> autres = {})
    {
        auto e = std::make_unique<TRgAthleIndoorResultatChallenge>();
        e->equipe.id = id;
        e->equipe.nom = QStringLiteral("Equipe %1").arg(id);
        e->place = place;
        e->points_2 = total;
        e->challenge = famille;
        const auto &a = calcul.front()->participant.association;
        e->association = {a.numec, a.nom, a.sigle, a.ville};
        // Padded to five digits, 7 becoming 00007, so that comparing the texts gives the same
        // order as comparing the numbers.
        e->identifiant = QStringLiteral("%1").arg(id, 5, 10, QLatin1Char('0'));
        e->membres_calcul = calcul;
        // The counted members are in both lists, the others in membres_equipe alone. This
        // difference is what gives a row its LEVEL: 0 for a counted member, 2 for one left out.
        e->membres_equipe = calcul;
        e->membres_equipe.insert(e->membres_equipe.end(), autres.begin(), autres.end());
        auto &liste = resultat.challenges.of(famille);
        liste.push_back(std::move(e));
        return *liste.back();
    }
};

TEST_F(AthleIndoorResultatsPrintTest, RowsOfTheRounds)
{
    event(1, "60M", "GROUPE I", 1);
    event(2, "200M", "GROUPE III", 2, 2, 1);
    parametres.initialiseCurrentChampionnat();
    // who goes on is the calculation's (its round manager's): the print shows it
    for (int place = 1; place <= 9; ++place)
        participant(1, "60M", "GROUPE I", 780 + place, place).tours.serie.tour_suivant = place <= 8;
    auto &finaliste = *resultat.participants.courses.front();
    // The first three values are the mark, the points and the place. The final is given to NOM1
    // alone, so the other seven qualified runners have no final row.
    finaliste.tours.finale = {775, 30, 1, 0, 0, 0, {}, false};
    participant(1, "60M", "GROUPE I", 0, 0, 3); // non-starter
    // This one is NOM11. It takes a number without giving a row, which is why the 200 m starts at
    // NOM12.
    participant(1, "60M", "GROUPE I", 0, 0, 0); // neither mark nor state: no row
    auto &demi = participant(2, "200M", "GROUPE III", 2500, 1);
    demi.tours.serie.tour_suivant = true;
    demi.tours.demi = {2480, 30, 2, 0, 0, 0, {}, false};
    participant(2, "200M", "GROUPE III", 2600, 3);

    ASSERT_TRUE(m.printResultats(resultat, parametres, TDataModulePrintAthleIndoorResultats::TOUS, false));
    const std::vector<TRow> rows = rowsOf(m.ClientDataSetData);
    // Nine placed runners, the non-starter and the one finalist of the 60 m, then three rows of
    // the 200 m: NOM12 in the heats and in the semi-final, NOM13 in the heats.
    ASSERT_EQ(rows.size(), 9u + 1u + 1u + 3u);

    // TOUR_X is 0 for the heats, 1 for the semi-final and 2 for the final, so it sorts the rounds
    // as they are run. PLACE_X is padded for sorting as text, while PLACE is what the reader sees.
    // QUALIFIE repeats tour_suivant of the row's own round: NOM12 has 1 in the heats and 0 in the
    // semi-final.
    const struct {
        const char *eleve, *tourX;
        const char *placeX, *place, *qualifie;
        bool modeTour;
    } cases[] = {
        {"NOM1", "0", "00001", "1.", "1", true},
        {"NOM8", "0", "00008", "8.", "1", true},
        {"NOM9", "0", "00009", "9.", "0", true},
        {"NOM1", "2", "00001", "1.", "0", false},
        // mode 2: 2 semi-finalists, 1 finalist
        {"NOM12", "0", "00001", "1.", "1", true},
        {"NOM12", "1", "00002", "2.", "0", true},
        {"NOM13", "0", "00003", "3.", "0", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.eleve) + " " + c.tourX);
        const TRow *r = rowWith(rows, "ELEVE", QString::fromLatin1(c.eleve) + QStringLiteral(" Prénom"), "TOUR_X",
                                QLatin1String(c.tourX));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->value("PLACE_X"), QLatin1String(c.placeX));
        EXPECT_EQ(r->value("PLACE"), QLatin1String(c.place));
        EXPECT_EQ(r->value("QUALIFIE"), QLatin1String(c.qualifie));
        // MODE_TOUR is compared by its beginning alone: it still starts with Séries on the
        // semi-final row of the 200 m, and no longer does on the final row of the 60 m.
        EXPECT_EQ(r->value("MODE_TOUR").startsWith(QStringLiteral("Séries")), c.modeTour)
            << r->value("MODE_TOUR").toStdString();
        EXPECT_EQ(r->value("ETAT_X"), QStringLiteral("000000"));
        EXPECT_EQ(r->value("POINT"), QStringLiteral("30 pts."));
    }
    // The state replaces the place and the mark, and the competition title names it. PLACE_X and
    // ETAT_X both begin with 1 where a placed row has 0, so as texts they compare greater, in
    // keeping with the non-starter coming after NOM9.
    const TRow *np = rowWith(rows, "ELEVE", QStringLiteral("NOM10 Prénom"));
    ASSERT_TRUE(np);
    EXPECT_EQ(np->value("COMPETITION"), QStringLiteral("CJG - 60M - NON PARTANTS"));
    EXPECT_EQ(np->value("PLACE_X"), QStringLiteral("100000099"));
    EXPECT_EQ(np->value("PLACE"), QString());
    EXPECT_EQ(np->value("PERF"), QString());
    EXPECT_EQ(np->value("ETAT_X"), QStringLiteral("196903"));
    EXPECT_FALSE(rowWith(rows, "ELEVE", QStringLiteral("NOM11 Prénom")));
    // NOM1 has two rows and no round is asked for, so the lookup returns the earlier one: the heat
    // mark 781, not the 775 of the final.
    EXPECT_EQ(rowWith(rows, "ELEVE", QStringLiteral("NOM1 Prénom"))->value("PERF"), QStringLiteral("7\" 81"));
    EXPECT_EQ(rowWith(rows, "ELEVE", QStringLiteral("NOM1 Prénom"))->value("TOUR"), QStringLiteral("Séries"));

    // in an event: qualification in place order, the non-starter last, then the final
    QStringList ordre;
    // Keeps the rows of the first competition, which drops the 200 m. Each name is cut at its
    // first space, so "NOM1 Prénom" in round 0 becomes NOM1/0.
    for (const TRow &r : rows)
        if (r.value("COMPETITION_X") == rows.front().value("COMPETITION_X"))
            ordre << r.value("ELEVE").section(u' ', 0, 0) + u'/' + r.value("TOUR_X");
    EXPECT_EQ(ordre, QStringList({"NOM1/0", "NOM2/0", "NOM3/0", "NOM4/0", "NOM5/0", "NOM6/0", "NOM7/0", "NOM8/0",
                                  "NOM9/0", "NOM10/0", "NOM1/2"}));
}

TEST_F(AthleIndoorResultatsPrintTest, ChallengeAndTrophyRows)
{
    event(1, "60M", "GROUPE I", 0);
    // Numbered in this order, the four have 21, 22, 23 and 24 challenge points. The last has no
    // mark but state 2, and belongs to another association, so the two teams stay apart in the
    // trophy.
    auto *a = &participant(1, "60M", "GROUPE I", 800, 1);
    auto *b = &participant(1, "60M", "GROUPE I", 810, 2);
    auto *c = &participant(1, "60M", "GROUPE I", 820, 3);
    auto *d = &participant(1, "60M", "GROUPE I", 0, 0, 2, "AS2");
    team(aic_Courses, 7, 1, 50, {a, b}, {c});
    team(aic_Courses, 8, 2, TRgAthleIndoorResultatChallenge::POINTS_NON_VALIDE, {d});

    ASSERT_TRUE(m.printChallenges(resultat, false));
    const std::vector<TRow> rows = rowsOf(m.ClientDataSetChallenges);
    // team 7: its members by challenge points, the bonus last; then the invalid team
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(columnOf(rows, "BONUS_X"), QStringList({"0", "0", "0", "1", "0", "1"}));
    EXPECT_EQ(rows[3].value("GROUPE"), printBonusJury());
    EXPECT_EQ(rows[3].value("POINT"), QStringLiteral("0 pts"));
    EXPECT_EQ(rows[0].value("EQUIPE_PLACE"), QStringLiteral("1"));
    EXPECT_EQ(rows[0].value("EQUIPE_POINTS"), QStringLiteral("50 Pts."));
    EXPECT_EQ(rows[0].value("CHALLENGE"), QStringLiteral("CHALLENGES - COURSES"));
    EXPECT_EQ(rowWith(rows, "ELEVE", c->participant.nom + QStringLiteral(" Prénom"))->value("LEVEL"),
              QStringLiteral("2"));
    EXPECT_EQ(rowWith(rows, "ELEVE", a->participant.nom + QStringLiteral(" Prénom"))->value("LEVEL"),
              QStringLiteral("0"));
    const TRow *nc = rowWith(rows, "ELEVE", d->participant.nom + QStringLiteral(" Prénom"));
    ASSERT_TRUE(nc);
    // A total equal to POINTS_NON_VALIDE is a marker, not a score: the place becomes N.C although
    // the team was given place 2, and the points stay blank so that the marker itself is not
    // printed.
    EXPECT_EQ(nc->value("EQUIPE_PLACE"), QStringLiteral("N.C"));
    EXPECT_EQ(nc->value("EQUIPE_POINTS"), QString());
    // a state shows its short text and the points it leaves
    EXPECT_EQ(nc->value("PERF"), getParticipantEtat(2, true));
    // The expected points come from the same rule the sport uses for a state, applied to state 2
    // and the member's 24 points, so the test follows that rule if it changes.
    EXPECT_EQ(nc->value("POINT"), QString::number(athleIndoor_getPoints(2, d->tours.challenge.points)) + " pts.");

    ASSERT_TRUE(m.printTrophes(resultat, false));
    const std::vector<TRow> trophes = rowsOf(m.ClientDataSetTrophes);
    ASSERT_FALSE(trophes.empty());
    ASSERT_TRUE(rowWith(trophes, "ASSOS_SIGLE", QStringLiteral("SAS1")));
    const TRow &as1 = *rowWith(trophes, "ASSOS_SIGLE", QStringLiteral("SAS1"));
    EXPECT_EQ(as1.value("EQUIPE_COURSES"), QStringLiteral("Equipe 7"));
    // two counted members: levels 1 and 2 only, the rest empty or "-- pts"
    const int p1 = a->tours.challenge.points, p2 = b->tours.challenge.points;
    // C5 shows the first counted member with 21 points and C4 the second with 22. The third member
    // has 23 points but is not counted, so C3 stays blank and the 23 must not appear.
    EXPECT_EQ(as1.value("C5"), QStringLiteral("1 : %1 pts").arg(p1));
    EXPECT_EQ(as1.value("C4"), QStringLiteral("2 : %1 pts").arg(p2));
    for (const char *vide : {"C1", "C2", "C3", "S5", "L5"})
        EXPECT_EQ(as1.value(QLatin1String(vide)), QString()) << vide;
    // With a team in the runs alone, the totals equal that team's own values: T5 repeats the 21
    // points of C5. A total with no points behind it prints dashes, where a blank is left in the
    // columns of a family.
    EXPECT_EQ(as1.value("T5"), QStringLiteral("1: %1 pts").arg(p1));
    EXPECT_EQ(as1.value("T1"), QStringLiteral("5: -- pts"));
}

// Associations of equal trophy points: the level totals split them and the row says so; equal all
// through, they share the place.
TEST_F(AthleIndoorResultatsPrintTest, TrophyTiesShareThePlaceOrSayWhatSplitThem)
{
    event(1, "60M", "GROUPE I", 0);
    // AS1, AS2 and AS3 all total 6 and AS4 totals 10. AS2 reaches its 6 with 4 and 2, the other
    // two with 3 and 3, so the total alone cannot separate them.
    const struct {
        const char *association;
        int premier, second;
    } equipes[] = {{"AS1", 3, 3}, {"AS2", 4, 2}, {"AS3", 3, 3}, {"AS4", 5, 5}};
    int id = 0;
    for (const auto &e : equipes) {
        auto *a = &participant(1, "60M", "GROUPE I", 800, 1, 0, e.association);
        auto *b = &participant(1, "60M", "GROUPE I", 810, 2, 0, e.association);
        // Replaces the points participant has set from the number, so that the two members add up
        // to the total given to the team below.
        a->tours.challenge.points = e.premier;
        b->tours.challenge.points = e.second;
        ++id;
        team(aic_Courses, id, id, e.premier + e.second, {a, b});
    }
    ASSERT_TRUE(m.printTrophes(resultat, false));
    const std::vector<TRow> trophes = rowsOf(m.ClientDataSetTrophes);
    // AS4 leads and has nothing to explain. AS1 and AS3 are equal at all levels and share place 2,
    // so AS2 comes fourth, not third. It falls behind because its 2 is compared with their 3
    // before its 4 gets a say. The note goes on all three rows of the tie, the shared ones
    // included.
    const struct {
        const char *sigle, *place, *departage;
    } attendus[] = {{"SAS4", "1.", ""},
                    {"SAS1", "2.", "Égalité à 6 pts départagée par les totaux des niveaux 5 à 1"},
                    {"SAS3", "2.", "Égalité à 6 pts départagée par les totaux des niveaux 5 à 1"},
                    {"SAS2", "4.", "Égalité à 6 pts départagée par les totaux des niveaux 5 à 1"}};
    for (const auto &a : attendus) {
        const TRow *r = rowWith(trophes, "ASSOS_SIGLE", QLatin1String(a.sigle));
        ASSERT_TRUE(r) << a.sigle;
        EXPECT_EQ(r->value("PLACE"), QLatin1String(a.place)) << a.sigle;
        EXPECT_EQ(r->value("DEPARTAGE"), QString::fromUtf8(a.departage)) << a.sigle;
    }
    // Lays out the pages from the rows just checked. The text is then read back from the PDF,
    // which shows that the note reaches the paper and not just the dataset.
    ASSERT_TRUE(m.report.prepareReport(true));
    const QString texte = preparedPdfText(m.report, QStringLiteral("trophee"));
    EXPECT_TRUE(texte.contains(QStringLiteral("Égalité à 6 pts départagée"))) << texte.toStdString();
}

// Two teams of one name read apart by their competitions; an automatic team by its number among its
// association's, in the challenges and in the trophy.
TEST_F(AthleIndoorResultatsPrintTest, TeamsAreNamedSoThatEachReadsApart)
{
    event(1, "60M", "GROUPE I", 0);
    auto *garcon = &participant(1, "60M", "GROUPE I", 800, 1);
    auto *fille = &participant(1, "60M", "GROUPE I", 900, 2);
    // The competition's label is what tells the namesakes apart: it is added in brackets after the
    // common name, so the two labels have to differ.
    garcon->competition.libelle = QStringLiteral("Salle garçons");
    fille->competition.libelle = QStringLiteral("Salle filles");
    auto &g = team(aic_Courses, 7, 1, 30, {garcon});
    auto &f = team(aic_Courses, 8, 2, 20, {fille});
    g.equipe.nom = f.equipe.nom = QStringLiteral("AS1 - Salle");
    auto *seul = &participant(1, "60M", "GROUPE I", 950, 3, 0, "AS2");
    // The printed number is the team's rank among its association's automatic teams, not its id:
    // 1003 is printed as équipe auto 1, and the stored name SAS2_A1003 is not shown.
    auto &a = team(aic_Courses, 1003, 3, 10, {seul});
    a.equipe.nom = QStringLiteral("SAS2_A1003");
    a.equipe.automatique = true;
    ASSERT_TRUE(m.printChallenges(resultat, false));
    QStringList noms = columnOf(rowsOf(m.ClientDataSetChallenges), "EQUIPE");
    // A team has a row for its member and one for the bonus, so its name comes up twice. Removing
    // the repeats keeps the first of each, and with it the order of the teams.
    noms.removeDuplicates();
    EXPECT_EQ(noms, QStringList({"AS1 - Salle (Salle garçons)", "AS1 - Salle (Salle filles)", "SAS2 - équipe auto 1"}));
    ASSERT_TRUE(m.printTrophes(resultat, false));
    const std::vector<TRow> trophes = rowsOf(m.ClientDataSetTrophes);
    const TRow *as2 = rowWith(trophes, "ASSOS_SIGLE", QStringLiteral("SAS2"));
    ASSERT_TRUE(as2);
    EXPECT_EQ(as2->value("EQUIPE_COURSES"), QStringLiteral("SAS2 - équipe auto 1"));
}

TEST_F(AthleIndoorResultatsPrintTest, PerformanceRowsInHeatOrder)
{
    event(1, "60M", "GROUPE I", 1);
    event(2, "Poids", "GROUPE V", 0);
    parametres.initialiseCurrentChampionnat();
    auto l = TBusinessClass::createEmpty<TInscriptions>();
    // The return type is written out because a lambda would otherwise deduce a plain value and
    // hand back a copy of the entry instead of the one in the list.
    const auto entry = [&](int id, const char *nom, const char *groupe, int perf, int priorite, int etat, int serie,
                           int couloir) -> rInscription & {
        auto i = std::make_unique<TInscription>();
        rInscription &r = i->data;
        r.identifiant = l->count() + 1;
        r.eleve.numec_eleve = QStringLiteral("N%1").arg(r.identifiant);
        r.eleve.nom = QStringLiteral("NOM%1").arg(r.identifiant);
        r.eleve.prenom = QStringLiteral("P");
        r.eleve.association = {};
        r.eleve.association.sigle = QStringLiteral("AS");
        r.eleve.association.nom = QStringLiteral("Association");
        r.competition.id = r.epreuve.id = id;
        r.competition.libelle = QStringLiteral("CJG");
        r.epreuve.libelle = QString::fromUtf8(nom);
        r.groupes = QString::fromUtf8(groupe);
        r.journee.numero = 1;
        r.tours.serie = {};
        r.tours.serie.performance = perf;
        r.tours.serie.exaequo_priorite = priorite;
        r.tours.serie.etat = etat;
        r.tours.serie.serie = serie;
        r.tours.serie.couloir = couloir;
        return l->list.add(std::move(i))->data;
    };
    // The first two have the same mark 790, so the tie-break priority has to order them, and they
    // are entered in the wrong order for that. The shot puts are also entered with the shorter one
    // first, so the order of entry cannot pass for a sorted list.
    entry(1, "60M", "GROUPE I", 790, 100, 0, 1, 2);
    entry(1, "60M", "GROUPE I", 790, 99, 0, 1, 3);
    entry(1, "60M", "GROUPE I", 0, 0, 2, 1, 4);
    entry(1, "60M", "GROUPE I", 780, 0, 0, 1, 5);
    entry(1, "60M", "GROUPE I", 0, 0, 0, 0, 0); // no row
    entry(2, "Poids", "GROUPE V", 900, 0, 0, 0, 0);
    entry(2, "Poids", "GROUPE V", 1000, 0, 0, 0, 0);
    // -9999 in the three places asks for every competition, every event and every round. The
    // narrower calls at the end of the test replace them by real numbers.
    ASSERT_TRUE(m.preparePerformances(*l, -9999, -9999, -9999, parametres, false));
    const std::vector<TRow> rows = rowsOf(m.ClientDataSetData);
    // fastest first, priority 99 before 100, the state last; the longest throw first
    EXPECT_EQ(columnOf(rows, "ELEVE"), QStringList({"NOM4 P", "NOM2 P", "NOM1 P", "NOM3 P", "NOM7 P", "NOM6 P"}));
    // Row numbers refer to the order just checked: 0 is NOM4, 3 is NOM3 and 4 is NOM7. NOM3 has no
    // mark but a state, and the state alone gives it 1 point, while a mark without points shows 0.
    // The shot put of 1000 prints in metres, as 10,00 m.
    const struct {
        int row;
        const char *serie, *couloir, *performance, *points;
    } cases[] = {{0, "Série : 1", "5", "7\" 80", "0 pts"},
                 {3, "Série : 1", "4", "", "1 pts"},
                 {4, "", "", "10,00 m", "0 pts"}}; // no group nor lane given: none printed as data
    for (const auto &c : cases) {
        EXPECT_EQ(rows[c.row].value("SERIE"), QString::fromUtf8(c.serie)) << c.row;
        EXPECT_EQ(rows[c.row].value("COULOIR"), QLatin1String(c.couloir)) << c.row;
        EXPECT_EQ(rows[c.row].value("PERFORMANCE"), QString::fromUtf8(c.performance)) << c.row;
        EXPECT_EQ(rows[c.row].value("POINTS"), QLatin1String(c.points)) << c.row;
    }
    EXPECT_EQ(rows[0].value("JOURNEE"), QStringLiteral("J1 : "));
    EXPECT_EQ(rows[0].value("TOUR"), QStringLiteral("Séries"));
    // one competition and event, one round
    ASSERT_TRUE(m.preparePerformances(*l, 2, 2, 1, parametres, false));
    // The competition filter leaves the two shot puts. Asking for round 2 of the same event is not
    // an error: the call succeeds and the dataset is emptied of the rows of the call before.
    EXPECT_EQ(m.ClientDataSetData.recordCount(), 2);
    ASSERT_TRUE(m.preparePerformances(*l, 2, 2, 2, parametres, false));
    EXPECT_EQ(m.ClientDataSetData.recordCount(), 0);
}

TEST_F(AthleIndoorResultatsPrintTest, AnEmptyChampionshipAndNamesLongerThanTheirFields)
{
    event(1, "60M", "GROUPE I", 0);
    parametres.initialiseCurrentChampionnat();
    // nothing to print: no row, no message, nothing stale
    ASSERT_TRUE(
        m.prepareResultatsAndChallenges(resultat, parametres, TDataModulePrintAthleIndoorResultats::TOUS, false));
    EXPECT_TRUE(m.ClientDataSetData.isEmpty());
    EXPECT_TRUE(m.ClientDataSetChallenges.isEmpty());
    EXPECT_TRUE(m.ClientDataSetTrophes.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    auto &p = participant(1, "60M", "GROUPE I", 800, 1);
    // Both names are 300 characters long, twice the 150 the results rows keep. The first name is
    // lost entirely, since the surname alone fills the field.
    p.participant.nom = QStringLiteral("DE LA ").repeated(50);
    p.participant.association.nom = QStringLiteral("ASSOCIATION ").repeated(25);
    team(aic_Courses, 7, 1, 50, {&p});
    ASSERT_TRUE(
        m.prepareResultatsAndChallenges(resultat, parametres, TDataModulePrintAthleIndoorResultats::TOUS, false));
    const std::vector<TRow> rows = rowsOf(m.ClientDataSetData);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value("ELEVE"), p.participant.nom.left(150));
    // a name is no longer cut at 27 letters: its box wraps it
    EXPECT_EQ(rows[0].value("ASSOCIATION"), p.participant.association.nom.left(150));
    const std::vector<TRow> membres = rowsOf(m.ClientDataSetChallenges);
    // One member and the bonus. Here the association is cut at 70 characters and ends in dots, a
    // shorter limit than the 150 of the results rows.
    ASSERT_EQ(membres.size(), 2u);
    EXPECT_EQ(membres[0].value("ASSOCIATION"), p.participant.association.nom.left(70) + QStringLiteral("..."));
    // The long texts must also fit once laid out: a name that outgrew its box would be listed
    // here, even with the right value in the dataset.
    EXPECT_TRUE(m.report.preparedPages().overflows.isEmpty())
        << m.report.preparedPages().overflows.join(u'\n').toStdString();
}

TEST_F(AthleIndoorResultatsPrintTest, BeforePrintStyles)
{
    // These four fields are what the styles depend on, together with the two flags of the module.
    // They are defined once, and each case then appends a row that becomes the current one.
    initClientDatasetFieldDefs(m.ClientDataSetData, QStringLiteral("QUALIFIE;IS_RECORDS"), QString());
    initClientDatasetFieldDefs(m.ClientDataSetChallenges, QStringLiteral("LEVEL;BONUS_X"), QString());
    // A qualified row gets a green, bold rank, and a record shows its picture. On challenge pages,
    // level 2 turns Memo5 italic and takes the bold off Memo30, and the bonus row makes Memo5
    // bold. The association header needs the grouping flag and the challenge flag at once, as the
    // first and last cases show by lacking one or both.
    const struct {
        const char *qualifie, *records, *level, *bonus;
        bool group, challenge;
        QColor fill;
        bool rangBold, picture, assos;
        bool memo30Bold, memo5Bold, memo5Italic;
    } cases[] = {
        {"1", "1", "0", "0", false, true, greenColor(), true, true, false, true, false, false},
        {"0", "0", "2", "0", true, true, whiteColor(), false, false, true, false, false, true},
        {"0", "0", "1", "1", true, true, whiteColor(), false, false, true, true, true, false},
        // out of the challenge pages the challenge memos are left as drawn
        {"0", "0", "2", "0", false, false, whiteColor(), false, false, false, false, false, false},
    };
    for (const auto &c : cases) {
        m.ClientDataSetData.append();
        m.ClientDataSetData.setValue(QStringLiteral("QUALIFIE"), QLatin1String(c.qualifie));
        m.ClientDataSetData.setValue(QStringLiteral("IS_RECORDS"), QLatin1String(c.records));
        m.ClientDataSetChallenges.append();
        m.ClientDataSetChallenges.setValue(QStringLiteral("LEVEL"), QLatin1String(c.level));
        m.ClientDataSetChallenges.setValue(QStringLiteral("BONUS_X"), QLatin1String(c.bonus));
        m.printGroupByAssociation = c.group;
        m.printChallenge = c.challenge;
        // New components for each case, so that a style set by one case cannot be mistaken for the
        // result of the next.
        TReportMemo rang, memo30, memo5;
        rang.name = QStringLiteral("MemoRang");
        memo30.name = QStringLiteral("Memo30");
        memo5.name = QStringLiteral("Memo5");
        TReportPicture picture;
        picture.name = QStringLiteral("PictureRecords");
        TReportBand assos, challenges;
        assos.name = QStringLiteral("GroupHeaderAssosPerformances");
        challenges.name = QStringLiteral("GroupHeaderChallenges");
        // Set beforehand so that a change can be seen: the handler has to clear it when challenges
        // are grouped by association, and leave it true in the other cases.
        challenges.startNewPage = true;
        // The element type is spelled out because the addresses are of different classes and the
        // compiler could not deduce a common type from them.
        for (TReportComponent *x :
             std::initializer_list<TReportComponent *>{&rang, &memo30, &memo5, &picture, &assos, &challenges})
            m.beforePrint(*x);
        EXPECT_EQ(rang.fill, c.fill);
        EXPECT_EQ(rang.font.bold, c.rangBold);
        EXPECT_EQ(picture.visible, c.picture);
        EXPECT_EQ(assos.visible, c.assos);
        EXPECT_EQ(challenges.startNewPage, !(c.group && c.challenge));
        EXPECT_EQ(memo30.font.bold, c.memo30Bold);
        EXPECT_EQ(memo5.font.bold, c.memo5Bold);
        EXPECT_EQ(memo5.font.italic, c.memo5Italic);
    }
}

TEST_F(AthleIndoorResultatsPrintTest, EachMissingTemplateShowsItsMessage)
{
    event(1, "60M", "GROUPE I", 0);
    parametres.initialiseCurrentChampionnat();
    auto *a = &participant(1, "60M", "GROUPE I", 800, 1);
    team(aic_Courses, 7, 1, 50, {a});
    // Stops before the full stop, because the challenge message goes straight on to the line break
    // while the others have a full stop there.
    const QString debut = QStringLiteral("Impossible de charger le rapport d'impression");
    const QString fin = QStringLiteral("\r\nOpération annulée");
    const struct {
        const QString &fichier;
        QString message;
        bool prepare;
    } cases[] = {
        {ATHLE_INDOOR_RESULTATS_PRINT_FILENAME, debut + ".\r\n" + ATHLE_INDOOR_RESULTATS_PRINT_FILENAME + fin, false},
        {ATHLE_INDOOR_RESULTATS_CHALLENGES_PRINT_FILENAME,
         debut + "\r\n" + ATHLE_INDOOR_RESULTATS_CHALLENGES_PRINT_FILENAME + fin, true},
        {ATHLE_INDOOR_RESULTATS_TROPHES_PRINT_FILENAME,
         debut + ".\r\n" + ATHLE_INDOOR_RESULTATS_TROPHES_PRINT_FILENAME + fin, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fichier.toStdString());
        // Puts back the template removed in the pass before, so that exactly one is missing each
        // time and a single message is expected.
        installShippedReports();
        dialogs.messages.clear();
        ASSERT_TRUE(QFile::remove(GetCommonAppDataDirectoryReport() + c.fichier));
        // The results template is indispensable: without it the call returns false and leaves no
        // page. Without the challenge or the trophy template the message is shown, but the
        // remaining parts are still prepared and the call returns true.
        EXPECT_EQ(
            m.prepareResultatsAndChallenges(resultat, parametres, TDataModulePrintAthleIndoorResultats::TOUS, false),
            c.prepare);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages.front(), c.message);
        // no stale pages: without the results nothing is prepared at all
        EXPECT_EQ(m.report.preparedPages().pageCount() > 0, c.prepare);
    }
    dialogs.messages.clear();
    ASSERT_TRUE(QFile::remove(GetCommonAppDataDirectoryReport() + ATHLE_INDOOR_PERFORMANCES_PRINT_FILENAME));
    auto l = TBusinessClass::createEmpty<TInscriptions>();
    // The list is empty, yet the call fails: the template is needed whatever there is to print.
    // The message is about this template alone, although the trophy one is still missing from the
    // last pass.
    EXPECT_FALSE(m.preparePerformances(*l, -9999, -9999, -9999, parametres, false));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.front(), debut + ".\r\n" + ATHLE_INDOOR_PERFORMANCES_PRINT_FILENAME + fin);
}

// ---------------------------------------------------------------- the demonstration championship

class AthleIndoorResultatsDemoPrintTest : public TChampionnatTest {
protected:
    std::unique_ptr<TInscriptions> inscriptions;
    TRgAthleIndoorResultat resultat;
    TEpreuvesParametres parametres;
    TDataModulePrintAthleIndoorResultats &m = DataModulePrintAthleIndoorResultats();

    void SetUp() override
    {
        TChampionnatTest::SetUp();
        installShippedReports();
        registerAthleIndoorCotationsTables(sportHooks());
        rDemoOptions options;
        // The option has to be set before the database is built, since the championship with
        // challenges is the one selected below.
        demoOptions<rAthleIndoorDemoOptions>(options).challenges = true;
        buildDemoDatabase(options);
        const rDemoDatabase &d = demoDatabase();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // championship. What follows depends on this selection: the entries are those of the
        // current championship, and the results are calculated from them.
        ASSERT_TRUE(
            igCurrentChampionnat.setSelectedChampionnat(DEMO_ATHLE_INDOOR_CHAMPIONNAT_CHALLENGES, d.structureNumec));
        inscriptions = TInscriptions::createForCurrentChampionnat();
        resultat.calculateResultats(*inscriptions);
        parametres.initialiseCurrentChampionnat();
    }
    void TearDown() override
    {
        closePreviews();
        igSponsors.reset();
        TChampionnatTest::TearDown();
    }
};

TEST_F(AthleIndoorResultatsDemoPrintTest, OneCompetitionOrEveryOneWithChallengesAndTrophy)
{
    ASSERT_TRUE(
        m.prepareResultatsAndChallenges(resultat, parametres, TDataModulePrintAthleIndoorResultats::TOUS, true));
    EXPECT_FALSE(m.ClientDataSetData.isEmpty());
    EXPECT_FALSE(m.ClientDataSetChallenges.isEmpty());
    EXPECT_EQ(m.ClientDataSetTrophes.recordCount(), 3);
    // The flag is down again once the call is over. The before-print handler reads it, and left up
    // it would put the challenge styles on a later print of another kind.
    EXPECT_FALSE(m.printChallenge);
    EXPECT_TRUE(m.report.preparedPages().overflows.isEmpty())
        << m.report.preparedPages().overflows.join(u'\n').toStdString();
    const QString tous = preparedPdfText(m.report, QStringLiteral("resultats_tous"));
    // A text that is not found has position -1, so these comparisons check presence and order
    // together: results first, then the challenges, then the trophy.
    const qsizetype resultats = tous.indexOf(QStringLiteral("Résultats"));
    const qsizetype challenges = tous.indexOf(QStringLiteral("CHALLENGES - COURSES"));
    const qsizetype trophee = tous.indexOf(QStringLiteral("Trophée des challenges"));
    EXPECT_GE(resultats, 0);
    EXPECT_GT(challenges, resultats);
    EXPECT_GT(trophee, challenges) << tous.toStdString();
    EXPECT_TRUE(tous.contains(QStringLiteral("Finale")));

    // Asking for one competition restricts the rows to it and leaves out the challenges and the
    // trophy, which are drawn from several events.
    const int competition = inscriptions->item(0)->data.competition.id;
    ASSERT_TRUE(m.prepareResultatsAndChallenges(resultat, parametres, competition, false));
    for (const TRow &r : rowsOf(m.ClientDataSetData))
        EXPECT_TRUE(r.value("COMPETITION").startsWith(inscriptions->item(0)->data.competition.libelle));
    const QString une = preparedPdfText(m.report, QStringLiteral("resultats_une"));
    EXPECT_FALSE(une.contains(QStringLiteral("CHALLENGES")));
    EXPECT_FALSE(une.contains(QStringLiteral("Trophée")));
}

TEST_F(AthleIndoorResultatsDemoPrintTest, PerformancesByRound)
{
    ASSERT_TRUE(m.preparePerformances(*inscriptions, -9999, -9999, -9999, parametres, false));
    const std::vector<TRow> tous = rowsOf(m.ClientDataSetData);
    ASSERT_FALSE(tous.empty());
    // The round is written with two digits in this list, 02 for the final, where the results rows
    // have a plain 2.
    EXPECT_TRUE(columnOf(tous, "TOUR_X").contains(QStringLiteral("02")));
    // a heat or group named when the round has one, nothing printed for one without
    for (const TRow &r : tous) {
        EXPECT_TRUE(r.value("SERIE").isEmpty() || r.value("SERIE").startsWith(QStringLiteral("Série : ")) ||
                    r.value("SERIE").startsWith(QStringLiteral("Groupe : ")))
            << r.value("SERIE").toStdString();
        EXPECT_FALSE(r.value("SERIE").contains(QStringLiteral("Aucun")));
        EXPECT_FALSE(r.value("COULOIR").contains(QStringLiteral("Aucun")));
    }
    // the semi-final: this championship's entries call for none, so no row holds one
    ASSERT_TRUE(m.preparePerformances(*inscriptions, -9999, -9999, ATHLEINDOOR_TOUR_DEMI_FINALE, parametres, false));
    EXPECT_TRUE(m.ClientDataSetData.isEmpty());
    // the final: its rows only, and the preview shows
    ASSERT_TRUE(m.preparePerformances(*inscriptions, -9999, -9999, ATHLEINDOOR_TOUR_FINALE, parametres, false));
    const std::vector<TRow> finales = rowsOf(m.ClientDataSetData);
    ASSERT_FALSE(finales.empty());
    for (const TRow &r : finales)
        EXPECT_EQ(r.value("TOUR_X"), QStringLiteral("02"));
    m.printPerformances(*inscriptions, -9999, -9999, ATHLEINDOOR_TOUR_FINALE, parametres, false);
    bool preview = false;
    // printPerformances leaves its preview open, so the window can be found among the top-level
    // ones. TearDown closes it afterwards.
    for (QWidget *w : QApplication::topLevelWidgets())
        preview = preview || qobject_cast<QPrintPreviewDialog *>(w);
    EXPECT_TRUE(preview);
}

// The demo's challenges, scored by no points table: each family says so under its title, the results rows carry
// no "1 pts.", and teams rank as this test ranks them from their totals and their counted members' points (the
// n-th best member's points for n = 5 down to 1): teams equal all through share the place, a team placed apart
// from another of its total says what split them.
TEST_F(AthleIndoorResultatsDemoPrintTest, ChallengeTiesShareThePlaceOrSayWhatSplitThem)
{
    ASSERT_TRUE(
        m.prepareResultatsAndChallenges(resultat, parametres, TDataModulePrintAthleIndoorResultats::TOUS, false));
    const QString texte = preparedPdfText(m.report, QStringLiteral("challenges"));
    // Everything before the first challenge title is the results part. The checks on that part are
    // made on the text up to here, because team rows further on print points of their own.
    const qsizetype debutChallenges = texte.indexOf(QStringLiteral("CHALLENGES - COURSES"));
    ASSERT_GT(debutChallenges, 0);
    EXPECT_FALSE(texte.left(debutChallenges).contains(QStringLiteral(" pts.")))
        << "no points table: no points on the results rows";
    // the associations' names whole, their box wrapping them
    EXPECT_FALSE(texte.left(debutChallenges).contains(QStringLiteral("...")));
    EXPECT_TRUE(texte.left(debutChallenges).contains(QStringLiteral("Émile-Zola")));

    const std::vector<TRow> lignes = rowsOf(m.ClientDataSetChallenges);
    // The n-th best counted member's points, or 0 when the team has fewer than n. With 10, 12 and
    // 15 points, level 1 is 15, level 3 is 10 and level 4 is 0, so at an equal total a team with
    // more scoring members wins the comparison at the higher level.
    const auto niveau = [](const TRgAthleIndoorResultatChallenge &e, int n) {
        QVector<int> p = e.pointsDepartage(); // weakest first
        return n <= p.size() ? p[p.size() - n] : 0;
    };
    // True when a ranks strictly before b: the higher total first, then the levels from 5 down to
    // 1. With 4 and 2 against 3 and 3, levels 5 to 3 are all 0 and level 2 decides, 2 against 3.
    // Two teams equal all through give false both ways, which is how a tie is recognised below.
    const auto meilleure = [&](const TRgAthleIndoorResultatChallenge &a, const TRgAthleIndoorResultatChallenge &b) {
        if (a.getTotal() != b.getTotal())
            return a.getTotal() > b.getTotal();
        for (int n = 5; n >= 1; --n)
            if (niveau(a, n) != niveau(b, n))
                return niveau(a, n) > niveau(b, n);
        return false;
    };
    int partagees = 0;
    for (const auto &[famille, titre] :
         {std::pair{aic_Courses, "CHALLENGES - COURSES"}, std::pair{aic_Sauts, "CHALLENGES - SAUTS"}}) {
        SCOPED_TRACE(titre);
        // Starts at the family's own title. The short windows searched below keep the two notes
        // close to that title, so one printed much further on does not count.
        const QString section = texte.mid(texte.indexOf(QLatin1String(titre)));
        EXPECT_TRUE(section.left(600).contains(
            QStringLiteral("Sans table de cotations pour ces catégories : chaque épreuve comptée vaut 1")))
            << section.left(600).toStdString();
        // the demo's teams leave entries out: their grey rows are said to be so
        EXPECT_TRUE(section.left(800).contains(QStringLiteral("En gris et en italique : épreuves non comptées")))
            << section.left(800).toStdString();
        // Teams with an invalid total are left out, as they are not ranked; counting them would
        // shift the places expected of the others.
        std::vector<const TRgAthleIndoorResultatChallenge *> classees;
        for (const auto &e : resultat.challenges.of(famille))
            if (e->getTotal() != TRgAthleIndoorResultatChallenge::POINTS_NON_VALIDE)
                classees.push_back(e.get());
        ASSERT_GE(classees.size(), 3u);
        for (const auto *e : classees) {
            // One more than the number of teams that rank before this one. Equal teams get the
            // same place and the next one skips: two teams at place 2 are followed by place 4.
            int attendue = 1;
            for (const auto *autre : classees)
                attendue += meilleure(*autre, *e);
            // Two separate questions: how many other teams are equal to this one all through, and
            // whether a team of the same total was placed apart from it. Both can be true at once,
            // when two equal teams share their total with a third.
            int egales = 0;
            bool departagee = false;
            for (const auto *autre : classees) {
                egales += autre != e && !meilleure(*autre, *e) && !meilleure(*e, *autre);
                departagee = departagee ||
                             (autre->getTotal() == e->getTotal() && (meilleure(*autre, *e) || meilleure(*e, *autre)));
            }
            partagees += egales > 0;
            // Name and id together pick the team, and the title keeps the search within its
            // family. The first row found is enough, because the team's place, points and note are
            // repeated on its rows.
            const TRow *r = rowWith(lignes, "EQUIPE_X", QString::number(e->equipe.id) + e->equipe.nom, "CHALLENGE",
                                    QLatin1String(titre));
            ASSERT_TRUE(r) << e->equipe.nom.toStdString();
            EXPECT_EQ(r->value("EQUIPE_PLACE"), QString::number(attendue)) << e->equipe.nom.toStdString();
            EXPECT_EQ(r->value("EQUIPE_POINTS"), QString::number(e->getTotal()) + QStringLiteral(" Pts."));
            // Compared with the flag, so the check works both ways: the note must be there when a
            // tie was split and must be absent when it was not, a fully shared place included.
            EXPECT_EQ(
                r->value("DEPARTAGE").startsWith(QStringLiteral("Égalité à %1 pts départagée").arg(e->getTotal())),
                departagee)
                << r->value("DEPARTAGE").toStdString();
            // the team's line in the PDF: its place, then its total
            const QRegularExpression ligne(QStringLiteral("\\n\\s*%1 .*%2 Pts\\.").arg(attendue).arg(e->getTotal()));
            EXPECT_TRUE(ligne.match(section).hasMatch()) << e->equipe.nom.toStdString();
        }
    }
    // Makes sure the demonstration data does contain a shared place. Without one, the loop above
    // could pass without having tried that case.
    EXPECT_GT(partagees, 0) << "the demo's equal teams share their place";
}

} // namespace
