/*
 * Fills one owned item per row of the terms acceptance query, cutting each text to its field's
 * capacity.
 */
#include "model/uCGU.h"

#include "core/aCguUtilisateurs.h"
#include "core/aCommon.h"

#include <memory>

QString TCguUtilisateurList::loadSql()
{
    return cguUtilisateursListSelect().sql;
}

void TCguUtilisateurList::loading(const TBusinessDataset &row)
{
    auto item = std::make_unique<TCguUtilisateur>();
    item->data.utilisateur = fieldStr(row, QStringLiteral("UTILISATEUR"), 200);
    item->data.version = fieldStr(row, QStringLiteral("VERSION_CGU"), 50);
    // A date with time becomes 19 characters in fieldStr and fits whole.
    item->data.date_validation = fieldStr(row, QStringLiteral("DATE_HEURE_ACCEPTATION"), 20);
    list.add(std::move(item));
}
