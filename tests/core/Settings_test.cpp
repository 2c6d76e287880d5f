/*
 * Exercises the stored settings, the log table, the database file itself and the folder layout
 * against a real database engine. The fixture tests write through the settings functions and then
 * read back, either with the matching getter or with direct SQL on iAccessDB, to see what really
 * reached the tables. The later tests do without the fixture: they build damaged or unreachable
 * files in temporary folders, or change the global session and watch the paths follow. Several row
 * counts hold only if the table starts without rows of its own.
 */
#include "core/DataModSGBD.h"
#include "core/aApplication.h"
#include "core/aLogs.h"
#include "core/aParametres.h"
#include "core/uConstantes.h"
#include "core/uCreateDatabase.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"
#include "sports/climbing/rules/uEscaladeKinds.h"
#include "sports/cross/rules/rgCrossDossardsPuces.h"
#include "sports/cross/rules/uCrossKinds.h"
#include "sports/gymnastics/rules/uGymnastiqueKinds.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/swimming/rules/uNatationKinds.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using SettingsTest = TDatabaseTest;

// Defaults are read before anything is written, since the writes replace one of them. Two writes
// to the same key must leave a single row holding the last value. The -1 given to the count is the
// fallback, so a failed query cannot pass for a real count.
TEST_F(SettingsTest, ApplicationDefaultsAndWrites)
{
    EXPECT_EQ(getApplicationParametre(APP_BDD_VERSION), QStringLiteral("38"));
    EXPECT_EQ(getApplicationServeurTessorParametre(), QStringLiteral("ts_prod"));
    EXPECT_EQ(getApplicationServeurZenthaParametre(), QStringLiteral("zt_prod"));
    setApplicationParametre(APP_SERVEUR_TESSOR, QStringLiteral("ts_test"));
    setApplicationParametre(APP_SERVEUR_TESSOR, QStringLiteral("ts_dev"));
    EXPECT_EQ(getApplicationServeurTessorParametre(), QStringLiteral("ts_dev"));
    EXPECT_EQ(iAccessDB->getQueryIntValue(
                  QStringLiteral("SELECT COUNT(*) FROM APPLICATION WHERE CLE = 'SERVEUR_TESSOR'"), -1),
              1);
    EXPECT_FALSE(existApplicationParametre(QStringLiteral("ABSENT")));
}

