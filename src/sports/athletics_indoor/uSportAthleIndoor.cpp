#include "sports/athletics_indoor/uSportAthleIndoor.h"

#include "sports/athletics_indoor/rules/rgAthleIndoorPresse.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "ui/uSportRegistration.h"

void registerSportAthleIndoor(TSportRegistration &r)
{
    registerAthleIndoorRules(r.hooks);
    // the entry load's common hook already asks these tables for the indoor kinds
    registerAthleIndoorCotationsTables();
}
