#pragma once
// JOURNEES: the days of each event of a competition, for one structure.

#include "core/uDateTime.h"

#include <QString>
#include <QVector>

class TMemDataset;
struct TSqlSelect;

// A day as the single-day lookups give it; numero -9999 when none decides.
struct recJourneeData {
    int numero = -9999;
    TDateTime date_debut;
    TDateTime date_fin;
};

bool insertOrUpdateJournee(int nNumero, TDateTime dtDebut, TDateTime dtFin, const QString &sStructureNumec,
                           int nEpreuveId, int nCompetitionId, int nLocalisationId);
// The first day of the structure's championship; 0 when none (and after an error message).
TDateTime getPremiereJourneeChampionnat(const QString &sStructureNumec, int nChampionnat);
int getJourneeNumero(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId); // 0 when none
// The event's day when it has exactly one.
recJourneeData getJourneeSiUnique(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId);
// The event's day starting on the date of dtRef, when exactly one does.
recJourneeData getJourneeSameDate(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, TDateTime dtRef);
recJourneeData getJourneeSiUniqueOrSameDate(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                            TDateTime dtRef);
recJourneeData getJourneeSiUnique_deprecated(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId);
// Fills iCds with every column of every day row of the event.
void getJournees(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, TMemDataset *iCds);

// One day of one event of a competition, with the labels of both.
struct recJourneeEpreuve {
    int numero = 0;
    TDateTime date_debut;
    int epreuve_id = 0;
    QString epreuve_nom;
    int competition_id = 0;
    QString competition_nom;
};
// Every day of every event of the championship for the structure, by
// competition name. Database errors reach the caller.
QVector<recJourneeEpreuve> getJourneesEpreuvesChampionnat(const QString &sStructureNumec, int nChampionnatId);

// The days of one event of a competition for the structure, with their place and
// number of active entries; with bStructureDays every day of the structure once,
// with its earliest start time.
TSqlSelect journeesListSelect(bool bStructureDays, const QString &sStructureNumec, int nCompetitionId, int nEpreuveId);
// Database errors reach the caller.
void updateJourneeHoraire(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                          TDateTime dtHoraire);
