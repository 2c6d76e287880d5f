// The values the shared tests give sports of their own are no program sport's: a new sport that took
// one is told which, rather than a shared test failing for no reason it can see.

#include "core/uKindRegistry.h"
#include "support/SportKinds.h"
#include "support/TestValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

bool isTestKind(int n)
{
    return n >= test_values::kPremierKind && n <= test_values::kDernierKind;
}

TEST(TestValues, NoSportOfTheProgramHoldsOne)
{
    const char *const voir = " (tests/support/TestValues.h: the tests' own values)";
    for (const TKindDescription &d : registeredKinds()) {
        EXPECT_FALSE(isTestKind(int(d.kind))) << d.nom.toStdString() << ": kind " << int(d.kind) << voir;
        EXPECT_FALSE(isTestKind(int(d.family))) << d.nom.toStdString() << ": family " << int(d.family) << voir;
    }
    for (const TSportPlateforme &p : registeredSportsPlateforme()) {
        for (int id : {p.defaut, p.defautProfil})
            EXPECT_EQ(std::count(std::begin(test_values::kIdentifiants), std::end(test_values::kIdentifiants), id), 0)
                << p.nom.toStdString() << ": identifier " << id << voir;
        EXPECT_EQ(
            std::count(std::begin(test_values::kRangsRequetes), std::end(test_values::kRangsRequetes), p.rangRequetes),
            0)
            << p.nom.toStdString() << ": place " << p.rangRequetes << voir;
    }
    for (int code = test_values::kPremierCode; code <= test_values::kDernierCode; ++code)
        EXPECT_EQ(resultatCodeSport(code), QString()) << "result code " << code << voir;
}

} // namespace
