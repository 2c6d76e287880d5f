#include "core/aSports.h"

#include "core/aCommon.h"

bool insertOrUpdateSport(int nId, const QString &titre)
{
    return execWriterSQL(QStringLiteral("insertOrUpdateSport"),
                         QStringLiteral("UPDATE OR INSERT INTO SPORTS (ID, LIBELLE) VALUES (?, ?) MATCHING (ID)"),
                         {SqlInt(nId), SqlStr(titre)});
}
