/*
 * Plugs cross-country into the program by filling the registration object: its kinds, demo,
 * reading, press and rule hooks, the three screens opened by action code, the result export and
 * the bib dialog.
 */
#include "sports/cross/uSportCross.h"

#include "exchange/uExportResultats.h"
#include "model/uInscriptionRecord.h"
#include "sports/cross/fCross.h"
#include "sports/cross/fCrossConfiguration.h"
#include "sports/cross/fCrossDossard.h"
#include "sports/cross/fCrossResultats.h"
#include "sports/cross/rules/rgCross.h"
#include "sports/cross/rules/rgCrossLecture.h"
#include "sports/cross/rules/rgCrossRules.h"
#include "sports/cross/rules/uCrossDemo.h"
#include "sports/cross/rules/uCrossKinds.h"
#include "sports/cross/uExportResultatsCross.h"
#include "ui/uSportRegistration.h"

void registerSportCross(TSportRegistration &r)
{
    registerCrossKinds();
    registerCrossDemo(r.demo);
    registerCrossLecture(r.hooks);
    registerCrossPresse(r.hooks);
    registerCrossSportRules(r.hooks);
    r.dispatch.registerAction(cs_Cross, cc_Saisie, [] { TFormCross::display(); });
    r.dispatch.registerAction(cs_Cross, cc_Configuration, [] { TFormCrossConfiguration::display(); });
    r.dispatch.registerAction(cs_Cross, cc_Resultats, [] { TFormCrossResultats::display(); });
    // The builder is handed over as a function and runs when results are asked for, whereas
    // envoiResultatsCross() is called here, once, and its finished description is stored.
    r.exportResultats.set(cs_Cross, buildResultatsCross, envoiResultatsCross());
    // the participants list opens it in every sport
    r.hooks.dossardDialog = [](const rInscription &i, const TInscriptions &participants) {
        return TFormCrossDossard::displayForm(i.eleve.numec_eleve, i.competition.id, i.epreuve.id, i.common.dossard,
                                              i.equipe.id, participants);
    };
}
