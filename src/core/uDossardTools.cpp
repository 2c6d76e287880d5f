#include "core/uDossardTools.h"

int TDossards::getDossard(const QString &eleveNumec) const
{
    for (const TDossard &d : FItems)
        if (d.eleve_numec == eleveNumec)
            return d.dossard;
    return 0;
}

void TDossards::addDossard(const QString &eleveNumec, int dossard)
{
    FItems.push_back(TDossard{eleveNumec, dossard});
}

void TDossards::addDossardIfNotExist(const QString &eleveNumec, int dossard)
{
    if (dossard != 0 && getDossard(eleveNumec) == 0)
        addDossard(eleveNumec, dossard);
}
