#pragma once
// The windows the main window opens that other parts of the program provide
// (set-up and participants windows, reference-data and students windows,
// central/satellite exchange, press, points tables). Each registers its entry
// at start-up; an entry not registered yet tells the user the feature is not
// available in this version.
//
// Also the few outside effects of the shell windows (file dialogs, the system
// shell, the end of the program), replaceable in tests.

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

struct TShellWindows {
    // ---- Set-up and participants windows
    std::function<void()> structures; // structures of the connected user; makes a championship current
    std::function<void(const QString &sStructureNumec, int nChampionnatId)> competitions;
    std::function<void()> participants;
    // The team list of the current championship (every competition, standard
    // teams), with the shared entry list made and freed around it when needed.
    std::function<void()> equipes;
    std::function<void()> programmePrevisionnel; // the general provisional programme planner
    // The lane simulator with the lanes given (the lanes dialog's "Voir le calcul..."), provided by a sport.
    std::function<void(int nNbNageurs, int nNbCouloirs, int nPremierCouloir, int nUtilisables, const QString &sTri)>
        simulateurCouloirs;
    // ---- Reference data and students
    std::function<void()> associations;
    std::function<void()> categories;
    std::function<void()> epreuves;
    std::function<void()> etablissements;
    std::function<void()> genres;
    std::function<void()> groupes;
    std::function<void()> sports;
    std::function<void(const QString &sStructureNumec)> elevesListe;
    std::function<void(const QString &sStructureNumec)> nouvelEleve;
    std::function<void(const QString &sStructureNumec, int nChampionnatId)> listeAssociationsSportives;
    // ---- Exchange, press and points tables
    std::function<void()> importExportConsolidation;
    std::function<void()> importMinimasRecords;
    std::function<void()> presseConfiguration;
    std::function<void(bool bPrint)> presse; // print (true) or export (false)
    std::function<void()> editionCotations;
    std::function<void()> impressionCotations;
    // Downloads the installer into the update folder; false when it failed (the user was told).
    std::function<bool(const QString &sUrl)> downloadUpdate;

    // Runs an entry, or says the feature is not available yet.
    static void run(const std::function<void()> &entry);
};

// The program's entries.
TShellWindows &shellWindows();
// The message of an entry not registered.
QString featureUnavailableMessage();

struct TShellActions {
    // Open and save dialogs: the chosen file, empty on cancel.
    std::function<QString(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)>
        getOpenFileName;
    std::function<QString(QWidget *parent, const QString &caption, const QString &fileName, const QString &filter)>
        getSaveFileName;
    // Opens a file or folder through the system shell.
    std::function<bool(const QUrl &url)> openUrl;
    // Ends the program through its normal exit (every message loop ends, a modal window's too).
    std::function<void()> terminate;
};

// The real effects unless a test replaced them.
TShellActions &shellActions();
QString shellGetOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
QString shellGetSaveFileName(QWidget *parent, const QString &caption, const QString &fileName, const QString &filter);
bool shellOpenUrl(const QUrl &url);
void shellTerminate();
