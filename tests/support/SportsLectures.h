#pragma once
// Every sport's reading of the results store (the test programs that load
// entries have it registered in sportHooks() before their first test).

struct TSportHooks;
class TDemoSports;

// The kinds of every sport, in the program's order.
void registerSportsKinds();
void registerSportsLectures(TSportHooks &hooks);
// Every sport's rules as its registrar gives them (completeness checks, ranking
// answers, points of a round), without its windows: for the tests that ask them
// beside the common rules (registerInscriptionsRules).
void registerSportsRules(TSportHooks &hooks);
// Every sport's demonstration championship, as its registrar gives it.
void registerSportsDemos(TDemoSports &demos);
