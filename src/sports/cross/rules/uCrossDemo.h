#pragma once
// The demonstration championship of cross-country, and the races of its large variant (the benches').

class TDemoSports;

void registerCrossDemo(TDemoSports &sports);

// The first race of the large variant; the others follow.
constexpr int DEMO_CROSS_PREMIERE_COURSE = 1100;
// The bib of the large variant's entry of the student of that index (from 0).
inline int demoCrossDossard(int nIndex)
{
    return 3001 + nIndex;
}
