#include "sports/athletics_indoor/rules/rgAthleIndoorRules.h"

#include "model/uSportHooks.h"
#include "rules/uReclassementGrille.h"
#include "sports/athletics/rules/rgAthleCotations.h"
#include "sports/athletics/rules/rgAthleRules.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorLecture.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorListHeaderInput.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonSaisie.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"

void registerAthleIndoorSportRules(TSportHooks &hooks)
{
    hooks.rules.set(cs_AthleIndoor, makeAthleRules(kf_AthleIndoor));
    const auto triathlon = {cs_AthleIndoorTriathlon_BM, cs_AthleIndoorTriathlon_CJ};
    hooks.rules.set(triathlon, makeAthleRules(kf_AthleIndoorTriathlon));
    // an import that changed marks ranks their rounds as the entry windows do
    hooks.reclassements.set(cs_AthleIndoor, std::make_shared<const TReclassementGrille>(
                                                [] {
                                                    auto grille = std::make_unique<TRgAthleIndoorListHeaderInput>();
                                                    grille->create();
                                                    return grille;
                                                },
                                                athleIndoorCodesTour));
    hooks.reclassements.set(triathlon, std::make_shared<const TReclassementGrille>(
                                           [] {
                                               auto grille = std::make_unique<TRgAthleIndoorTriathlonSaisie>();
                                               grille->createTriathlon();
                                               return grille;
                                           },
                                           athleIndoorTriathlonCodesTour));
    registerAthleIndoorTourCotations(hooks);
}
