#pragma once
// The demonstration championship of climbing (written when the options ask for climbers).

#include "demo/uDemoDatabase.h"

class TDemoSports;

// with rEscaladeDemoOptions::inscriptions
inline constexpr int DEMO_ESCALADE_CHAMPIONNAT = 106;

struct rEscaladeDemoOptions {
    // That many climbers (students added as needed) in rope teams of two; none: no championship.
    int inscriptions = 0;
    bool operator==(const rEscaladeDemoOptions &) const = default;
};

void registerEscaladeDemo(TDemoSports &sports);
