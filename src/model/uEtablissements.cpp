#include "model/uEtablissements.h"

#include <memory>

QString TEtablissements::loadSql()
{
    return QStringLiteral(
        "SELECT ETABLISSEMENTS.*     , (SELECT COUNT(ELEVES.NUMEC_ELEVE)          FROM ELEVES         WHERE "
        "ELEVES.FK_ETABLISSEMENTS_NUMEC = ETABLISSEMENTS.NUMEC_ETABLISSEMENT)AS NB_ELEVES FROM ETABLISSEMENTS");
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
