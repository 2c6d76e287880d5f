// What the next start makes of an interrupted creation, upgrade, backup or
// restore, of a bad handed-over database, of a database file it cannot open,
// and of unusable instance slots: it works with every committed row, or says
// why not with exit code 1 and changes nothing.

#include "app/ProgramRun.h"
#include "app/StartUpTest.h"
#include "core/aApplication.h"
#include "core/aLogs.h"
#include "core/uCheckDatabase.h"
#include "core/uConnexionFailure.h"
#include "core/uCreateDatabase.h"
#include "core/uGFix.h"
#include "core/uSchema.h"
#include "core/uTools.h"
#include "platform/SaveFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <iterator>
#include <ostream>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Runs the peer that stops dead at a point; true when it was stopped there.
bool interruptedAt(const QString &point, const QStringList &command)
{
    // A peer that runs past the point and ends by itself gives false, so a test asserting on this
    // cannot go on as if the interruption had happened. A false from endOrKill is returned before
    // the exit status is read, because a process the test itself had to kill would also report
    // CrashExit.
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The point goes first and the work after it: interruptedAt("creation.file", {"create", path})
    // starts the peer with the arguments creation.file, create and path.
    p.start(testProgram("arenov_interrupt_peer"), QStringList{point} + command);
    if (!endOrKill(p, 180000))
        return false;
    // Qt reports CrashExit on Unix for a process ended by a signal. A peer that fails and returns
    // an error code is a NormalExit, so it counts as not interrupted.
    return p.exitStatus() == QProcess::CrashExit;
}

// Returns bare names sorted by name, without the folder; callers that need a path put bddFolder()
// in front. Hidden files are included so that a leftover whose name starts with a dot is seen too,
// and a folder that does not exist gives an empty list.
QStringList filesOf(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name);
}

// Fixture for a start that follows an interrupted one. The damage is done by a separate process or
// by hand, run() then plays the next start in this process, and the helpers below read the folder
// and the database once that start has ended.
class RecoveryTest : public StartUpTest {
protected:
    // The base class goes first, since env and the test database are its work and the lines after
    // it change env.
    void SetUp() override
    {
        StartUpTest::SetUp();
        // Lets a start that finds no database build one and go on. With the fixture's own setting,
        // a missing file ends the start with MissingDatabase, and the interrupted creations could
        // not be followed by a normal start.
        env.createMissingDatabase = [](const QString &path) {
            createDatabaseFile(path);
            return true;
        };
    }
    // Matches finished backups alone: the name must begin with OBRIX.FDB- and end in .fdb, so a
    // copy still called .part is not counted here but in leftovers().
    static QStringList backups() { return filesOf(bddFolder(), QStringLiteral("OBRIX.FDB-*.fdb")); }
    static QStringList leftovers() { return filesOf(bddFolder(), QStringLiteral("*.part")); }
    // Opens the database for this one query. The value leaves the callback through v because
    // iAccessDB is used only while onDatabase has the connection open, so this must not be called
    // while a start is running.
    static QString query(const QString &sql, const QString &path = dbPath())
    {
        QString v;
        onDatabase(path, [&] { v = iAccessDB->getQueryStrValue(sql); });
        return v;
    }
    static QString version(const QString &path = dbPath()) { return readDatabaseInfo(path).version; }
    // Asks the Firebird system tables, so it tells what the file really holds whatever its stored
    // version says. Unquoted names are stored there in capitals, hence the capitals in the
    // arguments. A column exists once per table, so the count is 1 or 0. The names go into the SQL
    // as they are: pass plain literals.
    static bool hasColumn(const QString &table, const QString &column)
    {
        return query(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '%1' AND "
                                    "RDB$FIELD_NAME = '%2'")
                         .arg(table, column)) == QStringLiteral("1");
    }
};

// ---------------------------------------------------------------- creation

// One test per point of the interruption, the longest cases of the file: they spread over its shards.
class InterruptedCreationTest : public RecoveryTest, public ::testing::WithParamInterface<const char *> {};

// The peer dies while building the database, then run() starts on what it left. The file is built
// under a temporary name and takes its real name at the end, so an interruption must show as a
// temporary file beside a missing database, which the next start replaces by a complete one.
TEST_P(InterruptedCreationTest, IsBuiltAgainAtTheNextStart)
{
    const char *point = GetParam();
    // A database left at this name would make the check on half-built files meaningless, and the
    // start would have nothing to create.
    QFile::remove(dbPath());
    ASSERT_TRUE(interruptedAt(QString::fromLatin1(point), {QStringLiteral("create"), dbPath()}));
    EXPECT_FALSE(QFileInfo::exists(dbPath())) << "nothing half-built under the database's name";
    // Shows that the kill came in the middle of the work. Even at creation.complete the file still
    // has its temporary name: the rename is the last step.
    EXPECT_TRUE(QFileInfo::exists(creationTemporaryFile(dbPath())));

    dialogs.messages.clear();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(end, eStartUpEnd::MainLoopEnded);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    const TDatabaseInfo info = readDatabaseInfo(dbPath());
    // The version is written out here and in the other tests, so raising the version of a new
    // database means updating them together.
    EXPECT_EQ(info.version, QStringLiteral("38"));
    // A count equal to the schema's shows that the tables were created anew, not that an
    // incomplete file was merely renamed; the cast matches the int of userTables.
    EXPECT_EQ(info.userTables, int(schemaTables().size()));
    EXPECT_FALSE(QFileInfo::exists(creationTemporaryFile(dbPath())));
}

