#include "sports/athletics/uSportAthletisme.h"

#include "sports/athletics/rules/rgAthlePleinAirCheckEquipes.h"
#include "sports/athletics/rules/rgAthlePleinAirInscriptionsHooks.h"
#include "sports/athletics/rules/rgAthlePleinAirPresse.h"
#include "sports/athletics/rules/rgAthlePleinAirResultatEquipes.h"
#include "sports/athletics/uExportResultatsAthlePleinAir.h"
#include "ui/uSportRegistration.h"

void registerSportAthletisme(TSportRegistration &r)
{
    registerAthlePleinAirCotationsRules(r.hooks);
    registerAthlePleinAirParticipantsRules(r.hooks);
    registerAthlePleinAirResultatsRules(r.hooks);
    registerAthlePleinAirPresse(r.hooks);
    r.exportResultats.set({cs_AthlePleinAir_CJ, cs_AthlePleinAir_BM}, buildResultatsAthlePleinAir);
}
