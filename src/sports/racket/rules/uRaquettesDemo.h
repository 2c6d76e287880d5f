#pragma once
// The demonstration championships of the racket sports: badminton and table tennis, singles and teams, and
// badminton finals with a pre-round and a draw.

class TDemoSports;

void registerRaquettesDemo(TDemoSports &sports);
