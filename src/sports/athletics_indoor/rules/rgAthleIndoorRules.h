#pragma once
// The rules of the indoor and indoor triathlon kinds (those athletics shares
// with the outdoor kinds).

struct TSportHooks;

void registerAthleIndoorSportRules(TSportHooks &hooks);
