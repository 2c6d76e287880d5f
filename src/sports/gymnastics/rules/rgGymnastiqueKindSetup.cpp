/*
 * Registers one shared set-up for the six gymnastics kinds, allowing a participant to be added to
 * several competitions; a new kind must join the list below.
 */
#include "sports/gymnastics/rules/rgGymnastiqueKindSetup.h"

#include "model/uKindSetup.h"
#include "sports/gymnastics/rules/uGymnastiqueKinds.h"

void registerGymnastiqueKindSetup()
{
    TKindSetup setup;
    setup.participants.ajoutMultiCompetition = true;
    for (const eChampionnatSports kind :
         {cs_GymnastiqueElite, cs_GymnastiqueEliteHomme, cs_GymnastiquePromotionelHomme, cs_GymnastiquePromotionelFemme,
          cs_GymnastiquePromotionelMixte, cs_GymnastiquePromotionelLycee})
        registerKindSetup(kind, setup);
}
