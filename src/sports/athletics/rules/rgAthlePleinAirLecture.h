#pragma once
// How outdoor athletics reads its entries from the results store: the three
// rounds of each athlete, the second attempt of the heats, the wind, the
// points; once every row is read, the points of the relays by their category.

#include "model/uInscriptionsLecture.h"

struct TSportHooks;

// The result codes of an outdoor round (1 heats, 2 final, 3 semi-final).
TCodesTour athlePleinAirCodesTour(int nTour);

void registerAthlePleinAirLecture(TSportHooks &hooks);

// The student's semi-final and final values (codes 110 to 126, then 9996 and 9997): what a relay
// change or a leaving entry drops. False, deleting nothing, without a student. Database errors
// reach the caller.
bool removeResultatsAthlePleinAirDemiEtFinale(const QString &sEleveNumec, const QString &sStructureNumec,
                                              int nCompetitionId, int nEpreuveId);