// Gives three separate tests, numbered 0 to 2 in this order. A new interruption point in the
// creation is not covered until its name is added here.
INSTANTIATE_TEST_SUITE_P(Points, InterruptedCreationTest,
                         ::testing::Values("creation.file", "creation.tables", "creation.complete"));

// The demo written without a file goes where the program opens its database, and a second one is
// refused rather than mixed into it.
TEST_F(RecoveryTest, DemoWithoutAFileIsWrittenWhereTheProgramLooks)
{
    // Works on the built tool as a separate process, with a data folder of its own, so neither the
    // test's database nor its connection takes part.
    const QString tool = builtProgram("arenov-db");
    ASSERT_TRUE(QFileInfo::exists(tool));
    QTemporaryDir data;
    const QString expected = QDir(data.path()).filePath(QStringLiteral("BDD/OBRIX.FDB"));
    const TProgramRun first = runProgram(
        tool, {QStringLiteral("demo"), QStringLiteral("--students"), QStringLiteral("8")}, data.path(), 120000);
    // Asserted before the exit code is read: a tool that did not end within the two minutes has no
    // exit code worth comparing.
    ASSERT_TRUE(first.ended);
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains(QStringLiteral("Base de démonstration écrite : ") + expected))
        << first.out.toStdString();
    EXPECT_EQ(version(expected), QStringLiteral("38"));
    // Run again without --students: the refusal must come from the data already in the file,
    // whatever size is asked for. The reason is expected on the error output, while the success
    // line above went to the standard one.
    const TProgramRun again = runProgram(tool, {QStringLiteral("demo")}, data.path(), 120000);
    ASSERT_TRUE(again.ended);
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains(QStringLiteral("contient déjà des données"))) << again.err.toStdString();
}

// The tools killed at any moment: the file is either absent or complete, and
// the next creation does not trip over what the killed one left. They use a
// data folder of their own: nothing else shares their engine, as after a
// program killed with no other one running (a shared engine is
// RecoveryEngine's case).
class KilledDatabaseToolTest : public RecoveryTest, public ::testing::WithParamInterface<const char *> {};

// The moment of a kill cannot be fixed exactly, so the test does not foresee which outcome each
// point gives. It accepts an absent file or a complete one, checks the complete one fully, and
// then requires a new creation to succeed over the remains.
TEST_P(KilledDatabaseToolTest, NeverLeavesAHalfBuiltFile)
{
    const QString tool = builtProgram("arenov-db");
    ASSERT_TRUE(QFileInfo::exists(tool));
    QTemporaryDir data;
    const QString file = data.filePath(QStringLiteral("outil/OBRIX.FDB"));
    const char *command = GetParam();
    int completeFiles = 0;
    int absent = 0;
    // killed as it starts, while it builds the file aside, and once the file is in place
    const struct {
        const char *name;
        // Polled while the tool runs; the kill follows once it gives true. The first one is true
        // from the outset, so that kill comes right after the process has started.
        std::function<bool()> reached;
    } points[] = {
        {"au démarrage", [] { return true; }},
        {"pendant la création", [&] { return QFileInfo::exists(creationTemporaryFile(file)); }},
        {"une fois le fichier en place", [&] { return QFileInfo::exists(file); }},
    };
    for (const auto &point : points) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(command), QString::fromUtf8(point.name)).toStdString());
        // Removes the remains of the point before, so the three points do not depend on each
        // other. The tool also has to create the folder itself, since nothing here makes it again.
        QDir(QFileInfo(file).absolutePath()).removeRecursively();
        {
            QProcess p;
            p.setProcessEnvironment(environmentFor(data.path()));
            p.start(tool, {QString::fromLatin1(command), file});
            ASSERT_TRUE(p.waitForStarted());
            // The tool may go further between two polls, or even finish, before the kill arrives.
            // That only moves the outcome from absent to complete, and both are accepted below.
            waitUntilReached(p, point.reached, 120000);
            p.kill();
            // Waits until the process is really gone, so that its hold on the file has ended
            // before the test opens it.
            p.waitForFinished();
        }
        if (!QFileInfo::exists(file)) {
            ++absent;
        } else {
            ++completeFiles;
            // read here once no tool runs: never two engines on the file at once
            const TDatabaseInfo info = readDatabaseInfo(file);
            // A file under the real name must be finished, even when the kill came a moment after
            // it appeared: right version and full number of tables.
            EXPECT_EQ(info.version, QStringLiteral("38"));
            EXPECT_EQ(info.userTables, int(schemaTables().size()));
        }
        // Only the finished file is removed. A temporary file left by the killed tool stays, since
        // the next creation has to cope with it.
        QFile::remove(file);
        // Uses create after a killed demo too, so what one command leaves must not hinder the
        // other.
        const TProgramRun again = runProgram(tool, {QStringLiteral("create"), file}, data.path(), 120000);
        EXPECT_TRUE(again.ended) << "the next creation is not kept waiting";
        EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
        EXPECT_EQ(version(file), QStringLiteral("38"));
        EXPECT_FALSE(QFileInfo::exists(creationTemporaryFile(file)));
    }
    // A point adds one to exactly one counter, so three points give 3, for example 1 absent and 2
    // complete.
    EXPECT_EQ(completeFiles + absent, 3);
}

