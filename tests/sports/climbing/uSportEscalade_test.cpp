// Climbing's registration: the upload of a climbing championship asks
// climbing's texts, its commands are climbing's, and no other kind receives them.

#include "model/uSportHooks.h"
#include "sports/climbing/uSportEscalade.h"
#include "support/SportKinds.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

#include <gtest/gtest.h>

namespace {

TEST(SportEscaladeTest, TheUploadTextsAreClimbingsOwn)
{
    TSportDispatch dispatch;
    TShellWindows shell;
    TSportHooks hooks;
    TExportResultatsBuilders builders;
    TSportRegistration r{dispatch, shell, hooks, builders};
    registerSportEscalade(r);
    EXPECT_NE(builders.find(cs_Escalade), nullptr);
    for (auto command : {cc_Saisie, cc_ProgrammePrevisionnel, cc_Configuration, cc_JeunesOfficiels}) {
        EXPECT_TRUE(dispatch.hasAction(cs_Escalade, command)) << int(command);
        EXPECT_FALSE(dispatch.hasAction(cs_Natation, command)) << int(command);
    }
    for (eChampionnatSports kind : {cs_Cross, cs_Natation, cs_Vtt_Equipe, cs_Raquette_Badminton})
        EXPECT_EQ(builders.find(kind), nullptr) << int(kind);
}

} // namespace
