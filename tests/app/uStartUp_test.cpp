/*
 * Plays whole program starts in the test's own process and checks what each leaves behind. A test
 * first shapes what the start will find: the database through onDatabase, the date through
 * nowValue, the replies through dialogs.answers. It then calls run() and reads the end reason, the
 * recorded calls and messages, and the database again. run() and onDatabase each open the database
 * for themselves, so they come one after the other; code in shell.duringLoop uses the connection
 * the start has open. The last tests go further, with the real Qt shell, the real championship
 * selection and the built program as a separate process.
 */
#include "app/ProgramRun.h"
#include "app/StartUpTest.h"
#include "app/uStartUp.h"
#include "core/DataModSGBD.h"
#include "core/aApplication.h"
#include "core/aParametres.h"
#include "core/uCheckDatabase.h"
#include "core/uClock.h"
#include "core/uCreateDatabase.h"
#include "core/uDialogService.h"
#include "core/uMutexTools.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"
#include "core/uWaitBox.h"
#include "model/uChampionnats.h"
#include "platform/TSlotLock.h"
#include "sports/cross/rules/uCrossKinds.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "support/TestDatabase.h"
#include "ui/fMain.h"
#include "ui/fWaitBox.h"
#include "ui/uMessageDlgTools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <memory>

#include "support/SportKinds.h"
#include <gtest/gtest.h>

