#pragma once
// Every sport's reading of the results store (the test programs that load
// entries have it registered in sportHooks() before their first test).

struct TSportHooks;

// The kinds of every sport, in the program's order.
void registerSportsKinds();
void registerSportsLectures(TSportHooks &hooks);
