#pragma once
// Tables made of an identifier and two labels (GENRES, CATEGORIES).

#include <QString>

class TSqlBatch;

// Positional upsert of (identifier, label 1, label 2) keyed on ID. The table
// must be a schema table of exactly that shape; errors are reported under
// sMethodeName.
// In the batch's transaction: database errors reach the caller, and a table
// of another shape raises std::invalid_argument.
void insertOrUpdateIdDoubleLibelles(TSqlBatch &batch, int nId, const QString &sLibelle1, const QString &sLibelle2,
                                    const QString &sTable);
bool insertOrUpdateIdDoubleLibelles(const QString &sMethodeName, int nId, const QString &sLibelle1,
                                    const QString &sLibelle2, const QString &sTable);