INSTANTIATE_TEST_SUITE_P(Commandes, KilledDatabaseToolTest, ::testing::Values("create", "demo"));

// ---------------------------------------------------------------- upgrade

class UpgradeRecoveryTest : public RecoveryTest {
protected:
    // The base fixture must have put its database in place before it is turned into an old one.
    void SetUp() override
    {
        RecoveryTest::SetUp();
        prepareOldDatabase();
    }
    // A database at version 35 with a row of its own, and the scripts of 36 and 37.
    static void prepareOldDatabase()
    {
        // A row committed before the upgrade. Finding it again after a restore shows that the
        // backup carried the user's data and not just the schema.
        onDatabase(dbPath(), [] { setParametre(QStringLiteral("AVANT"), QStringLiteral("1")); });
        // Changes the stored number alone; the tables stay those of the current schema. That is
        // why the scripts add a column and a row of their own, whose presence tells what has run.
        setStoredVersion(QStringLiteral("35"));
        // Two statements, one per line: the ALTER is statement 1 and the INSERT statement 2 for
        // the interruption points. The ALTER cannot succeed twice on the same file, so running
        // this script again over a half-upgraded database would fail.
        writeScript(36, QStringLiteral("a.sql"),
                    "ALTER TABLE SPORTS ADD NOUVELLE INTEGER\r\n"
                    "INSERT INTO PARAMETRES (CLE, VALEUR) VALUES ('V36', 'un')\r\n");
        // Changes the row that the script of 36 inserts, so the value "deux" at the end proves
        // that both scripts ran, and in that order. No script is written for 38, and the upgrade
        // still has to arrive there.
        writeScript(37, QStringLiteral("b.sql"), "UPDATE PARAMETRES SET VALEUR = 'deux' WHERE CLE = 'V36'\r\n");
    }
};

// One way of interrupting an upgrade, with the state it must leave. The number after the colon in
// the point is the occurrence at which the peer dies.
struct TUpgradeInterruption {
    const char *point; // killed the Nth time it is reached
    bool columnLeft;   // the half-upgraded file already holds the new column
};

// GoogleTest finds this through the namespace of the type, so it must stay beside it. Without it
// the parameter would be printed as raw bytes, with a pointer that changes from one run to the
// next.
void PrintTo(const TUpgradeInterruption &c, std::ostream *os)
{
    *os << c.point;
}

class InterruptedUpgradeTest : public UpgradeRecoveryTest,
                               public ::testing::WithParamInterface<TUpgradeInterruption> {};

// The peer is killed during the upgrade, then run() has to notice it, put the backup back and
// upgrade from there. Going on from the half-upgraded file would stumble on the ALTER already
// done, so reaching 38 without a message means that the restore came first.
TEST_P(InterruptedUpgradeTest, StartsAgainFromItsOwnBackup)
{
    const TUpgradeInterruption &c = GetParam();
    ASSERT_TRUE(interruptedAt(QString::fromLatin1(c.point), {QStringLiteral("upgrade")}));
    // The backup is complete before the earliest of the points, upgrade.marked, so one exists
    // whichever point is tested.
    ASSERT_EQ(backups().size(), 1);
    const QString backup = bddFolder() + backups().first();
    // Checks the state left by the kill before the start changes it: at upgrade.marked:1 no
    // statement has run and the column is missing, at upgrade.statement:1 the ALTER has just added
    // it.
    EXPECT_EQ(hasColumn(QStringLiteral("SPORTS"), QStringLiteral("NOUVELLE")), c.columnLeft);
    // The number is still 35 even when the scripts have run, so the version cannot tell a
    // half-upgraded file from an untouched one. The mark stored under upgradeInProgressKey() does
    // that.
    EXPECT_EQ(version(), QStringLiteral("35"));

    dialogs.messages.clear();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(end, eStartUpEnd::MainLoopEnded);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(version(), QStringLiteral("38"));
    EXPECT_TRUE(hasColumn(QStringLiteral("SPORTS"), QStringLiteral("NOUVELLE")));
    EXPECT_EQ(setting(QStringLiteral("V36")), QStringLiteral("deux"));
    EXPECT_EQ(setting(QStringLiteral("AVANT")), QStringLiteral("1"));
    // The list must be the very same as before the start. A second backup would have been taken
    // from the damaged file and could later be mistaken for a good one.
    EXPECT_EQ(backups(), QStringList{QFileInfo(backup).fileName()}) << "no backup of a half-upgraded file";
    onDatabase(dbPath(), [&] {
        // The mark must go once the upgrade has succeeded, or the following start would restore
        // the old backup over newer data.
        EXPECT_FALSE(existApplicationParametre(upgradeInProgressKey()));
        const QString logs = iAccessDB->getQueryStrListValue(QStringLiteral("SELECT DESCRIPTION FROM LOGS"), false);
        EXPECT_TRUE(logs.contains(backup)) << "the log names the backup used";
    });
}