// A new file is made with the page size, dialect and character set the program expects.
TEST_F(SettingsTest, ANewFileHasItsPageSizeDialectAndCharacterSet)
{
    // All three properties are read as text so that one table can hold them. The character set
    // name needs TRIM because Firebird pads its system names with blanks.
    const struct {
        const char *sql;
        const char *expected;
    } cases[] = {
        {"SELECT MON$PAGE_SIZE FROM MON$DATABASE", "16384"},
        {"SELECT MON$SQL_DIALECT FROM MON$DATABASE", "3"},
        {"SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE", "UTF8"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(iAccessDB->getQueryStrValue(QString::fromLatin1(c.sql)), QLatin1String(c.expected)) << c.sql;
    // accents go in and come back whole
    setApplicationParametre(APP_SERVEUR_TESSOR, QStringLiteral("Élève àçü"));
    EXPECT_EQ(getApplicationServeurTessorParametre(), QStringLiteral("Élève àçü"));
}

TEST_F(SettingsTest, WorkstationDefaults)
{
    // An unusable stored value gives the default, just as a missing one does: "abc" reads as 5 and
    // "x" as 19. For a sport id, a stored 0 is refused as well, so swimming falls back to 58,
    // while a usable "61" is kept.
    struct {
        QString key;
        QString stored; // empty: not stored
        int expected;
    } cases[] = {
        {PARAM_PRESSE_EQUIPE, QStringLiteral("abc"), 5},
        {PARAM_PRESSE_INDIVIDUEL, {}, 5},
        {PARAM_PRESSE_RELAIS, QStringLiteral("3"), 3},
        {PARAM_SPORT_NATATION_ID, QStringLiteral("0"), 58},
        {PARAM_SPORT_CROSS_ID, QStringLiteral("x"), 19},
        {PARAM_SPORT_ATHLE_SALLE_ID, {}, 59},
        {PARAM_SPORT_ATHLE_SALLE_TRIATHLON_ID, {}, 5},
        {PARAM_SPORT_GYMNASTIQUE_ID, {}, 31},
        {PARAM_SPORT_ATHLE_PLEIN_AIR_ID, {}, 6},
        {PARAM_SPORT_ESCALADE_ID, {}, 25},
        {PARAM_SPORT_VTT_ID, QStringLiteral("61"), 61},
        {PARAM_SPORT_BADMINTON_ID, {}, 8},
        {PARAM_SPORT_TENNISTABLE_ID, {}, 2},
    };
    for (const auto &c : cases) {
        // Skipping the write leaves the key absent, which is the case being tested; storing an
        // empty text would be a different one.
        if (!c.stored.isEmpty())
            setParametre(c.key, c.stored);
        // The key's prefix picks the reader. Sport ids bring their own default, whereas
        // getIntParametre returns the 5 passed here.
        const int got =
            c.key.startsWith(QLatin1String("SPORT_")) ? getSportIdParametre(c.key) : getIntParametre(c.key, 5);
        EXPECT_EQ(got, c.expected) << qPrintable(c.key);
    }
    EXPECT_EQ(getLastChampionnatSelected(), EMPTY_INT_ID);
    EXPECT_EQ(getLastStructureNumecSelected(), QString());
    EXPECT_FALSE(getPosteSatellite());
    EXPECT_EQ(getLastYearDatabaseCleaned(), 0);
    EXPECT_TRUE(getCompetitionsEtatAutomatique());
    EXPECT_EQ(getCrossDossardPuceDirectory(), GetCommonAppDataDirectoryTempFiles());
    // A stored folder that does not exist is ignored, and the temporary folder is used as if
    // nothing had been stored.
    setParametre(PARAM_CROSS_DOSSARD_PUCE_DIRECTORY, QStringLiteral("/dossier/disparu"));
    EXPECT_EQ(getCrossDossardPuceDirectory(), GetCommonAppDataDirectoryTempFiles());
    // The marker can be stored, but the getter turns it back into an empty string, so callers do
    // not meet its control characters.
    setParametre(PARAM_LAST_STRUCTURE_NUMEC_SELECTED, EMPTY_VALUE);
    EXPECT_EQ(getLastStructureNumecSelected(), QString());
}

TEST_F(SettingsTest, SetParametreUpdatesInPlaceAndKeepsQuotes)
{
    setParametre(QStringLiteral("CLE"), QStringLiteral("un"));
    setParametre(QStringLiteral("CLE"), QStringLiteral("l'autre"));
    EXPECT_EQ(getParametre(QStringLiteral("CLE")), QStringLiteral("l'autre"));
    // Must come before "N" is written below, which adds a second row.
    EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM PARAMETRES"), -1), 1);
    // -9999 is also the empty-id marker, yet here it is an ordinary number: it must come back as
    // is, not as the fallback 0.
    setIntParametre(QStringLiteral("N"), -9999);
    EXPECT_EQ(getIntParametre(QStringLiteral("N"), 0), -9999);
}

TEST_F(SettingsTest, LogsKeepTheFirst250Characters)
{
    // Trimming comes before cutting. The text has 2 blanks, 300 x and 2 blanks; cutting it to 250
    // first would leave only 248 x after the trim.
    const QString text = QStringLiteral("  ") + QString(300, QLatin1Char('x')) + QStringLiteral("  ");
    addLogs(text);
    addLogs(QStringLiteral("Lancement de l'application 1.0.0.1"));
    // The lowest and highest ID stand for the first and last entry, which relies on IDs growing
    // with each insertion.
    EXPECT_EQ(iAccessDB->getQueryStrValue(
                  QStringLiteral("SELECT DESCRIPTION FROM LOGS WHERE ID = (SELECT MIN(ID) FROM LOGS)")),
              QString(250, QLatin1Char('x')));
    EXPECT_EQ(iAccessDB->getQueryStrValue(
                  QStringLiteral("SELECT DESCRIPTION FROM LOGS WHERE ID = (SELECT MAX(ID) FROM LOGS)")),
              QStringLiteral("Lancement de l'application 1.0.0.1"));
    const TDateTime when = iAccessDB->getQueryDateValue(QStringLiteral("SELECT MAX(DATE_HEURE) FROM LOGS"));
    // TDateTime counts in days, so the difference times 86400 is in seconds; the entry must be
    // less than a minute old.
    EXPECT_LT(std::abs(when.value - TDateTime::now().value) * 86400.0, 60.0);
}

// Reads the file afresh on each call, because its content changes during the test below. If it
// cannot be opened the result is empty, and the caller's contains() check then fails.
QByteArray engineConfiguration()
{
    QFile f(QDir(testDataFolder()).filePath(QStringLiteral("Firebird/firebird.conf")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The peers run the program's engine settings, this process the tests' smaller ones: both on one
// file and one lock table.
TEST_F(SettingsTest, TwoProcessesShareOneFile)
{
    iAccessDB->execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (1, 'moi')"));
    EXPECT_TRUE(engineConfiguration().contains("DefaultDbCachePages = 50\n"));
    const QString peer = QCoreApplication::applicationDirPath() + QStringLiteral("/arenov_db_peer");
    // The peers run one after the other, while this process stays attached to the same file.
    for (int id : {2, 3}) {
        QProcess p;
        p.start(peer, {databasePath(), QString::number(id)});
        // Stops the test on a timeout, since the exit code and output mean nothing until the
        // process has ended.
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        EXPECT_EQ(p.readAllStandardOutput().trimmed().toInt(), id);
    }
    // Same file as the check before the loop, which found 50: it now holds the program's 2048,
    // although this process is still running with the smaller setting.
    EXPECT_TRUE(engineConfiguration().contains("DefaultDbCachePages = 2048\n")) << "the program keeps its own";
    // still attached here, and we see what the others wrote
    EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM SPORTS"), -1), 3);
    iAccessDB->execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (4, 'encore')"));
}

TEST(BadDatabaseFiles, GiveAClearErrorNeverACrash)
{
    QTemporaryDir dir(QDir(testDataFolder()).filePath(QStringLiteral("bad-XXXXXX")));
    const QString missing = dir.filePath(QStringLiteral("absent.fdb"));
    const QString empty = dir.filePath(QStringLiteral("vide.fdb"));
    const QString random = dir.filePath(QStringLiteral("hasard.fdb"));
    // Opening for writing creates the file with no content; the temporary QFile closes it at the
    // end of the statement.
    QFile(empty).open(QIODevice::WriteOnly);
    {
        // The inner block closes the file, so the junk is fully on disk before the engine reads
        // it.
        QFile f(random);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The filler is computed, not random, so each run sees the same bytes: 13, then 7932 % 251
        // = 151, and so on.
        QByteArray junk(64 * 1024, '\0');
        for (int i = 0; i < junk.size(); ++i)
            junk[i] = char((i * 7919 + 13) % 251);
        f.write(junk);
    }
    for (const QString &path : {missing, empty, random}) {
        try {
            TDB db(path);
            db.openDB();
            ADD_FAILURE() << "opened " << qPrintable(path);
        } catch (const fb::EFbError &e) {
            EXPECT_FALSE(e.message().isEmpty());
        }
        // A query on an unusable file gives the caller's fallback instead of throwing, unlike
        // openDB above. -7 cannot be mistaken for a count.
        TDB db(path);
        EXPECT_EQ(db.getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM SPORTS"), -7), -7);
        EXPECT_THROW(readDatabaseInfo(path), fb::EFbError);
    }
    EXPECT_THROW(createDatabaseFile(random), fb::EFbError) << "never overwrites a file";
}

TEST(BadDatabaseFiles, UnwritableFolderGivesAClearError)
{
    QTemporaryDir dir(QDir(testDataFolder()).filePath(QStringLiteral("ro-XXXXXX")));
    // A plain file where a folder should be stops even root.
    QFile blocker(dir.filePath(QStringLiteral("bloque")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QStringList targets{dir.filePath(QStringLiteral("bloque/OBRIX.FDB"))};
    // Root ignores permission bits, so the read-only folder proves something only for an ordinary
    // user. Read and execute rights let the folder be entered but no file be created in it.
    if (geteuid() != 0) {
        const QString ro = dir.filePath(QStringLiteral("lecture"));
        QDir().mkpath(ro);
        QFile::setPermissions(ro, QFile::ReadOwner | QFile::ExeOwner);
        targets << ro + QStringLiteral("/OBRIX.FDB");
    }
    for (const QString &t : targets) {
        try {
            createDatabaseFile(t);
            ADD_FAILURE() << "created " << qPrintable(t);
        } catch (const fb::EFbError &e) {
            EXPECT_FALSE(e.message().isEmpty());
        }
    }
}

TEST(Folders, TreeUnderTheDataFolder)
{
    testDataFolder();
    const QString data = GetCommonAppDataDirectory();
    EXPECT_EQ(data, QDir(testDataFolder()).absolutePath() + QLatin1Char('/'));
    EXPECT_EQ(GetCommonAppDataDirectoryBdd(), data + QStringLiteral("BDD/"));
    // A database subfolder moves the BDD and Logs paths only; resources, reports and the ini
    // folder stay where they were.
    igSession.initialisation.bdd_path = QStringLiteral("club2");
    EXPECT_EQ(GetCommonAppDataDirectoryBdd(), data + QStringLiteral("BDD/club2/"));
    EXPECT_EQ(GetCommonAppDataDirectoryLogs(), data + QStringLiteral("Logs/club2/"));
    EXPECT_TRUE(QDir(data + QStringLiteral("Logs/club2")).exists());
    EXPECT_EQ(GetCommonAppDataDirectoryRessources(), data + QStringLiteral("Ressources/"));
    EXPECT_EQ(GetCommonAppDataDirectoryReport(), data + QStringLiteral("Report/"));
    EXPECT_EQ(GetCommonAppDataDirectoryBddIni(), data + QStringLiteral("BDD/"));
    // Development mode takes reports and update scripts from the source tree, while temporary
    // files remain under the data folder.
    igSession.mode_developpement = true;
    EXPECT_EQ(GetCommonAppDataDirectoryReport(), GetSourceTreeDirectory() + QStringLiteral("Reports/"));
    EXPECT_EQ(GetCommonAppDataDirectoryScriptUpdateDatabase(),
              GetSourceTreeDirectory() + QStringLiteral("Database/ScriptsDataBaseUpdate/"));
    EXPECT_EQ(GetCommonAppDataDirectoryTempFiles(), data + QStringLiteral("TempFiles/"));
    // Ends development mode, so the scripts path returns to the data folder; igSession is global
    // and would otherwise carry the change into later tests.
    resetSession();
    EXPECT_EQ(GetCommonAppDataDirectoryScriptUpdateDatabase(), data + QStringLiteral("Update/scripts/"));
    EXPECT_EQ(GetCommonAppDataDirectoryReportLogosFor(QStringLiteral("N"), 123),
              data + QStringLiteral("Report/Logos/N_123"));
    EXPECT_EQ(GetCommonAppDataDirectoryReportLogosDossardsFor(QStringLiteral("N"), 123),
              data + QStringLiteral("Report/Logos/N_123/dossards"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(GetAppVersionStr()).hasMatch());
    const QString mac = GetMacAddress();
    // An empty address is accepted; otherwise it must be six lower-case hex pairs joined by
    // dashes, such as 0a-1b-2c-3d-4e-5f.
    EXPECT_TRUE(mac.isEmpty() ||
                QRegularExpression(QStringLiteral("^([0-9a-f]{2}-){5}[0-9a-f]{2}$")).match(mac).hasMatch())
        << qPrintable(mac);
    EXPECT_FALSE(getLocalComputerUserName().isEmpty());
    EXPECT_LE(getLocalComputerName().size(), 16);
}

} // namespace