namespace {

// The test holds all the slots itself, so the start finds none free and must leave before touching
// anything else.
TEST_F(StartUpTest, SeventhInstanceEndsSilently)
{
    QDir().mkpath(slotFolder());
    // The locks are held for as long as this array lives, which is until the test ends, so they
    // outlast the start.
    std::array<TSlotLock, MUTEX_SLOT_COUNT> others;
    for (int i = 0; i < MUTEX_SLOT_COUNT; ++i)
        ASSERT_EQ(others[i].tryAcquire(mutexSlotPath(i, slotFolder())), TSlotLock::Result::Taken);
    // The argument is given to show that it is not even taken over: mode_debug must still be false
    // afterwards. Finding no free slot is not an error, hence the code 0.
    EXPECT_EQ(run({QStringLiteral("mode_debug")}), 0);
    EXPECT_EQ(end, eStartUpEnd::NoFreeSlot);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(shell.title.isEmpty()) << "nothing of the program was set up";
    EXPECT_EQ(modules.created, 0);
    EXPECT_EQ(shell.loops, 0);
    EXPECT_EQ(launcher.calls, 0);
    EXPECT_FALSE(igSession.mode_debug);
}

TEST_F(StartUpTest, NormalStart)
{
    onDatabase(dbPath(), [] {
        // A stored 0 counts as no choice and gives the default, 60, while the 91 stored for cross
        // is used as it is. The two values show both ways in one start.
        setParametre(PARAM_SPORT_VTT_ID, QStringLiteral("0"));
        setParametre(PARAM_SPORT_CROSS_ID, QStringLiteral("91"));
    });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(end, eStartUpEnd::MainLoopEnded);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(title, QStringLiteral("Arenov"));
    EXPECT_EQ(shell.title, QStringLiteral("Arenov"));
    EXPECT_EQ(shell.styles, 1);
    EXPECT_EQ(modules.created, 1);
    EXPECT_EQ(modules.exchanges, 1);
    EXPECT_EQ(writeModes, 1);
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(cgu.versions, QStringList{GetAppVersionStr()});
    EXPECT_EQ(shell.mainWindows, 1);
    EXPECT_EQ(shell.loops, 1);
    EXPECT_TRUE(selection.calls.isEmpty()) << "no championship stored, none in bdd.ini";
    EXPECT_EQ(igUtilisateur.data.sport_identifiants.of(kf_Vtt), 60);
    EXPECT_EQ(igUtilisateur.data.sport_identifiants.of(kf_Cross), 91);
    EXPECT_FALSE(igSession.poste_satellite);
    EXPECT_EQ(launcher.calls, 0);
    EXPECT_FALSE(mutexIsHeld()) << "the slot is given back";
    // The start must have closed its connection; the check of the log below then opens its own.
    EXPECT_EQ(iAccessDB, nullptr);
    onDatabase(dbPath(), [] {
        const QStringList logs = iAccessDB->getQueryList(QStringLiteral("SELECT DESCRIPTION FROM LOGS ORDER BY ID"));
        // Compares the complete list, so a second log line in an ordinary start would fail here as
        // well.
        EXPECT_EQ(logs, QStringList{QStringLiteral("Lancement de l'application ") + GetAppVersionStr()});
    });
}

TEST_F(StartUpTest, DebugArgumentsProfileTitleAndRestart)
{
    dialogs.answers = {mrYes}; // apply the new server profile
    // Asks for a restart while the main loop runs, as a user would from the open program. The
    // start reads the request after the loop and launches the new instance.
    shell.duringLoop = [] { igSession.rebootApplication = true; };
    // The arguments are given in capitals and expected in small letters: their case does not
    // count.
    EXPECT_EQ(run({QStringLiteral("TS_TEST"), QStringLiteral("MODE_DEBUG")}), 0);
    EXPECT_EQ(igSession.ts_serveur, QStringLiteral("ts_test"));
    EXPECT_TRUE(igSession.mode_debug);
    EXPECT_EQ(title, QStringLiteral("Arenov debug"));
    // Only the debug mode is handed to the new instance. The server profile needs no argument,
    // because accepting it has stored it in the database.
    EXPECT_EQ(restartArgument, QStringLiteral("mode_debug"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.defaultButtons, QList<int>{mbNo}) << "Enter keeps the data";
    // Names only the profile that changes: no argument was given for the other one, which stays in
    // production.
    EXPECT_EQ(dialogs.messages.first(),
              QStringLiteral("Le paramétrage des serveurs a changé !\r\n\r\n - Tessor : PRODUCTION -> TEST"
                             "\r\n\r\nSouhaitez-vous l'appliquer ?\r\n"
                             "ATTENTION, toutes les données de la base de données locale seront effacées !"));
    onDatabase(dbPath(), [] {
        EXPECT_EQ(getApplicationParametre(APP_SERVEUR_TESSOR), QStringLiteral("ts_test"));
        EXPECT_EQ(getApplicationParametre(APP_SERVEUR_ZENTHA), QStringLiteral("zt_prod"));
    });
    // Accepting the change erases the local data, so a backup named after it must exist by then.
    EXPECT_EQ(QDir(bddFolder()).entryList({QStringLiteral("OBRIX.FDB-BasculeServeur-*")}).size(), 1);
    ASSERT_EQ(launcher.calls, 1);
    EXPECT_EQ(launcher.program, QStringLiteral("/opt/arenov/arenov"));
    EXPECT_EQ(launcher.arguments, QStringList{QStringLiteral("mode_debug")});
    EXPECT_TRUE(launcher.slotFreeAtLaunch) << "the new instance must find slot 0 free";
}

TEST_F(StartUpTest, ServerProfileChangeRefusedKeepsTheStoredProfiles)
{
    // Gives the database something to lose: the row must still be counted at the end, since
    // refusing must not erase the data.
    onDatabase(dbPath(),
               [] { iAccessDB->execSQL(QStringLiteral("INSERT INTO STRUCTURES (NUMEC_STRUCTURE) VALUES ('S1')")); });
    // the season is the current one: only the profile question comes
    onDatabase(dbPath(), [] { setIntParametre(PARAM_LAST_YEAR_DATABASE_CLEANED, 2024); });
    dialogs.answers = {mrNo};
    run({QStringLiteral("zt_dev"), QStringLiteral("ts_dev")});
    ASSERT_EQ(dialogs.messages.size(), 1);
    // Both changes come in one question, so a single answer decides on the two together.
    EXPECT_TRUE(
        dialogs.messages.first().contains(QStringLiteral("\r\n - Arenov : PRODUCTION -> DEVELOPPEMENT\r\n - Tessor : "
                                                         "PRODUCTION -> DEVELOPPEMENT\r\n\r\n")));
    // After a refusal the session goes back to the profiles in force, not to those of the
    // arguments, or the program would talk to the new servers with the old data.
    EXPECT_EQ(igSession.zt_serveur, QStringLiteral("zt_prod"));
    EXPECT_EQ(igSession.ts_serveur, QStringLiteral("ts_prod"));
    onDatabase(dbPath(), [] {
        EXPECT_FALSE(existApplicationParametre(APP_SERVEUR_TESSOR)) << "nothing stored";
        EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM STRUCTURES"), -1), 1);
    });
    // The backup belongs to the erasing of the data; with a refusal there is none to make.
    EXPECT_TRUE(QDir(bddFolder()).entryList({QStringLiteral("OBRIX.FDB-*")}).isEmpty());
}

// Goes through the sources of the first championship in their order: bdd.ini, then the last one
// selected, then none. The expected text is the structure, a colon and the championship. With
// CHAMPIONNAT=0 and STRUCTURE=S7 the result is S1:12, so an unusable number drops the structure of
// the file along with it.
TEST_F(StartUpTest, ChampionshipSelectedAtStart)
{
    struct {
        const char *what;
        QByteArray ini; // empty: no file
        int last;       // stored LAST_CHAMPIONNAT_SELECTED, -9999: none
        QStringList expected;
    } cases[] = {
        {"bdd.ini wins", "[BDD]\r\nCHAMPIONNAT=7\r\nSTRUCTURE=S7\r\n", 12, {"S7:7"}},
        {"CHAMPIONNAT=0 is no championship", "[BDD]\nCHAMPIONNAT=0\nSTRUCTURE=S7\n", 12, {"S1:12"}},
        {"CHAMPIONNAT=abc is no championship", "[BDD]\nCHAMPIONNAT=abc\n", 12, {"S1:12"}},
        {"no file: the last one", "", 12, {"S1:12"}},
        {"nothing at all", "", -9999, {}},
    };
    for (const auto &c : cases) {
        // The file of the case before must not serve this one, in particular the cases that expect
        // none.
        QFile::remove(bddFolder() + QStringLiteral("bdd.ini"));
        if (!c.ini.isEmpty())
            writeBddIni(c.ini);
        onDatabase(dbPath(), [&] {
            // Forgets the selection stored for the case before; the last case needs the table
            // without one.
            iAccessDB->execSQL(QStringLiteral("DELETE FROM PARAMETRES"));
            if (c.last != -9999) {
                setIntParametre(PARAM_LAST_CHAMPIONNAT_SELECTED, c.last);
                setParametre(PARAM_LAST_STRUCTURE_NUMEC_SELECTED, QStringLiteral("S1"));
            }
        });
        selection.calls.clear();
        run();
        EXPECT_EQ(selection.calls, c.expected) << c.what;
    }
}

TEST_F(StartUpTest, HandedOverDatabaseIsSwappedIn)
{
    // A fixed time makes the name of the replaced database known in advance: 20240901140533 in
    // front of OBRIX.FDB.
    nowValue = QDateTime(QDate(2024, 9, 1), QTime(14, 5, 33));
    // The same key gets "poste" here and "central" in the received file, which tells afterwards
    // which file ended under which name.
    onDatabase(dbPath(), [] { setParametre(QStringLiteral("ORIGINE"), QStringLiteral("poste")); });
    const QString sdb = bddFolder() + QStringLiteral("OBRIX.SDB");
    copyTemplateDatabase(sdb);
    onDatabase(sdb, [] { setParametre(QStringLiteral("ORIGINE"), QStringLiteral("central")); });
    // handed over writable by anyone: the database keeps the rights of the one it replaces
    const QFile::Permissions worldWritable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                                             QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
                                             QFile::WriteOther;
    ASSERT_TRUE(QFile::setPermissions(sdb, worldWritable));
    ASSERT_TRUE(QFile::setPermissions(dbPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                    QFile::WriteUser | QFile::ReadGroup));

    run();
    EXPECT_TRUE(swapped);
    EXPECT_FALSE(QFileInfo::exists(sdb));
    // These are the three rights that the received file has and the replaced one lacks. Any of
    // them left in the result would mean that the rights came along with the received file.
    EXPECT_EQ(QFile::permissions(dbPath()) & (QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    const QString aside = bddFolder() + QStringLiteral("20240901140533_OBRIX.FDB");
    ASSERT_TRUE(QFileInfo::exists(aside));
    EXPECT_EQ(setting(QStringLiteral("ORIGINE"), aside), QStringLiteral("poste"));
    EXPECT_EQ(setting(QStringLiteral("ORIGINE")), QStringLiteral("central"));
    EXPECT_EQ(setting(PARAM_POSTE_SATELLITE), QStringLiteral("1"));
    EXPECT_TRUE(igSession.poste_satellite);
    EXPECT_EQ(modules.exchanges, 0) << "no points-table exchange right after a swap";
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // the next start is an ordinary one on the swapped-in file
    resetSession();
    // The session was just reset, so a true poste_satellite after this start can come only from
    // what the swap stored in the database.
    run();
    EXPECT_FALSE(swapped);
    EXPECT_TRUE(igSession.poste_satellite);
    EXPECT_EQ(modules.exchanges, 1);
}

// Replacing the database under another running instance would pull it away from that instance. The
// start therefore leaves the received file in place for a later one and works with the current
// database.
TEST_F(StartUpTest, HandedOverDatabaseWaitsWhileAnotherInstanceRuns)
{
    QDir().mkpath(slotFolder());
    TSlotLock main;
    // Holding slot 0 plays the other instance; the start takes another slot and goes on.
    ASSERT_EQ(main.tryAcquire(mutexSlotPath(0, slotFolder())), TSlotLock::Result::Taken);
    const QString sdb = bddFolder() + QStringLiteral("OBRIX.SDB");
    copyTemplateDatabase(sdb);
    run();
    EXPECT_FALSE(swapped);
    EXPECT_TRUE(QFileInfo::exists(sdb));
    EXPECT_TRUE(setting(PARAM_POSTE_SATELLITE).isEmpty()) << "not marked satellite";
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("une autre instance de l'application est ouverte")));
    EXPECT_EQ(end, eStartUpEnd::MainLoopEnded) << "the instance itself starts normally";
}

TEST_F(StartUpTest, HandedOverDatabaseThatCannotBeMovedChangesNothing)
{
    const QString sdb = bddFolder() + QStringLiteral("OBRIX.SDB");
    copyTemplateDatabase(sdb);
    // an immutable folder: every rename in it fails, even for root
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), bddFolder()}) != 0)
        GTEST_SKIP() << "chattr is not available here";
    // Takes the flag off when the test leaves this function, also when an ASSERT ends it early;
    // until then nothing in the folder can be renamed or deleted. It is declared only once the
    // flag has been set.
    struct Unlock {
        ~Unlock() { QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), bddFolder()}); }
    } unlock;
    run();
    EXPECT_FALSE(swapped);
    EXPECT_TRUE(QFileInfo::exists(sdb));
    // The two are the current database and the received one, both still under their own names.
    EXPECT_EQ(QDir(bddFolder()).entryList(QDir::Files).size(), 2) << "no file moved aside";
    EXPECT_TRUE(setting(PARAM_POSTE_SATELLITE).isEmpty()) << "not marked satellite";
    EXPECT_FALSE(igSession.poste_satellite);
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(
        dialogs.messages.first().startsWith(QStringLiteral("La base de données transmise par le poste central")));
}