INSTANTIATE_TEST_SUITE_P(Points, InterruptedUpgradeTest,
                         ::testing::Values(TUpgradeInterruption{"upgrade.marked:1", false},
                                           TUpgradeInterruption{"upgrade.statement:1", true}, // right after the ALTER
                                           TUpgradeInterruption{"upgrade.statement:2", true},
                                           TUpgradeInterruption{"upgrade.scripts:1", true}));

TEST_F(UpgradeRecoveryTest, InterruptedUpgradeWhoseBackupIsGoneStopsTheStart)
{
    ASSERT_TRUE(interruptedAt(QStringLiteral("upgrade.statement:1"), {QStringLiteral("upgrade")}));
    ASSERT_EQ(backups().size(), 1);
    const QString backup = bddFolder() + backups().first();
    // Leaves a marked, half-upgraded database with nothing to go back to. The start must then
    // stop, since neither going on with the scripts nor opening the file as it is would be right.
    QFile::remove(backup);

    EXPECT_EQ(run(), 1);
    EXPECT_EQ(end, eStartUpEnd::UpgradeFailed);
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The path still appears after the file is gone, so the user learns which file to bring back.
    EXPECT_TRUE(dialogs.messages.first().contains(backup)) << dialogs.messages.first().toStdString();
    EXPECT_EQ(shell.mainWindows, 0);
    EXPECT_TRUE(backups().isEmpty()) << "no new backup of the half-upgraded file";
    onDatabase(dbPath(), [] {
        EXPECT_TRUE(existApplicationParametre(upgradeInProgressKey())) << "the next start tells it again";
        // The -1 is what the query helper gives when there is no value, so 0 means that the table
        // was read and is empty: the refused start wrote no log line.
        EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM LOGS"), -1), 0);
    });
    EXPECT_EQ(version(), QStringLiteral("35"));
}

// Two troubles in a row: the upgrade fails on a bad script, and the process dies while putting the
// backup back. The next start restores, tries the upgrade again, fails on the same script and
// restores once more, so it ends with the ordinary message of a failed upgrade and a database at
// 35.
TEST_F(UpgradeRecoveryTest, RestoreKilledAfterAFailedUpgradeIsDoneAgain)
{
    // Takes the place of the fixture's script for 37. The script of 36 still succeeds before it,
    // so the new column is there when the failure comes and its absence at the end proves the
    // restore.
    writeScript(37, QStringLiteral("b.sql"), "INSERT INTO TABLE_INCONNUE VALUES (1)\r\n");
    ASSERT_TRUE(interruptedAt(QStringLiteral("restore.copied"), {QStringLiteral("upgrade")}));
    EXPECT_EQ(leftovers().size(), 1) << "the restored copy, not yet renamed";
    EXPECT_TRUE(hasColumn(QStringLiteral("SPORTS"), QStringLiteral("NOUVELLE"))) << "still half-upgraded";
    // With an empty list value(0) gives an empty name, and the count checked further down reports
    // the missing backup; first() is not allowed on an empty list.
    const QString backup = bddFolder() + backups().value(0);

    EXPECT_EQ(run(), 1);
    EXPECT_EQ(end, eStartUpEnd::UpgradeFailed);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(
        QStringLiteral("Erreur pendant la mise à jour de la base de données !\r\n")));
    // The name of the unknown table can only come from running the script of 37 again, so the
    // start did retry the upgrade after its restore.
    EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("TABLE_INCONNUE")));
    EXPECT_TRUE(dialogs.messages.first().contains(backup)) << "the message names the backup";
    EXPECT_TRUE(leftovers().isEmpty());
    EXPECT_EQ(backups().size(), 1);
    EXPECT_EQ(version(), QStringLiteral("35"));
    EXPECT_FALSE(hasColumn(QStringLiteral("SPORTS"), QStringLiteral("NOUVELLE"))) << "back to before the upgrade";
    EXPECT_EQ(setting(QStringLiteral("AVANT")), QStringLiteral("1"));
}

// ---------------------------------------------------------------- backups

