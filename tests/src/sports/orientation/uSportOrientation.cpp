/*
 * Adds orienteering to the program through the registration it receives: rules and reading go to
 * the shared hooks, window and upload are filed under cs_Orientation.
 */
#include "sports/orientation/uSportOrientation.h"

#include "sports/orientation/fOrientationSaisie.h"
#include "sports/orientation/rules/rgOrientationLecture.h"
#include "sports/orientation/rules/rgOrientationRules.h"
#include "sports/orientation/rules/uOrientationDemo.h"
#include "sports/orientation/rules/uOrientationKinds.h"
#include "sports/orientation/uExportResultatsOrientation.h"
#include "ui/uSportRegistration.h"

void registerSportOrientation(TSportRegistration &r)
{
    registerOrientationKinds();
    registerOrientationDemo(r.demo);
    registerOrientationLecture(r.hooks);
    registerOrientationRules(r.hooks);
    r.dispatch.registerAction(cs_Orientation, cc_Saisie, [] { TFormOrientationSaisie::display(); });
    // buildResultatsOrientation is passed as a function, whereas envoiResultatsOrientation is
    // called here and its result passed.
    r.exportResultats.set(cs_Orientation, buildResultatsOrientation, envoiResultatsOrientation());
}