TEST_F(StartUpTest, MissingDatabaseEndsAfterTheModulesWithoutConnecting)
{
    // Without a file and without a way to create one, the start must stop before connecting. The
    // modules are already created at that point, so 1 is expected there and 0 for the attempts and
    // the later steps.
    QFile::remove(dbPath());
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(end, eStartUpEnd::MissingDatabase);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("La base de données %1 n'existe pas : le programme ne peut pas démarrer sans "
                                         "elle.\r\nRemettez le fichier en place (ou une copie de sauvegarde de la base "
                                         "de données), puis relancez le programme.")
                              .arg(dbPath())});
    EXPECT_EQ(modules.created, 1);
    EXPECT_EQ(attempts, 0);
    EXPECT_EQ(writeModes, 0);
    EXPECT_EQ(shell.mainWindows, 0);
    EXPECT_TRUE(cgu.versions.isEmpty());
    // The refused start must not leave an empty database, which the next one would take for the
    // user's.
    EXPECT_FALSE(QFileInfo::exists(dbPath()));
}

TEST_F(StartUpTest, FirstStartCreatesTheDatabaseWhenAsked)
{
    QFile::remove(dbPath());
    // The return value tells the start that the file now exists and that it can go on to connect.
    env.createMissingDatabase = [](const QString &path) {
        createDatabaseFile(path);
        return true;
    };
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(end, eStartUpEnd::MainLoopEnded);
    EXPECT_EQ(readDatabaseInfo(dbPath()).version, QStringLiteral("38"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(StartUpTest, UpgradeAtStartUp)
{
    onDatabase(dbPath(), [] {
        // Only the stored number goes back to 35; the tables remain current. The script written
        // below is therefore the one visible effect of the upgrade.
        iAccessDB->execSQL(QStringLiteral("UPDATE APPLICATION SET VALEUR = '35' WHERE CLE = 'BDD_VERSION'"));
    });
    const QString folder = scriptFolderForVersion(36);
    QDir().mkpath(folder);
    QFile s(folder + QStringLiteral("a.sql"));
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write("INSERT INTO PARAMETRES (CLE, VALEUR) VALUES ('V36', 'oui')\r\n");
    // Closing writes the script out before the start reads it.
    s.close();
    run();
    EXPECT_EQ(end, eStartUpEnd::MainLoopEnded);
    EXPECT_EQ(box.title, QStringLiteral("Arenov - ") + GetAppVersionStr() + QStringLiteral(", "));
    EXPECT_EQ(box.original, QStringLiteral("Mise à jour de la base données..."));
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(setting(QStringLiteral("V36")), QStringLiteral("oui"));
    // The number reaches 38 although a script was written for 36 alone: a version without scripts
    // does not hold the upgrade up.
    onDatabase(dbPath(), [] { EXPECT_EQ(getApplicationParametre(APP_BDD_VERSION), QStringLiteral("38")); });
}

TEST_F(StartUpTest, FailedUpgradeIsRestoredAndEndsTheStart)
{
    onDatabase(dbPath(), [] {
        iAccessDB->execSQL(QStringLiteral("UPDATE APPLICATION SET VALEUR = '35' WHERE CLE = 'BDD_VERSION'"));
    });
    const QString folder = scriptFolderForVersion(36);
    QDir().mkpath(folder);
    QFile s(folder + QStringLiteral("a.sql"));
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    // The first statement succeeds and the second is not valid SQL. The failure thus comes after a
    // change, and the missing V36 at the end shows that the change was undone.
    s.write("INSERT INTO PARAMETRES (CLE, VALEUR) VALUES ('V36', 'oui')\r\nCREATE TABLE\r\n");
    s.close();
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(end, eStartUpEnd::UpgradeFailed);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(
        QStringLiteral("Erreur pendant la mise à jour de la base de données !\r\n")));
    // The fixed first line is 55 characters long with its line end, so more than 60 means that
    // further text follows it.
    EXPECT_GT(dialogs.messages.first().size(), 60) << "the database message follows";
    EXPECT_EQ(shell.mainWindows, 0);
    EXPECT_TRUE(cgu.versions.isEmpty());
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(setting(QStringLiteral("V36")).isEmpty()) << "restored";
    onDatabase(dbPath(), [] { EXPECT_EQ(getApplicationParametre(APP_BDD_VERSION), QStringLiteral("35")); });
}

// A season runs from the first of September to the end of August. With 2024 stored, 31 August 2025
// is still in the season of 2024 and nothing is asked, while a day later the season is 2025 and
// the question comes.
TEST_F(StartUpTest, SeasonQuestionFromTheFirstOfSeptember)
{
    struct {
        QDate today;
        bool asked;
    } cases[] = {{QDate(2025, 8, 31), false}, {QDate(2025, 9, 1), true}};
    for (const auto &c : cases) {
        onDatabase(dbPath(), [] {
            // The structure gives the database data that can be out of date. The matching clause
            // lets the second turn of the loop run the same statement without a duplicate row.
            iAccessDB->execSQL(QStringLiteral(
                "UPDATE OR INSERT INTO STRUCTURES (NUMEC_STRUCTURE) VALUES ('S1') MATCHING (NUMEC_STRUCTURE)"));
            setIntParametre(PARAM_LAST_YEAR_DATABASE_CLEANED, 2024);
        });
        nowValue = QDateTime(c.today, QTime(8, 0));
        dialogs.messages.clear();
        dialogs.answers = {mrNo};
        run();
        EXPECT_EQ(dialogs.messages.size(), c.asked ? 1 : 0) << c.today.toString().toStdString();
        if (c.asked) {
            EXPECT_TRUE(dialogs.messages.first().startsWith(
                QStringLiteral("Il semble que vos données ne soient plus d'actualité.")));
            // The year is stored even though the answer was no, so the question is not repeated in
            // the same season.
            EXPECT_EQ(setting(PARAM_LAST_YEAR_DATABASE_CLEANED), QStringLiteral("2025"));
        }
    }
}

// A first start on an empty database, then a download: the data are of this season, and the
// next starts of the season ask nothing (a satellite takes the season with the central's copy).
TEST_F(StartUpTest, NoSeasonQuestionAfterAFirstDownload)
{
    nowValue = QDateTime(QDate(2025, 9, 2), QTime(8, 0));
    // Stands for the download: the row arrives while the program runs, after the start has already
    // dealt with the season on an empty database.
    shell.duringLoop = [] {
        iAccessDB->execSQL(QStringLiteral("INSERT INTO STRUCTURES (NUMEC_STRUCTURE) VALUES ('S1')"));
    };
    run();
    // Cleared so that the later starts do not insert the same structure again.
    shell.duringLoop = {};
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    // The last day of the season that began in September 2025: the data are almost a year old but
    // still of this season.
    nowValue = QDateTime(QDate(2026, 8, 31), QTime(8, 0));
    run();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    // the season after, the question comes
    nowValue = QDateTime(QDate(2026, 9, 1), QTime(8, 0));
    dialogs.answers = {mrNo};
    run();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(
        dialogs.messages.first().startsWith(QStringLiteral("Il semble que vos données ne soient plus d'actualité.")));
}

// A refusal is a choice and not a failure, so the code is 0. The message loop is still entered
// once, although there is no main window to keep it going.
TEST_F(StartUpTest, TermsRefusedMeansNoMainWindow)
{
    cgu.accepted = false;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(end, eStartUpEnd::TermsRefused);
    EXPECT_EQ(shell.mainWindows, 0);
    EXPECT_EQ(shell.loops, 1);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Vous ne pouvez pas utiliser l'application en mode déconnecté, si "
                                         "personne ne valide les CGU !")});
}

