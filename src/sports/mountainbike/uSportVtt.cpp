#include "sports/mountainbike/uSportVtt.h"

#include "sports/mountainbike/rules/rgVttInscriptionsHooks.h"
#include "ui/uSportRegistration.h"

void registerSportVtt(TSportRegistration &r)
{
    registerVttRules(r.hooks);
}
