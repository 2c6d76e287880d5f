// Team mountain bike in memory: the girls' reduction, the team places on the
// reduced time and the tie priority, the press rows of both kinds, and the
// sheet codes of the scanner.

#include "VttFixture.h"
#include "core/uConstantes.h"
#include "rules/uPresse.h"
#include "sports/mountainbike/rules/rgVttEquipe.h"
#include "sports/mountainbike/rules/uScanette.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Team times are packed as minutes, seconds and hundredths, two digits for each of the last two:
// 20005 reads 2 | 00 | 05. They are not a count of hundredths, so they can't be added or scaled
// without unpacking.
TEST(VttEquipeValeursTest, DisplayAndGirlsReduction)
{
    // as the individual times in long units: every part shown, with two digits
    EXPECT_EQ(vttEquipe_GetDisplayPerformance(20005, false), QStringLiteral("2 min 00 sec 05 ct"));
    EXPECT_EQ(vttEquipe_GetDisplayPerformance(102100, false), QStringLiteral("10 min 21 sec 00 ct"));
    // Zero and EMPTY_INT_ID differ here: zero gives a text for the reader, the empty value gives
    // an empty string.
    EXPECT_EQ(vttEquipe_GetDisplayPerformance(0, false), QStringLiteral("Aucune\r\nperformance"));
    EXPECT_EQ(vttEquipe_GetDisplayPerformance(EMPTY_INT_ID, true), QString());
    // 17500 is 1 min 75 sec; the 60 seconds too many carry into the minutes, which gives 2 min 15
    // sec, packed 21500.
    EXPECT_EQ(vttEquipe_ValidatePerformance(17500), 21500);

    struct Case {
        int temps, filles;
        bool bonifiable;
        int expected;
    };
    // Each girl takes off 5 % when the event allows it, and the sum is done on unpacked
    // hundredths. 100000 is 10 min, or 60000 hundredths; two girls leave 54000, which is 9 min,
    // packed again as 90000. The row with no girl still changes, because the time is normalised on
    // the way. Thirty girls would take off 150 %, hence the floor at 0, and an empty time stays
    // empty rather than becoming a number.
    const Case cases[] = {
        {100000, 2, true, 90000},
        {100000, 2, false, 100000},
        {6001, 1, true, 5700}, // 6001 hundredths x 95 / 100: the remainder dropped
        {17500, 0, true, 21500},
        {100000, 30, true, 0}, // never below nothing
        {EMPTY_INT_ID, 1, true, EMPTY_INT_ID},
    };
    for (const Case &c : cases)
        EXPECT_EQ(vttEquipe_Bonifie(c.temps, c.filles, c.bonifiable), c.expected) << c.temps << " " << c.filles;
}

// Four entries of team 7 give a count of 1: the lower case "f" and the "G" don't count, and EF is
// entered twice but counted once.
TEST(VttEquipeValeursTest, EachGirlCountsOnceAndOnlyAnExactF)
{
    TVttMemory m;
    m.kind(cs_Vtt_Equipe);
    QVector<TInscription *> membres;
    for (const char *genre : {"F", "f", "G"})
        m.membre(QStringLiteral("E") + QLatin1String(genre), 7, 100000, QLatin1String(genre));
    // the same girl on a second day
    m.add(QStringLiteral("EF"), QStringLiteral("F"), 1, 1, 0, {"B"}, 2).equipe.id = 7;
    // The pointers are collected once every entry has been added; the list m.l still holds the
    // items.
    for (int i = 0; i < m.l->count(); ++i)
        membres << m.l->item(i);
    EXPECT_EQ(vttEquipe_NbFilles(membres), 1);
}

// Entries are read by their position in the list, which is the order in which a test adds them, so
// each expected list of places follows that order and not the ranking.
class VttEquipePlacesTest : public ::testing::Test {
protected:
    TVttMemory m;
    void SetUp() override { m.kind(cs_Vtt_Equipe); }
    int place(int i) const { return vttEquipeOf(m.l->item(i)->data).place; }
    QList<int> places() const
    {
        QList<int> l;
        for (int i = 0; i < m.l->count(); ++i)
            l << place(i);
        return l;
    }
};