TEST_F(StartUpTest, RefusedBddIniPathIsSaidAndIgnored)
{
    // The path climbs out of the folder with its .. parts. It is refused with one message and left
    // empty in the session, so the start goes on with the usual database.
    writeBddIni("[BDD]\nPATH=..\\..\\ailleurs\n");
    run();
    EXPECT_EQ(end, eStartUpEnd::MainLoopEnded);
    EXPECT_TRUE(igSession.initialisation.bdd_path.isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("PATH")));
}

TEST(AppServices, QtShellAndSharedWaitBox)
{
    TQtStartUpShell shell;
    // Must come before createMainWindow: it checks the case of a start that ends without a window,
    // where a loop that waited would never return.
    EXPECT_EQ(shell.runMessageLoop(), 0) << "no main window: the loop returns at once";
    shell.setApplicationTitle(QStringLiteral("Arenov debug"));
    EXPECT_EQ(applicationTitle(), QStringLiteral("Arenov debug"));
    // not Qt's display name, which the window system appends to every caption
    EXPECT_NE(QGuiApplication::applicationDisplayName(), QStringLiteral("Arenov debug"));
    shell.applyVisualStyle();
    shell.createMainWindow();
    ASSERT_NE(shell.mainWindow(), nullptr);
    EXPECT_EQ(FormMain, shell.mainWindow());
    EXPECT_TRUE(shell.mainWindow()->windowTitle().endsWith(QStringLiteral(" - Gestion des compétitions")));
    EXPECT_TRUE(shell.mainWindow()->isVisible());
    // The close is put off until the loop runs; the test then shows that closing the window makes
    // the loop return.
    QTimer::singleShot(0, shell.mainWindow(), [&] { shell.mainWindow()->close(); });
    EXPECT_EQ(shell.runMessageLoop(), 0) << "closing the main window ends the loop";

    {
        // The wait box form belongs to the modules, so the block decides how long it lives. After
        // it waitBox() must still give a usable object, but no longer this form.
        TAppDataModules modules;
        modules.createDataModules();
        EXPECT_NE(dynamic_cast<TFormWaitBox *>(&waitBox()), nullptr);
    }
    EXPECT_EQ(dynamic_cast<TFormWaitBox *>(&waitBox()), nullptr) << "freed with the modules";
}

