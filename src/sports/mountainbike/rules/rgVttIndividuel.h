#pragma once
// Individual mountain bike: how trial gates, speciality and cross times are
// held and shown, and the places of the riders of one competition and event
// in the trial, the speciality, the intermediate ranking (speciality less the
// trial points in seconds), the cross and the global ranking (cross less the
// capped gap to the best intermediate time, plus the intermediate time).
// Places are computed in memory and never stored.

#include "model/uInscriptionRecord.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttJournees.h"
#include "sports/mountainbike/rules/uVttParametres.h"

#include <QString>
#include <QStringList>
#include <QVector>

class TInscription;
class TInscriptions;
struct recEpreuvesParametresCompetitionValues;

// Display kinds of vttIndividuel_GetDisplayPerformance.
constexpr int VTT_PERFORMANCE_POINTS = 1;
constexpr int VTT_PERFORMANCE_SECONDES = 2;  // mmss
constexpr int VTT_PERFORMANCE_CENTIEMES = 3; // mmsscc
constexpr int VTT_PERFORMANCE_POINTS_STR = 4;
constexpr int VTT_PERFORMANCE_POINTS_POSITIF_STR = 5;

// Grid colours of vttIndividuel_ColorEpreuve.
constexpr int VTT_COLOR_INPUT_LIGTH = 1;
constexpr int VTT_COLOR_INPUT_DARK = 2;
constexpr int VTT_COLOR_GRAY = 3;
constexpr int VTT_COLOR_INPUT_STATE = 4;

// The event-kind digit of a scanned sheet code.
constexpr int VTT_INDIVIDUEL_TOUR_TRIAL = 1;
constexpr int VTT_INDIVIDUEL_TOUR_SLALOM = 2;
constexpr int VTT_INDIVIDUEL_TOUR_MONTE = 3;
constexpr int VTT_INDIVIDUEL_TOUR_CROSS = 4;

// The jersey penalty in points, as the upload's debug text states it.
constexpr int VTT_INDIVIDUEL_PENALITE_MAILLOT = 50;

// The sort-key value of a missing value: after every real one.
constexpr int IDENTIFIANT_PLACE = 99999999;

struct recVttCouleur {
    int rouge = 0, vert = 0, bleu = 0;
    bool operator==(const recVttCouleur &) const = default;
};

QString vttIndividuel_GetDisplayPerformance(int nKind, int nValue, bool bLongUnits);
// mmsscc with its seconds carried into the minutes; an empty value unchanged.
int vttIndividuel_ValidateSpecialePerformance(int nValue);
// mmss with its seconds carried; an empty value unchanged.
int vttIndividuel_ValidateCrossCountryPerformance(int nValue);
bool vttIndividuel_ValidateCrossCountryPerformanceInCentiemes();
// The points and the number of scored gates among the first nNbPortes.
int vttIndividuel_GetPerformanceTrial(const recVttIndividuel &v, int nNbPortes);
int vttIndividuel_NbPerformancesTrial(const recVttIndividuel &v, int nNbPortes);
// The configured points of gate nPorte (1 to 10); 0 out of range.
int vttIndividuel_PortePoints(const recPortes &portes, int nPorte);
// A gate's points as the window stores them for a gate done: its configured points when it is within the trial's
// count, else 0 (a gate not in use); and the most a rider can score over the gates in use.
int vttIndividuel_PortePointsEnService(const recVttIndividuelParametres::TTrial &trial, int nPorte);
int vttIndividuel_TrialPointsMaxi(const recVttIndividuelParametres::TTrial &trial);
// The points of the first nNbPortes gates joined by ",".
QString vttIndividuel_GetPortesValuesStr(const recPortes &portes, int nNbPortes);
// HHMMSS (a cross time mmss fits) in seconds.
int vttIndividuel_ConvertInputTempsToSeconds(int nValue);
recVttCouleur vttIndividuel_ColorEpreuve(int nColor);
QString vttIndividuel_enumVttIndividuelTypeEpreuveToStr(enumVttIndividuelTypeEpreuve type);
QString vttIndividuel_TypeEpreuveToStr(enumVttIndividuelTypeEpreuve type);
// The speciality state, else the trial's, else (global ranking only) the cross's.
int vttIndividuel_getCalculatedState(const rInscription &r, bool bIntermediaire);

// Ranks the riders of that competition and event (all days) with the event
// parameters of the current championship. Feedback lines go to the list when given.
void vttIndividuel_CalculatePlacesAndPoints(int nCompetitionId, int nEpreuveId, TInscriptions &inscriptions,
                                            QStringList *feedback);
// The same for the riders given, with those parameters.
void vttIndividuel_CalculatePlacesAndPoints(const recEpreuvesParametresCompetitionValues &parametres,
                                            const QVector<TInscription *> &inscriptions, QStringList *feedback);
// The computed values of the riders of that competition and event (entry -9999: all of them).
void vttIndividuel_DisplayPointsAndIdentifiants(int nCompetitionId, int nEpreuveId, int nInscriptionId,
                                                QStringList &feedback, const TInscriptions &inscriptions);
