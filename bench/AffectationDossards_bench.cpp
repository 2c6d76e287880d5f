// Automatic bib numbering of the outdoor championship's entries (5,000 by
// default: the registry, the exceptions, the writes in one transaction),
// against raw prepared upserts of as many bib rows in one transaction.
#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aResultats.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "rules/rgAffectationDossards.h"
#include "rules/rgInscriptionsHooks.h"

#include "BenchDemo.h"
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

// Times the automatic numbering of the bibs against plain upserts of one bib row per entry, on the
// same database and entries, and prints the ratio of the two speeds. The first loop deletes the
// stored bibs, reloads the entries and numbers them, with the timer around the numbering alone.
// The second loop writes its own rows over the same bib key, so it has to come after the numbering
// runs. Both loops keep their fastest run, which leaves out passing load on the machine.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int nbInscriptions = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    const int runs = 5;

    TBenchDatabase bench;
    TDB &db = bench.db();
    const rDemoDatabase &demo = buildBenchChampionnat(nbInscriptions);
    const QString bibKey = resultatStructureChampionnat(demo.structureNumec, demo.championnatCourant);

    QElapsedTimer t;
    double bestNumbering = 1e30;
    int entries = 0, given = 0;
    for (int run = 0; run < runs; ++run) {
        deleteResultatTousEleves(bibKey, EMPTY_INT_ID, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD);
        auto list = TInscriptions::createForCurrentChampionnat();
        std::vector<rInscription> rows;
        rows.reserve(size_t(list->count()));
        for (int i = 0; i < list->count(); ++i)
            rows.push_back(list->item(i)->data);
        TRgAffectationDossards::TNodes nodes;
        // The nodes hold addresses of elements of rows, so rows must be complete before this loop
        // and must not grow or go away until the numbering is done.
        for (auto &r : rows)
            nodes.append(&r);
        TRgAffectationDossards numbering(*list);
        t.restart();
        if (!numbering.affectationDossards(nodes, QString(), QStringLiteral("15;45:50;56;1000:1999"))) {
            std::printf("Numérotation refusée\n");
            return 1;
        }
        bestNumbering = std::min(bestNumbering, msSince(t));
        entries = int(rows.size());
        given = numbering.nombreAffectes();
    }

    // raw: as many bib rows as entries, one prepared upsert in one transaction
    auto list = TInscriptions::createForCurrentChampionnat();
    double bestRaw = 1e30;
    for (int run = 0; run < runs; ++run) {
        t.restart();
        // The batch is opened and committed inside the timed section, so the raw figure includes
        // the cost of the transaction.
        TSqlBatch batch(db);
        for (int i = 0; i < list->count(); ++i) {
            const rInscription &r = list->item(i)->data;
            insertOrUpdateResultat(batch, r.eleve.numec_eleve, bibKey, EMPTY_INT_ID, i, QString::number(i + 1),
                                   TYPE_RESULTAT_CROSS_STR_DOSSARD);
        }
        batch.commit();
        bestRaw = std::min(bestRaw, msSince(t));
    }

    std::printf("Numérotation de %d inscriptions (%d dossards donnés) : %.1f ms (meilleure de %d)\n", entries, given,
                bestNumbering, runs);
    // A time ratio taken as raw over numbering equals numbering speed over raw speed: 20 ms raw
    // against 40 ms numbered gives 0.50, just on target.
    std::printf(
        "Écriture brute de %d dossards en une transaction : %.1f ms ; rapport des débits %.2f (objectif >= 0,5)\n",
        list->count(), bestRaw, bestRaw / bestNumbering);
    iAccessDB = nullptr;
    return 0;
}
