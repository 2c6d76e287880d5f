// The outdoor athletics championship of the demo (BM, 5,000 entries): the
// entry load with the points tables beside the load without them and the
// raw read of the same rows (target: under 3 times the raw read), then the
// rankings of every competition, event and round beside the load (target:
// under half the load's time).
#include "core/DataModSGBD.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthlePleinAirInscriptionsHooks.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"

#include "BenchDemo.h"
#include "BenchInscriptionsRaw.h"
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

// The best of a few loads of the current championship's entries.
double bestLoad(int runs, int &items)
{
    double best = 1e30;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        auto l = TInscriptions::createForCurrentChampionnat();
        best = std::min(best, msSince(t));
        items = l->count();
    }
    return best;
}

} // namespace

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

    double bestRaw = 1e30;
    TRawInscriptions raw;
    for (int run = 0; run < runs; ++run) {
        t.restart();
        raw = rawReadInscriptions(bench.file(), demo.structureNumec, demo.championnatCourant);
        bestRaw = std::min(bestRaw, msSince(t));
    }
    int items = 0;
    // the common rules only: no table, every performance without points
    const double sansTables = bestLoad(runs, items);
    registerAthlePleinAirCotationsRules(sportHooks());
    const double avecTables = bestLoad(runs, items);

    auto l = TInscriptions::createForCurrentChampionnat();
    double bestClassements = 1e30;
    size_t classements = 0;
    qsizetype erreurs = 0;
    for (int run = 0; run < runs; ++run) {
        t.restart();
        TRgAthlePleinAirResultats resultats;
        TRgAthlePleinAirResultatsFeedback feedback;
        resultats.calculateResultatsForAssociation(*l, QString(), &feedback, false);
        bestClassements = std::min(bestClassements, msSince(t));
        classements = resultats.individuels.competitions.size();
        erreurs = feedback.slError.size();
    }

    std::printf("Lecture brute par TDB : %d inscriptions et %d résultats en %.0f ms\n", raw.inscriptions, raw.resultats,
                bestRaw);
    std::printf("Chargement sans tables de cotation : %d inscriptions en %.0f ms, rapport %.2f à la lecture brute\n",
                items, sansTables, sansTables / bestRaw);
    std::printf("Chargement avec tables de cotation : %.0f ms, rapport %.2f à la lecture brute (objectif < 3), "
                "%.2f au chargement sans tables\n",
                avecTables, avecTables / bestRaw, avecTables / sansTables);
    std::printf("Classements de tous les tours : %zu classements en %.0f ms, rapport %.2f au chargement "
                "(objectif < 0,5), %lld libellés inconnus\n",
                classements, bestClassements, bestClassements / avecTables, static_cast<long long>(erreurs));

    iAccessDB = nullptr;
    return 0;
}
