#include "sports/athletics_indoor/rules/rgAthleIndoorRules.h"

#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthleCotations.h"
#include "sports/athletics/rules/rgAthleRules.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"

void registerAthleIndoorSportRules(TSportHooks &hooks)
{
    hooks.rules.set(cs_AthleIndoor, makeAthleRules(kf_AthleIndoor));
    const auto triathlon = {cs_AthleIndoorTriathlon_BM, cs_AthleIndoorTriathlon_CJ};
    hooks.rules.set(triathlon, makeAthleRules(kf_AthleIndoorTriathlon));
    registerAthleIndoorTourCotations(hooks);
}
