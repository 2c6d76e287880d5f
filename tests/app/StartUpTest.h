/*
 * Runs a TStartUp against fakes that record its calls, and keeps its results for the test's
 * assertions. SetUp resets the global state, puts a template database in place and wires the fakes
 * into env; the test then prepares files or fakes and calls run(). The database helpers borrow the
 * global iAccessDB and put it back. TearDown unhooks the globals because they point at members
 * that die with the fixture.
 */
#pragma once
// The start-up driven by fakes: shell, terms, championship selection, data
// modules, launcher, messages, clock and wait box; a fresh database in the
// database folder of the temporary data folder, and instance slots of its own.

#include "app/uStartUp.h"
#include "core/DataModSGBD.h"
#include "core/aParametres.h"
#include "core/uCheckDatabase.h"
#include "core/uClock.h"
#include "core/uDialogService.h"
#include "core/uMutexTools.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"
#include "core/uWaitBox.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

class TFakeShell : public IStartUpShell {
public:
    QString title;
    int styles = 0;
    int mainWindows = 0;
    int loops = 0;
    std::function<void()> duringLoop;
    void setApplicationTitle(const QString &t) override { title = t; }
    void applyVisualStyle() override { ++styles; }
    void createMainWindow() override { ++mainWindows; }
    int runMessageLoop() override
    {
        ++loops;
        // The callback stands for what happens while the window is open, so it is skipped when no
        // main window was created. The loop itself returns at once.
        if (mainWindows && duringLoop)
            duringLoop();
        return 0;
    }
};

class TFakeCgu : public ITermsOfUseCheck {
public:
    bool accepted = true;
    QStringList versions;
    bool checkCgu(const QString &version) override
    {
        versions << version;
        return accepted;
    }
};

class TFakeSelection : public IChampionnatSelection {
public:
    QStringList calls;
    // Logs one entry per call, in order: "12" with 3 becomes "12:3".
    void setSelectedChampionnat(const QString &s, int id) override { calls << QStringLiteral("%1:%2").arg(s).arg(id); }
};

class TFakeModules : public IDataModules {
public:
    int created = 0;
    int exchanges = 0;
    void createDataModules() override { ++created; }
    void cotationsStartUpExchange() override { ++exchanges; }
};

class TFakeLauncher : public IProcessLauncher {
public:
    QString program;
    QStringList arguments;
    int calls = 0;
    bool slotFreeAtLaunch = false;
    QString slotFolder;
    bool startDetached(const QString &p, const QStringList &a) override
    {
        ++calls;
        program = p;
        arguments = a;
        // Sampled during the call, since afterwards nothing would show whether the slot was
        // already free when the new process was launched. True needs both: this process holds no
        // mutex and no other instance runs in slotFolder.
        slotFreeAtLaunch = !mutexIsHeld() && !otherInstanceRunning(slotFolder);
        return true;
    }
};

class StartUpTest : public ::testing::Test {
protected:
    TScriptedDialogService dialogs;
    TFakeClock clock;
    TNullWaitBox box;
    TFakeShell shell;
    TFakeCgu cgu;
    TFakeSelection selection;
    TFakeModules modules;
    TFakeLauncher launcher;
    int writeModes = 0;
    // Read afresh at each env.now call, so a test may change it before or during a run. It is
    // separate from the fake clock.
    QDateTime nowValue{QDate(2025, 3, 10), QTime(9, 30, 0)};
    TStartUpEnvironment env;

    void SetUp() override
    {
        testDataFolder();
        resetSession();
        resetUtilisateur();
        // An earlier connection is closed before cleanFolders removes the database folder;
        // deleting null is harmless.
        delete iAccessDB;
        iAccessDB = nullptr;
        cleanFolders();
        // Needs the empty folder that cleanFolders has just made again.
        copyTemplateDatabase(dbPath());
        setDialogService(&dialogs);
        setClock(&clock);
        setWaitBox(&box);
        launcher.slotFolder = slotFolder();
        env.shell = &shell;
        env.cgu = &cgu;
        env.championnat = &selection;
        env.modules = &modules;
        env.launcher = &launcher;
        env.now = [this] { return nowValue; };
        env.setDatabaseWriteMode = [this] { ++writeModes; };
        env.slotFolder = slotFolder();
        env.programPath = QStringLiteral("/opt/arenov/arenov");
    }
    void TearDown() override
    {
        delete iAccessDB;
        iAccessDB = nullptr;
        // Frees a slot the run may still hold, so that the next test starts with none taken.
        releaseMutexForMultiLaunch();
        setDialogService(nullptr);
        setClock(nullptr);
        setWaitBox(nullptr);
        cleanFolders();
        resetSession();
    }
    static QString slotFolder() { return testDataFolder() + QStringLiteral("/slots"); }
    // Adds no separator, so the common directory must end with one; the paths built on this one
    // rely on its own final slash.
    static QString bddFolder() { return GetCommonAppDataDirectory() + QStringLiteral("BDD/"); }
    static QString dbPath() { return bddFolder() + QStringLiteral("OBRIX.FDB"); }
    // Only the database folder is made again; writeScript creates the script folder it needs.
    static void cleanFolders()
    {
        QDir(bddFolder()).removeRecursively();
        QDir(GetCommonAppDataDirectoryScriptUpdateDatabase()).removeRecursively();
        QDir().mkpath(bddFolder());
    }
    static void writeBddIni(const QByteArray &content)
    {
        QFile f(bddFolder() + QStringLiteral("bdd.ini"));
        // A failed ASSERT leaves only this helper, and the test goes on after the call.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Works on a database file outside the run (to prepare it or read it after).
    static void onDatabase(const QString &path, const std::function<void()> &fn)
    {
        // The current connection is set aside, not closed. fn must leave iAccessDB on the
        // temporary one, since that pointer is what gets deleted before the saved one returns.
        TDB *saved = iAccessDB;
        iAccessDB = new TDB(path);
        fn();
        delete iAccessDB;
        iAccessDB = saved;
    }
    static void writeScript(int version, const QString &name, const QByteArray &content)
    {
        const QString folder = scriptFolderForVersion(version);
        QDir().mkpath(folder);
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    static void setStoredVersion(const QString &version, const QString &path = dbPath())
    {
        onDatabase(path, [&] {
            // An UPDATE only changes an existing row: without a BDD_VERSION row, nothing is
            // stored.
            iAccessDB->execSQL(QStringLiteral("UPDATE APPLICATION SET VALEUR = ? WHERE CLE = 'BDD_VERSION'"),
                               {version});
        });
    }
    static QString setting(const QString &key, const QString &path = dbPath())
    {
        QString v;
        onDatabase(path, [&] { v = getParametre(key); });
        return v;
    }
    // The TStartUp lives only for this call, so its results are copied out before it goes. A
    // second call starts a new one on the same env: these members are overwritten, while the
    // fakes' counters and lists keep adding up.
    int run(const QStringList &args = {})
    {
        TStartUp s(env);
        const int code = s.run(args);
        end = s.end();
        title = s.applicationTitle();
        restartArgument = s.restartArgument();
        swapped = s.databaseSwapped();
        attempts = s.connectionAttempts();
        return code;
    }
    eStartUpEnd end = eStartUpEnd::None;
    QString title, restartArgument;
    bool swapped = false;
    int attempts = 0;
};
