#pragma once
// The demonstration championships of indoor athletics (an academic meet and one of challenges) and of the indoor
// triathlon (BM and CJ).

class TDemoSports;

void registerAthleIndoorDemo(TDemoSports &sports);
