/*
 * Plugs the outdoor athletics kinds into the program's registration object: the kinds, demo and
 * hooks first, then the result export, the printing and the screen actions. The lambdas create
 * their screen or print module when they are called, not at registration.
 */
#include "sports/athletics/uSportAthletisme.h"

#include "sports/athletics/dmPrintAthlePleinAir.h"
#include "sports/athletics/fAthlePleinAirConfiguration.h"
#include "sports/athletics/fAthlePleinAirInput.h"
#include "sports/athletics/rules/rgAthlePleinAirHooks.h"
#include "sports/athletics/rules/uAthlePleinAirDemo.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics/uExportResultatsAthlePleinAir.h"
#include "ui/uSportRegistration.h"

void registerSportAthletisme(TSportRegistration &r)
{
    registerAthlePleinAirKinds();
    registerAthlePleinAirDemo(r.demo);
    registerAthlePleinAirHooks(r.hooks);
    const auto kinds = {cs_AthlePleinAir_CJ, cs_AthlePleinAir_BM};
    // The builder is stored as a function, while the shape is built here, once, by calling
    // envoiResultatsAthlePleinAir().
    r.exportResultats.set(kinds, buildResultatsAthlePleinAir, envoiResultatsAthlePleinAir());
    r.hooks.participants.printVerificationCotations.set(kinds, [](TInscriptions &inscriptions, int nEquipeId) {
        DataModulePrintAthlePleinAir().printVerificationCotations(inscriptions, nEquipeId);
    });
    // Unlike the entries around it, this slot is set without the list of kinds.
    r.shell.impressionCotations = [] { DataModulePrintAthlePleinAir().printCotations(); };
    r.dispatch.registerAction(kinds, cc_Saisie, [] { TFormAthlePleinAirInput::display(dm_Input); });
    r.dispatch.registerAction(kinds, cc_Feuilles, [] { TFormAthlePleinAirInput::display(dm_FeuillesIndividuels); });
    r.dispatch.registerAction(kinds, cc_Configuration, [] { TFormAthlePleinAirConfiguration::display(); });
}
