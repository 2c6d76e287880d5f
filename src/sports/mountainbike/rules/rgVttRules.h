#pragma once
// The rules of mountain bike: the completeness checks of the individual and team kinds.

#include "model/uInscriptionsPerfsFilled.h"

struct TSportHooks;

void vttIndividuel_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                      recCompletelyPerformanceFilled &r, QStringList &feedback);
void vttEquipe_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                  recCompletelyPerformanceFilled &r, QStringList &feedback);

void registerVttSportRules(TSportHooks &hooks);
