#pragma once
// The heats and lanes of one round of n runners (the demo's outdoor
// championship, its first n entries put in one run): the whole run of a
// calculator with its rows written in one transaction, beside raw prepared
// upserts of the same rows in one transaction (target: at most 1.5 times the raw time).
#include "core/DataModSGBD.h"
#include "core/uTools.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "platform/FbClient.h"

#include "BenchDemo.h"
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

struct TBenchAffectations {
    const char *epreuve = nullptr; // the run's label; null keeps the demo's
    const char *groupe = "VITESSE";
    int codeSerie = 0;
    int codeCouloir = 0;
};

template <class TCalcul> int benchAffectations(int argc, char **argv, const TBenchAffectations &cfg)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const int runs = 5;

    TBenchDatabase bench;
    TDB &db = bench.db();
    // the demo's entries, two and a half times the round's (5,000 at the full size), moved into its event below
    buildBenchChampionnat(n * 5 / 2);
    setFeedbacksViewer([](const QString &, const QString &, const QStringList &) {});

    auto l = TInscriptions::createForCurrentChampionnat();
    // a 100 m event of the demo, and the first n entries in it
    int competition = 0, epreuve = 0;
    QString competitionLib, epreuveLib;
    for (int i = 0; i < l->count() && competition == 0; ++i) {
        const rInscription &d = l->item(i)->data;
        if (d.groupes == QLatin1String("VITESSE") && !d.competition.is_relais) {
            competition = d.competition.id;
            epreuve = d.epreuve.id;
            competitionLib = d.competition.libelle;
            epreuveLib = cfg.epreuve ? QString::fromUtf8(cfg.epreuve) : d.epreuve.libelle;
        }
    }
    if (competition == 0 || l->count() < n) {
        std::printf("Pas d'épreuve de vitesse ou pas assez d'inscriptions dans la démonstration\n");
        return 1;
    }
    for (int i = 0; i < n; ++i) {
        rInscription &d = l->item(i)->data;
        d.competition.id = competition;
        d.competition.libelle = competitionLib;
        d.competition.is_relais = false;
        d.epreuve.id = epreuve;
        d.epreuve.libelle = epreuveLib;
        d.groupes = QString::fromUtf8(cfg.groupe);
        d.journee.numero = 1;
        d.tours.serie.etat = 0;
    }

    QElapsedTimer t;
    double bestRun = 1e30, bestRaw = 1e30;
    const auto runOnce = [&] {
        TCalcul calcul(true);
        t.restart();
        if (!calcul.initialise(*l, competition, epreuve, 1))
            return false;
        bestRun = std::min(bestRun, msSince(t));
        return true;
    };
    // the same rows (heat, lane of each runner), written raw
    const int champEpreuve = getCurrentChampionnatResultatEpreuveField(epreuve);
    const auto rawOnce = [&] {
        t.restart();
        auto tr = db.startTransaction();
        fb::TFbStatement upsert(*tr, sqlInsertOrUpdateResultat());
        for (int i = 0; i < l->count(); ++i) {
            const rInscription &d = l->item(i)->data;
            if (d.competition.id != competition || d.epreuve.id != epreuve)
                continue;
            for (auto [code, value] :
                 {std::pair{cfg.codeSerie, d.tours.serie.serie}, {cfg.codeCouloir, d.tours.serie.couloir}})
                upsert.execute({SqlStr(d.eleve.numec_eleve), SqlStr(d.structure.numec), SqlInt(d.competition.id),
                                SqlInt(champEpreuve), SqlInt(code), SqlStr(QString::number(value))});
        }
        tr->commit();
        bestRaw = std::min(bestRaw, msSince(t));
    };
    if (!benchTakeTurns(runs, runOnce, rawOnce))
        return benchEchec("affectation des séries et couloirs en échec");
    std::printf("Upserts bruts préparés : %d coureurs, %d lignes en %.0f ms\n", n, 2 * n, bestRaw);
    std::printf("Séries et couloirs d'un tour : %d coureurs en %.0f ms, rapport %.2f au brut (objectif <= 1,5)\n", n,
                bestRun, bestRun / bestRaw);

    iAccessDB = nullptr;
    return 0;
}
