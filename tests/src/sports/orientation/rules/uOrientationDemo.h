#pragma once
// The demonstration championship of orienteering: one race of the benjamins, its times typed in the
// sport's entry grid, which places the runners.

class TDemoSports;

// The championship, its competition and its event.
inline constexpr int DEMO_ORIENTATION_CHAMPIONNAT = 191;
inline constexpr int DEMO_ORIENTATION_COMPETITION = 1910;
inline constexpr int DEMO_ORIENTATION_EPREUVE = 91;

void registerOrientationDemo(TDemoSports &sports);
