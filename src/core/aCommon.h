#pragma once
// What the data-access units share: running a writer with the usual error
// report, and switching a structure's rows on or off.

#include "core/DataModSGBD.h"

#include <QString>

// Runs one write on iAccessDB. A database error is shown as "Erreur " +
// functionName + " :" and the message; the answer is then false (also
// when no database is open).
bool execWriterSQL(const QString &functionName, const QString &sql, const SqlParams &params);
// The same without any message: false on error.
bool execSilentSQL(const QString &sql, const SqlParams &params);

// Sets FLAG_ACTIF of every row of the structure in one of the link tables
// STRUCTURES_CHAMPIONNATS, STRUCTURES_COMPETITIONS or STRUCTURES_ELEVES.
// Switching students off touches only the links of students that came from
// the platform. Database errors reach the caller; another table name raises.
void setFlagActif(const QString &sStructureNumec, const QString &sTable, int nFlag);

// A LIKE pattern that finds `text` anywhere, its own wildcards escaped with
// "\" (use with "LIKE ? ESCAPE '\'").
QString likeContainsPattern(const QString &text);
