#pragma once
// The results an entry load of one competition reads.

#include "core/aCommon.h"

#include <QString>

// That competition's results for the structure, and the championship-level
// ones (structure "|" championship), by student then the rest of the key: of
// the championship's rows, those the competition's entries can read.
TSqlSelect resultatsCompetitionSelect(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId);
