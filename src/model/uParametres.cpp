#include "model/uParametres.h"

void TParametres::loading(const TBusinessDataset &row)
{
    auto *item = new TParametre;
    item->data.cle = fieldStr(row, QStringLiteral("CLE"), 250);
    item->data.valeur = fieldStr(row, QStringLiteral("VALEUR"), 250);
    list.add(item);
}
