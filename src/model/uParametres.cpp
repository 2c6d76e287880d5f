/*
 * Loads the workstation settings: loadSql supplies the query, and loading turns a row into an item
 * whose ownership passes to the list.
 */
#include "model/uParametres.h"

#include "core/aCommon.h"
#include "core/aParametres.h"

#include <memory>

QString TParametres::loadSql()
{
    return parametresListSelect().sql;
}

void TParametres::loading(const TBusinessDataset &row)
{
    auto item = std::make_unique<TParametre>();
    item->data.cle = fieldStr(row, QStringLiteral("CLE"), 250);
    item->data.valeur = fieldStr(row, QStringLiteral("VALEUR"), 250);
    list.add(std::move(item));
}
