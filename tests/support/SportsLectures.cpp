// Every sport's kinds of championship, and how its entries read from the
// results store, registered before any test runs (as the program's sports do
// at start-up), so that every test program classifies championships and loads
// entries as the program does. Tests that clear the hooks keep the reading:
// see TSportHooks. Every sport's demonstration championship too, so that the
// tests' demo is the program's.
#include "demo/uDemoSports.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthlePleinAirLecture.h"
#include "sports/athletics/rules/rgAthleRules.h"
#include "sports/athletics/rules/uAthlePleinAirDemo.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorLecture.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorRules.h"
#include "sports/athletics_indoor/rules/uAthleIndoorDemo.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"
#include "sports/climbing/rules/rgEscaladeLecture.h"
#include "sports/climbing/rules/rgEscaladeRules.h"
#include "sports/climbing/rules/uEscaladeDemo.h"
#include "sports/climbing/rules/uEscaladeKinds.h"
#include "sports/cross/rules/rgCrossLecture.h"
#include "sports/cross/rules/rgCrossRules.h"
#include "sports/cross/rules/uCrossDemo.h"
#include "sports/cross/rules/uCrossKinds.h"
#include "sports/gymnastics/rules/rgGymnastiqueLecture.h"
#include "sports/gymnastics/rules/rgGymnastiqueRules.h"
#include "sports/gymnastics/rules/uGymnastiqueDemo.h"
#include "sports/gymnastics/rules/uGymnastiqueKinds.h"
#include "sports/mountainbike/rules/rgVttLecture.h"
#include "sports/mountainbike/rules/rgVttRules.h"
#include "sports/mountainbike/rules/uVttDemo.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/racket/rules/rgRaquettesLecture.h"
#include "sports/racket/rules/rgRaquettesRules.h"
#include "sports/racket/rules/uRaquettesDemo.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/swimming/rules/rgNatationLecture.h"
#include "sports/swimming/rules/uNatationDemo.h"
#include "sports/swimming/rules/uNatationKinds.h"

#include "support/SportsLectures.h"

void registerSportsKinds()
{
    registerNatationKinds();
    registerAthlePleinAirKinds();
    registerCrossKinds();
    registerEscaladeKinds();
    registerAthleIndoorKinds();
    registerRaquettesKinds();
    registerVttKinds();
    registerGymnastiqueKinds();
}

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

void registerSportsDemos(TDemoSports &demos)
{
    registerNatationDemo(demos);
    registerAthlePleinAirDemo(demos);
    registerCrossDemo(demos);
    registerEscaladeDemo(demos);
    registerAthleIndoorDemo(demos);
    registerRaquettesDemo(demos);
    registerVttDemo(demos);
    registerGymnastiqueDemo(demos);
}

namespace {

[[maybe_unused]] const bool registered =
    (registerSportsKinds(), registerSportsLectures(sportHooks()), registerSportsDemos(demoSports()), true);

} // namespace
