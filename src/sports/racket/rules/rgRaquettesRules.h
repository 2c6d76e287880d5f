#pragma once
// The rules of the racket sports: no entry is looked at by the completeness
// check, whose series stays incomplete.

#include "model/uInscriptionsPerfsFilled.h"

struct TSportHooks;

void raquette_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                 recCompletelyPerformanceFilled &r, QStringList &feedback);

void registerRaquettesSportRules(TSportHooks &hooks);
