#pragma once
// Emptying of the local database (purge), the season reset and the reset
// when another user logs in. Every destructive step first makes its backup
// copy and does not run when the copy could not be made.

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

enum enumFillTableList {
    eftl_Purge = 0,
    eftl_CentralVersSatellite = 1,
    eftl_SatelliteFromCentral = 2,
    eftl_Complete = 3
};

// Appends the tables of the kind, children before parents.
void fillDatabaseTablesList(QStringList &list, enumFillTableList kind);

// Empties every table of the purge list in one transaction: all or nothing.
// Database errors propagate (after the rollback).
void cleanDataFromDatabase(bool bDisplayWaiting);
// Backup copy with the reason, then the purge without wait box. False (with
// the French message shown) when the copy could not be made: nothing is emptied.
bool cleanAndSaveDataFromDatabase(const QString &reason);

// The season of a date: the year from September, the year before until August.
int seasonYear(const QDate &date);
// The season reset offered at start-up.
void cleanDataIfNecessaryFromNewSaison(const QDate &today = QDate::currentDate());

// The reset when another user logs in on this workstation; false when the
// user refuses or the backup could not be made.
bool cleanDatabaseForNewUserConnect();
// Called after that reset emptied the database: the layers above clear the
// current championship and refresh the main window through it.
void setOnNewUserDatabaseCleaned(std::function<void()> callback);
