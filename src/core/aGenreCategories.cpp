/*
 * Inserts or replaces a sex-and-category pair by its ID.
 */
#include "core/aGenreCategories.h"

#include "core/aCommon.h"

bool insertOrUpdateGenreCategorie(int nId, const QString &sLibelleCourt, int nGenreId, int nCategorieId)
{
    // The category is bound before the sex, following the column list and not the argument order.
    return execWriterSQL(
        QStringLiteral("insertOrUpdateGenreCategorie"),
        QStringLiteral("UPDATE OR INSERT INTO GENRE_CATEGORIES (ID, LIBELLE, FK_CATEGORIES_ID, FK_GENRES_ID)"
                       " VALUES (?, ?, ?, ?) MATCHING (ID)"),
        {SqlInt(nId), SqlStr(sLibelleCourt), SqlInt(nCategorieId), SqlInt(nGenreId)});
}
