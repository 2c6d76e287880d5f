// Time of one performance edit in the entry grid with the places of its
// round ranked again (aim: a mean of at most 15 ms over 20 edits in a round
// of 1,000 entries), against the raw upserts of every place of the round in
// one transaction through one prepared statement.
#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aResultats.h"
#include "core/uCreateDatabase.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "rules/rgInscriptionsHooks.h"
#include "rules/rgListHeaderInput.h"

#include "BenchDemo.h"
#include "BenchRoundEdit.h"
#include "BenchSupport.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// The series of an outdoor event, ranked by time.
class TBenchSport : public TRgListHeaderInput {
public:
    bool isQualifie(const TInscription &, int nTour, TTourManagerBase *) override { return nTour == TOUR_SERIE; }
    void fillData_DonneesTour(rInscriptionInput &row, const TInscription &e) override { row.tour = e.data.tours.serie; }
    int vstListeEdited_UpdateValueInscription(enumInputUpdateType t, int nValue, TInscription &e) override
    {
        const int b = TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS;
        return vstListeEdited_UpdateValueInscriptionType(t, e.data.tours.serie, b + 1, b, b + 2, b + 3, b + 4, b + 5,
                                                         b + 6, TYPE_RESULTAT_COMMON_EXAEQUO_SERIE,
                                                         TYPE_RESULTAT_COMMON_QUALIFIE_SERIE, nValue);
    }
    bool recalculatePlaceByPerformancesOnly() override { return true; }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // the demo spreads its entries over six rounds: 6,000 make a round of about 1,000
    const int nbInscriptions = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 6000;
    const int edits = 20;

    TBenchDatabase bench;
    TDB &db = bench.db();

    const rDemoDatabase &demo = buildBenchChampionnat(nbInscriptions);

    TBenchSport sport;
    sport.create();
    sport.initInscriptions();

    // the round with the most entries
    const TInscription *largest = benchLargestRound(*sport.iInscriptions);
    if (!largest) {
        std::printf("Aucune inscription\n");
        return 1;
    }
    auto &sel = sport.selectHeaderIdentifiants;
    sel.structure_numec = demo.structureNumec;
    sel.competition.id = largest->data.competition.id;
    sel.epreuve.id = largest->data.epreuve.id;
    sel.journee.numero = largest->data.journee.numero;
    sel.tour.current = TOUR_SERIE;
    std::vector<rInscriptionInput> data = sport.fillData(false);
    TRgListHeaderInput::TRows rows;
    for (auto &r : data)
        rows.append(&r);

    QElapsedTimer t;
    double bestEdit = 1e30, total = 0;
    int moved = 0;
    for (int i = 0; i < edits; ++i) {
        rInscriptionInput &r = data[size_t(i * 37) % data.size()];
        r.tour.performance = 1000 + i;
        std::vector<int> before;
        for (const rInscriptionInput &d : data)
            before.push_back(d.tour.place);
        t.restart();
        sport.vstListeEdited_UpdatePerformance(r, rows);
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
                                   TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PLACE);
        batch.commit();
        bestRaw = std::min(bestRaw, msSince(t));
    }

    std::printf("Tour de %d inscriptions : une saisie avec ses places en %.1f ms (meilleure), %.1f ms (moyenne de %d), "
                "objectif moyenne <= 15 ms\n",
                int(data.size()), bestEdit, total / edits, edits);
    std::printf("Places déplacées par saisie : %.0f en moyenne\n", double(moved) / edits);
    std::printf("Écriture brute de %d places en une transaction : %.1f ms ; rapport de la moyenne %.2f\n",
                int(data.size()), bestRaw, total / edits / bestRaw);
    iAccessDB = nullptr;
    return 0;
}
