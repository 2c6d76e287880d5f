#include "model/uGroupes.h"

void TGroupes::loading(const TBusinessDataset &row)
{
    auto *item = new TGroupe;
    item->data.id = fieldInt(row, QStringLiteral("ID"));
    item->data.nom = fieldStr(row, QStringLiteral("NOM"), 250);
    list.add(item);
}
