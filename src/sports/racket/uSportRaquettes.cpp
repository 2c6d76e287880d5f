#include "sports/racket/uSportRaquettes.h"

#include "sports/racket/cExportResultatsRaquettes.h"
#include "sports/racket/fRaquetteActions.h"
#include "sports/racket/fRaquetteConfiguration.h"
#include "sports/racket/fRaquettePoulesDispatch.h"
#include "sports/racket/rules/rgRaquettesLecture.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

void registerSportRaquettes(TSportRegistration &r)
{
    registerRaquettesKinds();
    registerRaquettesLecture(r.hooks);
    // the texts of the four racket kinds; the upload itself is the common one
    const auto raquettes = {cs_Raquette_Badminton, cs_Raquette_Badminton_Equipe, cs_Raquette_TennisTable,
                            cs_Raquette_TennisTable_Equipe};
    r.exportResultats.set(raquettes, &exportResultatsRaquettes);
    r.dispatch.registerAction(raquettes, cc_Configuration, [] { TFormRaquetteConfiguration::display(); });
    r.dispatch.registerAction(raquettes, cc_GestionPoules, [] { TFormRaquettePoulesDispatch::display(); });
    r.dispatch.registerAction(raquettes, cc_Saisie, [] { TFormRaquetteActions::display(); });
}
