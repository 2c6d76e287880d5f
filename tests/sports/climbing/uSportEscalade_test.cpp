// Climbing's registration: the upload of a climbing championship asks
// climbing's texts, and no other kind receives them.

#include "model/uSportHooks.h"
#include "sports/climbing/uSportEscalade.h"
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
    EXPECT_TRUE(dispatch.hasAction(cs_Escalade, cc_Saisie));
    EXPECT_FALSE(dispatch.hasAction(cs_Natation, cc_Saisie));
    for (eChampionnatSports kind : {cs_Cross, cs_Natation, cs_Vtt_Equipe, cs_Raquette_Badminton})
        EXPECT_EQ(builders.find(kind), nullptr) << int(kind);
}

} // namespace