TEST_F(StartUpTest, RealChampionshipSelectionAtStart)
{
    // Fills in the smallest set of rows the selection needs: the championship, the structure and
    // the active link between them. Rows come before those whose FK_ columns name them.
    onDatabase(dbPath(), [] {
        for (const char *sql :
             {"INSERT INTO SPORTS (ID, LIBELLE) VALUES (19, 'Cross')",
              "INSERT INTO MODE_SPORTS (ID, LIBELLE) VALUES (1, 'Individuel')",
              "INSERT INTO NIVEAUX (ID, LIBELLE) VALUES (1, 'District')",
              "INSERT INTO STRUCTURES (NUMEC_STRUCTURE, NOM) VALUES ('S7', 'District Nord')",
              "INSERT INTO CHAMPIONNATS (ID, LIBELLE, FK_SPORTS_ID, FK_MODE_SPORTS_ID, FK_NIVEAUX_ID) "
              "VALUES (7, 'Cross de district', 19, 1, 1)",
              "INSERT INTO STRUCTURES_CHAMPIONNATS (FK_STRUCTURES_NUMEC, FK_CHAMPIONNATS_ID, FLAG_ACTIF) VALUES ('S7', "
              "7, 1)"})
            iAccessDB->execSQL(QString::fromUtf8(sql));
        setIntParametre(PARAM_LAST_YEAR_DATABASE_CLEANED, 2024);
    });
    writeBddIni("[BDD]\nCHAMPIONNAT=7\nSTRUCTURE=S7\n");
    TAppChampionnatSelection real;
    env.championnat = &real;
    // The current championship is global to the process. Clearing it first makes sure that the 7
    // comes from this start, and clearing it again at the end keeps it from the tests that follow.
    resetCurrentChampionnat();
    run();
    EXPECT_EQ(igCurrentChampionnat.data.identifiant, 7);
    EXPECT_EQ(setting(PARAM_LAST_CHAMPIONNAT_SELECTED), QStringLiteral("7"));
    EXPECT_EQ(setting(PARAM_LAST_STRUCTURE_NUMEC_SELECTED), QStringLiteral("S7"));
    resetCurrentChampionnat();
}

