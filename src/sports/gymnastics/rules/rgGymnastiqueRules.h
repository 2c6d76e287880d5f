#pragma once
// The gymnastics kinds' calculators and what the model asks of them.

#include "sports/gymnastics/rules/rgGymnastiqueResultats.h"

struct TSportHooks;

// The calculator of a gymnastics kind's programme; null for another kind.
std::unique_ptr<TRgGymnastiqueBaseResultats> createGymnastiqueResultats(eChampionnatSports kind);

// The press rows of the six gymnastics kinds.
void registerGymnastiqueRules(TSportHooks &hooks);
