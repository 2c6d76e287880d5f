#pragma once
// The demonstration championship of climbing (written when the options ask for climbers).

class TDemoSports;

void registerEscaladeDemo(TDemoSports &sports);
