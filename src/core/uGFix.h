#pragma once
// The Firebird command-line tools (gfix, nbackup, gstat) on the database
// file. They run embedded, on the same lock folder as the program, with an
// argument vector: no shell, no batch file, no password on the command line.

#include <QString>
#include <QStringList>

// Full path of a tool ("gfix", "nbackup", "gstat"), empty when not installed.
// Searched on PATH, then in /usr/bin and the Firebird 3 folder of Debian.
QString firebirdToolPath(const QString &tool);
// The folder of gfix (with a trailing "/"), empty when not installed.
QString getGFixPath();

struct TToolRun {
    bool started = false;
    int exitCode = -1;
    QString output; // standard output and error together
    QString error;  // French text when the tool could not run or failed
};

// Runs a tool and waits for it (at most timeoutMs).
TToolRun runFirebirdTool(const QString &tool, const QStringList &arguments, int timeoutMs = 60000);
// Starts a tool without waiting; false (with a French text) when it could not start.
bool startFirebirdTool(const QString &tool, const QStringList &arguments, QString *error = nullptr);

// Write mode of the database file of the run: forced writes off (async) or on (sync),
// started without waiting.
bool gfix_exec_async(QString *error = nullptr);
bool gfix_exec_sync(QString *error = nullptr);
// Same, on any file, waiting for the result.
TToolRun gfixSetWriteMode(const QString &databaseFile, bool async);
// The statistics of the database header, as gstat prints them.
TToolRun gfix_display_stat();
// Removes a "gfix.bat" left in the log folder by an older version.
void gfix_delete_all_files();
