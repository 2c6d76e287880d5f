#pragma once
// How the swimming kinds read their entries from the results store: the
// heats and finals of each swim and, but in plain swimming, their points.

#include <QString>

struct TSportHooks;

void registerNatationLecture(TSportHooks &hooks);

// The student's final A and final B values (codes 20 to 34, then 37): what a relay change or a
// leaving entry drops. False, deleting nothing, without a student. Database errors reach the caller.
bool removeResultatsNatationFinaleAetB(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                       int nEpreuveId);
