#pragma once
// The rules of the athletics kinds (outdoor, and through the indoor sport,
// indoor and indoor triathlon): their completeness checks of performances,
// and the ranking print's answers.

#include "core/uChampionnatSports.h"
#include "model/uInscriptionsPerfsFilled.h"

#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"
#include <memory>

class ISportRules;
struct TSportHooks;

void athlePleinAir_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                      recCompletelyPerformanceFilled &r, QStringList &feedback);
void athleIndoor_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                    recCompletelyPerformanceFilled &r, QStringList &feedback);
void athleIndoorTriathlon_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                             recCompletelyPerformanceFilled &r, QStringList &feedback);

// The rules of one athletics family (kf_AthlePleinAir, kf_AthleIndoor or kf_AthleIndoorTriathlon).
std::shared_ptr<const ISportRules> makeAthleRules(eKindFamily family);

// The outdoor kinds' rules.
void registerAthlePleinAirSportRules(TSportHooks &hooks);
