#pragma once
// The indoor athletics result texts for the platform, one challenge family at
// a time: the entries ranked alone, and the challenge teams with their
// counted members.

#include "exchange/uExportResultats.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/rgAthlePleinAirResultatIndividuel.h"

#include <QString>
#include <QStringList>

class TInscriptions;
class TRgAthleIndoorResultat;
class TRgAthleIndoorResultatParticipant;

// A performance as the platform reads it, before JSON escaping: 8"05,
// 3'05"20, 1m80; "0" for none. A hand-timed race is sent corrected.
QString athleIndoorExportPerformance(int nPerformance, const QString &sEpreuve, bool bCourse,
                                     const QString &sTypeMesure);

// What one entry sends: the best of its rounds, the qualification's points,
// and how they were chosen ("PERF : SERIE, PTS : SERIE, RANG : FINALE").
recExportTessor generateParticipant_ExportTessorWithInscription(const TRgAthleIndoorResultatParticipant &p);

// Both texts start empty and stay so without entries. Without a calculator
// one is made over the entries; a given one is used as it is.
void prepareResultatsAthleIndoor(const TInscriptions *inscriptions, const QString &sTypeMesure,
                                 const TRgAthleIndoorResultat *calcul, eAthleIndoorChallenge eFamille,
                                 QString &sIndividuel, QString &sEquipe, QStringList *feedbacks = nullptr);

// The families in the order the platform takes them.
inline constexpr eAthleIndoorChallenge ATHLE_INDOOR_FAMILLES_ENVOI[] = {aic_Sauts, aic_Lancers, aic_Courses};

// The builder of indoor athletics: jumps, throws, then runs.
QVector<recEnvoiResultats> buildResultatsAthleIndoor(const recEnvoiDemande &demande);
// Its shape: per challenge family (its label in categorie), the individual
// results, then the teams once their members' results went through.
TEnvoiForme envoiResultatsAthleIndoor();

// The families' texts built in their order, each from a computation of its
// own, for the lines those computations trace (the texts are dropped).
QStringList traceResultatsAthleIndoor(const TInscriptions &inscriptions, const QString &sTypeMesure);
