#pragma once
// What an entry load of one competition reads, rather than the whole
// championship's rows.

#include "core/aCommon.h"

#include <QString>

// That competition's results for the structure, and the championship-level
// ones (structure "|" championship), by student then the rest of the key: of
// the championship's rows, those the competition's entries can read.
TSqlSelect resultatsCompetitionSelect(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId);
// The students entered in that competition for the structure, one row per entry row (in aEleves).
TSqlSelect elevesInscritsCompetitionSelect(const QString &sStructureNumec, int nCompetitionId);
