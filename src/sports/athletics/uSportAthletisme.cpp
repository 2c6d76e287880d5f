#include "sports/athletics/uSportAthletisme.h"

#include "setup/fAthleCompetitionConfigTools.h"
#include "sports/athletics/dmPrintAthlePleinAir.h"
#include "sports/athletics/fAthlePleinAirJury.h"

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
    r.hooks.participants.printVerificationCotations.set(
        {cs_AthlePleinAir_CJ, cs_AthlePleinAir_BM}, [](TInscriptions &inscriptions, int nEquipeId) {
            DataModulePrintAthlePleinAir().printVerificationCotations(inscriptions, nEquipeId);
        });
    r.shell.impressionCotations = [] { DataModulePrintAthlePleinAir().printCotations(); };
    setAthlePleinAirJuryDisplay(&TFormAthlePleinAirJury::display);
}
