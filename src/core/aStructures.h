#pragma once
// STRUCTURES and their links to championships and competitions.
// setFlagActif (aCommon) switches every link of a structure off before an import.

#include "core/uDateTime.h"

#include <QString>

struct TSqlSelect;
class TSqlBatch;

inline const QString STRUCTURE_DHDI_CHAMPIONNATS = QStringLiteral("DHDI_CHAMPIONNATS");
inline const QString STRUCTURE_DHDI_ELEVES = QStringLiteral("DHDI_ELEVES");

bool insertOrUpdateStructure(const QString &sNumec, const QString &sNom, const QString &sTypeStructure,
                             const QString &sAdresse, const QString &sCodePostal, const QString &sVille);
// sFieldname is DHDI_CHAMPIONNATS or DHDI_ELEVES; false on any error, without a message.
bool setStructureDernierImportDateTime(const QString &sStructureNumec, TDateTime dtDate, const QString &sFieldname);
// Writes the link with FLAG_ACTIF 1.
bool insertOrUpdateStructureChampionnat(const QString &sStructureNumec, int nChampionnatId);
bool setChampionnatLastImportDateTime(const QString &sStructureNumec, int nChampionnatId, TDateTime dtDate);
bool insertOrUpdateStructureCompetition(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId);
// Every competition of the structure's championship; database errors reach the caller.
void setCompetitionFlagActif(const QString &sStructureNumec, int nChampionnatId, int nFlag);

// The list of every structure, with its numbers of active students and championships.
TSqlSelect structuresListSelect();
// How many structures the database holds (0 before the first download).
int countStructures();
// The student import's resume point of a structure: the index of the first
// page its structure-wide run has not written yet, -1 when no run is pending.
// It is written in the batch of the page it follows, so it never runs ahead
// of what was committed. Database errors reach the caller.
int getImportElevesReprise(const QString &sStructureNumec);
void setImportElevesReprise(TSqlBatch &batch, const QString &sStructureNumec, int nNextPage);
void clearImportElevesReprise(const QString &sStructureNumec);
