/*
 * Writes one MODE_SPORTS row matched on ID, so saving a known ID again replaces its label.
 */
#include "core/aModeSports.h"

#include "core/aCommon.h"

bool insertOrUpdateModeSport(int nId, const QString &titre)
{
    return execWriterSQL(QStringLiteral("insertOrUpdateModeSport"),
                         QStringLiteral("UPDATE OR INSERT INTO MODE_SPORTS (ID, LIBELLE) VALUES (?, ?) MATCHING (ID)"),
                         {SqlInt(nId), SqlStr(titre)});
}
