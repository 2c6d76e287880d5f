/*
 * Stores and reads jury texts, one row per structure, championship, reference date and key. Reads
 * answer false or empty without a connection, and writes answer false. Both setters end in the
 * same transaction, the single one passing a list of one pair. Placeholders are positional, and
 * the reads and the upsert do not use the same order, hence two parameter builders.
 */
#include "core/aChampionnatsJury.h"

#include "core/DataModSGBD.h"

namespace {

const QString SELECT_VALEUR =
    QStringLiteral("SELECT VALEUR FROM CHAMPIONNATS_NATATION_JURY"
                   " WHERE CHAMPIONNATS_ID = ? AND STRUCTURES_NUMEC = ? AND DATE_REFERENCE = ? AND CLE = ?");
// Structure comes before championship here, the reverse of SELECT_VALEUR: bind it with
// upsertParams, never with keyParams.
const QString UPSERT = QStringLiteral(
    "UPDATE OR INSERT INTO CHAMPIONNATS_NATATION_JURY (STRUCTURES_NUMEC, CHAMPIONNATS_ID, DATE_REFERENCE, CLE, VALEUR)"
    " VALUES (?, ?, ?, ?, ?) MATCHING (STRUCTURES_NUMEC, CHAMPIONNATS_ID, DATE_REFERENCE, CLE)");

// The order must follow the WHERE clauses of the single-key reads: championship, structure, date,
// key.
SqlParams keyParams(const QString &sStructureNumec, int nChampionnatId, TDateTime dtReference, const QString &sKey)
{
    return {SqlInt(nChampionnatId), SqlStr(sStructureNumec), SqlDate(dtReference), SqlStr(sKey)};
}

SqlParams upsertParams(const QString &sStructureNumec, int nChampionnatId, TDateTime dtReference, const QString &sKey,
                       const QString &sValue)
{
    return {SqlStr(sStructureNumec), SqlInt(nChampionnatId), SqlDate(dtReference), SqlStr(sKey), SqlStr(sValue)};
}

} // namespace

bool existChampionnatJuryParametre(const QString &sStructureNumec, int nChampionnatId, TDateTime dtReference,
                                   const QString &sKey)
{
    if (!iAccessDB)
        return false;
    // The stored key is compared with the key as SqlStr prepares it for binding, since that is the
    // form the query searches for; the raw argument could differ from it.
    const QString key = SqlStr(sKey).toString();
    return iAccessDB->getQueryStrValue(
               QStringLiteral("SELECT CLE FROM CHAMPIONNATS_NATATION_JURY WHERE CHAMPIONNATS_ID = ?"
                              " AND STRUCTURES_NUMEC = ? AND DATE_REFERENCE = ? AND CLE = ?"),
               keyParams(sStructureNumec, nChampionnatId, dtReference, sKey)) == key;
}

QString getChampionnatJuryParametre(const QString &sStructureNumec, int nChampionnatId, TDateTime dtReference,
                                    const QString &sKey)
{
    if (!iAccessDB)
        return {};
    return iAccessDB->getQueryStrValue(SELECT_VALEUR, keyParams(sStructureNumec, nChampionnatId, dtReference, sKey));
}

QHash<QString, QString> getChampionnatJuryParametres(const QString &sStructureNumec, int nChampionnatId,
                                                     TDateTime dtReference)
{
    QHash<QString, QString> values;
    if (!iAccessDB)
        return values;
    const QString sql = QStringLiteral("SELECT CLE, VALEUR FROM CHAMPIONNATS_NATATION_JURY"
                                       " WHERE CHAMPIONNATS_ID = ? AND STRUCTURES_NUMEC = ? AND DATE_REFERENCE = ?");
    try {
        auto ds =
            iAccessDB->getQueryDataset(sql, {SqlInt(nChampionnatId), SqlStr(sStructureNumec), SqlDate(dtReference)});
        // The columns are read by position: 0 is the key, 1 the value.
        for (ds->first(); !ds->eof(); ds->next())
            values.insert(ds->value(0).toString(), ds->value(1).toString());
    } catch (const std::exception &e) {
        logSwallowedError(QStringLiteral("getChampionnatJuryParametres"), e, sql);
        // Drops the rows read before the failure, so that the caller never takes a partial set for
        // the whole jury.
        values.clear();
    }
    return values;
}

bool setChampionnatJuryParametre(const QString &sStructureNumec, int nChampionnatId, TDateTime dtReference,
                                 const QString &sKey, const QString &sValue)
{
    return setChampionnatJuryParametres(sStructureNumec, nChampionnatId, dtReference, {{sKey, sValue}});
}

bool setChampionnatJuryParametres(const QString &sStructureNumec, int nChampionnatId, TDateTime dtReference,
                                  const QList<QPair<QString, QString>> &keysAndValues)
{
    if (!iAccessDB)
        return false;
    try {
        auto tr = iAccessDB->startTransaction();
        // Prepared once and executed for each pair. An exception skips the commit, so no pair is
        // kept. If a key appears twice in the list, the later value wins, because the second
        // execution updates the row of the first. An empty list commits nothing and answers true.
        fb::TFbStatement st(*tr, UPSERT);
        for (const auto &kv : keysAndValues)
            st.execute(upsertParams(sStructureNumec, nChampionnatId, dtReference, kv.first, kv.second));
        tr->commit();
        return true;
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("setChampionnatJuryParametre"), e);
        return false;
    }
}
