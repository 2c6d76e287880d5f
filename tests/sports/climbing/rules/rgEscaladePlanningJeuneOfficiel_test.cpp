// Young officials dealt into juries (read in name order from the database)
// and the juries dealt over the judging slots of the planned spans.

#include "model/uChampionnatsParametres.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/climbing/rules/rgEscaladePassagesPrevisionnels.h"
#include "sports/climbing/rules/rgEscaladePlanningJeuneOfficiel.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Checks two stages of the young officials' planning: officials read from the database are dealt
// in pairs into juries, then the juries are dealt in turn over slots cut from the planned
// passages. The fixture sets up a climbing championship with one event, inserts officials by SQL
// and builds schedule groups by hand, so a test states only the times it needs. Juries are made
// before the slots, which otherwise carry -9999 as their jury number.
class EscaladeJeunesOfficielsTest : public TInscriptionsTest {
protected:
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_Escalade);
        epreuve(1, QStringLiteral("C1"), 1, QStringLiteral("E1"));
    }
    // Every official gets the first name P, so surnames alone decide the order.
    void jeuneOfficiel(const QString &numec, const QString &nom)
    {
        iAccessDB->execSQL(QStringLiteral("INSERT INTO ESCALADE_JEUNES_OFFICIELS (STRUCTURES_NUMEC, CHAMPIONNATS_ID,"
                                          " ELEVE_NUMEC, ELEVE_NOM, ELEVE_PRENOM) VALUES (?, ?, ?, ?, ?)"),
                           {SqlStr(S), SqlInt(CHAMPIONNAT), SqlStr(numec), SqlStr(nom), SqlStr(QStringLiteral("P"))});
    }
    // A schedule group with one occupied period of item d at each time given.
    static void periodes(TRgEscaladePassagesPrevisionnelsCompetitions &g, int d,
                         std::initializer_list<const char *> horaires)
    {
        // Numbering goes on from the periods already present, so a second call on the same group
        // adds to it: after 10:00 and 13:10 took 0 and 1, the next call starts at 2.
        int n = int(g.periodes.size());
        for (const char *h : horaires) {
            auto &p = g.getPeriodes(n++);
            // Start and finish are equal, so a span runs exactly from the first to the last time
            // listed.
            p.horaire.start = p.horaire.finish = QLatin1String(h);
            // A climber's name in e1 marks the period as occupied for item d alone; the other
            // items of the group keep their own spans.
            p.p(d).e1 = QStringLiteral("X");
        }
    }
    // The group lives behind a unique_ptr, so the returned reference stays valid when a later call
    // adds another group. The day number is 1 for each of them; the date comes from the text.
    TRgEscaladePassagesPrevisionnelsCompetitions &groupe(TRgEscaladePassagesPrevisionnels &pp, enumModeCordee mode,
                                                         const char *journee)
    {
        pp.competitions.push_back(std::make_unique<TRgEscaladePassagesPrevisionnelsCompetitions>());
        auto &g = *pp.competitions.back();
        g.competition = g.epreuve = 1;
        g.journee = 1;
        g.mode = mode;
        g.sJournee = QLatin1String(journee);
        return g;
    }
};

TEST_F(EscaladeJeunesOfficielsTest, JuriesOfTwoInNameOrder)
{
    // Inserted out of name order, so the expected pairs can only come from a sorted read. Five
    // officials leave the last jury with a single member.
    for (auto [numec, nom] :
         {std::pair{"E5", "ECHO"}, {"E2", "BRAVO"}, {"E4", "DELTA"}, {"E1", "ALPHA"}, {"E3", "CHARLIE"}})
        jeuneOfficiel(QLatin1String(numec), QLatin1String(nom));
    TEscaladePlanningJeuneOfficiel planning;
    planning.createGroupes(getEscaladeJeunesOfficiels(S, CHAMPIONNAT));
    ASSERT_EQ(planning.groupes.size(), 3U);
    EXPECT_EQ(planning.getMembresGroupes(1), QStringLiteral("ALPHA P, BRAVO P"));
    EXPECT_EQ(planning.getMembresGroupes(2), QStringLiteral("CHARLIE P, DELTA P"));
    EXPECT_EQ(planning.getMembresGroupes(3), QStringLiteral("ECHO P"));
    EXPECT_EQ(planning.getMembresGroupes(-9999), QString());
}

