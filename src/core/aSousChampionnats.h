#pragma once
// SOUS_CHAMPIONNATS and their links to structures, competitions and entry days.

#include <QString>
#include <QVector>

struct recSousChampionnat {
    int id = -9999;
    QString nom;
};

// The three writers swallow every error.
void insertOrUpdateSousChampionnats(int nSsChampionnatId, const QString &sSsChampionnatNom);
void insertOrUpdateStructureSousChampionnat(const QString &sStructureNumec, int nChampionnatId, int nSsChampionnatId);
void insertOrUpdateSousChampionnatCompetition(const QString &sStructure, int nChampionnatId, int nSsChampionnatId,
                                              int nCompetitionId);
// The sub-championship of the competition when exactly one row links them; -9999 otherwise.
int getSousChampionnatCompetition(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId);
// The sub-championship of the structure's championship whose name contains
// sSearch (case ignored), when exactly one does; id -9999 otherwise.
recSousChampionnat getSousChampionnatStructure(const QString &sStructureNumec, int nChampionnatId,
                                               const QString &sSearch);
// The sub-championship linked to the structure's championship (to one
// competition, or every one with -9999) whose name, without accents and in
// upper case, contains searchText; the last one read wins; id -9999 when none.
// Database errors reach the caller.
recSousChampionnat getSousChampionnatsId(const QString &sStructureNumec, int nChampionnatId, const QString &searchText,
                                         int competitionId);
recSousChampionnat getSousChampionnatsCriteriumId(const QString &sStructureNumec, int nChampionnatId,
                                                  int competitionId);
recSousChampionnat getSousChampionnatsChampionnatId(const QString &sStructureNumec, int nChampionnatId,
                                                    int competitionId);
recSousChampionnat getSousChampionnatsCourseId(const QString &sStructureNumec, int nChampionnatId);
recSousChampionnat getSousChampionnatsLancerId(const QString &sStructureNumec, int nChampionnatId);
recSousChampionnat getSousChampionnatsSautId(const QString &sStructureNumec, int nChampionnatId);
// Raises "Message d'erreur : " and the database message on failure.
void updateSousChampionnatInscriptionJournee(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                             int nJourneeNumero, int nInscriptionId, int nSsChampionnatId);
// The sub-championships the pickers offer: those linked to the competition
// when it is above 0, else every one of the structure's championship.
// Database errors reach the caller.
QVector<recSousChampionnat> getSousChampionnatsListe(const QString &sStructureNumec, int nChampionnatId,
                                                     int nCompetitionId);
