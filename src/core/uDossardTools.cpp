#include "core/uDossardTools.h"

void TDossards::addDossardIfNotExist(const QString &sKey, int dossard)
{
    if (dossard != 0 && getDossard(sKey) == 0)
        addDossard(sKey, dossard);
}

void TDossards::addDossard(const QString &sKey, int dossard)
{
    // the first registration answers, as a list searched from its start would
    if (!FItems.contains(sKey))
        FItems.insert(sKey, dossard);
    ++FCount;
}
