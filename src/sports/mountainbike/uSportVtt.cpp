/*
 * Joins mountain bike to the program by filling the registration record it is given. The rules
 * come first (kinds, demo, hooks), then an export builder and the window actions for the
 * individual and the team championship. Builders and lambdas are handed over uncalled, so the
 * lines that pass them open no window and build no result text.
 */
#include "sports/mountainbike/uSportVtt.h"

#include "sports/mountainbike/fVttConfiguration.h"
#include "sports/mountainbike/fVttEquipeInput.h"
#include "sports/mountainbike/fVttIndividuelInput.h"
#include "sports/mountainbike/fVttProgrammePrevisionnel.h"
#include "sports/mountainbike/rules/rgVttHooks.h"
#include "sports/mountainbike/rules/uVttDemo.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/mountainbike/uExportVtt.h"
#include "ui/uSportRegistration.h"

void registerSportVtt(TSportRegistration &r)
{
    registerVttKinds();
    registerVttDemo(r.demo);
    registerVttHooks(r.hooks);
    // Both kinds share one send shape while each has its own builder, so a change in
    // envoiResultatsVtt reaches the two.
    r.exportResultats.set(cs_Vtt_Individuel, buildResultatsVttIndividuel, envoiResultatsVtt());
    r.exportResultats.set(cs_Vtt_Equipe, buildResultatsVttEquipes, envoiResultatsVtt());
    r.dispatch.registerAction(cs_Vtt_Individuel, cc_Saisie, [] { TFormVttIndividuelInput::display(); });
    r.dispatch.registerAction(cs_Vtt_Equipe, cc_Saisie, [] { TFormVttEquipeInput::display(); });
    r.dispatch.registerAction(cs_Vtt_Individuel, cc_ProgrammePrevisionnel,
                              [] { TFormVttIndividuelProgrammePrevisionnel::display(); });
    r.dispatch.registerAction(cs_Vtt_Equipe, cc_ProgrammePrevisionnel,
                              [] { TFormVttEquipeProgrammePrevisionnel::display(); });
    r.dispatch.registerAction(cs_Vtt_Individuel, cc_Configuration, [] { TFormVttIndividuelConfiguration::display(); });
    r.dispatch.registerAction(cs_Vtt_Equipe, cc_Configuration, [] { TFormVttEquipeConfiguration::display(); });
}
