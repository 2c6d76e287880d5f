#include "sports/athletics_indoor/uSportAthleIndoor.h"

#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonResultat.h"
#include "ui/uSportRegistration.h"

void registerSportAthleIndoor(TSportRegistration &r)
{
    registerAthleIndoorTriathlonRules(r.hooks);
    // the entry load's common hook already asks these tables for the indoor kinds
    registerAthleIndoorCotationsTables();
}
