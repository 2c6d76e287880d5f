#pragma once
// What the entry window of the current championship showed last: its competition, event, day and
// round. The entry windows that choose them (the shared grid's, swimming's, the indoor triathlon's,
// mountain bike's and climbing's) open on them again, with their rows, while that championship stays
// current, so the organiser comes back to the grid he was typing in.

#include "model/uInscriptionRecord.h"

void memoriserDernierChoixSaisie(const rInscriptionIdentifiants &choix);
// The last choice made since the current championship was selected, or nullptr.
const rInscriptionIdentifiants *dernierChoixSaisie();
