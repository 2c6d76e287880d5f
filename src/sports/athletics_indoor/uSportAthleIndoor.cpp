#include "sports/athletics_indoor/uSportAthleIndoor.h"

#include "sports/athletics_indoor/cExportResultatsAthleIndoor.h"
#include "sports/athletics_indoor/fAthleIndoorTriathlonConfiguration.h"
#include "sports/athletics_indoor/fAthleIndoorTriathlonInput.h"
#include "sports/athletics_indoor/fAthleIndoorTriathlonResultats.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorPresse.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonResultat.h"
#include "sports/athletics_indoor/uExportResultatsAthleIndoorTriathlon.h"
#include "ui/uSportRegistration.h"

void registerSportAthleIndoor(TSportRegistration &r)
{
    registerAthleIndoorRules(r.hooks);
    registerAthleIndoorTriathlonRules(r.hooks);
    const auto triathlon = {cs_AthleIndoorTriathlon_BM, cs_AthleIndoorTriathlon_CJ};
    for (const eChampionnatSports kind : triathlon)
        r.exportResultats.set(kind, buildResultatsAthleIndoorTriathlon);
    r.dispatch.registerAction(triathlon, cc_Saisie, [] { TFormAthleIndoorTriathlonInput::display(dm_Input); });
    r.dispatch.registerAction(triathlon, cc_Feuilles,
                              [] { TFormAthleIndoorTriathlonInput::display(dm_FeuillesIndividuels); });
    TFormAthleIndoorTriathlonInput::displayResultats = &TFormAthleIndoorTriathlonResultats::display;
    r.dispatch.registerAction(triathlon, cc_Configuration, [] { TFormAthleIndoorTriathlonConfiguration::display(); });
    r.exportResultats.set(cs_AthleIndoor, buildResultatsAthleIndoor);
    // the entry load's common hook already asks these tables for the indoor kinds
    registerAthleIndoorCotationsTables();
}
