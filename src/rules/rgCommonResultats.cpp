/*
 * Builds lists of associations and teams without repeats, copying the values from participants'
 * records and keeping the order of first appearance.
 */
#include "rules/rgCommonResultats.h"

void TRgCommonResultatAssociations::addAssociation(const recCommonResultatParticipantAssociation &association)
{
    // The first record of a numec wins; later ones do not update its name or town.
    for (const auto &a : list)
        if (a->numec == association.numec)
            return;
    auto a = std::make_unique<TRgCommonResultatAssociation>();
    a->sigle = association.sigle;
    a->nom = association.nom;
    a->numec = association.numec;
    a->ville = association.ville;
    list.push_back(std::move(a));
}

void TRgCommonResultatEquipes::addEquipe(const recCommonResultatParticipantEquipe &equipe)
{
    addEquipeValues(equipe.id, equipe.nom, equipe.bonus, equipe.tessor_id);
}

void TRgCommonResultatEquipes::addEquipeValues(int nId, const QString &sNom, int nBonus, int nTessorId)
{
    if (nId <= 0)
        return;
    // The identifier alone decides: a later bonus or name for the same team is dropped.
    for (const auto &e : list)
        if (e->id == nId)
            return;
    auto e = std::make_unique<TRgCommonResultatEquipe>();
    e->id = nId;
    e->nom = sNom;
    e->TessorId = nTessorId;
    e->bonus = nBonus;
    list.push_back(std::move(e));
}
