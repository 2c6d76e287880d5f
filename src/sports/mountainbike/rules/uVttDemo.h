#pragma once
// The demonstration championships of mountain bike, individual and by teams (written when the options ask for
// riders).

#include "demo/uDemoDatabase.h"

class TDemoSports;

// with rVttDemoOptions::inscriptions
inline constexpr int DEMO_VTT_CHAMPIONNAT_INDIVIDUEL = 131;
inline constexpr int DEMO_VTT_CHAMPIONNAT_EQUIPE = 132;

struct rVttDemoOptions {
    // That many riders (students added as needed) spread over the 30 competition-events of the individual
    // championship, with their speciality, trial and cross values, and teams of three of the first 24
    // students in the team one; none: no championship.
    int inscriptions = 0;
    bool operator==(const rVttDemoOptions &) const = default;
};

void registerVttDemo(TDemoSports &sports);
