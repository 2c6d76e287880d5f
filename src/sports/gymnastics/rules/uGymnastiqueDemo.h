#pragma once
// The demonstration championships of gymnastics, one per programme.

#include "demo/uDemoDatabase.h"

class TDemoSports;

// with rGymnastiqueDemoOptions::inscriptions
inline constexpr int DEMO_GYMNASTIQUE_CHAMPIONNAT_ELITE_FEMME = 121;
inline constexpr int DEMO_GYMNASTIQUE_CHAMPIONNAT_ELITE_HOMME = 122;
inline constexpr int DEMO_GYMNASTIQUE_CHAMPIONNAT_PROMOTIONNEL_FEMME = 123;
inline constexpr int DEMO_GYMNASTIQUE_CHAMPIONNAT_PROMOTIONNEL_MIXTE = 124;
// with rDemoOptions::tousLesTypes
inline constexpr int DEMO_GYMNASTIQUE_CHAMPIONNAT_PROMOTIONNEL_HOMME = 125;
inline constexpr int DEMO_GYMNASTIQUE_CHAMPIONNAT_LYCEE = 126;

struct rGymnastiqueDemoOptions {
    // The four championships (elite girls, elite boys, promotional girls, promotional mixed) with automatic
    // teams, the first students' scores and places, a few states and the final of every apparatus.
    bool inscriptions = false;
    bool operator==(const rGymnastiqueDemoOptions &) const = default;
};

void registerGymnastiqueDemo(TDemoSports &sports);
