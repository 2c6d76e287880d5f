// The provisional timetable of the swimming kinds: a swimmer with a state in
// a round leaves its heat there, and the event's record reads as a time.

#include "core/aCompetitionsParametres.h"
#include "core/uDisplayValueTools.h"
#include "model/uSportHooks.h"
#include "model/uSportRules.h"
#include "rules/uProgrammePrevisionnel.h"
#include "sports/swimming/rules/rgNatationRules.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/ChampionnatTest.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Checks, for each of the four swimming kinds, how many swimmers the provisional timetable counts
// per round and how the kind's rules display a record. The rules are registered in the shared
// hooks before the test and cleared after it. Entries get their heat, final and states first,
// because the timetable is built from the list as it then stands.
class NatationProgrammeTest : public TChampionnatTest {
protected:
    TInscriptionsMemory m;

    void SetUp() override
    {
        TChampionnatTest::SetUp();
        registerNatationRules(sportHooks());
    }
    void TearDown() override
    {
        sportHooks().rules.clear();
        TChampionnatTest::TearDown();
    }
};

TEST_F(NatationProgrammeTest, StatesLeaveTheHeatAndTheRecordIsATime)
{
    for (eChampionnatSports kind : {cs_Natation, cs_NatationCriterium, cs_NatationPromotionnel, cs_NatationElite}) {
        SCOPED_TRACE(int(kind));
        // A new list per kind, so the three swimmers of the previous pass are not counted again.
        m.l = TBusinessClass::createEmpty<TInscriptions>();
        m.kind(kind);
        setCompetitionParametre(QStringLiteral("S1"), 1, 10, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("1"));
        for (const char *numec : {"A", "B", "C"}) {
            rInscription &r = m.add(QLatin1String(numec), QStringLiteral("G"), 1, 10);
            natationOf(r).serie.serie = 1;
            natationOf(r).finale_A.serie = 1;
        }
        natationOf(m.l->item(1)->data).serie.etat = NATATION_ETAT_NON_PARTANT;    // forfeited in the heats
        natationOf(m.l->item(2)->data).finale_A.etat = NATATION_ETAT_NON_PARTANT; // only in the final

        auto p = TProgrammePrevisionnel::createWithInscription(m.l.get());
        // Index 0 is read next, so the test stops unless there is exactly one competition.
        ASSERT_EQ(p->competitions.size(), 1u);
        const TProgrammePrevisionnelCompetition &c = *p->competitions[0];
        // A and C remain, since B has a state in the heats.
        EXPECT_EQ(c.tours.qualification.getTotalParticipants(), 2);
        // A and B remain: C's state is in the final, and B's state in the heats does not remove it
        // from this round.
        EXPECT_EQ(c.tours.finale.getTotalParticipants(), 2);
        EXPECT_EQ(sportRules(kind).programmeRecordToDisplay(5832), convertIntegerToDisplayChrono(5832));
    }
}

} // namespace
