#pragma once
// The demonstration championships of the racket sports: badminton and table tennis, singles and teams, badminton
// finals with a pre-round and a draw, and a badminton tournament of two days, each played through the sport's rules.

class TDemoSports;

// The two-day tournament: pools, pre-round and draw on each day.
constexpr int RAQUETTES_DEMO_DEUX_JOURNEES = 172;

void registerRaquettesDemo(TDemoSports &sports);
