/*
 * Connects the four swimming kinds to the application: their rules, demo, hooks, menu actions,
 * lane simulator and result sending. A single function fills the registration object it receives.
 * Actions with the same window for all kinds are registered once on a list, the others kind by
 * kind, through lambdas that open the window when the action is run.
 */
#include "sports/swimming/uSportNatation.h"

#include "sports/swimming/dmNatationInscription.h"
#include "sports/swimming/fNatationCalculCouloirs.h"
#include "sports/swimming/fNatationConfiguration.h"
#include "sports/swimming/fNatationCriteriumInput.h"
#include "sports/swimming/fNatationFeuilleNage.h"
#include "sports/swimming/fNatationPromotionnelConfiguration.h"
#include "sports/swimming/fNatationPromotionnelInput.h"
#include "sports/swimming/fNatationResultats.h"
#include "sports/swimming/rules/rgNatationHooks.h"
#include "sports/swimming/rules/uNatationDemo.h"
#include "sports/swimming/rules/uNatationKinds.h"
#include "sports/swimming/uNatationEnvois.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

void registerSportNatation(TSportRegistration &r)
{
    registerNatationKinds();
    registerNatationDemo(r.demo);
    registerNatationHooks(r.hooks);
    // A kind added to this list gets the lane simulator and the sheets, but still needs its own
    // configuration and input actions below.
    const auto natation = {cs_Natation, cs_NatationCriterium, cs_NatationPromotionnel, cs_NatationElite};
    // the lane simulator opens on its own values from the menu, on the lanes chosen from the lanes dialog
    r.dispatch.registerAction(natation, cc_CalculAffectations,
                              [] { TFormNatationCalculCouloirs::display(0, 0, 0, 0, QString()); });
    // The function itself is stored, so its caller supplies the five arguments that the menu
    // action fills with zeros and an empty text.
    r.shell.simulateurCouloirs = TFormNatationCalculCouloirs::display;
    r.dispatch.registerAction(natation, cc_Feuilles, [] { TFormNatationFeuilleNage::display(); });
    r.dispatch.registerAction(cs_Natation, cc_Configuration, [] { TFormNatationConfiguration::display(); });
    r.dispatch.registerAction(cs_NatationCriterium, cc_Configuration,
                              [] { TFormNatationCriteriumConfiguration::display(); });
    r.dispatch.registerAction(cs_NatationPromotionnel, cc_Configuration,
                              [] { TFormNatationPromotionnelConfiguration::display(); });
    r.dispatch.registerAction(cs_NatationElite, cc_Configuration, [] { TFormNatationEliteConfiguration::display(); });
    r.dispatch.registerAction(cs_Natation, cc_Saisie, [] { TFormNatationResultats::display(); });
    r.dispatch.registerAction(cs_NatationPromotionnel, cc_Saisie, [] { TFormNatationPromotionnelInput::display(); });
    r.dispatch.registerAction(cs_NatationElite, cc_Saisie, [] { TFormNatationEliteInput::display(); });
    r.dispatch.registerAction(cs_NatationCriterium, cc_Saisie, [] { TFormNatationCriteriumInput::display(); });
    registerNatationEnvois(r.exportResultats);
    // Set here for these two kinds only.
    r.hooks.participants.printVerificationCotations.set(
        {cs_NatationPromotionnel, cs_NatationElite}, [](TInscriptions &inscriptions, int nEquipeId) {
            // The data module is a temporary, built for each call and destroyed at the end of this
            // statement.
            DataModuleNatationInscription().printVerificationCotations(inscriptions, nEquipeId);
        });
}
