#pragma once
// What a swim is worth to an Elite or Promotionnel team, and which stroke or
// relay of the kind its event is. The points stand in the entry since its load.

#include "core/uChampionnatSports.h"

#include <QString>

class TInscription;

// State 0 keeps the table points; abandoned (1) and disqualified (2) give 1; any other state 0.
int natationElite_getPoints(int nEtat, int nPoints);
int natationPromotionnel_getPoints(int nEtat, int nPoints);

// The strokes and relays of a team, in the order of the team check.
enum eNatationNage {
    nn_Papillon = 0,
    nn_Dos,
    nn_Brasse,
    nn_NageLibre,
    nn_4Nages,
    nn_Open, // Elite only
    nn_RelaisNL,
    nn_Relais4N,
    nn_Aucune, // a relay of another kind of event
};
constexpr int NB_NATATION_NAGES_INDIVIDUELLES = 6;

// The stroke of an entry for the current championship's kind (Elite, else
// Promotionnel). An event label the kind does not hold raises ENatationCotation.
eNatationNage natationNageOf(const TInscription &inscription);
eNatationNage natationNageOf(bool bElite, const QString &sCompetition, const QString &sEpreuve);
// Whether the current championship is Elite (otherwise Promotionnel rules apply).
bool natationIsElite();
// The kind's points of the entry's heat swim.
int natationSeriePoints(const TInscription &inscription);
int natationSeriePoints(bool bElite, const TInscription &inscription);
