/*
 * Fills the caller's hook table by passing it in turn to the reading, rules and sport-rules
 * registrations.
 */
#include "sports/mountainbike/rules/rgVttHooks.h"

#include "sports/mountainbike/rules/rgVttInscriptionsHooks.h"
#include "sports/mountainbike/rules/rgVttLecture.h"
#include "sports/mountainbike/rules/rgVttRules.h"

void registerVttHooks(TSportHooks &hooks)
{
    registerVttLecture(hooks);
    registerVttRules(hooks);
    registerVttSportRules(hooks);
}
