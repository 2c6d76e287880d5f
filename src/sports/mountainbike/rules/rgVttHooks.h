#pragma once
// Every model hook of the mountain-bike kinds: their reading of the store and rules, as the sport registers them at
// start and its demo writes through them.

struct TSportHooks;

void registerVttHooks(TSportHooks &hooks);
