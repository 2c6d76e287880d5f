#pragma once
// ASSOCIATIONS, TERRITOIRES and CHAMPIONNATS_ASSOCIATIONS: the sports
// associations, the territories, and the sub-championship of an association
// in a championship. The forms on the current championship are in the model
// (uAssociations).

#include <QString>

struct TSqlSelect;

class TSqlBatch;

// False at once, writing nothing, when the trimmed numec is empty.
bool insertOrUpdateAssociation(const QString &numec, const QString &nom, const QString &ville, const QString &sigle);
bool insertOrUpdateTerritoire(const QString &numec, const QString &nom);
// In the batch's transaction: database errors reach the caller; false, writing nothing, for a blank numec.
bool insertOrUpdateAssociation(TSqlBatch &batch, const QString &numec, const QString &nom, const QString &ville,
                               const QString &sigle);
bool insertOrUpdateTerritoire(TSqlBatch &batch, const QString &numec, const QString &nom);
int countAssociationBdd();
bool existAssociation(const QString &sigle);
QString getAssociationNumecBySigle(const QString &sigle);
// The acronym of the association with that numec (empty when unknown).
QString getAssociationSigle(const QString &numec);

// Writes the sub-championship type of an association in a structure's
// championship. Database errors reach the caller.
void setChampionnatAssociationFor(const QString &sStructureNumec, int nChampionnatId, const QString &sAssosNumec,
                                  int nTypeSsChp);
// The stored type; 0 without a row; -1 when the query fails.
int getChampionnatAssociationFor(const QString &sStructureNumec, int nChampionnatId, const QString &sAssosNumec);

// The list of every association, with its number of students.
TSqlSelect associationsListSelect();
// The associations of the students entered in the championship, with their sub-championship type there.
TSqlSelect championnatAssociationsListSelect(int nChampionnatId);
