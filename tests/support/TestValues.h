#pragma once
// The values the shared tests give sports of their own (the test sport, TestSport.h, and the kinds,
// families, platform sports and result codes the registry's and the tables' tests register for a
// moment). A sport of the program takes none of them: the check TestValues.NoSportOfTheProgramHoldsOne
// (tests/core/uTestValues_test.cpp) names the one it took. The tests' orienteering sport
// (tests/src/sports/orientation) holds its own values in its kinds header, which the registry checks
// against every sport when its tests register it.

#include "core/uChampionnatSports.h"

namespace test_values {

// kinds of championship and families (platform sports) from 900 to 999
constexpr int kPremierKind = 900;
constexpr int kDernierKind = 999;
// result codes: the block of the tests' sport "Essai" (500 to 509, tests/core/uKindRegistry_test.cpp) and the
// codes after it that its refusals try
constexpr int kPremierCode = 500;
constexpr int kDernierCode = 529;
// the platform's identifiers of the tests' sports
constexpr int kIdentifiants[] = {77, 4242, 9000};
// their places in the "sports" field of the platform's requests
constexpr int kRangsRequetes[] = {40, 90};

} // namespace test_values