TEST_F(RecoveryTest, KilledBackupIsNeverTakenForABackup)
{
    // Both points lie before the copy gets its final name: in either case the folder must show one
    // .part file and no backup.
    for (const char *point : {"backup.copied", "backup.complete"}) {
        SCOPED_TRACE(point);
        ASSERT_TRUE(interruptedAt(QString::fromLatin1(point), {QStringLiteral("backup")}));
        EXPECT_TRUE(backups().isEmpty()) << backups().join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(leftovers().size(), 1);

        dialogs.messages.clear();
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(end, eStartUpEnd::MainLoopEnded);
        EXPECT_TRUE(leftovers().isEmpty());
        onDatabase(dbPath(), [] {
            // In Firebird 0 is the normal state. A process killed during a backup leaves the
            // database in backup mode, with its changes going to a difference file, so the start
            // must have ended that mode. The default of -1 cannot pass for 0.
            EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT MON$BACKUP_STATE FROM MON$DATABASE"), -1), 0);
            const QString logs = iAccessDB->getQueryStrListValue(QStringLiteral("SELECT DESCRIPTION FROM LOGS"), false);
            EXPECT_TRUE(logs.contains(QStringLiteral(".part"))) << "the removal is logged";
            QString error;
            // A new backup must be possible after the cleaning; SaveDB gives the name of the file
            // it made, and an empty one when it failed.
            EXPECT_FALSE(SaveDB(QStringLiteral("OBRIX.FDB"), QStringLiteral("apres"), &error).isEmpty())
                << error.toStdString();
        });
        // The backup made just above would break the check for an empty list when the loop comes
        // to its second point.
        for (const QString &b : backups())
            QFile::remove(bddFolder() + b);
    }
}

// ---------------------------------------------------------------- saved files

// A save killed at its rename leaves the old file whole and its named
// temporary beside it; the next save of the file, or the next start for the
// data folder's files, leaves none behind.
TEST_F(RecoveryTest, ASaveKilledAtItsRenameLeavesNothingAfterTheNextSaveOrStart)
{
    // Two files with two ways of being cleaned: athle.xls lies outside the data folder, where the
    // next save of that file does it, and journal.txt lies in the log folder, where the next start
    // does it.
    QTemporaryDir dehors;
    const QString exporte = dehors.filePath(QStringLiteral("athle.xls"));
    const QString journal = GetCommonAppDataDirectoryLogs() + QStringLiteral("journal.txt");
    // The temporary of a save stands in the same folder under the file's full name followed by
    // .arenov- and a varying end, hence the wildcard.
    const auto temporaires = [](const QString &file) {
        return filesOf(QFileInfo(file).absolutePath(), QFileInfo(file).fileName() + QStringLiteral(".arenov-*"));
    };
    for (const QString &file : {exporte, journal}) {
        SCOPED_TRACE(file.toStdString());
        QDir().mkpath(QFileInfo(file).absolutePath());
        {
            // The block closes the file, and so writes its bytes out, before the peer saves over
            // it.
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("ancien contenu");
        }
        ASSERT_TRUE(interruptedAt(QStringLiteral("save.rename"), {QStringLiteral("save"), file}));
        EXPECT_EQ(fileHash(file), QCryptographicHash::hash("ancien contenu", QCryptographicHash::Sha256));
        EXPECT_EQ(temporaires(file).size(), 1) << "the kill came at the rename";
    }
    QString error;
    ASSERT_TRUE(saveFile(exporte, "encore", &error)) << error.toStdString();
    // The pattern takes in whatever name a leftover might have, hidden ones included, so the
    // exported file must be alone in its folder.
    EXPECT_EQ(filesOf(dehors.path(), QStringLiteral("*")), QStringList{QStringLiteral("athle.xls")});

    EXPECT_EQ(run(), 0);
    EXPECT_EQ(end, eStartUpEnd::MainLoopEnded);
    EXPECT_TRUE(temporaires(journal).isEmpty());
    // Cleaning removes the temporary, not the file itself: the old content is still there after
    // the start.
    EXPECT_EQ(fileHash(journal), QCryptographicHash::hash("ancien contenu", QCryptographicHash::Sha256));
    onDatabase(dbPath(), [&] {
        const QString logs = iAccessDB->getQueryStrListValue(QStringLiteral("SELECT DESCRIPTION FROM LOGS"), false);
        EXPECT_TRUE(logs.contains(QStringLiteral("Fichier laissé par un travail interrompu supprimé : ") + journal +
                                  QStringLiteral(".arenov-")))
            << logs.toStdString();
    });
}

// ---------------------------------------------------------------- handed-over database

// One test per kind of bad file.
class BadHandedOverTest : public RecoveryTest, public ::testing::WithParamInterface<int> {};

