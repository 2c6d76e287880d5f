#include "sports/athletics_indoor/rules/uAthleIndoorKindEquipes.h"

#include "core/aResultats.h"
#include "model/uKindEquipes.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"

void registerAthleIndoorKindEquipes()
{
    TKindEquipes equipes;
    equipes.hub = eh_SelonParametre;
    TKindRelais relais;

    // the triathlon's teams are of one genre and category, counted as the ranking counts them
    equipes.taille = tec_Calcul;
    relais.referenceCode = TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_REFERENCE;
    for (const eChampionnatSports kind : {cs_AthleIndoorTriathlon_CJ, cs_AthleIndoorTriathlon_BM}) {
        registerKindEquipes(kind, equipes);
        registerKindRelais(kind, relais);
    }

    // indoor: a team may mix genres and categories, but a student runs one event for it; a
    // sub-championship is given entry by entry
    equipes.composition.multiGenre = equipes.composition.multiCategorie = true;
    equipes.taille = tec_CalculInscriptions;
    equipes.sousChampionnatParInscription = true;
    registerKindEquipes(cs_AthleIndoor, equipes);
    relais.referenceCode = TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERF_REF;
    registerKindRelais(cs_AthleIndoor, relais);
}
