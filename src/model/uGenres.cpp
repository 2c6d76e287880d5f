/*
 * Fills the list with one item for each row of the shared query, in the order of the rows, and
 * looks an item up by its identifier with a plain scan.
 */
#include "model/uGenres.h"

#include "core/aCommon.h"
#include "core/aGenres.h"

#include <memory>

TGenre *TGenres::getCategorie(int id) const
{
    // Stays null when no item matches.
    TGenre *found = nullptr;
    for (int i = 0; i < list.count(); ++i)
        if (item(i)->data.id == id)
            found = item(i);
    return found;
}

QString TGenres::loadSql()
{
    return genresListSelect().sql;
}

void TGenres::loading(const TBusinessDataset &row)
{
    auto item = std::make_unique<TGenre>();
    item->data.id = fieldInt(row, QStringLiteral("ID"));
    item->data.libelle = fieldStr(row, QStringLiteral("LIBELLE"), 250);
    item->data.libelle_court = fieldStr(row, QStringLiteral("LIBELLE_COURT"), 50);
    list.add(std::move(item));
}