// Puts one bad file where a handed-over database is expected and starts the program. The start
// must go on with the current database, explain the refusal once, and move the bad file aside so
// that it is not tried again.
TEST_P(BadHandedOverTest, DatabaseIsSetAsideAndTheCurrentOneStays)
{
    // Marks the current database, so that finding "poste" afterwards proves it was not replaced.
    onDatabase(dbPath(), [] { setParametre(QStringLiteral("ORIGINE"), QStringLiteral("poste")); });
    const QString sdb = bddFolder() + QStringLiteral("OBRIX.SDB");
    struct {
        const char *name;
        std::function<void()> make;
        QString reason;
    } cases[] = {
        {"random bytes",
         [&] {
             QFile f(sdb);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             // A fixed formula gives the same bytes in each run: 13, then 151, then 38. They stay
             // between 0 and 250, and the largest product fits an int.
             for (int i = 0; i < 64 * 1024; ++i)
                 f.putChar(char((i * 7919 + 13) % 251));
         },
         QStringLiteral("ce n'est pas une base de données Arenov")},
        // told in French, with what to do: none of the engine's English
        {"an empty file",
         [&] {
             QFile f(sdb);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         QStringLiteral("ce n'est pas une base de données Arenov : le fichier est vide. Reprenez une copie complète du "
                        "fichier à sa source, puis recommencez.")},
        {"newer version",
         [&] {
             copyTemplateDatabase(sdb);
             // One above the version of the program, in an otherwise good database, so the number
             // alone is the reason for the refusal.
             setStoredVersion(QStringLiteral("39"), sdb);
         },
         QStringLiteral("version 39")},
        {"schema without a table",
         [&] {
             copyTemplateDatabase(sdb);
             // The version still says 38 while a table is missing, so the check has to compare the
             // tables and name the one it lacks.
             onDatabase(sdb, [] { iAccessDB->execSQL(QStringLiteral("DROP TABLE TERRITOIRES")); });
         },
         QStringLiteral("TERRITOIRES")},
        {"a link to a database elsewhere",
         [&] {
             // The link leads to a perfectly good database, so the refusal rests on the link and
             // not on what it points to.
             const QString elsewhere = QDir(testDataFolder()).filePath(QStringLiteral("ailleurs.fdb"));
             QFile::remove(elsewhere);
             copyTemplateDatabase(elsewhere);
             ASSERT_TRUE(QFile::link(elsewhere, sdb));
         },
         QStringLiteral("le fichier reçu est un lien symbolique")},
    };
    // Stops a range in the instantiation that is longer than the table from reading past its end.
    ASSERT_LT(size_t(GetParam()), std::size(cases));
    const auto &c = cases[GetParam()];
    SCOPED_TRACE(c.name);
    c.make();
    dialogs.messages.clear();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(end, eStartUpEnd::MainLoopEnded);
    EXPECT_FALSE(swapped);
    ASSERT_EQ(dialogs.messages.size(), 1);
    const QString message = dialogs.messages.first();
    EXPECT_TRUE(message.startsWith(QStringLiteral("La base de données transmise par le poste central")));
    EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("File size"))) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(sdb));
    // The beginning of the name varies, so the file is found by its ending, and the message must
    // give this very name for the user to find it.
    const QStringList aside = filesOf(bddFolder(), QStringLiteral("*_refusee_OBRIX.SDB"));
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(message.contains(aside.first()));
    EXPECT_EQ(setting(QStringLiteral("ORIGINE")), QStringLiteral("poste"));
    EXPECT_TRUE(setting(PARAM_POSTE_SATELLITE).isEmpty());
    EXPECT_TRUE(leftovers().isEmpty()) << "the checked copy is gone";

    // the next start is an ordinary one
    dialogs.messages.clear();
    // The file has left the name the program looks for, so the second start has nothing to refuse
    // and shows no message.
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    QFile::remove(bddFolder() + aside.first());
}

// The end of the range is not included: it gives 0 to 4, one for each of the five cases, and must
// grow with them.
INSTANTIATE_TEST_SUITE_P(Fichiers, BadHandedOverTest, ::testing::Range(0, 5));

// ---------------------------------------------------------------- connection

