/*
 * Checks how the registration functions of the sports fill the tables for commands, uploads and
 * shell windows. The fixture has its own tables, bound by reference into one TSportRegistration,
 * so registering leaves the program-wide ones alone. The sample actions bump shared counters,
 * zeroed before each test. A test registers first, then looks up or runs entries, and reads the
 * counters to see which closures were really called.
 */
#include "support/SportKinds.h"
#include "ui/uSportRegistration.h"

#include <gtest/gtest.h>

namespace {

// Two sports as the program would register them, counting what they are asked.
struct TCounts {
    int configurations = 0;
    int saisies = 0;
    int uploads = 0;
    int cotations = 0;
};
// At file level because the registration functions receive nothing but the tables and have no
// other place to count.
TCounts counts;

// One action serves two kinds, while the upload is given to cs_AthlePleinAir_BM alone, which lets
// the tests tell the kinds apart.
void registerFirstSport(TSportRegistration &r)
{
    r.dispatch.registerAction({cs_AthlePleinAir_CJ, cs_AthlePleinAir_BM}, cc_Configuration,
                              [] { ++counts.configurations; });
    // Counts the call and answers true, as the counter is at least 1 after the increment.
    r.dispatch.registerUpload(cs_AthlePleinAir_BM, [] { return ++counts.uploads > 0; });
    r.shell.impressionCotations = [] { ++counts.cotations; };
}

void registerSecondSport(TSportRegistration &r)
{
    r.dispatch.registerAction(cs_Cross, cc_Saisie, [] { ++counts.saisies; });
}

class SportRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override { counts = {}; }
    TSportDispatch dispatch;
    TShellWindows shell;
    TSportHooks hooks;
    TExportResultatsBuilders builders;
    // Declared last: it refers to the four tables above, which are built before it and destroyed
    // after it.
    TSportRegistration tables{dispatch, shell, hooks, builders};
};

TEST_F(SportRegistrationTest, EachSportFillsItsKindsAndNothingElse)
{
    // The null entry must be skipped without stopping the list, so the sport after it is still
    // registered.
    registerSports(tables, {registerFirstSport, nullptr, registerSecondSport});
    struct Case {
        eChampionnatSports kind;
        eChampionnatCommande commande;
        bool registered;
    };
    // Besides kinds registered for another command, the table holds values outside the registered
    // ones, such as kind -1 and the command CHAMPIONNAT_COMMANDE_COUNT; these must answer false.
    const Case cases[] = {
        {cs_AthlePleinAir_CJ, cc_Configuration, true},
        {cs_AthlePleinAir_BM, cc_Configuration, true},
        {cs_AthlePleinAir_BM, cc_Saisie, false},
        {cs_Cross, cc_Saisie, true},
        {cs_Cross, cc_Configuration, false},
        {cs_None, cc_Configuration, false},
        {eChampionnatSports(-1), cc_Configuration, false},
        {kindSansSport(), cc_Saisie, false},
        {cs_Cross, eChampionnatCommande(CHAMPIONNAT_COMMANDE_COUNT), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << ", command " << int(c.commande));
        EXPECT_EQ(dispatch.hasAction(c.kind, c.commande), c.registered);
        // run tells whether an action was found and called, so it must agree with hasAction.
        EXPECT_EQ(dispatch.run(c.kind, c.commande), c.registered);
    }
    // Two runs, one for each kind sharing the action; the refused cases add nothing.
    EXPECT_EQ(counts.configurations, 2);
    EXPECT_EQ(counts.saisies, 1);

    EXPECT_TRUE(dispatch.upload(cs_AthlePleinAir_BM));
    // Neither an upload of its own nor a common one exists for this kind here.
    EXPECT_FALSE(dispatch.upload(cs_AthlePleinAir_CJ));
    EXPECT_EQ(counts.uploads, 1);
    ASSERT_TRUE(shell.impressionCotations);
    shell.impressionCotations();
    EXPECT_EQ(counts.cotations, 1);

    // the program's tables were not touched
    EXPECT_FALSE(sportDispatch().hasAction(cs_Cross, cc_Saisie));
    EXPECT_FALSE(shellWindows().impressionCotations);
}

