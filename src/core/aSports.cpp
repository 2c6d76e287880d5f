/*
 * Writes sports by identifier and supplies the query that lists them.
 */
#include "core/aSports.h"

#include "core/aCommon.h"

bool insertOrUpdateSport(int nId, const QString &titre)
{
    return execWriterSQL(QStringLiteral("insertOrUpdateSport"),
                         QStringLiteral("UPDATE OR INSERT INTO SPORTS (ID, LIBELLE) VALUES (?, ?) MATCHING (ID)"),
                         {SqlInt(nId), SqlStr(titre)});
}

// The count is a subquery, so a sport without championships is still listed, with 0.
TSqlSelect sportsListSelect()
{
    return {
        QStringLiteral("SELECT SPORTS.*     , (SELECT COUNT(CHAMPIONNATS.ID)          FROM CHAMPIONNATS         WHERE "
                       "CHAMPIONNATS.FK_SPORTS_ID = SPORTS.ID)AS NB_CHAMPIONNATS FROM SPORTS"),
        {}};
}
