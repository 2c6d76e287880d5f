#pragma once
// Students and entries of the benches that load a championship's entries:
// each student with a licence, linked to the structure and to his category
// in the sport; one entry per student, one entry-day per event.

#include "core/aCommon.h"
#include "core/aEleves.h"
#include "core/aInscriptions.h"

#include "BenchSupport.h"

#include <QDate>
#include <QHash>
#include <QRandomGenerator>
#include <QVector>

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