TEST_F(SportRegistrationTest, AnEmptyEntryRemovesAndClearEmptiesEverything)
{
    registerSports(tables, {registerFirstSport, registerSecondSport});
    // An empty function removes the entry of this kind alone; the other kind registered with the
    // same action keeps it.
    dispatch.registerAction(cs_AthlePleinAir_CJ, cc_Configuration, {});
    dispatch.registerUpload(cs_AthlePleinAir_BM, {});
    EXPECT_FALSE(dispatch.hasAction(cs_AthlePleinAir_CJ, cc_Configuration));
    EXPECT_TRUE(dispatch.hasAction(cs_AthlePleinAir_BM, cc_Configuration));
    EXPECT_FALSE(dispatch.hasUpload(cs_AthlePleinAir_BM));
    dispatch.clear();
    EXPECT_FALSE(dispatch.hasAction(cs_AthlePleinAir_BM, cc_Configuration));
    EXPECT_FALSE(dispatch.hasAction(cs_Cross, cc_Saisie));
}

// A kind without an upload of its own uploads through the common one, unless
// its sport registered an empty upload; no kind at all has none.
TEST_F(SportRegistrationTest, TheCommonUploadServesEveryKindWithoutOneOfItsOwn)
{
    QList<eChampionnatSports> common;
    // The common upload is told which kind it serves, so the list shows who reached it and in what
    // order.
    dispatch.registerDefaultUpload([&](eChampionnatSports kind) {
        common << kind;
        return true;
    });
    registerSports(tables, {registerFirstSport});
    // An explicitly empty upload blocks the common one, unlike cs_Escalade, for which nothing was
    // registered.
    dispatch.registerUpload(cs_Cross, {});
    const struct {
        eChampionnatSports kind;
        bool uploads;
    } cases[] = {
        {cs_AthlePleinAir_BM, true}, // its own
        {cs_AthlePleinAir_CJ, true},     {cs_Escalade, true},     {cs_Cross, false}, {cs_None, false},
        {eChampionnatSports(-1), false}, {kindSansSport(), false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(dispatch.hasUpload(c.kind), c.uploads) << int(c.kind);
        EXPECT_EQ(dispatch.upload(c.kind), c.uploads) << int(c.kind);
    }
    // cs_AthlePleinAir_BM used its own upload once, so it does not appear in the common list.
    EXPECT_EQ(counts.uploads, 1);
    EXPECT_EQ(common, (QList<eChampionnatSports>{cs_AthlePleinAir_CJ, cs_Escalade}));
    // cs_Escalade was served by the common upload alone, so this shows that clear removes that one
    // too.
    dispatch.clear();
    EXPECT_FALSE(dispatch.hasUpload(cs_Escalade));
}

// A window opened by a command may register the kinds again while it runs.
TEST_F(SportRegistrationTest, ACommandMayRegisterAgainWhileItRuns)
{
    int runs = 0;
    // The action replaces its own entry and then goes on using its captures, so run has to keep
    // the called function alive until it returns.
    dispatch.registerAction(cs_Escalade, cc_Saisie, [&] {
        ++runs;
        dispatch.registerAction(cs_Escalade, cc_Saisie, [&] { runs += 10; });
        dispatch.registerAction(cs_Escalade, cc_Configuration, {});
    });
    EXPECT_TRUE(dispatch.run(cs_Escalade, cc_Saisie));
    EXPECT_TRUE(dispatch.run(cs_Escalade, cc_Saisie));
    // The first run adds 1 and installs the replacement; the second runs that one and adds 10.
    EXPECT_EQ(runs, 11);
}

} // namespace
