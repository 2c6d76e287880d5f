#pragma once
// The demonstration championships of swimming: Critérium, Promotionnel, Elite and a plain meet.

class TDemoSports;

void registerNatationDemo(TDemoSports &sports);
