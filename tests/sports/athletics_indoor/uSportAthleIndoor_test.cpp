// Indoor athletics' registration: the two families of points tables, the
// press rows of its kind, and nothing of another kind.

#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthleCotations.h"
#include "sports/athletics_indoor/uSportAthleIndoor.h"
#include "support/SportKinds.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

#include <gtest/gtest.h>

namespace {

TEST(SportAthleIndoorTest, InstallsTheIndoorAndTriathlonTables)
{
    TSportDispatch dispatch;
    TShellWindows shell;
    TSportHooks hooks;
    TExportResultatsBuilders builders;
    TSportRegistration r{dispatch, shell, hooks, builders};
    registerSportAthleIndoor(r);
    EXPECT_TRUE(getAthleCotationsTables(hooks, acf_Indoor));
    EXPECT_TRUE(getAthleCotationsTables(hooks, acf_IndoorTriathlon));
    EXPECT_FALSE(getAthleCotationsTables(hooks, acf_PleinAir));
    for (eChampionnatSports kind : {cs_AthleIndoor, cs_AthleIndoorTriathlon_BM, cs_AthlePleinAir_BM})
        EXPECT_FALSE(hooks.inscriptions.find(kind)) << int(kind);
    for (eChampionnatSports kind : {cs_AthleIndoor, cs_AthleIndoorTriathlon_BM, cs_AthleIndoorTriathlon_CJ})
        EXPECT_TRUE(hooks.presse.find(kind)) << int(kind);
    for (eChampionnatSports kind : {cs_AthlePleinAir_BM, cs_Natation})
        EXPECT_FALSE(hooks.presse.find(kind)) << int(kind);
    EXPECT_TRUE(builders.find(cs_AthleIndoorTriathlon_BM));
    // the entry window's three modes and the configuration, for the indoor kind only
    for (eChampionnatCommande c : {cc_Saisie, cc_Feuilles, cc_Resultats, cc_Configuration}) {
        EXPECT_TRUE(dispatch.hasAction(cs_AthleIndoor, c)) << int(c);
        EXPECT_FALSE(dispatch.hasAction(cs_AthlePleinAir_CJ, c)) << int(c);
    }
    // its kinds' rules and the points of their rounds, and no other kind's
    for (eChampionnatSports kind : {cs_AthleIndoor, cs_AthleIndoorTriathlon_BM, cs_AthleIndoorTriathlon_CJ}) {
        EXPECT_TRUE(hooks.rules.find(kind)) << int(kind);
        EXPECT_TRUE(hooks.tourCotations.find(kind)) << int(kind);
    }
    for (eChampionnatSports kind : {cs_AthlePleinAir_BM, cs_Natation}) {
        EXPECT_FALSE(hooks.rules.find(kind)) << int(kind);
        EXPECT_FALSE(hooks.tourCotations.find(kind)) << int(kind);
    }
}

} // namespace
