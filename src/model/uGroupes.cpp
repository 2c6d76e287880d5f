/*
 * Adds one item to the list for each row of the shared query, keeping the order in which the rows
 * come.
 */
#include "model/uGroupes.h"

#include "core/aCommon.h"
#include "core/aGroupes.h"

#include <memory>

QString TGroupes::loadSql()
{
    return groupesListSelect().sql;
}

void TGroupes::loading(const TBusinessDataset &row)
{
    auto item = std::make_unique<TGroupe>();
    item->data.id = fieldInt(row, QStringLiteral("ID"));
    item->data.nom = fieldStr(row, QStringLiteral("NOM"), 250);
    list.add(std::move(item));
}
