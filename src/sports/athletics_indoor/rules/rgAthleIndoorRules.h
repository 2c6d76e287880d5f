#pragma once
// The rules of the indoor and indoor triathlon kinds (those athletics shares
// with the outdoor kinds) and the points of a round from their tables.

struct TSportHooks;

void registerAthleIndoorSportRules(TSportHooks &hooks);
