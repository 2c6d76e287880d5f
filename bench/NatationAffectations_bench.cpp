// Seeding one swimming event of 2,000 swimmers by time: the keys, the heat
// and lane calculation and the assignment in memory (target at most 50 ms);
// then the whole run with its 4,000 result rows written, against raw
// prepared upserts of the same rows in one transaction (target: the run's
// rate at least 0.8 of the raw rate).
#include "core/DataModSGBD.h"
#include "core/aChampionnatsParametres.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uCreateDatabase.h"
#include "core/uUtilisateurs.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "platform/FbClient.h"
#include "sports/swimming/rules/rgNatationAffectations.h"

#include "BenchSupport.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationKinds.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

std::unique_ptr<TInscriptions> nageurs(int n)
{
    return benchInscriptions(n, [](rInscription &r, QRandomGenerator &random) {
        natationOf(r).reference.perf = 2500 + int(random.bounded(4000));
    });
}

rMultiAffectationRequest requete()
{
    rMultiAffectationRequest r;
    r.mode = CHP_PARAM_TRI_COULOIRS_EQUILIBRE;
    r.tour = 1;
    r.nb_couloirs = 8;
    r.premier_couloir = 1;
    r.nb_couloirs_utilisables = 8;
    r.competition_id = 1;
    r.epreuve_id = 11;
    r.journee_numero = 1;
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const int runs = 5;

    TBenchDatabase bench;
    TDB &db = bench.db();
    benchChampionnat(SPORTS_NATATION_ID_DEFAULT);

    auto l = nageurs(n);
    QElapsedTimer t;
    double bestMemoire = 1e30;
    int ecritures = 0;
    for (int run = 0; run < runs; ++run) {
        t.restart();
        TMultiAffectation m;
        m.addInscriptions(*l, requete());
        TMultiAffectation::appliquer(m.ecritures());
        bestMemoire = std::min(bestMemoire, msSince(t));
        ecritures = int(m.ecritures().size());
    }
    std::printf("Affectation en mémoire : %d nageurs, %d affectations en %.1f ms (objectif <= 50 ms)\n", n, ecritures,
                bestMemoire);

    double bestRun = 1e30, bestRaw = 1e30;
    int lignes = 0;
    const auto runOnce = [&] {
        t.restart();
        TMultiAffectation m;
        m.addInscriptions(*l, requete());
        if (!TMultiAffectation::enregistrer(m.ecritures()))
            return false;
        bestRun = std::min(bestRun, msSince(t));
        lignes = int(m.ecritures().size()) * 2;
        return true;
    };
    // the same rows, written raw
    const auto rawOnce = [&] {
        TMultiAffectation m;
        m.addInscriptions(*l, requete());
        t.restart();
        auto tr = db.startTransaction();
        fb::TFbStatement upsert(*tr, sqlInsertOrUpdateResultat());
        for (const recNatationAffectationEcriture &e : m.ecritures()) {
            const rInscription &d = e.inscription->data;
            for (auto [code, value] : {std::pair{TYPE_RESULTAT_NATATION_INT_SERIE_SERIE, e.serie},
                                       {TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE, e.ligne}})
                upsert.execute({SqlStr(d.eleve.numec_eleve), SqlStr(d.structure.numec), SqlInt(d.competition.id),
                                SqlInt(EMPTY_INT_ID), SqlInt(code), SqlStr(QString::number(value))});
        }
        tr->commit();
        bestRaw = std::min(bestRaw, msSince(t));
    };
    // the first run inserts the rows, and the first rewrite after it has no older version of them to clean up:
    // the raw writes would take that turn every time, so neither is counted
    if (!runOnce())
        return benchEchec("affectation des séries et couloirs en échec");
    rawOnce();
    bestRun = bestRaw = 1e30;
    if (!benchTakeTurns(runs, runOnce, rawOnce))
        return benchEchec("affectation des séries et couloirs en échec");
    std::printf("Upserts bruts préparés : %d lignes en %.0f ms\n", lignes, bestRaw);
    std::printf("Affectation complète : %d lignes en %.0f ms, débit %.2f x le brut (objectif >= 0.8)\n", lignes,
                bestRun, bestRaw / bestRun);

    iAccessDB = nullptr;
    return 0;
}
