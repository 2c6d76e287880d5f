/*
 * Saves one TYPE_SPORTS row: an existing ID gets the new label, an unknown one is inserted.
 */
#include "core/aTypeSports.h"

#include "core/aCommon.h"

bool insertOrUpdateTypeSport(int nId, const QString &titre)
{
    return execWriterSQL(QStringLiteral("insertOrUpdateTypeSport"),
                         QStringLiteral("UPDATE OR INSERT INTO TYPE_SPORTS (ID, LIBELLE) VALUES (?, ?) MATCHING (ID)"),
                         {SqlInt(nId), SqlStr(titre)});
}
