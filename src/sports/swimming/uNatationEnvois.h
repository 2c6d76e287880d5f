#pragma once
// The swimming kinds' texts for the platform and the shapes they are sent in.

#include "exchange/uExportResultats.h"

class TRgNatationCriteriumResultats;
class TRgNatationElitePromoResultats;

// Plain swimming: the text of the competition asked.
QVector<recEnvoiResultats> buildResultatsNatation(const recEnvoiDemande &demande);
// Elite and Promotionnel: one request per computed competition, then one per sub-championship.
QVector<recEnvoiResultats> natationElitePromoEnvois(TRgNatationElitePromoResultats &resultats);
// Criterium: one request per level, its individual and team texts together.
QVector<recEnvoiResultats> natationCriteriumEnvois(const TRgNatationCriteriumResultats &resultats);

// Plain swimming's shape: competition by competition, each text in the
// individual field (a relay's in the team field), "[]" for one without
// results, nothing unless one has results.
TEnvoiForme envoiResultatsNatation();

void registerNatationEnvois(TExportResultatsBuilders &builders);
