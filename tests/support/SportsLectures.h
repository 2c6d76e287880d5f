#pragma once
// Every sport's reading of the results store (the test programs that load
// entries have it registered in sportHooks() before their first test).

struct TSportHooks;

void registerSportsLectures(TSportHooks &hooks);
