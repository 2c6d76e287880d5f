/*
 * Upserts categories by ID and turns short labels or genre labels into IDs and long labels. Writes
 * go through execWriterSQL or a caller's batch with one shared statement. Most lookups answer 0 or
 * empty without a connection, but getCategoriesLibellesLongs raises instead.
 */
#include "core/aCategories.h"

#include "core/aCommon.h"

namespace {
const QString kUpsertCategorie =
    QStringLiteral("UPDATE OR INSERT INTO CATEGORIES (ID, LIBELLE, LIBELLE_LONG) VALUES (?, ?, ?) MATCHING (ID)");
} // namespace

bool insertOrUpdateCategorie(int nId, const QString &sLibelle, const QString &sLibelleLong)
{
    return execWriterSQL(QStringLiteral("insertOrUpdateCategorie"), kUpsertCategorie,
                         {SqlInt(nId), SqlStr(sLibelle), SqlStr(sLibelleLong)});
}

void insertOrUpdateCategorie(TSqlBatch &batch, int nId, const QString &sLibelle, const QString &sLibelleLong)
{
    batch.exec(kUpsertCategorie, {SqlInt(nId), SqlStr(sLibelle), SqlStr(sLibelleLong)});
}

int getCategorieId(const QString &sLibelleCourt)
{
    if (!iAccessDB)
        return 0;
    return iAccessDB->getQueryIntValue(QStringLiteral("SELECT ID AS CAT_ID FROM CATEGORIES WHERE LIBELLE = ?"), 0,
                                       {SqlStr(sLibelleCourt)});
}

bool existCategorie(const QString &sLibelleCourt)
{
    // Relies on 0 being the not-found answer, so a stored category needs a non-zero ID to be seen
    // here.
    return getCategorieId(sLibelleCourt) != 0;
}

QString getCategoriesLibelleFromGenreCategorie(const QString &sGenreCategories)
{
    const SqlParams labels = SqlStrList(sGenreCategories);
    // An empty list must stop here, since SqlInPlaceholders gives at least one slot and no value
    // would be there to fill it.
    if (!iAccessDB || labels.isEmpty())
        return {};
    try {
        // Only the placeholders are spliced into the text, one per label, and the labels stay
        // bound: three labels give IN (?, ?, ?).
        return iAccessDB->getQueryStrListValue(
            QStringLiteral("SELECT CATEGORIES.LIBELLE_LONG FROM GENRE_CATEGORIES"
                           " JOIN CATEGORIES ON CATEGORIES.ID = GENRE_CATEGORIES.FK_CATEGORIES_ID"
                           " WHERE GENRE_CATEGORIES.LIBELLE IN (%1)")
                .arg(SqlInPlaceholders(int(labels.size()))),
            true, labels);
    } catch (const std::exception &e) {
        logSwallowedError(QStringLiteral("getCategoriesLibelleFromGenreCategorie"), e);
        return {};
    }
}

QHash<int, QString> getCategoriesLibellesLongs()
{
    QHash<int, QString> libelles;
    // Raises when the thread has no connection, so the caller does not mistake that for an empty
    // table.
    const auto ds = connectedDB().getQueryDataset(QStringLiteral("SELECT ID, LIBELLE_LONG FROM CATEGORIES"));
    for (const QVariantList row : ds->rows())
        libelles.insert(row.at(0).toInt(), row.at(1).toString().trimmed());
    return libelles;
}

TSqlSelect categoriesListSelect()
{
    return {QStringLiteral("SELECT * FROM CATEGORIES"), {}};
}
