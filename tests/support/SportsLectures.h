#pragma once
// Every sport's reading of the results store (the test programs that load
// entries have it registered in sportHooks() before their first test). The
// sports are those of src/sports/, listed by CMake (support/SportsRegistrars.h).

#include "core/uChampionnatSports.h"

#include <vector>

struct TSportHooks;

// What each sport's folder declares for the tests (arenov_sport's KINDS, LECTURE and RULES).
using TSportKindsRegistrar = void (*)();
using TSportHooksRegistrar = void (*)(TSportHooks &);

// The kinds of every sport.
void registerSportsKinds();
void registerSportsLectures(TSportHooks &hooks);
// Every sport's rules as its registrar gives them (completeness checks, ranking
// answers, points of a round), without its windows: for the tests that ask them
// beside the common rules (registerInscriptionsRules).
void registerSportsRules(TSportHooks &hooks);

// The kinds the program's sports register, in their order (none a test adds).
const std::vector<eChampionnatSports> &programKinds();
// A kind no sport registered: the value after the highest registered now.
eChampionnatSports kindSansSport();
