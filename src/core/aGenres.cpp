/*
 * Writes and reads the GENRES table. Both writers delegate to the shared helpers for tables with
 * an ID and two labels, one directly and one in a batch.
 */
#include "core/aGenres.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aIdLibelle.h"

bool insertOrUpdateGenre(int nId, const QString &sLibelle, const QString &sLibelleCourt)
{
    return insertOrUpdateIdDoubleLibelles(QStringLiteral("insertOrUpdateGenre"), nId, sLibelle, sLibelleCourt,
                                          QStringLiteral("GENRES"));
}

void insertOrUpdateGenre(TSqlBatch &batch, int nId, const QString &sLibelle, const QString &sLibelleCourt)
{
    insertOrUpdateIdDoubleLibelles(batch, nId, sLibelle, sLibelleCourt, QStringLiteral("GENRES"));
}

int getGenreId(const QString &sGenreLibelleCourt)
{
    if (!iAccessDB)
        return 0;
    // Searches the short label, not the long one; 0 stands for both no match and no connection.
    return iAccessDB->getQueryIntValue(QStringLiteral("SELECT ID AS GNR_ID FROM GENRES WHERE LIBELLE_COURT = ?"), 0,
                                       {SqlStr(sGenreLibelleCourt)});
}

TSqlSelect genresListSelect()
{
    return {QStringLiteral("SELECT * FROM GENRES"), {}};
}
