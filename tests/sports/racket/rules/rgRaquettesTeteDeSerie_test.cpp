// Seeding values: one participant by the tables of each sport, a team by
// the average of its members.

#include "RaquettesFixture.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Checks how a seeding value is worked out, for one participant from its level and performance and
// for a team from its members. The single cases set the current championship through the fixture
// and call the static function directly. The team cases build entries in memory, hand them to a
// tree and ask it for team 7. Both also check the feedback lines that explain the figures.
struct SeedCase {
    eChampionnatSports kind;
    bool elite;
    const char *niveau;
    int performance;
    int coefficient, valeur, total;
};

class RaquettesTeteDeSerieTest : public TInscriptionsTest {
protected:
    // Changes the current championship, which the seeding function reads, so it has to run before
    // the value is computed. A non-elite call writes no sport type of its own and relies on
    // setCurrentKind to replace what an elite case left.
    void kind(eChampionnatSports k, bool elite = false)
    {
        setCurrentKind(k, CHAMPIONNAT, S);
        if (elite)
            igCurrentChampionnat.data.type_sport.value = QStringLiteral("Elite");
    }
};

TEST_F(RaquettesTeteDeSerieTest, OneParticipantByTheTablesOfItsSport)
{
    const QString trenteChiffres = QStringLiteral("123456789012345678901234567890");
    // In singles table tennis the total is the sum, 1250 + 550 = 1800, while the team kind keeps
    // the 1250 alone. A level that is not a positive number counts as 500.
    const SeedCase cases[] = {
        {cs_Raquette_TennisTable, false, "1250", 3, 1250, 550, 1800},
        {cs_Raquette_TennisTable_Equipe, false, "1250", 3, 1250, 550, 1250},
        {cs_Raquette_TennisTable, false, "12a", 1, 500, 700, 1200},
        {cs_Raquette_TennisTable, false, "", 13, 500, 0, 500},
        {cs_Raquette_TennisTable, false, "-5", 12, 500, 100, 600},
        {cs_Raquette_TennisTable, false, nullptr, 0, 500, 0, 500}, // thirty digits do not read as a number
        {cs_Raquette_Badminton, true, "r5", 3, 16, 0, 16},
        {cs_Raquette_Badminton_Equipe, true, "P12", 0, 2, 0, 2},
        {cs_Raquette_Badminton, true, "R7", 1, 0, 0, 0},
        {cs_Raquette_Badminton, false, "N1", 2, 0, 11, 11},
        {cs_Raquette_Badminton, false, "", 12, 0, 1, 1},
        {cs_Raquette_Badminton, false, "", 0, 0, 0, 0},
    };
    for (const SeedCase &c : cases) {
        // A null level stands for the thirty-digit text, which is kept apart as a QString to leave
        // the table readable.
        const QString niveau = c.niveau ? QString::fromUtf8(c.niveau) : trenteChiffres;
        SCOPED_TRACE(niveau.toStdString() + " / " + std::to_string(c.performance));
        kind(c.kind, c.elite);
        recTeteDeSerie r;
        QStringList lines;
        TInscriptionsExpertRaquettes::getClassementTeteDeSerie(niveau, c.performance, r, &lines);
        EXPECT_EQ(r.coefficient, c.coefficient);
        EXPECT_EQ(r.valeur, c.valeur);
        EXPECT_EQ(r.total, c.total);
        EXPECT_EQ(lines.last(), QStringLiteral("getClassementTeteDeSerie : total = %1").arg(c.total));
    }
}

TEST_F(RaquettesTeteDeSerieTest, ATeamIsTheAverageOfItsBestMembersEachStudentCountedOnce)
{
    struct Membre {
        const char *numec;
        const char *niveau;
        int performance;
        int competition;
    };
    struct TeamCase {
        eChampionnatSports kind;
        QVector<Membre> membres;
        // In the team cases valeur is the number of members counted, not a performance value as it
        // is for one participant.
        int coefficient, valeur, total;
    };
    // The first case totals (900 + 800 + 700 + 600) / 3 = 1000, where the last 600 is the
    // performance value; coefficient 3000 is the sum of all four levels. The two-member case gives
    // (900 + 700 + 700) / 2 = 1150, with coefficient 1600.
    const TeamCase cases[] = {
        // table tennis: team performance value 600 and the best three of four
        {cs_Raquette_TennisTable_Equipe,
         {{"A", "900", 2, 1}, {"B", "800", 2, 1}, {"C", "700", 2, 1}, {"D", "600", 2, 1}},
         3000,
         4,
         1000},
        // badminton: every member, rounded down (34 / 3)
        {cs_Raquette_Badminton_Equipe, {{"A", "", 1, 1}, {"B", "", 2, 1}, {"C", "", 3, 1}}, 34, 3, 11},
        // a student entered in two competitions counts once
        {cs_Raquette_Badminton_Equipe, {{"A", "", 1, 1}, {"B", "", 2, 1}, {"A", "", 1, 2}}, 24, 2, 12},
        // fewer than three table-tennis members: their own number
        {cs_Raquette_TennisTable_Equipe, {{"A", "900", 1, 1}, {"B", "700", 1, 1}}, 1600, 2, 1150},
    };
    for (const TeamCase &c : cases) {
        TInscriptionsMemory m;
        m.kind(c.kind, CHAMPIONNAT, S);
        for (const Membre &membre : c.membres) {
            rInscription &r = m.add(QLatin1String(membre.numec), QStringLiteral("G"), membre.competition, 11);
            r.equipe.id = 7;
            r.common.niveau = QLatin1String(membre.niveau);
            raquettesOf(r).performance = membre.performance;
        }
        // An entry of another team and the other sex. The expected "0F" in the team's content line
        // shows that it stays out of team 7.
        m.add(QStringLiteral("X"), QStringLiteral("F"), 1, 11).equipe.id = 8;
        // The entries are moved into the tree, so m.l must not be read after this line.
        TInscriptionsExpertRaquettes tree(std::move(m.l));
        recTeteDeSerie r;
        QStringList lines;
        tree.getClassementEquipeTeteDeSerie(7, &lines, r);
        EXPECT_EQ(r.coefficient, c.coefficient);
        EXPECT_EQ(r.valeur, c.valeur);
        EXPECT_EQ(r.total, c.total);
        EXPECT_TRUE(lines.contains(QStringLiteral(" - Contenu de l'équipe : 0F%1G").arg(c.valeur)));
    }
}

TEST_F(RaquettesTeteDeSerieTest, ATeamWithoutMemberEntriesHasNoValue)
{
    TInscriptionsMemory m;
    m.kind(cs_Raquette_Badminton_Equipe, CHAMPIONNAT, S);
    TInscriptionsExpertRaquettes tree(std::move(m.l));
    recTeteDeSerie r;
    QStringList lines;
    // Team 7 has no entries, so the average would divide by zero members; the total has to stay 0
    // and the line still shows 0/0.
    tree.getClassementEquipeTeteDeSerie(7, &lines, r);
    EXPECT_EQ(r.total, 0);
    EXPECT_EQ(r.valeur, 0);
    EXPECT_EQ(lines.last(), QStringLiteral("      total       : 0 = 0/0"));
}

} // namespace
