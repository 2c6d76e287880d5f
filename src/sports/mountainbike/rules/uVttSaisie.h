#pragma once
// What the mountain-bike grids' cells are typed in, within school-sport bounds:
// the special stage's time to the hundredth (minutes * 10000 + SSCC), the
// cross's to the second (minutes * 100 + SS), a team's time to the hundredth,
// the trial's penalty in points, an order of passage and a tie priority.

#include "model/uSaisieMarque.h"

TSaisieMarque vttSaisieSpeciale();
TSaisieMarque vttSaisieCross();
TSaisieMarque vttSaisieEquipe();
TSaisieMarque vttSaisiePenalite();
TSaisieMarque vttSaisieOrdre();
TSaisieMarque vttSaisiePriorite();
