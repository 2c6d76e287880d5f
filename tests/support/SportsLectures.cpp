// How every sport's entries read from the results store, registered before
// any test of the programs that load entries runs (as the program's sports
// do at start-up). Tests that clear the hooks keep it: see TSportHooks.
#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthlePleinAirLecture.h"
#include "sports/athletics/rules/rgAthleRules.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorLecture.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorRules.h"
#include "sports/climbing/rules/rgEscaladeLecture.h"
#include "sports/climbing/rules/rgEscaladeRules.h"
#include "sports/cross/rules/rgCrossLecture.h"
#include "sports/cross/rules/rgCrossRules.h"
#include "sports/gymnastics/rules/rgGymnastiqueLecture.h"
#include "sports/gymnastics/rules/rgGymnastiqueRules.h"
#include "sports/mountainbike/rules/rgVttLecture.h"
#include "sports/mountainbike/rules/rgVttRules.h"
#include "sports/racket/rules/rgRaquettesLecture.h"
#include "sports/racket/rules/rgRaquettesRules.h"
#include "sports/swimming/rules/rgNatationLecture.h"

#include "support/SportsLectures.h"

void registerSportsLectures(TSportHooks &hooks)
{
    registerNatationLecture(hooks);
    registerAthlePleinAirLecture(hooks);
    registerCrossLecture(hooks);
    registerEscaladeLecture(hooks);
    registerAthleIndoorLecture(hooks);
    registerRaquettesLecture(hooks);
    registerVttLecture(hooks);
    registerGymnastiqueLecture(hooks);
}

void registerSportsRules(TSportHooks &hooks)
{
    registerAthlePleinAirSportRules(hooks);
    registerCrossSportRules(hooks);
    registerEscaladeSportRules(hooks);
    registerAthleIndoorSportRules(hooks);
    registerRaquettesSportRules(hooks);
    registerVttSportRules(hooks);
    registerGymnastiqueSportRules(hooks);
}

namespace {

[[maybe_unused]] const bool registered = (registerSportsLectures(sportHooks()), true);

} // namespace
