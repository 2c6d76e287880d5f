#pragma once
// Database version check and upgrade through the numbered script folders,
// and the backup copies that protect every destructive step.

#include <QDateTime>
#include <QString>
#include <QStringList>

// The database message of the statement that stopped the last upgrade.
extern QString sLastErrorCheckDatabase;

int getVersionDatabaseNecessaireAuLogiciel(); // 38

// Sets each generator to the largest identifier of its table (never lowers
// it, so that an identifier of a deleted row is not given again). Errors propagate.
void checkDatabaseGenerator();
// Gives a database made by an older build the descending identifier indexes
// that keep the realignment above from reading whole tables. Only when no
// other instance runs (the index needs the tables to itself); a failure is
// logged and changes nothing. Returns the indexes made.
QStringList ensureGeneratorIndexes();
// A program stopped in the middle of a backup copy leaves the database in
// backup mode, where every later copy fails: ends that mode when no other
// instance runs (one could be copying). True when it was ended.
bool endInterruptedBackup();

// The version a stored BDD_VERSION text stands for; -1 with a French *refusal
// when it is missing, not a version number, or above the required version
// (a newer program wrote it).
int parseDatabaseVersion(const QString &stored, QString *refusal);
// The version stored in the open database, checked as above.
int readUsableDatabaseVersion(QString *refusal);
// Ends an interrupted backup, gives the identifier indexes, realigns the
// generators; true when the stored version is the required one. A missing,
// unreadable or newer version raises an error with the French reason, before
// anything is written.
bool checkDatabase();
// The stored version (-1 when missing or not a number).
int getStoredDatabaseVersion();
// A data fix made in code once that version's scripts have run, in the upgrade to it (after the
// fixes already registered for that version). Registered before the check runs, by whoever owns the
// data (a sport with its kinds); the same step registered again is kept once.
void registerUpgradeStep(int version, void (*step)());
// Applies the missing versions under a backup copy; on failure the copy is
// put back and sLastErrorCheckDatabase says why and names the copy. Before
// its first script the upgrade records in the database which copy protects
// it, so that a start after an interruption can go back to it. Given a
// backup (the one of an interrupted upgrade, just put back), it uses that
// one instead of copying the database again.
bool updateDatabase(const QString &backupToReuse = {});
bool execScripts(int version);
bool execScript(const QString &filePath);
// Adds the full paths of the files of `folder` to `list`; true when the list is not empty.
bool GetFiles(const QString &folder, QStringList *list);
// The data fix that follows version 8. Errors propagate.
void setEpreuveIdDansCompetitionParametres();
// The script folder of one version: "<scripts>/0012/".
QString scriptFolderForVersion(int version);

// An upgrade left unfinished (the program killed or the power cut during its
// scripts): the database is put back from the copy the upgrade recorded.
struct TUpgradeRecovery {
    bool interrupted = false; // an unfinished upgrade was found
    bool restored = false;    // and the database was put back
    QString backup;           // full path of its copy
    QString error;            // French reason when it could not be put back
};
TUpgradeRecovery recoverInterruptedUpgrade();
// The copy an unfinished upgrade recorded (full path), empty when none is unfinished.
QString interruptedUpgradeBackup();
// The APPLICATION key of the mark of an upgrade in progress (its copy's file name).
QString upgradeInProgressKey();

// ---- Database files

// Opens the file as a database (give it a copy: the engine may write to it);
// empty when it is a database of this program, with the tables and columns
// of the schema when it is at the required version, at a version it can use;
// the French reason otherwise.
QString checkDatabaseFile(const QString &fileName);
// Removes what interrupted work left: the temporaries of saves stopped at
// their rename anywhere in the data folder (those no save holds), and in the
// database folder unfinished copies ("*.part") and an unfinished creation of
// the database, only when no other instance runs (it could be writing them).
// Returns the removed files.
QStringList removeInterruptedFiles();

// ---- Backup copies
// "<database folder><file>-<reason>-YYYY-MM-DD-hh-mm-ss.fdb", with "-1", "-2"...
// before ".fdb" when that name is taken.
QString backupFileName(const QString &fileName, const QString &reason, const QDateTime &when);
// Copies a file of the database folder under a new backup name and returns
// the copy's path; empty when no copy was made (*error says why). The database
// in use is copied under ALTER DATABASE BEGIN BACKUP / END BACKUP, so the copy
// is consistent, then made a normal database file again. The copy is written
// as "<name>.part", renamed only when complete, and gets the database file's
// rights (never wider than 0640).
QString SaveDB(const QString &fileName, const QString &reason, QString *error = nullptr,
               const QDateTime &when = QDateTime::currentDateTime());
// The French message of a backup that could not be made; the step that needed it does not run.
QString backupFailedMessage(const QString &error);
// Puts a backup copy back in place of the database file of the run: the
// connection is closed, the copy written beside the file then renamed over
// it, the connection reopened. Refused while another instance of the program is running.
bool restoreDatabaseFromBackup(const QString &backupPath, QString *error);
