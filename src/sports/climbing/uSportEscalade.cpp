#include "sports/climbing/uSportEscalade.h"

#include "sports/climbing/rules/rgEscaladeInscriptionsHooks.h"
#include "ui/uSportRegistration.h"

void registerSportEscalade(TSportRegistration &r)
{
    registerEscaladeRules(r.hooks);
}
