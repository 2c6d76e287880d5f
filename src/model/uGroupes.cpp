#include "model/uGroupes.h"

#include <memory>

void TGroupes::loading(const TBusinessDataset &row)
{
    auto item = std::make_unique<TGroupe>();
    item->data.id = fieldInt(row, QStringLiteral("ID"));
    item->data.nom = fieldStr(row, QStringLiteral("NOM"), 250);
    list.add(std::move(item));
}
