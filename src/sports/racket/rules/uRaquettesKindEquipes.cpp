/*
 * Registers one shared team composition, open to mixed genders, for both the badminton and the
 * table tennis team kinds.
 */
#include "sports/racket/rules/uRaquettesKindEquipes.h"

#include "model/uKindEquipes.h"
#include "sports/racket/rules/uRaquettesKinds.h"

void registerRaquettesKindEquipes()
{
    TKindEquipes equipes;
    equipes.composition.multiGenre = true;
    equipes.hub = eh_Toujours;
    for (const eChampionnatSports kind : {cs_Raquette_Badminton_Equipe, cs_Raquette_TennisTable_Equipe})
        registerKindEquipes(kind, equipes);
}
