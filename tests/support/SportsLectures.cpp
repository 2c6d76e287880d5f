// How every sport's entries read from the results store, and what the shared
// layers read of its kinds (menus, sort order), registered before any test of
// the programs that load entries runs (as the program's sports do at
// start-up). Tests that clear the hooks keep it: see TSportHooks.
#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthlePleinAirKinds.h"
#include "sports/athletics/rules/rgAthlePleinAirLecture.h"
#include "sports/athletics/rules/rgAthleRules.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorKinds.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorLecture.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorRules.h"
#include "sports/climbing/rules/rgEscaladeKinds.h"
#include "sports/climbing/rules/rgEscaladeLecture.h"
#include "sports/climbing/rules/rgEscaladeRules.h"
#include "sports/cross/rules/rgCrossKinds.h"
#include "sports/cross/rules/rgCrossLecture.h"
#include "sports/cross/rules/rgCrossRules.h"
#include "sports/gymnastics/rules/rgGymnastiqueKinds.h"
#include "sports/gymnastics/rules/rgGymnastiqueLecture.h"
#include "sports/gymnastics/rules/rgGymnastiqueRules.h"
#include "sports/mountainbike/rules/rgVttKinds.h"
#include "sports/mountainbike/rules/rgVttLecture.h"
#include "sports/mountainbike/rules/rgVttRules.h"
#include "sports/racket/rules/rgRaquettesKinds.h"
#include "sports/racket/rules/rgRaquettesLecture.h"
#include "sports/racket/rules/rgRaquettesRules.h"
#include "sports/swimming/rules/rgNatationKinds.h"
#include "sports/swimming/rules/rgNatationLecture.h"

#include "support/SportsLectures.h"

void registerSportsLectures(TSportHooks &hooks)
{
    registerNatationLecture(hooks);
    registerNatationKinds();
    registerAthlePleinAirLecture(hooks);
    registerAthlePleinAirKinds();
    registerCrossLecture(hooks);
    registerCrossKinds();
    registerEscaladeLecture(hooks);
    registerEscaladeKinds();
    registerAthleIndoorLecture(hooks);
    registerAthleIndoorKinds();
    registerRaquettesLecture(hooks);
    registerRaquettesKinds();
    registerVttLecture(hooks);
    registerVttKinds();
    registerGymnastiqueLecture(hooks);
    registerGymnastiqueKinds();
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
