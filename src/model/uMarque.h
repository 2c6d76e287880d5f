#pragma once
// What a mark is: a time, a distance, a height or points, which of two marks
// is better, and whether a hand time takes the +0.20 s correction. Every
// view, print, upload and seeding asks a kind's rules for the mark of an
// entry (ISportRules::marque) rather than deciding it again.

#include "core/uDisplayValueTools.h"

#include <QString>

enum eNatureMarque { nm_Points = 0, nm_Temps = 1, nm_Distance = 2, nm_Hauteur = 3 };

struct TMarque {
    eNatureMarque nature = nm_Points;
    // a hand time of this event is shown, scored and sent 0.20 s slower
    bool correctionManuelle = false;

    bool isTemps() const { return nature == nm_Temps; }
    // Times: the lower the better; distances, heights and points: the higher.
    bool plusPetiteMeilleure() const { return isTemps(); }
    // Whether a is better than b; a mark of 0 or less is no mark and never better.
    bool meilleure(int a, int b) const;
    // The better of two marks, no mark counting as none (0 or less gives the other).
    int laMeilleure(int a, int b) const;
    // The mark as timed electrically: a set hand time of an event that takes
    // the correction gains 0.20 s (HHMMSSCC, carried); anything else unchanged.
    int electrique(int nPerformance, const QString &sTypeMesure) const;
    // The mark as written for its nature (points as a plain number).
    QString texte(int nValue, eModeConvert mode = emc_Screen) const;
};

// A time in HHMMSSCC plus hundredths, carried into the seconds, minutes and hours.
int marqueAjouteCentiemes(int nChrono, int nCentiemes);
// The hand-timing correction of a set time: +0.20 s, carried; 0 and less unchanged.
int marqueCorrectionManuelle(int nPerformance);