// Teams 1 and 2 tie at 3 min and team 2 passes first on its priority 1, so both members of team 1
// show place 2. Team 5 follows at 4 min with place 3, and team 4, without a time, comes last with
// place 4. The disqualified team, the lone rider and the entry of competition 2 keep 0, although
// the last two have the best times of all.
TEST_F(VttEquipePlacesTest, ReducedTimeThenPriorityStatesAndLoneRiders)
{
    vttEquipeOf(m.membre(QStringLiteral("A1"), 1, 30000)).exaequo_priorite = 2;
    vttEquipeOf(m.membre(QStringLiteral("B1"), 2, 30000)).exaequo_priorite = 1;
    // Both members of team 1 carry the same priority, as they carry the same time.
    vttEquipeOf(m.membre(QStringLiteral("A2"), 1, 30000)).exaequo_priorite = 2;
    vttEquipeOf(m.membre(QStringLiteral("C1"), 3, 25000)).etat = PARTICIPANT_ETAT_DISQUALIFIE;
    m.membre(QStringLiteral("D1"), 4, EMPTY_INT_ID);
    m.membre(QStringLiteral("E1"), 5, 40000);
    m.membre(QStringLiteral("X1"), 0, 10000);                         // no team
    m.membre(QStringLiteral("Z1"), 6, 10000, QStringLiteral("G"), 2); // another competition
    vttEquipe_CalculatePlacesAndPoints(1, 1, *m.l);
    EXPECT_EQ(places(), QList<int>({2, 1, 2, 0, 4, 3, 0, 0}));

    // equal priorities share the place, the next team gets the next number
    vttEquipeOf(m.l->item(1)->data).exaequo_priorite = 2;
    // With B1 also at priority 2, nothing separates teams 1 and 2 any more: both get 1, then E1
    // gets 2 and D1 gets 3, so no number is skipped after a tie.
    vttEquipe_CalculatePlacesAndPoints(1, 1, *m.l);
    EXPECT_EQ(places().mid(0, 6), QList<int>({1, 1, 1, 0, 3, 2}));
}

// The places are written by hand and no ranking runs, so only the choice and the content of the
// press rows are tested.
TEST(VttPresseTest, RowsUpToTheLimitsOfBothKinds)
{
    TVttMemory m;
    m.kind(cs_Vtt_Individuel);
    // With a limit of 3, places 1 and 3 pass and 4 does not. The empty place must be refused on
    // its own account: as a negative number it would satisfy a plain "at most 3".
    for (int place : {1, 3, 4, EMPTY_INT_ID}) {
        rInscription &r = m.coureur(QStringLiteral("R%1").arg(place));
        vttIndividuelOf(r).places.global.place = place;
        r.eleve.association.nom = QStringLiteral("AS Rennes");
    }
    TPresse presse;
    presse.config.max_individuel = 3;
    vttIndividuel_PreparePrintPresse(*m.l, presse);
    ASSERT_EQ(presse.list.individuel.size(), 2u);
    const TPresseItem &r = *presse.list.individuel.at(1);
    EXPECT_EQ(QList<QString>({r.nom, r.nom_as, r.inscription.competition.libelle, r.inscription.epreuve.libelle}),
              QList<QString>(
                  {QStringLiteral("R3"), QStringLiteral("AS Rennes"), QStringLiteral("C1"), QStringLiteral("E1")}));
    EXPECT_EQ(r.place, 3);

    TVttMemory e;
    e.kind(cs_Vtt_Equipe);
    // Member "b" is added before "a" in each team, so the sorted associations and names expected
    // below can't come from the order of entry.
    for (int equipe : {1, 2, 3, 4})
        for (const char *n : {"b", "a"}) {
            rInscription &x = e.membre(QStringLiteral("%1%2").arg(QLatin1String(n)).arg(equipe), equipe, 1000 * equipe);
            vttEquipeOf(x).place = equipe;
            x.eleve.association.nom = QStringLiteral("AS %1").arg(QLatin1String(n));
        }
    TPresse equipes;
    equipes.config.max_equipe = 3;
    vttEquipe_PreparePrintPresse(*e.l, equipes);
    // Eight entries give three rows, one for each team within the limit. They go into the
    // individual list, and the team list stays empty.
    ASSERT_EQ(equipes.list.individuel.size(), 3u);
    EXPECT_TRUE(equipes.list.equipe.empty());
    const TPresseItem &t = *equipes.list.individuel.at(0);
    EXPECT_EQ(QList<QString>({t.nom, t.prenom, t.nom_as, t.membres}),
              QList<QString>({QStringLiteral("Equipe 1"), QString(), QStringLiteral("AS a, AS b"),
                              QStringLiteral("NOMa1 Pa1, NOMb1 Pb1")}));
}

TEST(VttScanetteTest, FieldsByPosition)
{
    struct Case {
        const char *scan;
        int competition, epreuve, journee, tour;
    };
    // The code is cut by position: four characters for the competition, four for the event, then
    // one each for the day and the round. "0012003" stops inside the event, so "003" is read as 3
    // and the two fields after it are empty. In the third row the letters spoil only their own
    // field, and the "02" after the tenth character is ignored. A sign or a space also empties its
    // field, so "+012" is not 12.
    const Case cases[] = {
        {"0012003413", 12, 34, 1, 3},
        {"0012003", 12, 3, EMPTY_INT_ID, EMPTY_INT_ID},
        {"ABCD00340102", EMPTY_INT_ID, 34, 0, 1},
        {"", EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID},
        {"+012 -34X1", EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 1},
    };
    for (const Case &c : cases) {
        const recScanetteData d = decodeScannette(QString::fromUtf8(c.scan));
        EXPECT_EQ(QList<int>({d.competition, d.epreuve, d.journee, d.tour}),
                  QList<int>({c.competition, c.epreuve, c.journee, c.tour}))
            << c.scan;
    }
}

} // namespace
