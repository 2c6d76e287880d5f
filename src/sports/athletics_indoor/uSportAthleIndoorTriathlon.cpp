/*
 * Ties the commands of the two triathlon kinds to their windows, with one set of actions for both.
 */
#include "sports/athletics_indoor/uSportAthleIndoorTriathlon.h"

#include "sports/athletics_indoor/fAthleIndoorTriathlonConfiguration.h"
#include "sports/athletics_indoor/fAthleIndoorTriathlonInput.h"
#include "sports/athletics_indoor/fAthleIndoorTriathlonResultats.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"
#include "ui/uSportRegistration.h"

void registerAthleIndoorTriathlonWindows(TSportRegistration &r)
{
    const auto kinds = {cs_AthleIndoorTriathlon_BM, cs_AthleIndoorTriathlon_CJ};
    r.dispatch.registerAction(kinds, cc_Saisie, [] { TFormAthleIndoorTriathlonInput::display(dm_Input); });
    r.dispatch.registerAction(kinds, cc_Feuilles,
                              [] { TFormAthleIndoorTriathlonInput::display(dm_FeuillesIndividuels); });
    r.dispatch.registerAction(kinds, cc_Configuration, [] { TFormAthleIndoorTriathlonConfiguration::display(); });
    // Results get no dispatch action here: the input window receives the results window's display
    // function as a static pointer and can open it without naming its class.
    TFormAthleIndoorTriathlonInput::displayResultats = &TFormAthleIndoorTriathlonResultats::display;
}
