#pragma once
// The demonstration championships of indoor athletics (an academic meet and one of challenges) and of the indoor
// triathlon (BM and CJ).

#include "demo/uDemoDatabase.h"

class TDemoSports;

inline constexpr int DEMO_ATHLE_INDOOR_CHAMPIONNAT = 104;
// with rAthleIndoorDemoOptions::challenges
inline constexpr int DEMO_ATHLE_INDOOR_CHAMPIONNAT_CHALLENGES = 145;
// with rAthleIndoorDemoOptions::triathlon
inline constexpr int DEMO_ATHLE_INDOOR_CHAMPIONNAT_TRIATHLON = 161;
// with rDemoOptions::tousLesTypes
inline constexpr int DEMO_ATHLE_INDOOR_CHAMPIONNAT_TRIATHLON_CJ = 162;

struct rAthleIndoorDemoOptions {
    // The second indoor championship: events of the five groups, qualification, semi-final and final
    // values, states and priorities, formed teams (one with its jury bonus) and automatic ones.
    bool challenges = false;
    // The benjamins-minimes indoor triathlon: four competitions, each student in three events (classic, or
    // a speciality configured on the entry), a few states, heats, lanes and places, formed teams and
    // automatic ones.
    bool triathlon = false;
    bool operator==(const rAthleIndoorDemoOptions &) const = default;
};

void registerAthleIndoorDemo(TDemoSports &sports);
