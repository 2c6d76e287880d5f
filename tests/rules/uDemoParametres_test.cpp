// The demo database is what people try the program on: its athletics
// championships must classify and get their parameter defaults.
#include "core/DataModSGBD.h"
#include "core/aCompetitionsParametres.h"
#include "core/uDialogService.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "model/uChampionnats.h"
#include "model/uCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics_indoor/rules/uAthleIndoorDemo.h"
#include "support/ChampionnatTest.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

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
    for (int championnat : {d.championnatCourant, DEMO_ATHLE_INDOOR_CHAMPIONNAT}) {
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(championnat, d.structureNumec));
        EXPECT_NO_THROW(igEpreuvesParametres.initialiseCurrentChampionnat()) << championnat;
    }
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(d.championnatCourant, d.structureNumec));
    // the sprint runs heats and a final, the long jump a single round
    EXPECT_EQ(getIntCompetitionParametre(d.structureNumec, 1011, 1, COMP_PARAM_NOMBRE_TOURS), 2);
    EXPECT_EQ(getIntCompetitionParametre(d.structureNumec, 1011, 2, COMP_PARAM_NOMBRE_TOURS), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

// Every event of the athletics championships has a group and a label their rules know: the windows
// and prints of the demo stop on the first one they do not.
TEST_F(DemoParametresTest, EveryAthleticsEventIsKnownToItsRules)
{
    const rDemoDatabase &d = demoDatabase();
    const struct {
        int championnat;
        std::function<void(const rCompetition &)> check;
        int events;
    } cases[] = {
        {d.championnatCourant,
         [](const rCompetition &c) {
             TRgAthlePleinAir::getGroupe(c.groupes);
             TRgAthlePleinAir::getEpreuve(c.libelle, c.epreuve.value);
         },
         30},
        {DEMO_ATHLE_INDOOR_CHAMPIONNAT,
         [](const rCompetition &c) {
             const enumAthleIndoorGroupe g = athleIndoorGroupeStrToEnum(c.groupes);
             // the high jump is a jump, placed by order of passage
             EXPECT_EQ(TRgAthleIndoor::is_Hauteur(c.epreuve.value), g == aig_Groupe_4) << qPrintable(c.groupes);
             EXPECT_EQ(TRgAthleIndoor::getModePlacement(c.groupes),
                       g == aig_Groupe_4 ? mp_SerieEtPassage : mp_SerieEtCouloir);
         },
         2},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(c.championnat, d.structureNumec));
        const auto list = TCompetitions::CreateForChampionnat();
        EXPECT_EQ(list->list.count(), c.events) << c.championnat;
        for (int i = 0; i < list->list.count(); ++i) {
            const rCompetition &r = list->item(i)->data;
            EXPECT_NO_THROW(c.check(r)) << qPrintable(r.libelle) << " / " << qPrintable(r.epreuve.value) << " / "
                                        << qPrintable(r.groupes);
        }
    }
}

} // namespace
