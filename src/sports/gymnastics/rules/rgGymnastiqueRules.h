#pragma once
// The gymnastics kinds' calculators and what the model asks of them.

#include "model/uInscriptionsPerfsFilled.h"
#include "sports/gymnastics/rules/rgGymnastiqueResultats.h"

struct TSportHooks;

// The calculator of a gymnastics kind's programme; null for another kind.
std::unique_ptr<TRgGymnastiqueBaseResultats> createGymnastiqueResultats(eChampionnatSports kind);

// The press rows of the six gymnastics kinds.
void registerGymnastiqueRules(TSportHooks &hooks);

// Every gymnastics kind's completeness check of scores.
void gymnastiqueXXX_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                       recCompletelyPerformanceFilled &r, QStringList &feedback);
// Their rules: the completeness check and the scores' text in the ranking print.
void registerGymnastiqueSportRules(TSportHooks &hooks);
