// Time to load the entry list of a championship of 5,000 entries (the
// demo's large variant: 100,000 result rows), against a raw read of the same
// rows through TDB: the entry SELECT and the results of the championship.
#include "core/DataModSGBD.h"
#include "core/uConstantes.h"
#include "core/uCreateDatabase.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "rules/rgInscriptionsHooks.h"

#include "BenchDemo.h"
#include "BenchInscriptionsRaw.h"
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int nbInscriptions = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    const int runs = 3;

    TBenchDatabase bench;

    QElapsedTimer t;
    t.start();
    const rDemoDatabase &demo = buildBenchChampionnat(nbInscriptions);
    std::printf("Base de démonstration : %d inscriptions écrites en %.0f ms\n", nbInscriptions, msSince(t));

    double bestRaw = 1e30, bestLoad = 1e30;
    int rowsInscriptions = 0, rowsResultats = 0, items = 0;
    qsizetype chars = 0;
    for (int run = 0; run < runs; ++run) {
        t.restart();
        const TRawInscriptions raw = rawReadInscriptions(bench.file(), demo.structureNumec, demo.championnatCourant);
        rowsInscriptions = raw.inscriptions;
        rowsResultats = raw.resultats;
        chars += raw.chars;
        bestRaw = std::min(bestRaw, msSince(t));

        t.restart();
        auto l = TInscriptions::createForCurrentChampionnat();
        bestLoad = std::min(bestLoad, msSince(t));
        items = l->count();
    }
    if (chars < 0) // keeps the reads
        std::printf("%lld\n", static_cast<long long>(chars));
    std::printf("Lecture brute par TDB : %d inscriptions et %d résultats en %.0f ms\n", rowsInscriptions, rowsResultats,
                bestRaw);
    std::printf("Liste des inscriptions chargée : %d inscriptions en %.0f ms, rapport %.2f (objectif < 3)\n", items,
                bestLoad, bestLoad / bestRaw);

    iAccessDB = nullptr;
    return 0;
}
