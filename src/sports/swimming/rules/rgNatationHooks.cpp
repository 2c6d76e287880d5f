/*
 * Passes one hooks table through six registration functions in turn, each adding its own part of
 * swimming's answers to the same object, so a caller needs this single call to equip the swimming
 * kinds.
 */
#include "sports/swimming/rules/rgNatationHooks.h"

#include "sports/swimming/rules/rgNatationAffectationAuto.h"
#include "sports/swimming/rules/rgNatationInscriptionsHooks.h"
#include "sports/swimming/rules/rgNatationLecture.h"
#include "sports/swimming/rules/rgNatationParticipants.h"
#include "sports/swimming/rules/rgNatationPresse.h"
#include "sports/swimming/rules/rgNatationRules.h"

void registerNatationHooks(TSportHooks &hooks)
{
    registerNatationLecture(hooks);
    registerNatationRules(hooks);
    registerNatationCotationsRules(hooks);
    registerNatationParticipantsRules(hooks);
    registerNatationPresse(hooks);
    registerNatationAffectationAuto(hooks);
}
