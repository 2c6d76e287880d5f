/*
 * Registers how each swimming kind produces its press rows. Each function builds a fresh results
 * object, calculates from the entries it is given, and only then writes into the press object, so
 * no result is carried from one call to the next.
 */
#include "sports/swimming/rules/rgNatationPresse.h"

#include "model/uSportHooks.h"
#include "sports/swimming/rules/rgNatationCriteriumResultats.h"
#include "sports/swimming/rules/rgNatationElitePromoResultats.h"
#include "sports/swimming/rules/rgNatationResultats.h"
#include "sports/swimming/rules/rgNatationResultatsPresse.h"
#include "sports/swimming/rules/uNatationKinds.h"

void registerNatationPresse(TSportHooks &hooks)
{
    // The calculation must come first, since the rows are prepared from what it leaves in
    // resultats.
    hooks.presse.set(cs_Natation, [](TPresse &presse, TInscriptions &inscriptions) {
        TRgNatationResultats resultats;
        resultats.calculateResultats(inscriptions);
        resultats.preparePrintPresse(presse);
    });
    hooks.presse.set(cs_NatationCriterium, [](TPresse &presse, TInscriptions &inscriptions) {
        TRgNatationCriteriumResultats resultats;
        resultats.calculateResultats(inscriptions);
        resultats.preparePrintPresse(presse);
    });
    // Elite and Promotionnel share one row builder, which also takes the entries themselves; only
    // the results class differs between the two.
    hooks.presse.set(cs_NatationElite, [](TPresse &presse, TInscriptions &inscriptions) {
        TRgNatationEliteResultats resultats;
        resultats.calculateResultats(inscriptions, nullptr);
        natationPreparePrintPresse(resultats, presse, inscriptions);
    });
    hooks.presse.set(cs_NatationPromotionnel, [](TPresse &presse, TInscriptions &inscriptions) {
        TRgNatationPromotionnelResultats resultats;
        resultats.calculateResultats(inscriptions, nullptr);
        natationPreparePrintPresse(resultats, presse, inscriptions);
    });
}
