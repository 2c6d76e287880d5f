#pragma once
// The swimming kinds' requests to the platform, as the upload transports ask for them.

#include "exchange/uExportResultats.h"

class TRgNatationCriteriumResultats;
class TRgNatationElitePromoResultats;

// Plain swimming: the text of the competition asked.
QVector<recEnvoiResultats> buildResultatsNatation(const recEnvoiDemande &demande);
// Elite and Promotionnel: one request per computed competition, then one per sub-championship.
QVector<recEnvoiResultats> natationElitePromoEnvois(TRgNatationElitePromoResultats &resultats);
// Criterium: one request per level, its individual and team texts together.
QVector<recEnvoiResultats> natationCriteriumEnvois(const TRgNatationCriteriumResultats &resultats);

void registerNatationEnvois(TExportResultatsBuilders &builders);
