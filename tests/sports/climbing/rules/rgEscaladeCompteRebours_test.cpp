// The rotation clock: what each tick shows and which sounds it asks.

#include "sports/climbing/rules/rgEscaladeCompteRebours.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The sounds asked at each tick of a run, by tick number (0: the start).
std::map<int, std::vector<enumEscaladeSon>> runClock(TEscaladeCompteRebours &c, int nTicks,
                                                     std::map<int, QString> *texts = nullptr)
{
    std::map<int, std::vector<enumEscaladeSon>> sons;
    if (auto s = c.start(); !s.empty())
        sons[0] = s;
    for (int t = 1; t <= nTicks; ++t) {
        if (auto s = c.tick(); !s.empty())
            sons[t] = s;
        if (texts)
            (*texts)[t] = c.text();
    }
    return sons;
}

TEST(EscaladeCompteReboursTest, SoundsAndTextsOfTheRotationsAndIntervals)
{
    struct Case {
        int rotation, intervalle, ticks;
        std::map<int, std::vector<enumEscaladeSon>> sons;
    };
    const Case cases[] = {
        // last minute at "01:00", end at "00:00", then one minute of interval
        {9,
         1,
         600,
         {{0, {es_DebutRotation}}, {480, {es_DerniereMinute}}, {540, {es_FinRotation}}, {600, {es_DebutRotation}}}},
        // a one-minute rotation has no last minute: the count is tested after it went below 60
        {1,
         1,
         180,
         {{0, {es_DebutRotation}}, {60, {es_FinRotation}}, {120, {es_DebutRotation}}, {180, {es_FinRotation}}}},
        // no interval: the rotation ends and the next one starts on the same tick
        {2,
         0,
         240,
         {{0, {es_DebutRotation}},
          {60, {es_DerniereMinute}},
          {120, {es_FinRotation, es_DebutRotation}},
          {180, {es_DerniereMinute}},
          {240, {es_FinRotation, es_DebutRotation}}}},
    };
    for (const Case &k : cases) {
        TEscaladeCompteRebours c([&] { return k.rotation; }, [&] { return k.intervalle; });
        EXPECT_EQ(runClock(c, k.ticks), k.sons) << k.rotation << "/" << k.intervalle;
    }
}

TEST(EscaladeCompteReboursTest, TheTextFollowsTheCountAndShowsZeroWhenAPhaseEnds)
{
    TEscaladeCompteRebours c([] { return 9; }, [] { return 0; });
    std::map<int, QString> texts;
    runClock(c, 541, &texts);
    EXPECT_EQ(texts[1], QStringLiteral("08:59"));
    EXPECT_EQ(texts[480], QStringLiteral("01:00"));
    EXPECT_EQ(texts[540], QStringLiteral("00:00"));
    // the next rotation counted from its full length, never below zero
    EXPECT_EQ(texts[541], QStringLiteral("08:59"));
    EXPECT_EQ(c.step(), TEscaladeCompteRebours::cp_Rotation);
}

TEST(EscaladeCompteReboursTest, ADurationChangedAppliesFromTheNextPhase)
{
    int rotation = 2;
    TEscaladeCompteRebours c([&] { return rotation; }, [] { return 1; });
    c.start();
    rotation = 1;
    for (int t = 0; t < 61; ++t)
        c.tick();
    EXPECT_EQ(c.text(), QStringLiteral("00:59")); // still the 2-minute rotation
    for (int t = 0; t < 59 + 60; ++t)
        c.tick();
    EXPECT_EQ(c.step(), TEscaladeCompteRebours::cp_Rotation);
    EXPECT_EQ(c.count(), 60); // the new one-minute rotation
}

} // namespace
