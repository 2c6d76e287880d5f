#pragma once
// Students and entries of the benches that load a championship's entries:
// each student with a licence, linked to the structure and to his category
// in the sport; one entry per student, one entry-day per event.

#include "core/aAssociations.h"
#include "core/aChampionnats.h"
#include "core/aCommon.h"
#include "core/aCompetitions.h"
#include "core/aEleves.h"
#include "core/aInscriptions.h"
#include "core/aJournees.h"
#include "core/aLocalisations.h"
#include "core/aModeSports.h"
#include "core/aNiveau.h"
#include "core/aSports.h"
#include "core/aStructures.h"
#include "core/aTypeSports.h"

#include "BenchSupport.h"

#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QRandomGenerator>
#include <QVector>

#include <algorithm>
#include <functional>

struct TBenchEleve {
    QString numec;
    QString association;
    int genre = 0;
    int categorie = 0;
};

struct TBenchEntree {
    QString numec;
    int competition = 0;
    int epreuve = 0;
};

// In one transaction; answers each numec's licence. Surnames drawn from `random`.
inline QHash<QString, int> benchEcrireEleves(const QString &sStructure, int nSport, const QVector<TBenchEleve> &eleves,
                                             int nLicenceBase, const QDate &naissance, QRandomGenerator &random)
{
    QHash<QString, int> licences;
    TSqlBatch batch(*iAccessDB);
    int n = 0;
    for (const TBenchEleve &e : eleves) {
        const int licence = insertLicenceAndGetId(batch, nLicenceBase + n++, QStringLiteral("L-") + e.numec);
        licences.insert(e.numec, licence);
        insertOrUpdateEleve(batch, e.numec, e.numec, QStringLiteral("NOM%1").arg(random.bounded(5000)), QString(),
                            QStringLiteral("Prénom"), TDateTime::fromDate(naissance), licence, EMPTY_VALUE,
                            e.association, EMPTY_VALUE, e.genre, 0);
        insertOrUpdateStructureEleve(batch, sStructure, e.numec);
        insertEleveCategorieSport(batch, e.numec, e.categorie, nSport);
    }
    batch.commit();
    return licences;
}

// Day 1 of each entry's competition and event.
inline void benchInscrire(const QString &sStructure, const QHash<QString, int> &licences,
                          const QVector<TBenchEntree> &entrees)
{
    QHash<QString, int> ids;
    for (const TBenchEntree &e : entrees) {
        if (!ids.contains(e.numec))
            ids.insert(e.numec, insertOrUpdateInscription(EMPTY_INT_ID, EMPTY_INT_ID, licences.value(e.numec)));
        benchNeed(insertOrUpdateInscriptionJournee(sStructure, ids.value(e.numec), 1, e.competition, e.epreuve,
                                                   EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 1, 1),
                  "inscription");
    }
}

// Associations "AS0", "AS1"... of Rennes.
inline void benchAssociations(int nAssociations)
{
    for (int a = 0; a < nAssociations; ++a)
        benchNeed(insertOrUpdateAssociation(QStringLiteral("AS%1").arg(a), QStringLiteral("Association %1").arg(a),
                                            QStringLiteral("Rennes"), QStringLiteral("AS%1").arg(a)),
                  "association");
}

// The structure and its championship of that sport, type and mode (level 1, at place 1 in Rennes): what a
// championship's selection reads of it.
inline void benchChampionnatSport(const QString &sStructure, int nChampionnat, const QString &sTitre, int nSport,
                                  const QString &sSport, const QString &sType, const QString &sMode,
                                  const QString &sLieu)
{
    benchNeed(insertOrUpdateStructure(sStructure, QStringLiteral("Structure"), QStringLiteral("SD"), QString(),
                                      QString(), QString()),
              "structure");
    benchNeed(insertOrUpdateNiveau(1, QStringLiteral("Départemental")), "niveau");
    benchNeed(insertOrUpdateLocalisation(1, sLieu, QStringLiteral("35000"), QStringLiteral("Rennes")), "lieu");
    benchNeed(insertOrUpdateSport(nSport, sSport), "sport");
    benchNeed(insertOrUpdateModeSport(1, sMode), "mode");
    benchNeed(insertOrUpdateTypeSport(1, sType), "type");
    benchNeed(insertOrUpdateChampionnat(nChampionnat, sTitre, nSport, 1, 1, 1), "championnat");
    benchNeed(insertOrUpdateStructureChampionnat(sStructure, nChampionnat), "championnat de la structure");
}

// A competition of the structure's championship with the events 1 to
// nEpreuves on day 1 at place 1, each for the genre-category pair given.
inline void benchCompetition(const QString &sStructure, int nChampionnat, int nId, const QString &sNom, int nEpreuves,
                             int nPaire, const TDateTime &jour)
{
    benchNeed(insertOrUpdateCompetition(nId, sNom, nChampionnat), "compétition");
    benchNeed(insertOrUpdateStructureCompetition(sStructure, nChampionnat, nId), "compétition de la structure");
    for (int e = 1; e <= nEpreuves; ++e) {
        benchNeed(insertOrUpdateJournee(1, jour, jour, sStructure, e, nId, 1), "journée");
        benchNeed(insertOrUpdateCompetitionEpreuveGenreCategorie(nId, e, nPaire), "paire");
    }
}

// Loads the current championship's entries `runs` times and hands each load
// to `calcul`; the best time of each and the entries loaded.
struct TBenchChargeEtCalcul {
    double chargement = 1e30;
    double calcul = 1e30;
    int inscriptions = 0;
};
inline TBenchChargeEtCalcul benchChargerEtCalculer(int runs, const std::function<void(const TInscriptions &)> &calcul)
{
    TBenchChargeEtCalcul best;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        auto l = TInscriptions::createForCurrentChampionnat();
        best.chargement = std::min(best.chargement, msSince(t));
        best.inscriptions = l->count();
        t.restart();
        calcul(*l);
        best.calcul = std::min(best.calcul, msSince(t));
    }
    return best;
}
