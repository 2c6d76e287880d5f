/*
 * Registers, for each of the six gymnastics kinds, how its teams are made up and which result code
 * holds its relays' reference.
 */
#include "sports/gymnastics/rules/uGymnastiqueKindEquipes.h"

#include "core/aResultats.h"
#include "model/uKindEquipes.h"
#include "sports/gymnastics/rules/uGymnastiqueKinds.h"
#include "sports/gymnastics/rules/uGymnastiqueResultatCodes.h"

void registerGymnastiqueKindEquipes()
{
    // One object serves every pass of the loop, so multiGenre is assigned each time, false
    // included, before it is registered.
    TKindEquipes equipes;
    equipes.hub = eh_SelonParametre;
    TKindRelais relais;
    relais.referenceCode = TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERF_REF;
    for (const eChampionnatSports kind :
         {cs_GymnastiqueElite, cs_GymnastiquePromotionelHomme, cs_GymnastiquePromotionelFemme, cs_GymnastiqueEliteHomme,
          cs_GymnastiquePromotionelLycee, cs_GymnastiquePromotionelMixte}) {
        // only the mixed promotional teams mix genres
        equipes.composition.multiGenre = kind == cs_GymnastiquePromotionelMixte;
        registerKindEquipes(kind, equipes);
        registerKindRelais(kind, relais);
    }
}
