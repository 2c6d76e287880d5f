// Time of one performance typed in the indoor triathlon grid with the places
// it moves rewritten (aim: a mean of at most 15 ms over 20 edits in a grid
// of about 1,000 rows), against the raw upserts of every place of the grid
// in one transaction through one prepared statement.
//
// The bench championship has no triathlon points table: a typed performance
// is worth 0 points, so the edited row falls behind every ranked row and the
// rows after it move up one place. Each edit thus rewrites many places.
#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aResultats.h"
#include "demo/uDemoDatabase.h"
#include "model/uInscriptions.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonSaisie.h"

#include "BenchDemo.h"
#include "BenchRoundEdit.h"
#include "BenchSupport.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // the demo spreads its entries over its triathlon competitions and events: 12,000 make a grid of about 1,000
    const int nbInscriptions = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 12000;
    const int edits = 20;

    TBenchDatabase bench;
    TDB &db = bench.db();
    const rDemoDatabase &demo = buildBenchChampionnat(nbInscriptions);

    TRgAthleIndoorTriathlonSaisie saisie;
    saisie.createTriathlon();
    saisie.initInscriptions();

    // the event and day with the most entries
    const TInscription *largest = benchLargestRound(*saisie.iInscriptions);
    if (!largest) {
        std::printf("Aucune inscription\n");
        return 1;
    }
    auto &sel = saisie.selectHeaderIdentifiants;
    sel.structure_numec = demo.structureNumec;
    sel.competition.id = largest->data.competition.id;
    sel.epreuve.id = largest->data.epreuve.id;
    sel.journee.numero = largest->data.journee.numero;
    std::vector<rInscriptionInput> data = saisie.fillRows();
    TRgListHeaderInput::TRows rows;
    for (auto &r : data)
        rows.append(&r);
    // every row ranked, each with its own points, the places stored once
    for (size_t i = 0; i < data.size(); ++i) {
        data[i].tour.performance = 1000 + int(i);
        data[i].tour.points = 5000 - int(i);
    }
    if (!saisie.recalculatePlaces(rows))
        return benchEchec("calcul des places du tour refusé");

    QElapsedTimer t;
    double bestEdit = 1e30, total = 0;
    int moved = 0;
    for (int i = 0; i < edits; ++i) {
        rInscriptionInput &r = data[size_t(i * 37) % data.size()];
        std::vector<int> before;
        for (const rInscriptionInput &d : data)
            before.push_back(d.tour.place);
        t.restart();
        if (!saisie.editPerformance(rows, r, 2000 + i))
            return benchEchec("saisie de la performance refusée");
        const double ms = msSince(t);
        bestEdit = std::min(bestEdit, ms);
        total += ms;
        for (size_t k = 0; k < data.size(); ++k)
            moved += data[k].tour.place != before[k] ? 1 : 0;
    }

    // raw: as many upserts in one transaction, one prepared statement
    double bestRaw = 1e30;
    for (int run = 0; run < 5; ++run) {
        t.restart();
        TSqlBatch batch(db);
        for (const rInscriptionInput &r : data)
            insertOrUpdateResultat(batch, r.eleve.numec, r.inscription.structure.numec, r.inscription.competition.id,
                                   r.inscription.epreuve.id, QString::number(r.tour.place),
                                   TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PLACE);
        batch.commit();
        bestRaw = std::min(bestRaw, msSince(t));
    }

    std::printf("Grille triathlon de %d lignes : une performance avec ses places en %.1f ms (meilleure), %.1f ms "
                "(moyenne de %d), objectif moyenne <= 15 ms\n",
                int(data.size()), bestEdit, total / edits, edits);
    std::printf("Places réécrites par saisie : %.0f en moyenne\n", double(moved) / edits);
    std::printf("Écriture brute de %d places en une transaction : %.1f ms ; rapport de la moyenne %.2f\n",
                int(data.size()), bestRaw, total / edits / bestRaw);
    iAccessDB = nullptr;
    return 0;
}
