/*
 * Writes one place, matched on its ID alone: a known ID has its address, postcode and town all
 * overwritten, so callers must pass all three.
 */
#include "core/aLocalisations.h"

#include "core/aCommon.h"

bool insertOrUpdateLocalisation(int nId, const QString &sAdresse, const QString &sCodePostal, const QString &sVille)
{
    return execWriterSQL(QStringLiteral("insertOrUpdateLocalisation"),
                         QStringLiteral("UPDATE OR INSERT INTO LOCALISATIONS (ID, ADRESSE, CODE_POSTAL, VILLE)"
                                        " VALUES (?, ?, ?, ?) MATCHING (ID)"),
                         {SqlInt(nId), SqlStr(sAdresse), SqlStr(sCodePostal), SqlStr(sVille)});
}
