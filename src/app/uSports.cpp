#include "app/uSports.h"

#include "app/uProgramSports.h"
#include "exchange/uCotationsWebService.h"
#include "model/uSportHooks.h"
#include "rules/rgCompetitionsParametres.h"
#include "rules/rgInscriptionsHooks.h"
#include "setup/uParticipantsServices.h"
#include "setup/uSetupWindows.h"
#include "ui/fImport.h"
#include "ui/uEnvoiResultats.h"
#include "ui/uPresseTools.h"
#include "ui/uReferenceWindows.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

// The registrars are listed by CMake from the sports' folders (app/uProgramSports.h, generated): a
// new sport names its own in its folder's CMakeLists.txt.
void registerProgramSports()
{
    registerSports(kProgramSportRegistrars);
}

void registerProgram()
{
    // the events' rounds-mode default lives in the rules layer
    installCompetitionParametreDefaults();
    registerExchangeWindows();
    // the common rules and uploads of every kind, then each sport's
    registerProgramSports();
    registerReferenceWindows();
    registerSetupWindows();
    registerPresseWindows();
    // after the other set-up services: the participants answers wrap them
    registerParticipantsWindows();
    installCotationsWebService();
}
