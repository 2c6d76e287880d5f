#include "sports/athletics_indoor/rules/rgAthleIndoorRules.h"

#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthleCotations.h"
#include "sports/athletics/rules/rgAthleRules.h"

void registerAthleIndoorSportRules(TSportHooks &hooks)
{
    hooks.rules.set(cs_AthleIndoor, makeAthleRules(kf_AthleIndoor));
    hooks.tourCotations.set(cs_AthleIndoor, [](const QString &sCategorie, const QString &, const QString &sEpreuve,
                                               const QString &sTypeMesure, int nPerformance, int) {
        return TRgAthleIndoorTableCotations::getCotation(sCategorie, sEpreuve, sTypeMesure, nPerformance);
    });
    const auto triathlon = {cs_AthleIndoorTriathlon_BM, cs_AthleIndoorTriathlon_CJ};
    hooks.rules.set(triathlon, makeAthleRules(kf_AthleIndoorTriathlon));
    hooks.tourCotations.set(triathlon, [](const QString &sCategorie, const QString &, const QString &sEpreuve,
                                          const QString &sTypeMesure, int nPerformance, int) {
        return TRgAthleIndoorTriathlonTableCotations::getCotation(sCategorie, sEpreuve, sTypeMesure, nPerformance);
    });
}
