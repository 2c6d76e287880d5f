/*
 * Loads the sports through the business-class hooks: loadSql supplies the query, loading turns a
 * row into an item owned by the list, and assignedToNode copies an item's values to a caller's
 * node.
 */
#include "model/uSports.h"

#include "core/aCommon.h"
#include "core/aSports.h"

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
    return sportsListSelect().sql;
}

void TSports::loading(const TBusinessDataset &row)
{
    auto item = std::make_unique<TSport>();
    item->data.identifiant = fieldInt(row, QStringLiteral("ID"));
    item->data.nom = fieldStr(row, QStringLiteral("LIBELLE"), 50);
    item->data.nb_championnats = fieldInt(row, QStringLiteral("NB_CHAMPIONNATS"));
    list.add(std::move(item));
}
