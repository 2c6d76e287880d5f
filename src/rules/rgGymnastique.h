#pragma once
// What the common rules need of gymnastics: whether an entry reaches a round.

class TInscription;

class TRgGymnastique {
public:
    TRgGymnastique() = delete;
    // Round 1 qualification, 2 final. No round (-9999): false; no final
    // (mode 0): round 1 only; round 1: true; another round than 2: only
    // without a number of qualified; the final: no series state, a series
    // score, a series place within the number qualified and, in elite boys'
    // gymnastics (current championship), the minimal final score.
    static bool estQualifiePourTour(const TInscription &inscription, int nNbQualifieParTour, int nTour, int nModeTour);
};
