#pragma once
// What the common rules need of gymnastics: whether an entry reaches a round,
// whether final results exist.

#include <QString>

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
    // A final score or place other than "0" is stored for the event (for
    // any competition of the championship); false when the store cannot be read.
    static bool existResultatsForFinale(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId);
    static bool existChampionnatResultatsForFinale(const QString &sStructureNumec, int nChampionnatId);
};

// A score in hundredths: units, ".", two digits of hundredths (units left out
// when 0); the default text for 0.
QString gymnastiqueFormatPerformance(int nScore, const QString &sDefault);
