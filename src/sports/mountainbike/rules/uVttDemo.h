#pragma once
// The demonstration championships of mountain bike, individual and by teams (written when the options ask for
// riders).

class TDemoSports;

void registerVttDemo(TDemoSports &sports);
