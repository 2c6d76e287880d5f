#pragma once
// The demonstration championships of outdoor athletics: BM (the demo's current championship) and CJ.

class TDemoSports;

// The CJ championship (with rDemoOptions::tousLesTypes).
inline constexpr int DEMO_ATHLE_PLEIN_AIR_CHAMPIONNAT_CJ = 107;

void registerAthlePleinAirDemo(TDemoSports &sports);
