// Gymnastics' registration: result texts for its six kinds and for no other,
// press rows for all but the upper-secondary one, and the upload of all but one.

#include "model/uSportHooks.h"
#include "sports/gymnastics/uSportGymnastique.h"
#include "support/SportKinds.h"
#include "ui/uEnvoiResultats.h"
#include "ui/uSportRegistration.h"

#include <gtest/gtest.h>

namespace {

TEST(SportGymnastiqueTest, ItsSixKindsGetPressRowsAndResultTexts)
{
    TSportDispatch dispatch;
    TShellWindows shell;
    TSportHooks hooks;
    TExportResultatsBuilders builders;
    TSportRegistration r{dispatch, shell, hooks, builders};
    registerSportGymnastique(r);
    for (const eChampionnatSports kind : kProgramKinds) {
        const int k = int(kind);
        const bool gym = kindFamily(kind) == kf_Gymnastique;
        // an upper-secondary championship has no press results
        EXPECT_EQ(hooks.presse.contains(kind), gym && kind != cs_GymnastiquePromotionelLycee) << k;
        EXPECT_EQ(builders.contains(kind), gym) << k;
    }
}

// Every gymnastics kind uploads through the common upload but the high-school
// championships, whose results are not sent: the main window says so before
// asking anything.
TEST(SportGymnastiqueTest, TheHighSchoolKindAloneHasNoUpload)
{
    TSportDispatch dispatch;
    TShellWindows shell;
    TSportHooks hooks;
    TExportResultatsBuilders builders;
    TSportRegistration r{dispatch, shell, hooks, builders};
    // as the program does: the common upload, then the sport
    registerResultatsUploads(dispatch);
    registerSportGymnastique(r);
    for (const eChampionnatSports kind : kProgramKinds) {
        const int k = int(kind);
        EXPECT_EQ(dispatch.hasUpload(kind), kind != cs_GymnastiquePromotionelLycee) << k;
    }
    EXPECT_FALSE(dispatch.upload(cs_GymnastiquePromotionelLycee));
}

} // namespace