TEST_F(RecoveryTest, ConnectionFailureIsToldAtOnceWithItsReason)
{
    // Damages the database in ways that time cannot repair. The start must give up after one
    // attempt, without waiting, and show both its own French explanation and the engine's words.
    const QString db = dbPath();
    auto writeBytes = [&](const QByteArray &bytes) {
        QFile f(db);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    // Lives outside the cases so that the loop knows whether the flag was set and can take it off
    // again after the start.
    bool immutable = false;
    struct Case {
        const char *name;
        std::function<void()> make;
        QString reason; // French words of ours
        QString engine; // the engine's own text
    };
    const Case cases[] = {
        {"empty file", [&] { writeBytes({}); }, QStringLiteral("n'est pas une base de données valide"),
         QStringLiteral("less than expected")},
        {"random bytes",
         [&] {
             QByteArray junk(64 * 1024, '\0');
             for (int i = 0; i < junk.size(); ++i)
                 junk[i] = char((i * 7919 + 13) % 251);
             writeBytes(junk);
         },
         QStringLiteral("n'est pas une base de données valide"), QStringLiteral("not a valid database")},
        {"header page only",
         [&] {
             QFile f(db);
             ASSERT_TRUE(f.open(QIODevice::ReadOnly));
             // Keeps the first 16384 bytes and drops the rest, so the file begins like a real
             // database but lacks what its header announces. It is closed before it is written
             // again, since both go to the same path.
             const QByteArray header = f.read(16384);
             f.close();
             writeBytes(header);
         },
         QStringLiteral("n'est pas une base de données valide"), QString()},
        {"read-only file",
         [&] {
             QFile::setPermissions(db, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
             if (::geteuid() == 0)
                 immutable = makeImmutable(db, true);
         },
         QStringLiteral("n'a pas le droit de lire et d'écrire"), QStringLiteral("read-write")},
        {"difference file gone",
         [&] {
             // In this mode Firebird writes changes to a .delta file beside the database and notes
             // the state in the database itself. With the .delta deleted, the database still asks
             // for it and cannot be opened.
             onDatabase(db, [] { iAccessDB->execSQL(QStringLiteral("ALTER DATABASE BEGIN BACKUP")); });
             ASSERT_TRUE(QFile::remove(db + QStringLiteral(".delta")));
         },
         QStringLiteral("fichier de différences"), QStringLiteral(".delta")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a good copy, so that the damage of one case does not carry over into the
        // next.
        copyTemplateDatabase(db);
        immutable = false;
        c.make();
        if (QLatin1String(c.name) == QLatin1String("read-only file") && ::geteuid() == 0 && !immutable) {
            // Gives the right to write back before leaving the case, since the next one copies a
            // new database over this file.
            QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
            continue; // root writes any file but an immutable one
        }
        // Taken after the damage and before the start, so it shows whether the start itself wrote
        // to the file.
        const QByteArray before = fileHash(db);
        dialogs.messages.clear();
        clock.now = 0;
        EXPECT_EQ(run(), 1);
        // The immutable flag comes off before the permissions are changed, because an immutable
        // file refuses that change too.
        if (immutable)
            makeImmutable(db, false);
        QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_EQ(end, eStartUpEnd::ConnectionFailed);
        EXPECT_EQ(attempts, 1) << "retrying cannot mend it";
        EXPECT_EQ(clock.now, 0) << "no wait";
        ASSERT_EQ(dialogs.messages.size(), 1);
        const QString message = dialogs.messages.first();
        EXPECT_TRUE(message.startsWith(QStringLiteral("Connexion à la base de donnée impossible !\r\n")));
        EXPECT_TRUE(message.contains(db)) << message.toStdString();
        EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
        EXPECT_TRUE(message.contains(c.engine)) << message.toStdString();
        EXPECT_EQ(fileHash(db), before) << "the file is left as it was";
        EXPECT_EQ(shell.mainWindows, 0);
    }
}

// A clock whose sleeps can run something when the time comes.
class TScriptedClock : public TFakeClock {
public:
    std::function<void(qint64 now)> onSleep;
    void sleep(int ms) override
    {
        // The clock moves on first, so onSleep receives the time at the end of the sleep.
        TFakeClock::sleep(ms);
        if (onSleep)
            onSleep(now);
    }
};

// A first start meets a database that stays shut and uses up its attempts; a second one sees it
// come back while waiting. Time passes on the scripted clock, so the test need not last the minute
// it describes.
TEST_F(RecoveryTest, BusyDatabaseIsTriedAgainTenSecondsApartWithTheWaitBox)
{
    TScriptedClock scripted;
    setClock(&scripted);
    // Adds the user and the database path after the arguments, so callers give only what gfix
    // should do. The lambda returns nothing, which the ASSERT inside it requires.
    auto gfix = [](const QStringList &args) {
        const TToolRun r = runFirebirdTool(
            QStringLiteral("gfix"), args + QStringList{QStringLiteral("-user"), QStringLiteral("SYSDBA"), dbPath()});
        ASSERT_EQ(r.exitCode, 0) << r.error.toStdString();
    };
    if (firebirdToolPath(QStringLiteral("gfix")).isEmpty())
        GTEST_SKIP() << "gfix is not installed";
    // shut down for maintenance: busy for as long as it lasts
    gfix({QStringLiteral("-shut"), QStringLiteral("full"), QStringLiteral("-force"), QStringLiteral("0")});
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(end, eStartUpEnd::ConnectionFailed);
    // Six attempts have five waits of 10000 ms between them, so the clock must show at least
    // 50000; a sixth wait after the last attempt would bring it to 60000.
    EXPECT_EQ(attempts, 6);
    EXPECT_GE(scripted.now, 5 * 10000) << "waited between the tries";
    EXPECT_LT(scripted.now, 6 * 10000) << "no wait after the last one";
    EXPECT_EQ(box.title, QStringLiteral("Connexion à la base de données"));
    EXPECT_EQ(box.position, 6);
    EXPECT_FALSE(box.isVisible());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("en cours de maintenance")));
    EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("shutdown")));

    // back on line during the second wait: the third attempt connects
    dialogs.messages.clear();
    scripted.now = 0;
    // Attempt 1 fails at 0, the wait runs to 10000, attempt 2 fails, and the database comes back
    // at 15000, within the second wait; attempt 3 connects at 20000. The comparison is exact, so
    // it relies on the sleeps being short steps that land on 15000.
    scripted.onSleep = [&](qint64 now) {
        if (now == 15000)
            gfix({QStringLiteral("-online")});
    };
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(end, eStartUpEnd::MainLoopEnded);
    EXPECT_EQ(attempts, 3);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_FALSE(box.isVisible());
    setClock(&clock);
}

// ---------------------------------------------------------------- version

