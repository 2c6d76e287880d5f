/*
 * Passes the caller's hook table by reference to six registration functions in turn, so that one
 * call installs the outdoor rules. A further group of hooks must join this list to reach those who
 * call it.
 */
#include "sports/athletics/rules/rgAthlePleinAirHooks.h"

#include "sports/athletics/rules/rgAthlePleinAirCheckEquipes.h"
#include "sports/athletics/rules/rgAthlePleinAirInscriptionsHooks.h"
#include "sports/athletics/rules/rgAthlePleinAirLecture.h"
#include "sports/athletics/rules/rgAthlePleinAirPresse.h"
#include "sports/athletics/rules/rgAthlePleinAirResultatEquipes.h"
#include "sports/athletics/rules/rgAthleRules.h"

void registerAthlePleinAirHooks(TSportHooks &hooks)
{
    registerAthlePleinAirLecture(hooks);
    registerAthlePleinAirCotationsRules(hooks);
    registerAthlePleinAirParticipantsRules(hooks);
    registerAthlePleinAirResultatsRules(hooks);
    registerAthlePleinAirPresse(hooks);
    registerAthlePleinAirSportRules(hooks);
}
