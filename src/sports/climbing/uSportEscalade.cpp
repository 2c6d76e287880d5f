#include "sports/climbing/uSportEscalade.h"

#include "sports/climbing/fEscaladeInput.h"
#include "sports/climbing/rules/rgEscaladeInscriptionsHooks.h"
#include "sports/climbing/uExportResultatsEscalade.h"
#include "ui/uSportRegistration.h"

void registerSportEscalade(TSportRegistration &r)
{
    registerEscaladeRules(r.hooks);
    r.exportResultats.set(cs_Escalade, buildResultatsEscalade);
    r.dispatch.registerAction(cs_Escalade, cc_Saisie, [] { TFormEscaladeInput::display(); });
}
