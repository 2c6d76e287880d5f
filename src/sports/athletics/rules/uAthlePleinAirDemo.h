#pragma once
// The demonstration championships of outdoor athletics: BM (the demo's current championship) and CJ.

class TDemoSports;

void registerAthlePleinAirDemo(TDemoSports &sports);