// The program itself, without a display: it starts on a new database and keeps running.
TEST(Program, StartsOffscreenAndSeventhInstanceLeavesAtOnce)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../arenov");
    ASSERT_TRUE(QFileInfo::exists(program)) << program.toStdString();
    QTemporaryDir data;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ARENOV_DATA"), data.path());
    // Lets Qt run without a screen, so the test needs no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, {});
    ASSERT_TRUE(p.waitForStarted());
    // running on its slot, with the new database in place (a complete file: it appears only once built)
    const QString db = data.filePath(QStringLiteral("BDD/OBRIX.FDB"));
    // Waits for both signs, since either alone could come while the other is still missing: the
    // slot shows that the instance is running, the file that the creation is over.
    waitUntilReached(
        p, [&] { return QFileInfo::exists(db) && TSlotLock::isBusy(mutexSlotPath(0, data.path())); }, 120000);
    ASSERT_EQ(p.state(), QProcess::Running) << p.readAllStandardError().constData();
    ASSERT_TRUE(QFileInfo::exists(db));
    // a system shutdown ends it as a normal exit would, wherever it is in its start
    p.terminate();
    EXPECT_TRUE(p.waitForFinished(120000));
    // The program must handle the signal: one killed by it would be reported as CrashExit, and its
    // slot check below would prove nothing about an orderly end.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_FALSE(TSlotLock::isBusy(mutexSlotPath(0, data.path())));
    // Does nothing when the program has already ended. When it has not, this makes sure that it no
    // longer uses the database before the test opens it.
    p.kill();
    p.waitForFinished();
    EXPECT_EQ(readDatabaseInfo(db).version, QStringLiteral("38"));

    // The slots are those of the program's own data folder and were free again after the first
    // instance, so the test can take them in its place.
    std::array<TSlotLock, MUTEX_SLOT_COUNT> held;
    for (int i = 0; i < MUTEX_SLOT_COUNT; ++i)
        ASSERT_EQ(held[i].tryAcquire(mutexSlotPath(i, data.path())), TSlotLock::Result::Taken);
    QProcess seventh;
    seventh.setProcessEnvironment(env);
    seventh.start(program, {});
    ASSERT_TRUE(seventh.waitForFinished(120000));
    EXPECT_EQ(seventh.exitCode(), 0);
    // Reads the standard output, which must be empty: an instance too many leaves without a word.
    EXPECT_TRUE(seventh.readAll().isEmpty());
}

} // namespace
