#pragma once
// The demonstration championships of gymnastics, one per programme.

class TDemoSports;

void registerGymnastiqueDemo(TDemoSports &sports);
