#pragma once
// The indoor triathlon's result texts for the platform, competition by
// competition: the pupils ranked alone, and the teams with their members.

#include "exchange/uExportResultats.h"

#include <QString>

class TInscriptions;
class TRgAthleIndoorTriathlonTableResultat;
class TRgAthleIndoorTriathlonTableResultatParticipant;

// Both texts start empty and are filled when entries are given.
void prepareResultatsAthleIndoorTriathlon(const TInscriptions *inscriptions, const QString &sTypeMesure,
                                          int nCompetitionId, QString &sEquipes, QString &sIndividuel);
QString generateIndividuel(const TRgAthleIndoorTriathlonTableResultat &calcul, const QString &sTypeMesure);
QString generateEquipes(const TRgAthleIndoorTriathlonTableResultat &calcul, const QString &sTypeMesure);
QString generateParticipant(const TRgAthleIndoorTriathlonTableResultatParticipant &p, const QString &sTypeMesure,
                            int nIndividuel, int nEquipe);
// A performance as the platform reads it: 6\"42, 3'05\"20, 1m80 (the
// backslash is the JSON escape of the quote sign).
QString formatPerformanceTriathlon(int nPerformance, const QString &sEpreuve, const QString &sGroupe,
                                   const QString &sTypeMesure);

// The builder of the two triathlon kinds.
QVector<recEnvoiResultats> buildResultatsAthleIndoorTriathlon(const recEnvoiDemande &demande);
// Its shape: competition by competition, both texts in one request.
TEnvoiForme envoiResultatsAthleIndoorTriathlon();
