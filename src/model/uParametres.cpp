#include "model/uParametres.h"

#include <memory>

void TParametres::loading(const TBusinessDataset &row)
{
    auto item = std::make_unique<TParametre>();
    item->data.cle = fieldStr(row, QStringLiteral("CLE"), 250);
    item->data.valeur = fieldStr(row, QStringLiteral("VALEUR"), 250);
    list.add(std::move(item));
}