// Read in a reader's order, accents and case aside: "BÉNARD" before "BOËDEC".
TEST_F(EscaladeJeunesOfficielsTest, NamesComeInReadingOrder)
{
    // Plain code order would put "BOËDEC" before "BÉNARD" and "ÇELIK" after "CORRE", because
    // accented capitals come after Z.
    for (auto [numec, nom] : {std::pair{"E1", "BOËDEC"}, {"E2", "CORRE"}, {"E3", "BÉNARD"}, {"E4", "ÇELIK"}})
        jeuneOfficiel(QLatin1String(numec), QString::fromUtf8(nom));
    QStringList noms;
    for (const rEscaladeJeuneOfficiel &j : getEscaladeJeunesOfficiels(S, CHAMPIONNAT))
        noms << j.eleve.nom;
    EXPECT_EQ(noms, (QStringList{"BÉNARD", "BOËDEC", "ÇELIK", "CORRE"}));
}

TEST_F(EscaladeJeunesOfficielsTest, SlotsCoverTheSpansAndJuriesComeInTurn)
{
    TRgEscaladePassagesPrevisionnels pp;
    auto &voies = groupe(pp, mcp_Voie, "J1 - 14/05/2025");
    periodes(voies, 1, {"10:00", "13:10"});                         // 190 minutes: three slots, the last past the span
    periodes(voies, 2, {"16:00", "16:00"});                         // first and last start together: none
    periodes(voies, 3, {"17:00", "20:00"});                         // two slots
    periodes(groupe(pp, mcp_Bloc, "J2 - "), 1, {"08:00", "08:30"}); // undated: first
    groupe(pp, mcp_Vitesse, "J1 - 14/05/2025");                     // no period
    TEpreuvesParametres p;
    p.initialiseCurrentChampionnat();

    struct Case {
        int jurys;
        std::vector<int> groupes;
    };
    for (const Case &k : {Case{3, {1, 2, 3, 1, 2, 3}}, Case{0, {-9999, -9999, -9999, -9999, -9999, -9999}}}) {
        TEscaladePlanningJeuneOfficiel planning;
        // Only the number of officials matters here: six make three juries, and an empty list
        // makes none.
        std::vector<rEscaladeJeuneOfficiel> jo(size_t(2 * k.jurys));
        planning.createGroupes(jo);
        planning.createDisciplines(pp, p);
        QStringList horaires;
        std::vector<int> groupes;
        for (const auto &[cle, c] : planning.creneaux) {
            horaires << c->horaire.start + QLatin1Char('-') + c->horaire.finish;
            groupes.push_back(c->groupe);
        }
        // A slot lasts 90 minutes and is kept whole once begun: 08:00 to 08:30 gives 08:00-09:30,
        // the 190 minutes from 10:00 run on to 14:30, and the 180 from 17:00 fit exactly two.
        EXPECT_EQ(horaires, (QStringList{"08:00-09:30", "10:00-11:30", "11:30-13:00", "13:00-14:30", "17:00-18:30",
                                         "18:30-20:00"}));
        EXPECT_EQ(groupes, k.groupes);
        // Keys are compared as text and open with the date, year first, then the start time. An
        // undated key opens with its hour, and "08" sorts before "2025".
        EXPECT_TRUE(planning.creneaux.begin()->first.startsWith(QStringLiteral("08:000001")));
        EXPECT_TRUE(std::next(planning.creneaux.begin())->first.startsWith(QStringLiteral("2025051410:001001")));
    }
}

TEST_F(EscaladeJeunesOfficielsTest, ASlotLengthOfZeroBuildsNoSlot)
{
    setCurrentChampionnatParametre(QStringLiteral("ESCALADE_JO_JURY_TEMPS_ROTATION"), QStringLiteral("0"));
    TRgEscaladePassagesPrevisionnels pp;
    periodes(groupe(pp, mcp_Voie, "J1 - 14/05/2025"), 1, {"10:00", "13:00"});
    TEpreuvesParametres p;
    p.initialiseCurrentChampionnat();
    TEscaladePlanningJeuneOfficiel planning;
    // No jury is created here, but that alone would still give slots numbered -9999, so the empty
    // result comes from the zero length.
    planning.createDisciplines(pp, p);
    EXPECT_TRUE(planning.creneaux.empty());
    EXPECT_TRUE(
        planning.feedbacks.contains(QStringLiteral("Durée d'un créneau de jury nulle : aucun créneau n'est créé.")));
}

} // namespace
