#pragma once
// A runner's race time: from the race's start to the arrival, the one time the
// finish line, the workbook, the chip-timing file and the results print show.

#include "core/uDateTime.h"

#include <QString>

class TCompetitions;
struct rInscription;

// Whole seconds from the start to the arrival; -1 without a start or an
// arrival, or for an arrival not after the start.
qint64 crossTempsSecondes(TDateTime debut, TDateTime arrivee);
// The race time as 12'34" (1h02'03" past the hour); empty when there is none.
QString crossTempsTexte(TDateTime debut, TDateTime arrivee);
// A runner's race time from the start of the runner's race in `courses` (the
// start the finish line sets): empty with a state.
QString crossTempsCourse(const rInscription &r, const TCompetitions &courses);
