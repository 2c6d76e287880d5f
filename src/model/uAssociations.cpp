/*
 * Reads associations from the local database into typed items, either all of them or those tied to
 * the championship held in igCurrentChampionnat. The base class asks for the SELECT, then hands
 * each row to `loading`, which builds one item and gives it to the owning list. The free functions
 * below work on one association, filling in the structure and championship identifiers from the
 * same global, so it must be set before they are called.
 */
#include "model/uAssociations.h"

#include "core/aAssociations.h"
#include "core/aCommon.h"
#include "core/uConstantes.h"
#include "model/uChampionnats.h"

#include <memory>

void TAssociation::assignedToNode(rAssociation &node) const
{
    node.numec = data.numec;
    node.nom = data.nom;
    node.ville = data.ville;
    node.sigle = data.sigle;
    node.nb_eleves = data.nb_eleves;
}

QString TAssociations::loadSql()
{
    return associationsListSelect().sql;
}

void TAssociations::loading(const TBusinessDataset &row)
{
    auto item = std::make_unique<TAssociation>();
    item->data.numec = fieldStr(row, QStringLiteral("NUMEC_ASSOCIATION"), 30);
    item->data.nom = fieldStr(row, QStringLiteral("NOM"), 50);
    item->data.ville = fieldStr(row, QStringLiteral("VILLE"), 100);
    item->data.sigle = fieldStr(row, QStringLiteral("SIGLE"), 30);
    item->data.nb_eleves = fieldInt(row, QStringLiteral("NB_ELEVES"));
    list.add(std::move(item));
}

int TChampionnatAssociations::getTypeSousChampionnat(const QString &sAssosNumec) const
{
    for (int i = 0; i < list.count(); ++i)
        if (item(i)->data.numec == sAssosNumec)
            return item(i)->data.type_sous_championnat;
    // A 0 here can also be a stored type, so it does not tell an absent association from one
    // without a sub-championship.
    return 0;
}

QString TChampionnatAssociations::loadSql()
{
    return championnatAssociationsListSelect(igCurrentChampionnat.data.identifiant).sql;
}

SqlParams TChampionnatAssociations::loadSqlParams()
{
    // The text and its bound values come from two separate calls, so both must be given the same
    // identifier to stay matched.
    return championnatAssociationsListSelect(igCurrentChampionnat.data.identifiant).params;
}

void TChampionnatAssociations::loading(const TBusinessDataset &row)
{
    auto item = std::make_unique<TChampionnatAssociation>();
    item->data.numec = fieldStr(row, QStringLiteral("NUMEC_ASSOCIATION"), 30);
    item->data.nom = fieldStr(row, QStringLiteral("NOM"), 50);
    item->data.ville = fieldStr(row, QStringLiteral("VILLE"), 100);
    item->data.sigle = fieldStr(row, QStringLiteral("SIGLE"), 30);
    item->data.type_sous_championnat = fieldInt(row, QStringLiteral("TYPE_SOUS_CHAMPIONNAT"));
    list.add(std::move(item));
}

rAssociation getAssociation(const QString &numec)
{
    // Each call loads the complete list again, and the record is returned by copy because the list
    // is freed on return.
    auto associations = TBusinessClass::create<TAssociations>();
    for (int i = 0; i < associations->list.count(); ++i)
        if (associations->item(i)->data.numec == numec)
            return associations->item(i)->data;
    rAssociation r;
    r.numec = EMPTY_VALUE;
    return r;
}

void setChampionnatAssociation(const QString &sAssosNumec, int nTypeSsChp)
{
    setChampionnatAssociationFor(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant,
                                 sAssosNumec, nTypeSsChp);
}

int getChampionnatAssociation(const QString &sAssosNumec)
{
    const int n = getChampionnatAssociationFor(igCurrentChampionnat.data.structure.numec,
                                               igCurrentChampionnat.data.identifiant, sAssosNumec);
    // Only -1 leads to the default below; a stored 0 is returned as it is.
    if (n != -1)
        return n;
    return kindChampionnat(igCurrentChampionnat.getChampionnatSport()).sousChampionnatChallenge
               ? CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_CJ_CHALLENGE
               : CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_BM_CHAMPIONNAT;
}
