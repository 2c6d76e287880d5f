#pragma once
// The demonstration championship of cross-country, and the races of its large variant (the benches').

#include "demo/uDemoDatabase.h"

class TDemoSports;

inline constexpr int DEMO_CROSS_CHAMPIONNAT = 102;

// The large variant of the finish-line bench.
struct rCrossDemoOptions {
    // That many entries (one per student, each with a bib) spread over `courses` more races of the
    // championship, the last two relay races (ordinary, then inclusive) holding `relais` relays of four.
    int inscriptions = 0;
    int courses = 30;
    int relais = 200;
    bool operator==(const rCrossDemoOptions &) const = default;
};

void registerCrossDemo(TDemoSports &sports);

// The first race of the large variant; the others follow.
inline constexpr int DEMO_CROSS_PREMIERE_COURSE = 1100;
// The bib of the large variant's entry of the student of that index (from 0).
inline int demoCrossDossard(int nIndex)
{
    return 3001 + nIndex;
}
