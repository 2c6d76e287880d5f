#include "model/uSports.h"

#include <memory>

void TSport::assignedToNode(rSport &node) const
{
    node.identifiant = data.identifiant;
    node.nom = data.nom;
    node.image = data.image;
    node.nb_championnats = data.nb_championnats;
}

QString TSports::loadSql()
{
    return QStringLiteral(
        "SELECT SPORTS.*     , (SELECT COUNT(CHAMPIONNATS.ID)          FROM CHAMPIONNATS         WHERE "
        "CHAMPIONNATS.FK_SPORTS_ID = SPORTS.ID)AS NB_CHAMPIONNATS FROM SPORTS");
}

void TSports::loading(const TBusinessDataset &row)
{
    auto item = std::make_unique<TSport>();
    item->data.identifiant = fieldInt(row, QStringLiteral("ID"));
    item->data.nom = fieldStr(row, QStringLiteral("LIBELLE"), 50);
    item->data.nb_championnats = fieldInt(row, QStringLiteral("NB_CHAMPIONNATS"));
    list.add(std::move(item));
}
