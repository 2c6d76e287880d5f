#pragma once
// The start of the program, from the instance slot to the message loop and
// the restart at exit. Every outside effect goes through TStartUpEnvironment
// (dialogs and the clock through their core services), so that each branch
// can be driven by a test.

#include "app/uStartUpServices.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TFormDataModSGBD;

struct TStartUpEnvironment {
    IStartUpShell *shell = nullptr;               // neutral when null
    ITermsOfUseCheck *cgu = nullptr;              // neutral when null
    IChampionnatSelection *championnat = nullptr; // neutral when null
    IDataModules *modules = nullptr;              // neutral when null
    IProcessLauncher *launcher = nullptr;         // QProcess when null
    std::function<QDateTime()> now;               // current date and time when empty
    // Sets the database's write mode before it is opened; when empty, forced
    // writes are switched on if the file has them off (ensureForcedWrites).
    std::function<void()> setDatabaseWriteMode;
    // Called when the database file is missing; when it answers true the
    // start goes on with the new file, false ends it (the reason told by the
    // function). Empty: a missing file ends the start.
    std::function<bool(const QString &path)> createMissingDatabase;
    QString slotFolder;  // folder of the instance slots; the data folder when empty
    QString programPath; // program started again at exit; this program when empty
};

// The program's first start: an empty database at the current version, as the
// installer ships it. False, the reason told, when it cannot be made (nothing
// told when a signal asked the program to stop meanwhile).
bool createFirstStartDatabase(const QString &path);

enum class eStartUpEnd {
    None,
    NoFreeSlot, // six instances already run: silent end
    SlotError,  // the slot files could not be used
    MissingDatabase,
    ConnectionFailed, // also an engine that does not answer
    Interrupted,      // a signal asked the program to stop before its main window
    DatabaseUnusable, // generators or version could not be read, or a newer version
    UpgradeFailed,
    StartUpError, // a database error later in the start
    TermsRefused,
    MainLoopEnded
};

class TStartUp {
public:
    explicit TStartUp(TStartUpEnvironment env = {});
    ~TStartUp();
    TStartUp(const TStartUp &) = delete;
    TStartUp &operator=(const TStartUp &) = delete;

    // The whole run; returns the exit code.
    int run(const QStringList &arguments);

    eStartUpEnd end() const { return FEnd; }
    QString applicationTitle() const { return FTitle; }
    QString restartArgument() const { return FRestartArgument; }
    bool databaseSwapped() const { return FDatabaseSwapped; }
    int connectionAttempts() const { return FConnectionAttempts; }
    // The files an interrupted creation, copy or restore had left, removed at this start.
    QStringList removedLeftovers() const { return FRemovedLeftovers; }
    bool restarted() const { return FRestarted; }

    static QString applicationTitleFor(bool modeDebug, bool modeDeveloppement);

private:
    bool takeInstanceSlot();
    int runWithSlot(const QStringList &arguments);
    void initSession(const QStringList &arguments);
    void swapHandedOverDatabase();
    QString checkHandedOverDatabase(const QString &sdb) const;
    bool openDatabase();
    bool engineAnswers(const QString &path);
    bool connectDatabase();
    bool recoverInterruptedUpgrade();
    bool checkDatabaseVersion();
    bool bringDatabaseUpToDate();
    bool stopRequested();
    void checkServerProfiles();
    void selectStartChampionnat();
    int openMainWindowAndRun();
    void finish();
    QDateTime now() const;

    TStartUpEnvironment FEnv;
    std::unique_ptr<IStartUpShell> FOwnShell;
    std::unique_ptr<ITermsOfUseCheck> FOwnCgu;
    std::unique_ptr<IChampionnatSelection> FOwnChampionnat;
    std::unique_ptr<IDataModules> FOwnModules;
    std::unique_ptr<IProcessLauncher> FOwnLauncher;
    std::unique_ptr<TFormDataModSGBD> FDataModule;

    eStartUpEnd FEnd = eStartUpEnd::None;
    QString FTitle;
    QString FRestartArgument;
    bool FDatabaseSwapped = false;
    int FConnectionAttempts = 0;
    bool FRestarted = false;
    QStringList FRemovedLeftovers;
    QString FUpgradeBackup; // the copy of an interrupted upgrade, put back at this start
};
