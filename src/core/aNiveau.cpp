/*
 * Writes one NIVEAUX row matched on ID: a known ID gets the new label, another is inserted.
 */
#include "core/aNiveau.h"

#include "core/aCommon.h"

bool insertOrUpdateNiveau(int nId, const QString &sLibelle)
{
    return execWriterSQL(QStringLiteral("insertOrUpdateNiveau"),
                         QStringLiteral("UPDATE OR INSERT INTO NIVEAUX (ID, LIBELLE) VALUES (?, ?) MATCHING (ID)"),
                         {SqlInt(nId), SqlStr(sLibelle)});
}
