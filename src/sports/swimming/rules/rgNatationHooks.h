#pragma once
// Every model hook of the swimming kinds: their reading of the store, rules, points, participants' answers, press
// rows and automatic lanes, as the sport registers them at start and its demo writes through them.

struct TSportHooks;

void registerNatationHooks(TSportHooks &hooks);
