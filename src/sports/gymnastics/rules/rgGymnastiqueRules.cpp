#include "sports/gymnastics/rules/rgGymnastiqueRules.h"

#include "model/uSportHooks.h"
#include "rules/uPresse.h"
#include "sports/gymnastics/rules/rgGymnastiquePromo.h"

std::unique_ptr<TRgGymnastiqueBaseResultats> createGymnastiqueResultats(eChampionnatSports kind)
{
    switch (kind) {
    case cs_GymnastiqueElite:
        return std::make_unique<TRgGymnastiqueEliteFemmeResultats>();
    case cs_GymnastiqueEliteHomme:
        return std::make_unique<TRgGymnastiqueEliteHommeResultats>();
    case cs_GymnastiquePromotionelMixte:
        return std::make_unique<TRgGymnastiquePromoMixteResultats>();
    case cs_GymnastiquePromotionelHomme:
    case cs_GymnastiquePromotionelFemme:
    case cs_GymnastiquePromotionelLycee:
        return std::make_unique<TRgGymnastiquePromoHFResultats>();
    default:
        return nullptr;
    }
}

void registerGymnastiqueRules(TSportHooks &hooks)
{
    for (eChampionnatSports kind :
         {cs_GymnastiqueElite, cs_GymnastiqueEliteHomme, cs_GymnastiquePromotionelMixte, cs_GymnastiquePromotionelHomme,
          cs_GymnastiquePromotionelFemme, cs_GymnastiquePromotionelLycee})
        hooks.presse.set(kind, [kind](TPresse &presse, TInscriptions &inscriptions) {
            const auto resultats = createGymnastiqueResultats(kind);
            resultats->calculateResultats(inscriptions);
            resultats->preparePrintPresse(presse);
        });
}
