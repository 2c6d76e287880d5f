#include "sports/athletics_indoor/uSportAthleIndoor.h"

#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "ui/uSportRegistration.h"

void registerSportAthleIndoor(TSportRegistration &)
{
    // the entry load's common hook already asks these tables for the indoor kinds
    registerAthleIndoorCotationsTables();
}
