#pragma once
// Why the database could not be opened, in words a user can act on. Only a
// busy file (another program holds it, maintenance) is worth the waits
// between connection attempts; every other reason is told at once.

#include <QString>

#include <exception>

enum class eConnexionFailure {
    None,
    MissingFile,
    NotADatabase,  // empty, truncated, random or damaged file
    NoPermission,  // the file or its medium cannot be written
    MissingDelta,  // an interrupted backup's difference file has gone
    Busy,          // held by another program, or shut down for maintenance
    Interrupted,   // the program was asked to stop while waiting
    EngineBlocked, // the engine did not answer: a killed program left one of its locks taken
    EngineFolder,  // a folder of the engine's cannot be used (a file in its place, no right to write)
    Other
};

struct TConnexionFailure {
    eConnexionFailure kind = eConnexionFailure::None;
    QString path;       // the database file
    QString engineText; // the engine's own words, as it gave them; for EngineBlocked, what to do
};

eConnexionFailure classifyConnexionError(const std::exception &e, const QString &path);
// True for the reasons a later attempt may not meet.
bool isRetryableConnexionFailure(eConnexionFailure kind);
// The French reason alone.
QString connexionFailureReason(eConnexionFailure kind, const QString &path);
// Why a database file cannot be read, in French, with what to do, for the causes this program knows (missing,
// no database, no right, busy); the engine's own words for any other.
QString databaseFileErrorText(const std::exception &e, const QString &path);
// A database file asked for that is not there, with what to do.
QString missingDatabaseMessage(const QString &path);
// Why a new database file could not be made in that folder, in French with what to do, when the folder is the
// cause (a read-only medium, no right to write there, a full disk) or a folder of the engine's; empty for any other
// cause.
QString creationFailureReason(const std::exception &e, const QString &folder);
// "Connexion à la base de donnée impossible !", then the file, the reason and the engine's text; for a folder of the
// engine's, which folder and what to do.
QString connexionFailureMessage(const TConnexionFailure &failure);
