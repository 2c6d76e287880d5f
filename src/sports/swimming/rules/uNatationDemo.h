#pragma once
// The demonstration championships of swimming: Critérium, Promotionnel, Elite and a plain meet.

class TDemoSports;

inline constexpr int DEMO_NATATION_CHAMPIONNAT = 103; // Critérium
inline constexpr int DEMO_NATATION_CHAMPIONNAT_PROMOTIONNEL = 105;
// with rDemoOptions::tousLesTypes
inline constexpr int DEMO_NATATION_CHAMPIONNAT_ELITE = 108;
inline constexpr int DEMO_NATATION_CHAMPIONNAT_SIMPLE = 109; // without a type

void registerNatationDemo(TDemoSports &sports);
