#include "app/uSports.h"

#include "exchange/uCotationsWebService.h"
#include "model/uSportHooks.h"
#include "rules/rgCompetitionsParametres.h"
#include "rules/rgInscriptionsHooks.h"
#include "setup/uParticipantsServices.h"
#include "setup/uSetupWindows.h"
#include "sports/athletics/uSportAthletisme.h"
#include "sports/athletics_indoor/uSportAthleIndoor.h"
#include "sports/climbing/uSportEscalade.h"
#include "sports/cross/uSportCross.h"
#include "sports/gymnastics/uSportGymnastique.h"
#include "sports/mountainbike/uSportVtt.h"
#include "sports/racket/uSportRaquettes.h"
#include "sports/swimming/uSportNatation.h"
#include "ui/fImport.h"
#include "ui/uEnvoiResultats.h"
#include "ui/uPresseTools.h"
#include "ui/uReferenceWindows.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

// A new sport: its folder under src/sports/ and its registrar in this list
// (with the include of its registration header above).
void registerProgramSports()
{
    registerSports({
        registerSportNatation,
        registerSportAthletisme,
        registerSportCross,
        registerSportEscalade,
        registerSportAthleIndoor,
        registerSportRaquettes,
        registerSportVtt,
        registerSportGymnastique,
    });
}

void registerProgram()
{
    // the rounds-mode default of athletics events lives in the rules layer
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
