/*
 * Plugs the four racket kinds into the program. The kinds, demo, reading and rules are registered
 * first, then the results export, the upload and three screens are bound to one shared list of
 * kinds. The lambdas only run when their action is called, so registering opens no window and
 * sends no results.
 */
#include "sports/racket/uSportRaquettes.h"

#include "exchange/dmApiRest.h"
#include "model/uChampionnats.h"
#include "sports/racket/cExportResultatsRaquettes.h"
#include "sports/racket/fRaquetteActions.h"
#include "sports/racket/fRaquetteConfiguration.h"
#include "sports/racket/fRaquettePoulesDispatch.h"
#include "sports/racket/rules/rgRaquettesLecture.h"
#include "sports/racket/rules/rgRaquettesRules.h"
#include "sports/racket/rules/uRaquettesDemo.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "ui/fSelectCompetition.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

void registerSportRaquettes(TSportRegistration &r)
{
    registerRaquettesKinds();
    registerRaquettesDemo(r.demo);
    registerRaquettesLecture(r.hooks);
    registerRaquettesSportRules(r.hooks);
    // the texts of the four racket kinds, on the generic service
    const auto raquettes = {cs_Raquette_Badminton, cs_Raquette_Badminton_Equipe, cs_Raquette_TennisTable,
                            cs_Raquette_TennisTable_Equipe};
    r.exportResultats.set(raquettes, &exportResultatsRaquettes, envoiResultatsRaquettes());
    // the upload asks first which competition it sends, or every one
    r.dispatch.registerUpload(raquettes, [] {
        // 0 means no competition was chosen: the && then stops before the service is called, and
        // the upload answers false. The championship's kind is read at the moment of sending, not
        // at registration.
        const int competition = TFormSelectCompetition::SelectCompetition();
        return competition != 0 &&
               dataModuleApiRest().envoyerResultats(convertCurrentChampionnatSportToEnum(), competition);
    });
    r.dispatch.registerAction(raquettes, cc_Configuration, [] { TFormRaquetteConfiguration::display(); });
    r.dispatch.registerAction(raquettes, cc_GestionPoules, [] { TFormRaquettePoulesDispatch::display(); });
    r.dispatch.registerAction(raquettes, cc_Saisie, [] { TFormRaquetteActions::display(); });
}
