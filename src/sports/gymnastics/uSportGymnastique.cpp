/*
 * Plugs gymnastics into the program when the sports are registered. It first hands the demo,
 * reading, rule and export parts to the registries carried by TSportRegistration, then ties each
 * kind of championship and command to the window that serves it. The windows are opened inside
 * lambdas, so nothing is displayed until a command is dispatched.
 */
#include "sports/gymnastics/uSportGymnastique.h"

#include "sports/gymnastics/cGymnastiqueExportResultats.h"
#include "sports/gymnastics/fGymnastiqueConfiguration.h"
#include "sports/gymnastics/fGymnastiqueInput.h"
#include "sports/gymnastics/rules/rgGymnastiqueLecture.h"
#include "sports/gymnastics/rules/rgGymnastiqueRules.h"
#include "sports/gymnastics/rules/uGymnastiqueDemo.h"
#include "sports/gymnastics/rules/uGymnastiqueKinds.h"
#include "ui/uSportRegistration.h"

void registerSportGymnastique(TSportRegistration &r)
{
    // The kinds come first, ahead of the rules and actions that are registered for them.
    registerGymnastiqueKinds();
    registerGymnastiqueDemo(r.demo);
    registerGymnastiqueLecture(r.hooks);
    registerGymnastiqueRules(r.hooks);
    registerGymnastiqueSportRules(r.hooks);
    registerGymnastiqueExportResultats(r.exportResultats);

    TSportDispatch &d = r.dispatch;
    d.registerAction(cs_GymnastiqueElite, cc_Saisie, [] { TFormGymnastiqueInput::display(dm_Input); });
    // The sheets and results commands are registered here for the female elite kind only; the
    // other kinds get input and configuration.
    d.registerAction(cs_GymnastiqueElite, cc_Feuilles, [] { TFormGymnastiqueInput::display(dm_FeuillesIndividuels); });
    d.registerAction(cs_GymnastiqueElite, cc_Resultats, [] { TFormGymnastiqueInput::display(dm_Resultats); });
    d.registerAction(cs_GymnastiqueEliteHomme, cc_Saisie, [] { TFormGymnastiqueEliteHommeInput::display(dm_Input); });
    // These three promotional kinds share one input window, and one configuration window below.
    d.registerAction({cs_GymnastiquePromotionelHomme, cs_GymnastiquePromotionelFemme, cs_GymnastiquePromotionelLycee},
                     cc_Saisie, [] { TFormGymnastiquePromoHFInput::display(dm_Input); });
    // Unlike the other input windows, this one is opened without a display mode.
    d.registerAction(cs_GymnastiquePromotionelMixte, cc_Saisie, [] { TFormGymnastiquePromoMixteInput::display(); });

    d.registerAction(cs_GymnastiqueElite, cc_Configuration, [] { TFormGymnastiqueConfiguration::display(); });
    d.registerAction({cs_GymnastiquePromotionelHomme, cs_GymnastiquePromotionelFemme, cs_GymnastiquePromotionelLycee},
                     cc_Configuration, [] { TFormGymnastiquePromoHFConfiguration::display(); });
    d.registerAction(cs_GymnastiquePromotionelMixte, cc_Configuration,
                     [] { TFormGymnastiquePromoMixteConfiguration::display(); });
    d.registerAction(cs_GymnastiqueEliteHomme, cc_Configuration,
                     [] { TFormGymnastiqueEliteHommeConfiguration::display(); });
    // the high-school championships' results are not sent
    d.registerUpload(cs_GymnastiquePromotionelLycee, {});
}
