// Time to load the entry list of a championship of 5,000 entries (the
// demo's large variant: 100,000 result rows), against a raw read of the same
// rows through TDB: the entry SELECT and the results of the championship.
// Then the climbing championship of 2,000 climbers: the load with every
// performance text decoded and every competition-event ranked, against the
// raw read of its rows; and the individual mountain-bike championship of
// 5,000 riders in 30 competition-events, ranked by the load.
#include "core/DataModSGBD.h"
#include "core/uConstantes.h"
#include "core/uCreateDatabase.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "rules/rgInscriptionsHooks.h"
#include "sports/climbing/rules/rgEscaladeCordees.h"
#include "sports/climbing/rules/rgEscaladeInscriptionsHooks.h"
#include "sports/climbing/rules/rgEscaladeRangs.h"
#include "sports/climbing/rules/uEscaladeDemo.h"
#include "sports/mountainbike/rules/rgVttInscriptionsHooks.h"
#include "sports/mountainbike/rules/uVttDemo.h"

#include "BenchDemo.h"
#include "BenchInscriptionsRaw.h"
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The best of three runs of the raw read and of `load` (answering its item count), printed with their ratio.
void measure(const TBenchDatabase &bench, int nChampionnatId, const char *sLabel, const std::function<int()> &load)
{
    const int runs = 3;
    double bestRaw = 1e30, bestLoad = 1e30;
    int rowsInscriptions = 0, rowsResultats = 0, items = 0;
    qsizetype chars = 0;
    QElapsedTimer t;
    for (int run = 0; run < runs; ++run) {
        t.restart();
        const TRawInscriptions raw = rawReadInscriptions(bench.file(), demoDatabase().structureNumec, nChampionnatId);
        rowsInscriptions = raw.inscriptions;
        rowsResultats = raw.resultats;
        chars += raw.chars;
        bestRaw = std::min(bestRaw, msSince(t));

        t.restart();
        items = load();
        bestLoad = std::min(bestLoad, msSince(t));
    }
    if (chars < 0) // keeps the reads
        std::printf("%lld\n", static_cast<long long>(chars));
    std::printf("Lecture brute par TDB : %d inscriptions et %d résultats en %.0f ms\n", rowsInscriptions, rowsResultats,
                bestRaw);
    std::printf("%s : %d inscriptions en %.0f ms, rapport %.2f (objectif < 3)\n", sLabel, items, bestLoad,
                bestLoad / bestRaw);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int nbInscriptions = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    const int nbGrimpeurs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 2000;
    const int nbCoureurs = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 5000;

    TBenchDatabase bench;

    QElapsedTimer t;
    t.start();
    registerVttDemo(demoSports());
    registerEscaladeDemo(demoSports());
    const rDemoDatabase &demo = buildBenchChampionnat(nbInscriptions, {}, nbGrimpeurs, nbCoureurs);
    std::printf("Base de démonstration : %d inscriptions, %d grimpeurs et %d vététistes écrits en %.0f ms\n",
                nbInscriptions, nbGrimpeurs, nbCoureurs, msSince(t));

    measure(bench, demo.championnatCourant, "Liste des inscriptions chargée",
            [] { return TInscriptions::createForCurrentChampionnat()->count(); });

    registerEscaladeRules(sportHooks());
    igCurrentChampionnat.setSelectedChampionnat(DEMO_ESCALADE_CHAMPIONNAT, demo.structureNumec);
    measure(bench, DEMO_ESCALADE_CHAMPIONNAT, "Escalade chargée et classée", [] {
        auto l = TInscriptions::createForCurrentChampionnat();
        TEscaladeCordeesCompetitions cordees;
        cordees.initWith(*l);
        TEscaladeRangs rangs;
        rangs.calculateForAllCompetitions(cordees, *l);
        return l->count();
    });

    registerVttRules(sportHooks());
    igCurrentChampionnat.setSelectedChampionnat(DEMO_VTT_CHAMPIONNAT_INDIVIDUEL, demo.structureNumec);
    measure(bench, DEMO_VTT_CHAMPIONNAT_INDIVIDUEL, "VTT individuel chargé et classé",
            [] { return TInscriptions::createForCurrentChampionnat()->count(); });

    iAccessDB = nullptr;
    return 0;
}
