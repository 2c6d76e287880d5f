#include "model/uAssociations.h"

#include "core/aAssociations.h"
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
    return QStringLiteral(
        "SELECT ASSOCIATIONS.*     , (SELECT COUNT(ELEVES.NUMEC_ELEVE)          FROM ELEVES         WHERE "
        "ELEVES.FK_ASSOCIATIONS_NUMEC = ASSOCIATIONS.NUMEC_ASSOCIATION)AS NB_ELEVES FROM ASSOCIATIONS");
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
    return 0;
}

QString TChampionnatAssociations::loadSql()
{
    return QStringLiteral(
        " SELECT DISTINCT(e.fk_associations_numec), a.*, ca.type_sous_championnat FROM eleves e"
        " JOIN associations a ON a.numec_association = e.fk_associations_numec"
        " LEFT OUTER JOIN championnats_associations ca ON ca.FK_ASSOCIATIONS_NUMEC = e.fk_associations_numec"
        "                                            AND ca.FK_CHAMPIONNATS_ID = ?"
        " WHERE e.fk_licences_id IN ("
        "               SELECT i.fk_licences_id"
        "                 FROM inscriptions i"
        "                WHERE id IN ("
        "                        SELECT ij.fk_inscriptions_id"
        "                          FROM inscriptions_journees ij"
        "                         WHERE ij.fk_competitions_id IN ("
        "                                     SELECT id"
        "                                       FROM competitions"
        "                                      WHERE FK_CHAMPIONNATS_ID = ? )))");
}

SqlParams TChampionnatAssociations::loadSqlParams()
{
    const int id = igCurrentChampionnat.data.identifiant;
    return {SqlInt(id), SqlInt(id)};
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
    if (n != -1)
        return n;
    return igCurrentChampionnat.isAthlePleinAir_CJ() ? CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_CJ_CHALLENGE
                                                     : CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_BM_CHAMPIONNAT;
}
