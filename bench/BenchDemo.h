#pragma once
// The demonstration database with its current championship selected and the
// entry rules registered, as the benches over a championship's entries need it.

#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "demo/uDemoSports.h"
#include "model/uChampionnats.h"
#include "model/uSportHooks.h"
#include "rules/rgInscriptionsHooks.h"
#include "sports/athletics/rules/rgAthleRules.h"
#include "sports/athletics/rules/uAthlePleinAirDemo.h"
#include "sports/climbing/rules/uEscaladeDemo.h"
#include "sports/mountainbike/rules/uVttDemo.h"

#include <functional>

// `avantSelection` runs once the data is written, before the championship is selected;
// `nbGrimpeurs` climbers fill the demo's climbing championship, `nbCoureursVtt` riders its mountain-bike one
// (when the bench registered those sports' demos).
inline const rDemoDatabase &buildBenchChampionnat(int nbInscriptions,
                                                  const std::function<void(const rDemoDatabase &)> &avantSelection = {},
                                                  int nbGrimpeurs = 0, int nbCoureursVtt = 0)
{
    registerAthlePleinAirDemo(demoSports());
    rDemoOptions options;
    options.inscriptionsCourant = nbInscriptions;
    demoOptions<rEscaladeDemoOptions>(options).inscriptions = nbGrimpeurs;
    demoOptions<rVttDemoOptions>(options).inscriptions = nbCoureursVtt;
    buildDemoDatabase(options);
    const rDemoDatabase &demo = demoDatabase();
    if (avantSelection)
        avantSelection(demo);
    igUtilisateur.loadSportIds();
    igCurrentChampionnat.setSelectedChampionnat(demo.championnatCourant, demo.structureNumec);
    registerInscriptionsRules(sportHooks());
    // the demo's current championship is outdoor athletics
    registerAthlePleinAirSportRules(sportHooks());
    return demo;
}
