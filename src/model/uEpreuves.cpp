/*
 * Two lists filled from the database, one item for each row, then searched in memory by a plain
 * scan. Both depend on having been loaded first: a lookup on an empty list finds nothing.
 */
#include "model/uEpreuves.h"

#include "core/aCommon.h"
#include "core/aEpreuves.h"

#include <memory>

TEpreuve *TEpreuves::getItem(int id) const
{
    // The scan does not stop at a match: with identifiers 4, 7, 4, asking for 4 answers the third
    // item.
    TEpreuve *found = nullptr;
    for (int i = 0; i < list.count(); ++i)
        if (item(i)->data.identifiant == id)
            found = item(i);
    return found;
}

QString TEpreuves::loadSql()
{
    return epreuvesListSelect().sql;
}

void TEpreuves::loading(const TBusinessDataset &row)
{
    auto item = std::make_unique<TEpreuve>();
    item->data.identifiant = fieldInt(row, QStringLiteral("ID"));
    item->data.nom = fieldStr(row, QStringLiteral("NOM"), 250);
    list.add(std::move(item));
}

QString TEpreuvesGroupes::getLibelle(int sport, int epreuve) const
{
    for (int i = 0; i < list.count(); ++i)
        if (item(i)->sport == sport && item(i)->epreuve == epreuve)
            return item(i)->libelle;
    return {};
}

QString TEpreuvesGroupes::loadSql()
{
    return epreuvesGroupesListSelect().sql;
}

void TEpreuvesGroupes::loading(const TBusinessDataset &row)
{
    auto item = std::make_unique<TEpreuveGroupe>();
    item->sport = fieldInt(row, QStringLiteral("FK_SPORTS_ID"));
    item->epreuve = fieldInt(row, QStringLiteral("FK_EPREUVES_ID"));
    // A NULL name becomes an empty text, which getLibelle answers just as it does for an unknown
    // pair.
    item->libelle = row.value(QStringLiteral("GROUPE_NOM")).toString();
    list.add(std::move(item));
}
