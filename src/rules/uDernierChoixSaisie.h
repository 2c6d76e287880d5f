#pragma once
// What the entry window of the current championship showed last: its competition, event, day and
// round. Every sport's entry window opens on them again while that championship stays current, so
// the organiser comes back to the grid he was typing in.

#include "model/uInscriptionRecord.h"

void memoriserDernierChoixSaisie(const rInscriptionIdentifiants &choix);
// The last choice made since the current championship was selected, or nullptr.
const rInscriptionIdentifiants *dernierChoixSaisie();
