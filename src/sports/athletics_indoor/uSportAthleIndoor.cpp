/*
 * Wires indoor athletics and the indoor triathlon into the program's registration object. One call
 * registers the kinds, the demo, the hooks, the result builders with their sending shapes, and the
 * windows behind the main commands; the triathlon's own windows are delegated to
 * registerAthleIndoorTriathlonWindows.
 */
#include "sports/athletics_indoor/uSportAthleIndoor.h"

#include "sports/athletics_indoor/cExportResultatsAthleIndoor.h"
#include "sports/athletics_indoor/fAthleIndoorConfiguration.h"
#include "sports/athletics_indoor/fAthleIndoorInput.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorHooks.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorPresse.h"
#include "sports/athletics_indoor/rules/uAthleIndoorDemo.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"
#include "sports/athletics_indoor/uExportResultatsAthleIndoorTriathlon.h"
#include "sports/athletics_indoor/uSportAthleIndoorTriathlon.h"
#include "ui/uSportRegistration.h"

void registerSportAthleIndoor(TSportRegistration &r)
{
    registerAthleIndoorKinds();
    registerAthleIndoorDemo(r.demo);
    registerAthleIndoorHooks(r.hooks);
    registerAthleIndoorTriathlonWindows(r);
    // Both triathlon kinds share one builder and one shape, while plain indoor athletics gets its
    // own pair below.
    r.exportResultats.set({cs_AthleIndoorTriathlon_BM, cs_AthleIndoorTriathlon_CJ}, buildResultatsAthleIndoorTriathlon,
                          envoiResultatsAthleIndoorTriathlon());
    r.exportResultats.set(cs_AthleIndoor, buildResultatsAthleIndoor, envoiResultatsAthleIndoor());
    // The lambda defers the window until the command is run. Input, sheets and results open the
    // same form, and the argument picks the mode.
    r.dispatch.registerAction(cs_AthleIndoor, cc_Saisie, [] { TFormAthleIndoorInput::display(dai_Input); });
    r.dispatch.registerAction(cs_AthleIndoor, cc_Feuilles,
                              [] { TFormAthleIndoorInput::display(dai_FeuillesIndividuels); });
    r.dispatch.registerAction(cs_AthleIndoor, cc_Resultats, [] { TFormAthleIndoorInput::display(dai_Resultats); });
    r.dispatch.registerAction(cs_AthleIndoor, cc_Configuration, [] { TFormAthleIndoorConfiguration::display(); });
}
