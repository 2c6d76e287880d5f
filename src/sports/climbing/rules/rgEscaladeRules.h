#pragma once
// The rules of climbing: its completeness check of routes, boulders and speed.

#include "model/uInscriptionsPerfsFilled.h"

struct TSportHooks;

void escalade_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                 recCompletelyPerformanceFilled &r, QStringList &feedback);

void registerEscaladeSportRules(TSportHooks &hooks);
