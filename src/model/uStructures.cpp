/*
 * Loads the organising structures through the business-class hooks and finds one of them by its
 * numec. getStructure loads the whole list at each call and returns a copy, which stays valid once
 * the list is gone.
 */
#include "model/uStructures.h"

#include "core/aCommon.h"
#include "core/aStructures.h"
#include "core/uConstantes.h"

#include <memory>

QString TStructures::loadSql()
{
    return structuresListSelect().sql;
}

void TStructures::loading(const TBusinessDataset &row)
{
    auto item = std::make_unique<TStructure>();
    rStructure &d = item->data;
    d.numec = fieldStr(row, QStringLiteral("NUMEC_STRUCTURE"), 50);
    d.nom = fieldStr(row, QStringLiteral("NOM"), 250);
    d.type_structure = fieldStr(row, QStringLiteral("TYPE_STRUCTURE"), 50);
    d.adresse = fieldStr(row, QStringLiteral("ADRESSE"), 250);
    d.code_postal = fieldStr(row, QStringLiteral("CODE_POSTAL"), 50);
    d.ville = fieldStr(row, QStringLiteral("VILLE"), 50);
    d.nb_eleves = fieldInt(row, QStringLiteral("NB_ELEVES"));
    d.date_heure_dernier_import_eleves = fieldDateTime(row, QStringLiteral("DHDI_ELEVES"));
    d.nb_championnats = fieldInt(row, QStringLiteral("NB_CHAMPIONNATS"));
    d.date_heure_dernier_import_championnats = fieldDateTime(row, QStringLiteral("DHDI_CHAMPIONNATS"));
    list.add(std::move(item));
}

rStructure getStructure(const QString &numec)
{
    auto structures = TBusinessClass::create<TStructures>();
    // The comparison is exact and case-sensitive, and the first match in list order wins.
    for (int i = 0; i < structures->list.count(); ++i)
        if (structures->item(i)->data.numec == numec)
            return structures->item(i)->data;
    rStructure r;
    // Callers recognise a miss by numec being EMPTY_VALUE; the counts are then 0 and the other
    // texts empty.
    r.numec = EMPTY_VALUE;
    return r;
}
