#pragma once
// Every model hook of the indoor kinds (indoor athletics and the indoor triathlon): their reading of the store,
// rules, points tables and ranking answers, as the sport registers them at start and its demo writes through them.

struct TSportHooks;

void registerAthleIndoorHooks(TSportHooks &hooks);
