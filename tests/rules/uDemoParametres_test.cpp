// The demo database is what people try the program on: its athletics
// championships must classify and get their parameter defaults.
#include "core/DataModSGBD.h"
#include "core/aCompetitionsParametres.h"
#include "demo/uDemoDatabase.h"
#include "core/uDialogService.h"
#include "core/uUtilisateurs.h"
#include "model/uChampionnats.h"
#include "rules/uEpreuvesParametres.h"
#include "support/ChampionnatTest.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class DemoParametresTest : public TChampionnatTest {
protected:
    void SetUp() override
    {
        TChampionnatTest::SetUp();
        buildDemoDatabase(0);
    }
    void TearDown() override
    {
        igEpreuvesParametres.clear();
        TChampionnatTest::TearDown();
    }
};

TEST_F(DemoParametresTest, AthleticsChampionshipsGetTheirDefaults)
{
    const rDemoDatabase &d = demoDatabase();
    for (int championnat : {d.championnatCourant, d.championnatAthleIndoor}) {
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(championnat, d.structureNumec));
        EXPECT_NO_THROW(igEpreuvesParametres.initialiseCurrentChampionnat()) << championnat;
    }
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(d.championnatCourant, d.structureNumec));
    // the sprint runs heats and a final, the long jump a single round
    EXPECT_EQ(getIntCompetitionParametre(d.structureNumec, 1011, 1, COMP_PARAM_NOMBRE_TOURS), 2);
    EXPECT_EQ(getIntCompetitionParametre(d.structureNumec, 1011, 2, COMP_PARAM_NOMBRE_TOURS), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

} // namespace
