// The ranking of an Elite swimming round asks the swimming state rule
// through the model's hooks: a disqualified swimmer keeps 1 point, after the placed.

#include "printing/dmClassement.h"

#include "model/uSportHooks.h"
#include "sports/swimming/rules/rgNatationInscriptionsHooks.h"
#include "sports/swimming/rules/rgNatationRules.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

namespace {

// Ranks three Elite swims held in memory and checks the points printed for a placed, a
// disqualified and a forfeited swimmer. One base class supplies the test environment, the other
// the entries list that is handed to the ranking module. The swimming rules go into the shared
// hooks before the ranking is prepared and are cleared afterwards, so that they do not leak into
// other tests.
class ClassementNatationTest : public TInscriptionsTest, public TInscriptionsMemory {
protected:
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
        registerNatationCotationsRules(sportHooks());
        registerNatationRules(sportHooks());
    }
    void TearDown() override
    {
        sportHooks().clear();
        TInscriptionsTest::TearDown();
    }
};

TEST_F(ClassementNatationTest, EliteStatesThroughTheSwimmingHook)
{
    kind(cs_NatationElite);
    const struct {
        const char *numec;
        int place, etat, points;
    } swims[] = {{"P", 1, 0, 40}, {"D", 0, PARTICIPANT_ETAT_DISQUALIFIE, 40}, {"F", 0, PARTICIPANT_ETAT_FORFAIT, 40}};
    for (const auto &s : swims) {
        rInscription &r = add(QLatin1String(s.numec), QStringLiteral("G"), 1, 2);
        natationOf(r).serie.place = s.place;
        natationOf(r).serie.etat = s.etat;
        natationOf(r).serie.perf = 3000;
        natationOf(r).serie.cotation.points = s.points;
    }
    TDataModuleClassement &m = dataModuleClassement();
    ASSERT_TRUE(m.prepareClassement(*l, EMPTY_INT_ID, EMPTY_INT_ID, 1, nullptr));
    QStringList numecs, points;
    const TMemDataset &ds = m.ClientDataSetMain;
    for (const auto &row : ds.rows()) {
        numecs << row.at(ds.fieldIndex(QStringLiteral("NUMEC"))).toString();
        points << row.at(ds.fieldIndex(QStringLiteral("POINT"))).toString();
    }
    EXPECT_EQ(numecs.first(), QStringLiteral("P"));
    // The three swims carry the same time and the same 40 points, so the difference comes from the
    // state: P keeps its 40, D drops to 1 and F to 0, in that order.
    EXPECT_EQ(points, (QStringList{"40 pts", "1 pts", "0 pts"}));
}

} // namespace
