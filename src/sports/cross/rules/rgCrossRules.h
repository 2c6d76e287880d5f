#pragma once
// The rules of cross-country: its completeness check of arrivals and the
// ranking print's refusal.

#include "model/uInscriptionsPerfsFilled.h"

struct TSportHooks;

void cross_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId, recCompletelyPerformanceFilled &r,
                              QStringList &feedback);

void registerCrossSportRules(TSportHooks &hooks);
