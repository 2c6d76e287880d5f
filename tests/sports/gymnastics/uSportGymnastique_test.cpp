// Gymnastics' registration: press rows and result texts for its six kinds
// and for no other.

#include "model/uSportHooks.h"
#include "sports/gymnastics/uSportGymnastique.h"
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
    for (int k = int(cs_None) + 1; k < CHAMPIONNAT_KIND_COUNT; ++k) {
        const auto kind = eChampionnatSports(k);
        const bool gym = kindFamily(kind) == kf_Gymnastique;
        EXPECT_EQ(hooks.presse.contains(kind), gym) << k;
        EXPECT_EQ(builders.contains(kind), gym) << k;
    }
}

} // namespace
