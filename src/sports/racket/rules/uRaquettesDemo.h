#pragma once
// The demonstration championships of the racket sports: badminton and table tennis, singles and teams, badminton
// finals with a pre-round and a draw, and a badminton tournament of two days, each played through the sport's rules.

#include "demo/uDemoDatabase.h"

class TDemoSports;

// individual, its pools ready to distribute
inline constexpr int DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON = 111;
// teams of four, their pools ready to distribute
inline constexpr int DEMO_RAQUETTES_CHAMPIONNAT_TENNIS_DE_TABLE_EQUIPE = 112;
// with rDemoOptions::tousLesTypes
inline constexpr int DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON_EQUIPE = 113;
inline constexpr int DEMO_RAQUETTES_CHAMPIONNAT_TENNIS_DE_TABLE = 114; // individual
// with rRaquettesDemoOptions::tableau
inline constexpr int DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON_TABLEAU = 171;
// The two-day tournament (with rRaquettesDemoOptions::tableau and jouees): pools, pre-round and draw on each day.
inline constexpr int DEMO_RAQUETTES_CHAMPIONNAT_DEUX_JOURNEES = 172;

struct rRaquettesDemoOptions {
    // The badminton singles played to the end: 24 players in six pools of 4 whose three first go on, so that
    // four of them play a pre-round before a 16-place direct draw.
    bool tableau = false;
    // The days played: every pool's matches with their scores, and the finals' pre-round and draw to the end
    // (otherwise the pools are left to distribute); with `tableau`, the two-day tournament too, each day's
    // pools, pre-round and draw played.
    bool jouees = false;
    bool operator==(const rRaquettesDemoOptions &) const = default;
};

void registerRaquettesDemo(TDemoSports &sports);
