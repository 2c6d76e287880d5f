// One score typed in an apparatus list of 1,000 gymnasts, moving the gymnast
// up 100 places: the score and the places it moved written in one
// transaction (target: best under 20 ms and at most twice the raw figure),
// against a raw prepared upsert of the same rows in one transaction.
#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/gymnastics/rules/rgGymnastiqueSaisie.h"

#include "BenchSupport.h"
#include "sports/gymnastics/rules/uGymnastiqueKinds.h"
#include "sports/gymnastics/rules/uGymnastiqueResultatCodes.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int NB = 1000;
constexpr int EDITS = 10;

int run(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TBenchDatabase bench;
    benchChampionnat(SPORTS_GYMNASTIQUE_ID_DEFAULT);

    TRgGymnastiqueSaisie saisie;
    saisie.create();
    // gymnast i scores 5000 + 5 i: the last is first
    saisie.iInscriptions = benchInscriptions(NB, [](rInscription &r, QRandomGenerator &) {
        r.tours.serie.performance = 5000 + 5 * (r.identifiant - 1);
        r.tours.serie.place = NB - (r.identifiant - 1);
    });
    auto &sel = saisie.selectHeaderIdentifiants;
    sel.structure_numec = QStringLiteral("S1");
    sel.competition.id = 1;
    sel.epreuve.id = 11;
    sel.journee.numero = 1;
    std::vector<rInscriptionInput> data = saisie.fillData(false);
    benchNeed(int(data.size()) == NB, "liste de 1 000 gymnastes");
    TRgListHeaderInput::TRows rows;
    for (auto &r : data)
        rows.append(&r);

    QElapsedTimer t;
    double bestEdit = 1e30, bestRaw = 1e30;
    int written = 0;
    for (int i = 0; i < EDITS; ++i) {
        // a gymnast in the middle passes the next 100 ones
        rInscriptionInput &r = data[size_t(300 + 20 * i)];
        const int before = r.tour.place;
        TRgListHeaderInput::TRows moved;
        const int target = r.tour.performance + 5 * 100 + 1;
        for (rInscriptionInput *o : rows)
            if (o != &r && o->tour.performance > r.tour.performance && o->tour.performance < target)
                moved.append(o);
        r.tour.performance = target;
        t.restart();
        saisie.vstListeEdited_UpdatePerformance(r, rows);
        bestEdit = std::min(bestEdit, msSince(t));
        benchNeed(before - r.tour.place == int(moved.size()), "la gymnaste gagne ses places");
        written = int(moved.size()) + 2;

        // raw: the same rows, one prepared upsert, one transaction
        t.restart();
        TSqlBatch batch(bench.db());
        insertOrUpdateResultat(batch, r.eleve.numec, QStringLiteral("S1"), 1, 11, QString::number(r.tour.performance),
                               TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERFS);
        insertOrUpdateResultat(batch, r.eleve.numec, QStringLiteral("S1"), 1, 11, QString::number(r.tour.place),
                               TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PLACE);
        for (const rInscriptionInput *o : moved)
            insertOrUpdateResultat(batch, o->eleve.numec, QStringLiteral("S1"), 1, 11, QString::number(o->tour.place),
                                   TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PLACE);
        batch.commit();
        bestRaw = std::min(bestRaw, msSince(t));
    }
    std::printf("Liste de %d gymnastes : une note gagnant 100 places, %d écritures, en %.1f ms (meilleure de %d), "
                "objectif < 20 ms\n",
                NB, written, bestEdit, EDITS);
    std::printf("Écriture brute des mêmes lignes en une transaction : %.1f ms ; rapport %.2f (objectif <= 2)\n",
                bestRaw, bestEdit / bestRaw);
    iAccessDB = nullptr;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    return benchMain(run, argc, argv);
}
