#include "sports/gymnastics/uSportGymnastique.h"

#include "sports/gymnastics/cGymnastiqueExportResultats.h"
#include "sports/gymnastics/rules/rgGymnastiqueRules.h"
#include "ui/uSportRegistration.h"

void registerSportGymnastique(TSportRegistration &r)
{
    registerGymnastiqueRules(r.hooks);
    registerGymnastiqueExportResultats(r.exportResultats);
}
