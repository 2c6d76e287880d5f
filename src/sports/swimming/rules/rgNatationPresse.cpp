#include "sports/swimming/rules/rgNatationPresse.h"

#include "model/uSportHooks.h"
#include "sports/swimming/rules/rgNatationCriteriumResultats.h"
#include "sports/swimming/rules/rgNatationResultatsSimple.h"

void registerNatationPresse(TSportHooks &hooks)
{
    hooks.presse.set(cs_Natation, [](TPresse &presse, TInscriptions &inscriptions) {
        TRgNatationResultatsSimple resultats;
        resultats.calculateResultats(inscriptions);
        resultats.preparePrintPresse(presse);
    });
    hooks.presse.set(cs_NatationCriterium, [](TPresse &presse, TInscriptions &inscriptions) {
        TRgNatationCriteriumResultats resultats;
        resultats.calculateResultats(inscriptions);
        resultats.preparePrintPresse(presse);
    });
}
