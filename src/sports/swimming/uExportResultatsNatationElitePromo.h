#pragma once
// The platform's result texts of an Elite or Promotionnel swimming
// championship, from its computed results: one text per individual or relay
// competition, one per sub-championship for its teams. The two kinds share
// the design; the results object says which kind writes.

#include "exchange/uExportResultatsBase.h"

#include <QString>

class TInscription;
class TInscriptions;
class TRgNatationElitePromoResultats;
class TRgNatationElitePromoResultats_IndividuelCompetition;
class TRgNatationElitePromoResultats_SousChampionnat;

struct recNatationElitePromoBestValues {
    int rang = 0;
    QString debug;
    QString valeur;
    int points = 0;
    int etat = 0; // 99 for a member of an incorrect relay
};

// The rank, value and points one swimmer sends, and how they were chosen.
recNatationElitePromoBestValues
prepareResultatsNatationElitePromo_ParticipantGetBestValues(TRgNatationElitePromoResultats &resultats,
                                                            const TInscription &inscription);
// "0" for no time, else the time's text.
QString prepareResultatsNatationElitePromo_formatPerformance(int nTemps);

QString prepareNatationElitePromo_Individuels(TRgNatationElitePromoResultats &resultats,
                                              const TRgNatationElitePromoResultats_IndividuelCompetition &competition);
QString
prepareNatationElitePromo_Individuels_Relais(TRgNatationElitePromoResultats &resultats,
                                             const TRgNatationElitePromoResultats_IndividuelCompetition &competition);
QString prepareNatationElitePromo_Equipes(TRgNatationElitePromoResultats &resultats,
                                          const TRgNatationElitePromoResultats_SousChampionnat &sousChampionnat);
