/*
 * Loads the age categories into owned items, dropping some rows by their label, and finds them
 * again by identifier with a plain scan.
 */
#include "model/uCategories.h"

#include "core/aCategories.h"
#include "core/aCommon.h"

#include <memory>

void TCategorie::copyRecord(const rCategorie &source, rCategorie &destination)
{
    destination.id = source.id;
    destination.libelle = source.libelle;
    destination.libelle_long = source.libelle_long;
}

TCategorie *TCategories::getCategorie(int id) const
{
    TCategorie *found = nullptr;
    for (int i = 0; i < list.count(); ++i)
        if (item(i)->data.id == id)
            found = item(i);
    return found;
}

QString TCategories::loadSql()
{
    return categoriesListSelect().sql;
}

void TCategories::loading(const TBusinessDataset &row)
{
    // Upper-casing makes the test ignore case; a NULL label reads as empty text and is kept.
    if (row.value(QStringLiteral("LIBELLE")).toString().toUpper().contains(QLatin1String("JUDO")))
        return;
    auto item = std::make_unique<TCategorie>();
    item->data.id = fieldInt(row, QStringLiteral("ID"));
    item->data.libelle = fieldStr(row, QStringLiteral("LIBELLE"), 50);
    item->data.libelle_long = fieldStr(row, QStringLiteral("LIBELLE_LONG"), 250);
    list.add(std::move(item));
}
