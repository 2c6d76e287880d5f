/*
 * Plugs climbing into the shared hook tables under cs_Escalade. Performance text is parsed
 * straight into the climbing part of the entry. The press callback builds the rope teams, ranks
 * them, then fills the press rows, in that order because each step works on the result of the one
 * before.
 */
#include "sports/climbing/rules/rgEscaladeInscriptionsHooks.h"

#include "model/uSportHooks.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uPresse.h"
#include "sports/climbing/rules/rgEscaladeCordees.h"
#include "sports/climbing/rules/rgEscaladePerformances.h"
#include "sports/climbing/rules/rgEscaladeRangs.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "sports/climbing/rules/uEscaladeKinds.h"

void TRgEscaladeInscriptionsHooks::performancesFromText(const QString &sPerformance, rInscription &r) const
{
    TRgEscaladePerformances::convertStrToRec(sPerformance, escaladeOf(r));
}

void registerEscaladeRules(TSportHooks &hooks)
{
    hooks.inscriptions.set(cs_Escalade, std::make_shared<const TRgEscaladeInscriptionsHooks>());
    hooks.presse.set(cs_Escalade, [](TPresse &presse, TInscriptions &inscriptions) {
        // Teams, settings and ranks are locals, so each press run rebuilds them instead of reusing
        // an earlier ranking.
        TEscaladeCordeesCompetitions cordees;
        cordees.initWith(inscriptions);
        TEpreuvesParametres parametres;
        parametres.initialiseCurrentChampionnat();
        TEscaladeRangs rangs(isEscaladeNonMixte(igCurrentChampionnat), false, escaladeComptesDe(parametres));
        rangs.calculateForAllCompetitions(cordees, inscriptions);
        rangs.preparePrintPresse(cordees, parametres, presse);
    });
}
