#pragma once
// ETABLISSEMENTS: the schools, found by their national code (code RNE).

#include <QString>

struct TSqlSelect;

class TSqlBatch;

bool insertOrUpdateEtablissement(const QString &numec, const QString &nom, const QString &ville,
                                 const QString &code_rne);
// In the batch's transaction; database errors reach the caller.
void insertOrUpdateEtablissement(TSqlBatch &batch, const QString &numec, const QString &nom, const QString &ville,
                                 const QString &code_rne);
int countEtablissementBdd();
// True when a school has exactly this code (a code with surrounding blanks never matches).
bool existEtablissementByCodeRNE(const QString &codeRNE);
QString getEtablissementNumecByCodeRNE(const QString &codeRNE);
// The association of an acronym is read by aAssociations::getAssociationNumecBySigle.

// The list of every school, with its number of students.
TSqlSelect etablissementsListSelect();
