#pragma once
// Tables made of an identifier and two labels (GENRES, CATEGORIES).

#include <QString>

// Positional upsert of (identifier, label 1, label 2) keyed on ID. The table
// must be a schema table of exactly that shape; errors are reported under
// sMethodeName.
bool insertOrUpdateIdDoubleLibelles(const QString &sMethodeName, int nId, const QString &sLibelle1,
                                    const QString &sLibelle2, const QString &sTable);