TEST_F(RecoveryTest, DatabaseOfAnotherVersionIsRefusedUntouched)
{
    // Three stored versions that the program cannot work with: a newer one, none, and one that is
    // not a number. They must be refused before the start writes anything, log line and backup
    // included.
    struct {
        const char *stored; // nullptr: no BDD_VERSION at all
        QString words;
    } cases[] = {
        {"39", QStringLiteral("La base de données est en version 39, plus récente que la version 38")},
        {nullptr, QStringLiteral("est absente")},
        {"abc", QStringLiteral("vaut \"abc\"")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        copyTemplateDatabase(dbPath());
        if (c.stored)
            setStoredVersion(QString::fromLatin1(c.stored));
        else
            onDatabase(dbPath(), [] { iAccessDB->execSQL(QStringLiteral("DELETE FROM APPLICATION")); });
        dialogs.messages.clear();
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(end, eStartUpEnd::DatabaseUnusable);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages.first().contains(c.words)) << dialogs.messages.first().toStdString();
        EXPECT_TRUE(dialogs.messages.first().contains(dbPath()));
        EXPECT_EQ(shell.mainWindows, 0);
        EXPECT_TRUE(backups().isEmpty());
        onDatabase(dbPath(), [&] {
            EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM LOGS"), -1), 0)
                << "not even the launch is logged";
            EXPECT_EQ(getApplicationParametre(APP_BDD_VERSION), QString::fromLatin1(c.stored ? c.stored : ""));
        });
    }
}

// ---------------------------------------------------------------- slots

TEST_F(RecoveryTest, UnusableSlotFolderEndsWithACodeAndAFrenchReason)
{
    // The slot folder holds the lock files of the instances. When it cannot be used, the program
    // cannot know how many instances run, so it must end with a reason and not as if the slots
    // were merely taken.
    const QString folder = slotFolder();
    struct {
        const char *name;
        std::function<bool()> make; // false: the case cannot be made here
        QString reason;
    } cases[] = {
        {"a file instead of a folder",
         [&] {
             QDir(folder).removeRecursively();
             QFile f(folder);
             return f.open(QIODevice::WriteOnly);
         },
         QStringLiteral("un élément du chemin n'est pas un dossier")},
        {"a folder without the right to write",
         [&] {
             // Either a file or a folder may stand at this path, so both removals are tried before
             // the folder is made anew.
             QFile::remove(folder);
             QDir(folder).removeRecursively();
             QDir().mkpath(folder);
             QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
             return ::geteuid() != 0; // root writes anywhere
         },
         QStringLiteral("accès refusé")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Kept in a variable because the cleaning at the end of the loop must run even when the
        // case could not be made.
        const bool made = c.make();
        if (made) {
            dialogs.messages.clear();
            EXPECT_EQ(run(), 1);
            EXPECT_EQ(end, eStartUpEnd::SlotError);
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_TRUE(dialogs.messages.first().startsWith(
                QStringLiteral("Impossible de réserver une instance de l'application")));
            EXPECT_TRUE(dialogs.messages.first().contains(c.reason)) << dialogs.messages.first().toStdString();
            // The slot is reserved before the modules are created, so a failure here leaves none
            // behind.
            EXPECT_EQ(modules.created, 0);
        }
        // The right to write comes back first, since the folder could not be emptied without it.
        // Of the two removals, one fits what the case has left and the other does nothing.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::remove(folder);
        QDir(folder).removeRecursively();
    }
}

// ---------------------------------------------------------------- the program itself

// SIGTERM while the program waits for a busy database ends it at once.
TEST(RecoveryProgram, SignalDuringTheConnectionWaitsEndsTheProgram)
{
    // Runs the built program, not the fixture's start, because the signal must reach a real
    // process with its real waits.
    if (firebirdToolPath(QStringLiteral("gfix")).isEmpty())
        GTEST_SKIP() << "gfix is not installed";
    const QString program = builtProgram("arenov");
    QTemporaryDir data;
    const QString db = data.filePath(QStringLiteral("BDD/OBRIX.FDB"));
    copyTemplateDatabase(db);
    // A full shutdown lets no one connect, and -force 0 makes it take effect at once. The program
    // then finds the database busy and goes into its waits.
    const TToolRun shut = runFirebirdTool(QStringLiteral("gfix"),
                                          {QStringLiteral("-shut"), QStringLiteral("full"), QStringLiteral("-force"),
                                           QStringLiteral("0"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), db});
    ASSERT_EQ(shut.exitCode, 0) << shut.error.toStdString();
    QProcess p;
    p.setProcessEnvironment(environmentFor(data.path()));
    p.start(program, {});
    ASSERT_TRUE(p.waitForStarted());
    // past the first attempt, into the waits: the program says so
    QByteArray err;
    // The line for the first try shows that it has failed and that the waits have begun. A signal
    // sent earlier would test the start and not the wait.
    ASSERT_TRUE(waitForErrorLine(p, QStringLiteral("Connexion à la base de données, essai 1 : "), 120000, err))
        << err.constData();
    ASSERT_EQ(p.state(), QProcess::Running);
    p.terminate();
    ASSERT_TRUE(endOrKill(p, 120000));
    // Adds what was written after the awaited line, so the search below covers the error output up
    // to the end.
    err += p.readAllStandardError();
    // each wait lasts ten seconds and five are left: the program's own count of its tries says the waits
    // stopped on the signal (a try already under way on a slow machine may still be told)
    EXPECT_FALSE(QString::fromUtf8(err).contains(QStringLiteral("essai 3 : "))) << err.constData();
    // A process killed outright by SIGTERM would be reported as CrashExit. A normal exit with code
    // 0 means that the program took the signal and closed itself.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}

} // namespace
