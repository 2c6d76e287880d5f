#pragma once
// The session record of the run and its small services: server profiles,
// "bdd.ini", the command line and the debug decorations of texts.

#include <QString>
#include <QStringList>

struct recInitialisation {
    QString bdd_path;        // database sub-folder from "bdd.ini", empty when none
    int championnat_id = -1; // championship to select at start, -1 when none
    QString structure_numec;
};

struct rSession {
    bool poste_satellite = false;
    bool mode_debug = false;
    bool mode_developpement = false;
    QString zt_serveur = QStringLiteral("zt_prod");
    QString ts_serveur = QStringLiteral("ts_prod");
    recInitialisation initialisation;
    bool rebootApplication = false;
};

// User-interface thread only: a worker thread takes what it needs before it starts.
extern rSession igSession;
// Back to the defaults (tests).
void resetSession();

// ---- Server profiles
QString getServeurTexte(const QString &code);
QString getServeurSuffixeAutoConnect(const QString &code);
bool isOnlyProdServeurs(const QString &code1, const QString &code2);

// ---- "bdd.ini" (section BDD: PATH, CHAMPIONNAT, STRUCTURE)
QString bddIniFileName(); // the file in the "BDD" folder of the data folder, whatever its case
// Reads "bdd.ini" into igSession.initialisation; a missing file leaves the defaults.
// Returns a French warning when the file asks for something refused (empty otherwise).
QString InitSessionBddPath();
// A sub-folder as "bdd.ini" may give it: relative, without "..", "/" separators.
// Empty when refused.
QString sanitizeBddSubFolder(const QString &path, bool *refused = nullptr);

// ---- Command line: profiles and modes; returns the restart argument
// (the last argument, lower-cased; empty when there is none).
QString applySessionArguments(const QStringList &arguments);

// Reads the workstation settings the session keeps (POSTE_SATELLITE).
void InitSessionParameters();

// ---- Folders that follow the session. Every path ends with "/".
// "BDD/" and "Logs/" take the sub-folder of "bdd.ini" when it is set; in
// development mode resources, report templates and upgrade scripts are read
// from the source tree.
QString GetCommonAppDataDirectoryBdd();
QString GetCommonAppDataDirectoryLogs(); // made when missing
QString GetCommonAppDataDirectoryRessources();
QString GetCommonAppDataDirectoryReport();
QString GetCommonAppDataDirectoryReportLogos();
// The logos of one championship, and its bib logos (no final "/").
QString GetCommonAppDataDirectoryReportLogosFor(const QString &structureNumec, int championnatId);
QString GetCommonAppDataDirectoryReportLogosDossardsFor(const QString &structureNumec, int championnatId);
QString GetCommonAppDataDirectoryScriptUpdateDatabase();

// ---- Debug decorations: "[!" + text + "!]" in debug mode, empty otherwise.
QString debugString(const QString &text);
QString debugInt(int n);
// The caption of a debug-only control: always framed.
QString debugCaption(const QString &caption);
