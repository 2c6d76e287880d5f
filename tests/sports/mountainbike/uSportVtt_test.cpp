// Mountain bike's registration: both kinds get their upload texts and their
// entry window, and no other kind either.

#include "model/uSportHooks.h"
#include "sports/mountainbike/uSportVtt.h"
#include "support/SportKinds.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

#include <gtest/gtest.h>

namespace {

// Runs the mountain bike registrar on empty registries local to the test, so whatever they hold
// afterwards was put there by that one call. Both kinds must then have an upload builder and an
// entry action.
TEST(SportVttTest, TextsAndEntryWindowsForBothKinds)
{
    TSportDispatch dispatch;
    TShellWindows shell;
    TSportHooks hooks;
    TExportResultatsBuilders builders;
    TSportRegistration r{dispatch, shell, hooks, builders};
    registerSportVtt(r);
    for (eChampionnatSports kind : {cs_Vtt_Individuel, cs_Vtt_Equipe})
        EXPECT_NE(builders.find(kind), nullptr) << int(kind);
    for (eChampionnatSports kind : {cs_Vtt_Individuel, cs_Vtt_Equipe})
        EXPECT_TRUE(dispatch.hasAction(kind, cc_Saisie)) << int(kind);
    // The other sports stand for a registrar writing under a wrong kind: with nothing else
    // registered, they must find nothing.
    for (eChampionnatSports kind : {cs_Escalade, cs_Cross})
        EXPECT_FALSE(dispatch.hasAction(kind, cc_Saisie)) << int(kind);
    for (eChampionnatSports kind : {cs_Cross, cs_Natation, cs_Escalade})
        EXPECT_EQ(builders.find(kind), nullptr) << int(kind);
}

} // namespace
