/*
 * Plugs climbing into the program through the registration object it is given: the kinds and the
 * demo come first, then the rule hooks, the result upload and the window commands. The upload and
 * the commands are filed under cs_Escalade.
 */
#include "sports/climbing/uSportEscalade.h"

#include "sports/climbing/fEscaladeConfiguration.h"
#include "sports/climbing/fEscaladeInput.h"
#include "sports/climbing/fEscaladeJeunesOfficiels.h"
#include "sports/climbing/fEscaladeProgrammePrevisionel.h"
#include "sports/climbing/rules/rgEscaladeInscriptionsHooks.h"
#include "sports/climbing/rules/rgEscaladeLecture.h"
#include "sports/climbing/rules/rgEscaladeRules.h"
#include "sports/climbing/rules/uEscaladeDemo.h"
#include "sports/climbing/rules/uEscaladeKinds.h"
#include "sports/climbing/uExportResultatsEscalade.h"
#include "ui/uSportRegistration.h"

void registerSportEscalade(TSportRegistration &r)
{
    registerEscaladeKinds();
    registerEscaladeDemo(r.demo);
    registerEscaladeLecture(r.hooks);
    registerEscaladeRules(r.hooks);
    registerEscaladeSportRules(r.hooks);
    // buildResultatsEscalade is handed over as a function to call later, whereas
    // envoiResultatsEscalade() is called here, so its form is fixed at registration.
    r.exportResultats.set(cs_Escalade, buildResultatsEscalade, envoiResultatsEscalade());
    // Each window is opened from a lambda, so none is created before its action is run.
    r.dispatch.registerAction(cs_Escalade, cc_Saisie, [] { TFormEscaladeInput::display(); });
    r.dispatch.registerAction(cs_Escalade, cc_ProgrammePrevisionnel,
                              [] { TFormEscaladeProgrammePrevisionel::display(); });
    r.dispatch.registerAction(cs_Escalade, cc_Configuration, [] { TFormEscaladeConfiguration::display(); });
    r.dispatch.registerAction(cs_Escalade, cc_JeunesOfficiels, [] { TFormEscaladeJeunesOfficiels::display(); });
}
