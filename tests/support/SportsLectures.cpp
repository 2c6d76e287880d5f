// How every sport's entries read from the results store, registered before
// any test of the programs that load entries runs (as the program's sports
// do at start-up). Tests that clear the hooks keep it: see TSportHooks.
#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthlePleinAirLecture.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorLecture.h"
#include "sports/climbing/rules/rgEscaladeLecture.h"
#include "sports/cross/rules/rgCrossLecture.h"
#include "sports/gymnastics/rules/rgGymnastiqueLecture.h"
#include "sports/mountainbike/rules/rgVttLecture.h"
#include "sports/racket/rules/rgRaquettesLecture.h"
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

namespace {

[[maybe_unused]] const bool registered = (registerSportsLectures(sportHooks()), true);

} // namespace
