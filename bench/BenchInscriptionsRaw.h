#pragma once
// The raw baseline of an entry load: the entry SELECT and the championship's
// results read through TDB, every column of every row, keeping nothing.

#include "core/DataModSGBD.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"

#include "BenchSupport.h"

#include <QVariant>

// The lists' own SELECTs, for the raw read.
class TInscriptionsSql : public TInscriptions {
public:
    using TInscriptions::loadSql;
    using TInscriptions::loadSqlParams;
};
class TResultatsSql : public TResultats {
public:
    using TResultats::loadSql;
    using TResultats::loadSqlParams;
};

// The entries and results of the championship read raw on a connection of
// its own; the rows read of each.
struct TRawInscriptions {
    int inscriptions = 0;
    int resultats = 0;
    qsizetype chars = 0;
};
inline TRawInscriptions rawReadInscriptions(const QString &file, const QString &sStructureNumec, int nChampionnatId)
{
    auto inscriptionsSql = TBusinessClass::createEmpty<TInscriptionsSql>();
    inscriptionsSql->request.sStructureNumec = sStructureNumec;
    inscriptionsSql->request.nChampionnatId = nChampionnatId;
    auto resultatsSql = TBusinessClass::createEmpty<TResultatsSql>();
    resultatsSql->request.sStructureNumec = sStructureNumec;
    resultatsSql->request.nChampionnatId = nChampionnatId;
    TRawInscriptions raw;
    TDB db(file);
    raw.inscriptions = rawRead(db, inscriptionsSql->loadSql(), inscriptionsSql->loadSqlParams(), raw.chars);
    raw.resultats = rawRead(db, resultatsSql->loadSql(), resultatsSql->loadSqlParams(), raw.chars);
    return raw;
}
