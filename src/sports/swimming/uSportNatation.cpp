#include "sports/swimming/uSportNatation.h"

#include "sports/swimming/rules/rgNatationInscriptionsHooks.h"
#include "ui/uSportRegistration.h"

void registerSportNatation(TSportRegistration &r)
{
    registerNatationCotationsRules(r.hooks);
}
