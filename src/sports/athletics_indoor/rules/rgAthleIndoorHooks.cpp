#include "sports/athletics_indoor/rules/rgAthleIndoorHooks.h"

#include "sports/athletics_indoor/rules/rgAthleIndoorLecture.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorPresse.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorRules.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonResultat.h"

void registerAthleIndoorHooks(TSportHooks &hooks)
{
    registerAthleIndoorLecture(hooks);
    registerAthleIndoorRules(hooks);
    registerAthleIndoorTriathlonRules(hooks);
    // the entry load's common hook already asks these tables for the indoor kinds
    registerAthleIndoorCotationsTables(hooks);
    registerAthleIndoorSportRules(hooks);
}
