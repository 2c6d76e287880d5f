#pragma once
// Database version check and upgrade through the numbered script folders,
// and the backup copies that protect every destructive step.

#include <QDateTime>
#include <QString>
#include <QStringList>

// The database message of the statement that stopped the last upgrade.
extern QString sLastErrorCheckDatabase;

int getVersionDatabaseNecessaireAuLogiciel(); // 37

// Sets each generator to the largest identifier of its table (never lowers
// it, so that an identifier of a deleted row is not given again). Errors propagate.
void checkDatabaseGenerator();
// A program stopped in the middle of a backup copy leaves the database in
// backup mode, where every later copy fails: ends that mode when no other
// instance runs (one could be copying). True when it was ended.
bool endInterruptedBackup();
// Ends an interrupted backup, realigns the generators, then reads BDD_VERSION ("1" is stored when it is
// empty); true when the stored version is at least the required one.
bool checkDatabase();
// The stored version (1 when missing or not a number).
int getStoredDatabaseVersion();
// Applies the missing versions under a backup copy; on failure the copy is
// put back and sLastErrorCheckDatabase says why.
bool updateDatabase();
bool execScripts(int version);
bool execScript(const QString &filePath);
// Adds the full paths of the files of `folder` to `list`; true when the list is not empty.
bool GetFiles(const QString &folder, QStringList *list);
// The data fix that follows version 8. Errors propagate.
void setEpreuveIdDansCompetitionParametres();
// The script folder of one version: "<scripts>/0012/".
QString scriptFolderForVersion(int version);

// ---- Backup copies
// "<database folder><file>-<reason>-YYYY-MM-DD-hh-mm-ss.fdb", with "-1", "-2"...
// before ".fdb" when that name is taken.
QString backupFileName(const QString &fileName, const QString &reason, const QDateTime &when);
// Copies a file of the database folder under a new backup name and returns
// the copy's path; empty when no copy was made (*error says why). The database
// in use is copied under ALTER DATABASE BEGIN BACKUP / END BACKUP, so the copy
// is consistent, then made a normal database file again.
QString SaveDB(const QString &fileName, const QString &reason, QString *error = nullptr,
               const QDateTime &when = QDateTime::currentDateTime());
// The French message of a backup that could not be made; the step that needed it does not run.
QString backupFailedMessage(const QString &error);
// Puts a backup copy back in place of the database file of the run: the
// connection is closed, the file replaced, the connection reopened. Refused
// while another instance of the program is running.
bool restoreDatabaseFromBackup(const QString &backupPath, QString *error);
