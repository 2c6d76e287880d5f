/*
 * Turns each row of the shared school query into one item added to the end of the list. The
 * capacities given to fieldStr match those noted in rEtablissement, so a change to one needs the
 * other.
 */
#include "model/uEtablissements.h"

#include "core/aCommon.h"
#include "core/aEtablissements.h"

#include <memory>

QString TEtablissements::loadSql()
{
    return etablissementsListSelect().sql;
}

void TEtablissements::loading(const TBusinessDataset &row)
{
    auto item = std::make_unique<TEtablissement>();
    item->data.numec = fieldStr(row, QStringLiteral("NUMEC_ETABLISSEMENT"), 50);
    item->data.nom = fieldStr(row, QStringLiteral("NOM"), 250);
    item->data.ville = fieldStr(row, QStringLiteral("VILLE"), 250);
    item->data.code_rne = fieldStr(row, QStringLiteral("CODE_RNE"), 50);
    item->data.nb_eleves = fieldInt(row, QStringLiteral("NB_ELEVES"));
    list.add(std::move(item));
}
