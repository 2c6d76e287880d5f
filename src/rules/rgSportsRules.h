#pragma once
// The rules of the kinds whose sport has no folder yet, until each sport's
// issue moves its part into src/sports/<sport>/rules: their completeness
// checks of performances and, for athletics and gymnastics, the ranking
// print's answers (model/uSportRules).

#include "rules/rgInscriptionsPerfsFilled.h"

void cross_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId, recCompletelyPerformanceFilled &r,
                              QStringList &feedback);
void athleIndoor_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                    recCompletelyPerformanceFilled &r, QStringList &feedback);
void athlePleinAir_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                      recCompletelyPerformanceFilled &r, QStringList &feedback);
void athleIndoorTriathlon_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                             recCompletelyPerformanceFilled &r, QStringList &feedback);
void escalade_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                 recCompletelyPerformanceFilled &r, QStringList &feedback);
// Every gymnastics kind.
void gymnastiqueXXX_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                       recCompletelyPerformanceFilled &r, QStringList &feedback);
void vttIndividuel_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                      recCompletelyPerformanceFilled &r, QStringList &feedback);
void vttEquipe_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                  recCompletelyPerformanceFilled &r, QStringList &feedback);
// Racket sports: no entry is looked at; the series stays incomplete.
void raquette_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                 recCompletelyPerformanceFilled &r, QStringList &feedback);

// Their rules in sportHooks().rules (at start-up, before the sports).
void registerPerfsFilledRules(TSportHooks &hooks);
