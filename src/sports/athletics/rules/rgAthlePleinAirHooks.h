#pragma once
// Every model hook of the outdoor kinds: their reading of the store, points tables, participants' checks, team
// results, press rows and rules, as the sport registers them at start and its demo writes through them.

struct TSportHooks;

void registerAthlePleinAirHooks(TSportHooks &hooks);
