#pragma once
// What the mountain-bike grids' cells are typed in, within school-sport bounds:
// the special stage's time to the hundredth (minutes * 10000 + SSCC), the
// cross's to the second (minutes * 100 + SS), a team's time to the hundredth,
// the trial's penalty in points, an order of passage and a tie priority; and
// a trial gate, passed or not.

#include "model/uSaisieMarque.h"

TSaisieMarque vttSaisieSpeciale();
TSaisieMarque vttSaisieCross();
TSaisieMarque vttSaisieEquipe();
TSaisieMarque vttSaisiePenalite();
TSaisieMarque vttSaisieOrdre();
TSaisieMarque vttSaisiePriorite();

// What a trial gate's cell reads: V (or v, or 1) passed, nothing (or 0) not passed; anything else refused, with its
// message naming the text and saying what to type.
struct TPorteLue {
    bool refusee = false;
    bool franchie = false;
    QString message;
};
TPorteLue vttLirePorte(const QString &sTexte);
