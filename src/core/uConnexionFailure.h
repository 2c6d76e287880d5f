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
// "Connexion à la base de donnée impossible !", then the file, the reason and the engine's text.
QString connexionFailureMessage(const TConnexionFailure &failure);
