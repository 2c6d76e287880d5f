// Outdoor athletics' registration: its windows, its entry-load answers, its team check,
// its association results, its press rows, its points tables and their prints for the two
// outdoor kinds and for no other.

#include "model/uInscriptionsHooks.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthleCotations.h"
#include "sports/athletics/rules/rgAthlePleinAirInscriptionsHooks.h"
#include "sports/athletics/uSportAthletisme.h"
#include "support/SportKinds.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

#include <gtest/gtest.h>

namespace {

// Registration goes into hooks, dispatch and shell objects local to the test, so the answers found
// here come from registerSportAthletisme alone and not from another sport registered earlier in
// the same run.
TEST(SportAthletismeTest, RegistersTheOutdoorKinds)
{
    TSportDispatch dispatch;
    TShellWindows shell;
    TSportHooks hooks;
    TExportResultatsBuilders builders;
    TSportRegistration r{dispatch, shell, hooks, builders};
    registerSportAthletisme(r);
    for (eChampionnatSports kind : {cs_AthlePleinAir_BM, cs_AthlePleinAir_CJ}) {
        EXPECT_TRUE(hooks.participants.checkEquipes.find(kind)) << int(kind);
        EXPECT_TRUE(hooks.participants.printVerificationCotations.find(kind)) << int(kind);
        EXPECT_TRUE(hooks.participants.resultatsAssociation.find(kind)) << int(kind);
        EXPECT_TRUE(hooks.presse.find(kind)) << int(kind);
        EXPECT_TRUE(hooks.rules.find(kind)) << int(kind);
        EXPECT_TRUE(hooks.tourCotations.find(kind)) << int(kind);
        // Finding an entry is not enough here: the cast checks that it holds the outdoor rules'
        // own class. The ASSERT comes first because the next line dereferences the pointer.
        const auto *inscriptions = hooks.inscriptions.find(kind);
        ASSERT_TRUE(inscriptions) << int(kind);
        EXPECT_TRUE(dynamic_cast<const TRgAthlePleinAirInscriptionsHooks *>(inscriptions->get())) << int(kind);
        for (eChampionnatCommande c : {cc_Saisie, cc_Feuilles, cc_Configuration})
            EXPECT_TRUE(dispatch.hasAction(kind, c)) << int(kind) << " " << int(c);
    }
    // Indoor athletics stands in this list because it is the nearest neighbour: a registration
    // keyed on athletics as a whole, rather than on the two outdoor kinds, would fail on it.
    for (eChampionnatSports kind : {cs_AthleIndoor, cs_Natation, cs_Cross}) {
        EXPECT_FALSE(hooks.participants.checkEquipes.find(kind)) << int(kind);
        EXPECT_FALSE(hooks.participants.printVerificationCotations.find(kind)) << int(kind);
        EXPECT_FALSE(hooks.participants.resultatsAssociation.find(kind)) << int(kind);
        EXPECT_FALSE(hooks.presse.find(kind)) << int(kind);
        EXPECT_FALSE(hooks.rules.find(kind)) << int(kind);
        EXPECT_FALSE(hooks.tourCotations.find(kind)) << int(kind);
        EXPECT_FALSE(hooks.inscriptions.find(kind)) << int(kind);
        EXPECT_FALSE(dispatch.hasAction(kind, cc_Saisie)) << int(kind);
    }
    EXPECT_TRUE(shell.impressionCotations);
    // The lookup receives the test's own hooks, and points tables are found by family: the outdoor
    // family has one after registration, while the indoor family still gives null.
    EXPECT_TRUE(getAthleCotationsTables(hooks, acf_PleinAir));
    EXPECT_FALSE(getAthleCotationsTables(hooks, acf_Indoor));
}

} // namespace
