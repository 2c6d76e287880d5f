/*
 * Tests the start-up care of a Firebird database: its version check, step-by-step upgrade, backup
 * and restore, generators and indexes. Each test works through the shared connection iAccessDB on
 * the fixture's database, sets the stored version back where it needs an upgrade, writes script
 * files where it needs them, then calls the function under test and reads tables, logs and backup
 * files to see what changed. Refusals come back as text, in sLastErrorCheckDatabase or in an error
 * argument, and the tests match parts of that text. The rows and the stored version must be in
 * place before updateDatabase() runs, because the version decides which steps are applied.
 */
#include "core/DataModSGBD.h"
#include "core/aApplication.h"
#include "core/aResultats.h"
#include "core/uCheckDatabase.h"
#include "core/uCreateDatabase.h"
#include "core/uMutexTools.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "platform/TSlotLock.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <iterator>

#include <gtest/gtest.h>

namespace {

// A database set back to an older version, with script folders written per test.
class UpgradeTest : public TDatabaseTest {
protected:
    // The base class goes first. Scripts or backups left by an earlier test would change which
    // steps run and break the checks that count exactly one backup, and the error text is a global
    // that outlives a test.
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        QDir(GetCommonAppDataDirectoryScriptUpdateDatabase()).removeRecursively();
        removeBackups();
        sLastErrorCheckDatabase.clear();
    }
    void TearDown() override
    {
        QDir(GetCommonAppDataDirectoryScriptUpdateDatabase()).removeRecursively();
        removeBackups();
        TDatabaseTest::TearDown();
    }
    // The hyphen in the pattern keeps the live OBRIX.FDB out of the deletion; it matches names
    // such as OBRIX.FDB-droits-....
    static void removeBackups()
    {
        QDir dir(GetCommonAppDataDirectoryBdd());
        for (const QString &f : dir.entryList({QStringLiteral("OBRIX.FDB-*")}, QDir::Files))
            dir.remove(f);
    }
    // This is an UPDATE, so the BDD_VERSION row must already exist. Once a test has deleted the
    // row, a call here changes nothing and reports nothing.
    static void setVersion(const QString &v)
    {
        iAccessDB->execSQL(QStringLiteral("UPDATE APPLICATION SET VALEUR = ? WHERE CLE = 'BDD_VERSION'"), {v});
    }
    // The file is opened without text mode, so line ends and non-ASCII bytes reach the disk
    // exactly as given. The folder path must end with a slash, as the name is simply appended. A
    // failed ASSERT leaves this helper but not the calling test.
    static void writeScript(int version, const QString &name, const QByteArray &content)
    {
        const QString folder = scriptFolderForVersion(version);
        QDir().mkpath(folder);
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    static QString param(const QString &key)
    {
        return iAccessDB->getQueryStrValue(QStringLiteral("SELECT VALEUR FROM PARAMETRES WHERE CLE = ?"), {key});
    }
    // Firebird stores unquoted names in upper case, so the name must be given that way. The
    // default of -1 makes a query without a result count as a missing table.
    static bool tableExists(const QString &name)
    {
        return iAccessDB->getQueryIntValue(
                   QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"), -1, {name}) == 1;
    }
    // The order by identifier lets tests compare entries by position and take the last one as the
    // most recent.
    static QStringList logs()
    {
        return iAccessDB->getQueryList(QStringLiteral("SELECT DESCRIPTION FROM LOGS ORDER BY ID"));
    }
    static QStringList backups()
    {
        return QDir(GetCommonAppDataDirectoryBdd()).entryList({QStringLiteral("OBRIX.FDB-*")}, QDir::Files, QDir::Name);
    }
};

// Runs an upgrade from 30 to 38 in which each version stands for one variation: two files in one
// folder, Unix line ends, an ANSI code page, no folder at all (34 and 38), an empty folder (36)
// and a last line without a line end (37). The ORDRE parameter collects a mark from several
// scripts, so its final text gives the order in which they ran.
TEST_F(UpgradeTest, FromVersion30InOrderWithCommentsBlankLinesAndWindows1252)
{
    setVersion(QStringLiteral("30"));
    // b.sql is written to disk before A.sql, so creation order cannot give the right result by
    // chance. If b.sql ran first, its UPDATE would find no ORDRE row, and the text would lack the
    // -b mark.
    writeScript(31, QStringLiteral("b.sql"), "UPDATE PARAMETRES SET VALEUR = VALEUR || '-b' WHERE CLE = 'ORDRE'\r\n");
    writeScript(31, QStringLiteral("A.sql"),
                "/* the order of the files matters */\r\n"
                "// another comment\r\n"
                "\r\n"
                "INSERT INTO PARAMETRES (CLE, VALEUR) VALUES ('ORDRE', '31A')\r\n");
    writeScript(32, QStringLiteral("32.sql"), "UPDATE PARAMETRES SET VALEUR = VALEUR || '-32' WHERE CLE = 'ORDRE'\n\n");
    // a script saved by a Windows editor in its ANSI code page
    writeScript(33, QStringLiteral("accents.sql"),
                "INSERT INTO PARAMETRES (CLE, VALEUR) VALUES ('TEXTE', 'G\xE9n\xE9ral \x80')\r\n");
    // Each line is a statement of its own, with no terminator. Firebird cannot prepare the INSERT
    // until the new table is committed, so the two lines cannot share one uncommitted transaction.
    writeScript(35, QStringLiteral("table.sql"), "CREATE TABLE T35 (A INTEGER)\nINSERT INTO T35 VALUES (35)\n");
    QDir().mkpath(scriptFolderForVersion(36)); // empty folder: applied
    // The text stops without a line end; the -37 mark expected below shows that such a last
    // statement still runs.
    writeScript(37, QStringLiteral("37.sql"), "UPDATE PARAMETRES SET VALEUR = VALEUR || '-37' WHERE CLE = 'ORDRE'");

    // False here means that an upgrade is needed, not that the database is unusable; the unusable
    // case throws, as another test shows. The same call returns true once version 38 is stored.
    EXPECT_FALSE(checkDatabase());
    ASSERT_TRUE(updateDatabase()) << sLastErrorCheckDatabase.toStdString();

    EXPECT_EQ(param(QStringLiteral("ORDRE")), QStringLiteral("31A-b-32-37"));
    // Byte E9 is é in both Latin-1 and Windows-1252, but byte 80 is the euro sign in Windows-1252
    // alone, so the euro sign is what tells the two decodings apart.
    EXPECT_EQ(param(QStringLiteral("TEXTE")), QStringLiteral("Général €"));
    EXPECT_TRUE(tableExists(QStringLiteral("T35")));
    // The version reaches 38 although the last script belongs to 37: the target is the program's
    // own version, not the highest folder found.
    EXPECT_EQ(getApplicationParametre(APP_BDD_VERSION), QStringLiteral("38"));
    EXPECT_TRUE(checkDatabase());

    const QStringList l = logs();
    const QString folder = GetCommonAppDataDirectoryScriptUpdateDatabase();
    const QStringList expected = {
        QStringLiteral("BDD UPDATE : ") + folder + QStringLiteral("0031/A.sql -> YES"),
        QStringLiteral("BDD UPDATE : ") + folder + QStringLiteral("0031/b.sql -> YES"),
        QStringLiteral("BDD UPDATE : ") + folder + QStringLiteral("0032/32.sql -> YES"),
    };
    // Log descriptions are compared on their first 250 characters, since a long data folder can
    // make the line longer than that. Past the end of the list value() gives an empty string, so a
    // short log fails the comparison without crashing.
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(l.value(i), expected.at(i).left(250));
    EXPECT_EQ(l.last(), QStringLiteral("BDD VERSION : 38"));

    // the copy taken before the upgrade stays, and is a database at the old version
    const QStringList b = backups();
    // This has to be an ASSERT, as first() below must not be called on an empty list.
    ASSERT_EQ(b.size(), 1);
    EXPECT_TRUE(b.first().startsWith(QStringLiteral("OBRIX.FDB-avant_update_structure_database_38-")));
    const TDatabaseInfo info = readDatabaseInfo(GetCommonAppDataDirectoryBdd() + b.first());
    EXPECT_EQ(info.version, QStringLiteral("30"));
}

// Version 31 succeeds and version 32 fails on its second line. The database must return to its
// state before the whole upgrade, not to the last version that worked.
TEST_F(UpgradeTest, FailingStatementRestoresTheBackupAndKeepsTheVersion)
{
    setVersion(QStringLiteral("30"));
    writeScript(31, QStringLiteral("ok.sql"),
                "CREATE TABLE T31 (A INTEGER)\r\nINSERT INTO PARAMETRES (CLE, VALEUR) VALUES ('V31', '1')\r\n");
    // The first line is valid, so there is work from the failing script itself to undo, and a
    // further valid line follows the failing one.
    writeScript(32, QStringLiteral("bad.sql"),
                "INSERT INTO PARAMETRES (CLE, VALEUR) VALUES ('V32', '1')\r\nINSERT INTO TABLE_INCONNUE VALUES (1)\r\n"
                "INSERT INTO PARAMETRES (CLE, VALEUR) VALUES ('APRES', '1')\r\n");
    writeScript(33, QStringLiteral("never.sql"), "INSERT INTO PARAMETRES (CLE, VALEUR) VALUES ('V33', '1')\r\n");

    EXPECT_FALSE(updateDatabase());
    EXPECT_TRUE(sLastErrorCheckDatabase.contains(QStringLiteral("TABLE_INCONNUE")))
        << sLastErrorCheckDatabase.toStdString();

    // the restored file: nothing of versions 31 and 32 is left
    EXPECT_TRUE(iAccessDB->isConnected());
    // The stored version is 30 and not 31, and table T31 is gone with it, although the script that
    // made it had completed. Undoing the failing script alone would leave both behind.
    EXPECT_EQ(getApplicationParametre(APP_BDD_VERSION), QStringLiteral("30"));
    EXPECT_FALSE(tableExists(QStringLiteral("T31")));
    for (const char *k : {"V31", "V32", "APRES", "V33"})
        EXPECT_TRUE(param(QString::fromLatin1(k)).isEmpty()) << k;
    // the restored log still tells what happened
    const QString all = logs().join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("TABLE_INCONNUE")));
    ASSERT_EQ(backups().size(), 1);
    EXPECT_TRUE(sLastErrorCheckDatabase.contains(backups().first())) << "the message names the backup";
}

// Upgrading and restoring both need the database to themselves. The test holds an instance slot as
// a second program would, expects both to be refused, then frees the slot and expects the same
// upgrade to pass.
TEST_F(UpgradeTest, NoUpgradeWhileAnotherInstanceRuns)
{
    setVersion(QStringLiteral("30"));
    writeScript(31, QStringLiteral("a.sql"), "INSERT INTO PARAMETRES (CLE, VALEUR) VALUES ('V31', '1')\n");
    TSlotLock other;
    ASSERT_EQ(other.tryAcquire(mutexSlotPath(0)), TSlotLock::Result::Taken);
    EXPECT_FALSE(updateDatabase());
    EXPECT_TRUE(sLastErrorCheckDatabase.contains(QStringLiteral("autre instance")))
        << sLastErrorCheckDatabase.toStdString();
    EXPECT_TRUE(param(QStringLiteral("V31")).isEmpty());
    // With no backup file present, the refusal must have come before the copy, the first step of
    // an upgrade.
    EXPECT_TRUE(backups().isEmpty());
    // nor a restore behind its back
    QString error;
    // The live file is passed as its own backup because the call should stop at the lock; the
    // message checked next confirms that this was the reason.
    EXPECT_FALSE(restoreDatabaseFromBackup(databasePath(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("autre instance")));
    other.release();
    EXPECT_TRUE(updateDatabase());
    EXPECT_EQ(param(QStringLiteral("V31")), QStringLiteral("1"));
}

// Versions 35 to 38 have no folder here, since SetUp removed them all, and the upgrade must still
// go through to 38.
TEST_F(UpgradeTest, MissingFoldersCountAsApplied)
{
    setVersion(QStringLiteral("34"));
    EXPECT_TRUE(updateDatabase());
    EXPECT_EQ(getApplicationParametre(APP_BDD_VERSION), QStringLiteral("38"));
    EXPECT_FALSE(existApplicationParametre(upgradeInProgressKey())) << "the mark goes with the new version";
}

// The expected type is the old one plus 10000 for each day after the first: for B, whose first day
// is 2, 201 becomes 10201; for C, whose first day is 3, 230 becomes 20230. The first day is the
// lowest one entered for the same structure, competition and event. Where there is no such entry
// the type stays as it was.
TEST_F(UpgradeTest, Version38MovesEachRacketDayValueToItsStudentsFirstDay)
{
    // entries (structure, day) of competition 10, event 20; D has none
    const struct {
        const char *eleve;
        // B lists day 3 before day 2, so taking the first row inserted instead of the lowest day
        // would give a wrong result.
        QVector<std::pair<const char *, int>> jours;
    } eleves[] = {
        {"A", {{"S1", 1}, {"S1", 2}}}, {"B", {{"S1", 3}, {"S1", 2}}}, {"C", {{"S1", 3}}}, {"D", {}}, {"E", {{"S2", 2}}},
    };
    int id = 0;
    for (const auto &e : eleves) {
        ++id;
        iAccessDB->execSQL(QStringLiteral("INSERT INTO LICENCES (ID, NUMERO) VALUES (?, ?)"),
                           {id, QString::fromLatin1(e.eleve)});
        iAccessDB->execSQL(QStringLiteral("INSERT INTO ELEVES (NUMEC_ELEVE, NOM, FK_LICENCES_ID) VALUES (?, ?, ?)"),
                           {QString::fromLatin1(e.eleve), QString::fromLatin1(e.eleve), id});
        for (const auto &[structure, jour] : e.jours) {
            // Gives each student and day a distinct entry identifier: B is the second student, so
            // day 3 becomes 203. This holds while day numbers stay below 100.
            const int inscription = 100 * id + jour;
            iAccessDB->execSQL(QStringLiteral("INSERT INTO INSCRIPTIONS (ID, FK_LICENCES_ID) VALUES (?, ?)"),
                               {inscription, id});
            iAccessDB->execSQL(
                QStringLiteral("INSERT INTO INSCRIPTIONS_JOURNEES (FK_INSCRIPTIONS_ID, FK_JOURNEES_NUMERO,"
                               " FK_STRUCTURES_NUMEC, FK_COMPETITIONS_ID, FK_EPREUVES_ID) VALUES (?, ?, ?, 10, 20)"),
                {inscription, jour, QString::fromLatin1(structure)});
        }
    }
    const struct {
        const char *eleve;
        // code is the result type before the upgrade and apres the type expected after it.
        int epreuve, code, apres;
    } valeurs[] = {
        {"A", 20, 205, 205},   {"A", 20, 244, 244},   // first day 1: where they are
        {"B", 20, 201, 10201}, {"B", 20, 205, 10205}, // first day 2
        {"B", 20, 244, 10244}, {"C", 20, 230, 20230}, // first day 3
        {"B", 20, 200, 200},   {"B", 20, 9899, 9899}, // the event's values
        {"B", 21, 205, 205},   {"D", 20, 205, 205},   // no entry in that event
        {"E", 20, 205, 205},                          // entered in another structure only
    };
    // The original code is also stored as the result's text value. The upgrade may change the
    // type, so this text is what lets the check below find the same row again.
    for (const auto &v : valeurs)
        ASSERT_TRUE(insertOrUpdateResultat(QString::fromLatin1(v.eleve), QStringLiteral("S1"), 10, v.epreuve,
                                           QString::number(v.code), v.code));
    // Starting from 37 leaves just the step to 38 to run. It is set after the rows are inserted,
    // so that step finds them in place.
    setVersion(QStringLiteral("37"));

    ASSERT_TRUE(updateDatabase()) << sLastErrorCheckDatabase.toStdString();

    for (const auto &v : valeurs)
        EXPECT_EQ(iAccessDB->getQueryIntValue(
                      QStringLiteral("SELECT TYPE_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND EPREUVE_ID = ?"
                                     " AND VALEUR_RESULTAT = ?"),
                      -1, {QString::fromLatin1(v.eleve), v.epreuve, QString::number(v.code)}),
                  v.apres)
            << v.eleve << " " << v.code;
    // The row count must not change: a type is changed in place, without adding a second row or
    // losing the old one.
    EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM RESULTATS"), -1),
              int(std::size(valeurs)));
}

// First checks the parsing of the stored text by itself, then checks that a refused version in a
// real database leaves it untouched.
TEST_F(UpgradeTest, OnlyAVersionThisProgramKnowsIsUsed)
{
    struct {
        QString stored;
        int version; // -1: refused
        QString words;
    } cases[] = {
        {QStringLiteral("38"), 38, {}},
        {QStringLiteral(" 12 "), 12, {}},
        {QStringLiteral("39"), -1, QStringLiteral("version 39, plus récente que la version 38")},
        {QString(), -1, QStringLiteral("absente")},
        {QStringLiteral("abc"), -1, QStringLiteral("\"abc\"")},
        {QStringLiteral("0"), -1, QStringLiteral("\"0\"")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        QString refusal;
        EXPECT_EQ(parseDatabaseVersion(c.stored, &refusal), c.version);
        EXPECT_TRUE(refusal.contains(c.words)) << refusal.toStdString();
        // The two results must agree: there is a refusal text exactly when the version is -1. For
        // 38 the text is empty, for 39 it is not.
        EXPECT_EQ(refusal.isEmpty(), c.version > 0);
    }
    // in the database: refused before anything is written, and never lowered
    setVersion(QStringLiteral("39"));
    // An unusable version throws instead of returning false, because false would tell the caller
    // to start an upgrade.
    EXPECT_THROW(checkDatabase(), std::exception);
    EXPECT_FALSE(updateDatabase());
    EXPECT_TRUE(sLastErrorCheckDatabase.contains(QStringLiteral("version 39")));
    EXPECT_EQ(getApplicationParametre(APP_BDD_VERSION), QStringLiteral("39"));
    // The row is deleted rather than emptied, to test an absent version; the checks that follow
    // make sure no row is put back.
    iAccessDB->execSQL(QStringLiteral("DELETE FROM APPLICATION WHERE CLE = 'BDD_VERSION'"));
    EXPECT_THROW(checkDatabase(), std::exception);
    EXPECT_FALSE(existApplicationParametre(APP_BDD_VERSION)) << "no version 1 invented";
    EXPECT_TRUE(backups().isEmpty());
}

// Builds one file for each kind of damage and checks both whether it is accepted and which words
// the refusal contains. The files live in a folder of their own, apart from the database in use.
TEST_F(UpgradeTest, DatabaseFileCheck)
{
    const QString dir = testDataFolder() + QStringLiteral("/verification/");
    QDir().mkpath(dir);
    // Copies the template, changes the copy through its own connection and returns its path. The
    // connection closes when the lambda returns, so a later step such as halved() works on a file
    // that is no longer open.
    auto database = [&](const QString &name, const std::function<void(TDB &)> &change) {
        QString path = dir + name;
        copyTemplateDatabase(path);
        TDB db(path);
        change(db);
        return path;
    };
    // Cutting the end off keeps the database header at the start of the file. It therefore still
    // looks like a database, and the expected refusal speaks of damage instead of a wrong format.
    auto halved = [](const QString &path) {
        QFile::resize(path, QFileInfo(path).size() / 2);
        return path;
    };
    // Does the same as setVersion(), but on the connection passed in, since these files are not
    // the one behind iAccessDB.
    auto setStored = [](TDB &db, const QString &v) {
        db.execSQL(QStringLiteral("UPDATE APPLICATION SET VALEUR = ? WHERE CLE = 'BDD_VERSION'"), {v});
    };
    const QString text = dir + QStringLiteral("texte.fdb");
    {
        // The inner block closes the file, so its bytes are on disk before the check reads it.
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("pas une base\n");
    }
    const QString vide = dir + QStringLiteral("vide.fdb");
    {
        QFile f(vide);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct {
        const char *name;
        QString file;
        QString refusal; // empty: accepted
    } cases[] = {
        {"current", database(QStringLiteral("ok.fdb"), [](TDB &) {}), {}},
        {"missing", dir + QStringLiteral("absent.fdb"), QStringLiteral("n'existe pas")},
        {"not a database", text,
         QStringLiteral("ce n'est pas une base de données Arenov : le fichier est tronqué, endommagé ou d'un autre "
                        "format. Reprenez une copie complète du fichier à sa source, puis recommencez.")},
        {"empty", vide,
         QStringLiteral("ce n'est pas une base de données Arenov : le fichier est vide. Reprenez une copie complète "
                        "du fichier à sa source, puis recommencez.")},
        {"newer", database(QStringLiteral("v39.fdb"), [&](TDB &db) { setStored(db, QStringLiteral("39")); }),
         QStringLiteral("version 39")},
        {"no version",
         database(QStringLiteral("sans.fdb"), [](TDB &db) { db.execSQL(QStringLiteral("DELETE FROM APPLICATION")); }),
         QStringLiteral("absente")},
        {"cut in half", halved(database(QStringLiteral("moitie.fdb"), [](TDB &) {})),
         QStringLiteral("Le fichier de la base de données est endommagé (tronqué ou abîmé)")},
        {"a table missing",
         database(QStringLiteral("table.fdb"),
                  [](TDB &db) { db.execSQL(QStringLiteral("DROP TABLE CGU_UTILISATEURS")); }),
         QStringLiteral("CGU_UTILISATEURS")},
        {"a column missing",
         database(QStringLiteral("colonne.fdb"),
                  [](TDB &db) { db.execSQL(QStringLiteral("ALTER TABLE GENRES DROP LIBELLE_COURT")); }),
         QStringLiteral("GENRES.LIBELLE_COURT")},
        // an older version gets what it lacks from the upgrade
        {"older, a table missing",
         database(QStringLiteral("ancienne.fdb"),
                  [&](TDB &db) {
                      // The same table is dropped in the case named a table missing, where it is
                      // refused. Here the stored version is 30 and the file is accepted, so
                      // missing tables count against a file of the current version but not against
                      // this older one.
                      db.execSQL(QStringLiteral("DROP TABLE CGU_UTILISATEURS"));
                      setStored(db, QStringLiteral("30"));
                  }),
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString refusal = checkDatabaseFile(c.file);
        EXPECT_EQ(refusal.isEmpty(), c.refusal.isEmpty()) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(c.refusal)) << refusal.toStdString();
    }
    QDir(dir).removeRecursively();
}

// Covers how script folders and files are read: a missing folder, a null list and a missing script
// each give false.
TEST_F(UpgradeTest, ScriptFileReading)
{
    const QString dir = testDataFolder() + QStringLiteral("/scripts-file/");
    QDir().mkpath(dir);
    QStringList files;
    EXPECT_FALSE(GetFiles(dir + QStringLiteral("absent"), &files));
    EXPECT_FALSE(GetFiles(dir, nullptr));
    EXPECT_FALSE(execScript(dir + QStringLiteral("absent.sql")));

    // a line of blanks is a statement, and fails
    QFile f(dir + QStringLiteral("blank.sql"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("   \r\n");
    // The file must be closed before execScript() opens it by name, or the line could still be in
    // the write buffer.
    f.close();
    EXPECT_FALSE(execScript(f.fileName()));
    QDir().mkpath(dir + QStringLiteral("sub"));
    EXPECT_TRUE(GetFiles(dir, &files));
    EXPECT_EQ(files, QStringList{f.fileName()}) << "sub-folders are not files";
    QDir(dir).removeRecursively();
}

// The event is filled in just where a competition has exactly one distinct event, and that event
// is not 0. Competition 1 lists event 5 twice and gets 5; competitions 2, 3 and 4 keep -1. No
// script folder exists in this test, so the change comes from the program itself.
TEST_F(UpgradeTest, VersionEightFillsTheEventOfSingleEventCompetitions)
{
    const char *rows[] = {
        "INSERT INTO COMPETITIONS_EPREUVES_GENRE_CAT VALUES (1, 5, 1)",
        "INSERT INTO COMPETITIONS_EPREUVES_GENRE_CAT VALUES (1, 5, 2)", // same event twice: still one event
        "INSERT INTO COMPETITIONS_EPREUVES_GENRE_CAT VALUES (2, 5, 1)",
        "INSERT INTO COMPETITIONS_EPREUVES_GENRE_CAT VALUES (2, 6, 1)",
        "INSERT INTO COMPETITIONS_EPREUVES_GENRE_CAT VALUES (3, 0, 1)",
        "INSERT INTO COMPETITIONS_PARAMETRES VALUES ('S', 1, 'A', 'x', -1)",
        "INSERT INTO COMPETITIONS_PARAMETRES VALUES ('S', 1, 'B', 'x', -1)",
        "INSERT INTO COMPETITIONS_PARAMETRES VALUES ('S', 2, 'A', 'x', -1)",
        "INSERT INTO COMPETITIONS_PARAMETRES VALUES ('S', 3, 'A', 'x', -1)",
        "INSERT INTO COMPETITIONS_PARAMETRES VALUES ('S', 4, 'A', 'x', -1)",
    };
    for (const char *sql : rows)
        iAccessDB->execSQL(QString::fromLatin1(sql));
    setVersion(QStringLiteral("7"));
    ASSERT_TRUE(updateDatabase()) << sLastErrorCheckDatabase.toStdString();
    // LIST(DISTINCT) joins the different values found. Competition 1 has two parameter rows, so a
    // plain 5 means that both were filled; one row left at -1 would show up as a second value.
    const QString sql =
        QStringLiteral("SELECT LIST(DISTINCT EPREUVES_ID) FROM COMPETITIONS_PARAMETRES WHERE COMPETITIONS_ID = ?");
    EXPECT_EQ(iAccessDB->getQueryStrValue(sql, {1}), QStringLiteral("5"));
    EXPECT_EQ(iAccessDB->getQueryStrValue(sql, {2}), QStringLiteral("-1")) << "two events: unchanged";
    EXPECT_EQ(iAccessDB->getQueryStrValue(sql, {3}), QStringLiteral("-1")) << "event 0: unchanged";
    EXPECT_EQ(iAccessDB->getQueryStrValue(sql, {4}), QStringLiteral("-1")) << "no event: unchanged";
}

// Rows inserted with explicit identifiers leave the generators behind. The realignment must raise
// each one to its table's highest identifier, but must not lower one that is already ahead.
TEST_F(UpgradeTest, GeneratorsCatchUpWithTheirTablesAndNeverGoBack)
{
    struct {
        const char *table;
        const char *generator;
        const char *insert;
    } cases[] = {
        {"EQUIPES", "GEN_EQUIPES", "INSERT INTO EQUIPES (ID, NOM) VALUES (40, 'x')"},
        {"INSCRIPTIONS", "GEN_INSCRIPTIONS", "INSERT INTO INSCRIPTIONS (ID) VALUES (41)"},
        {"LICENCES", "GEN_LICENCES", "INSERT INTO LICENCES (ID) VALUES (42)"},
        {"LOGS", "GEN_LOGS", "INSERT INTO LOGS (ID, DESCRIPTION) VALUES (43, 'x')"},
        {"RELAIS", "GEN_RELAIS", "INSERT INTO RELAIS (ID, NOM) VALUES (44, 'x')"},
    };
    for (const auto &c : cases)
        iAccessDB->execSQL(QString::fromLatin1(c.insert));
    // RELAIS has 44 as its highest identifier, so a realignment that blindly copied the maximum
    // would take this generator from 100 back to 44.
    iAccessDB->execSQL(QStringLiteral("SET GENERATOR GEN_RELAIS TO 100"));
    checkDatabaseGenerator();
    // The identifiers above run from 40 to 44 in the order of the cases, so adding one per turn
    // follows them.
    int expected = 40;
    for (const auto &c : cases) {
        // GEN_ID with a step of 0 reads the generator without advancing it.
        const int value = iAccessDB->getQueryIntValue(
            QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(QLatin1String(c.generator)), -1);
        EXPECT_EQ(value, QLatin1String(c.table) == QLatin1String("RELAIS") ? 100 : expected) << c.generator;
        ++expected;
    }
    // the next row of a realigned table gets a fresh identifier
    iAccessDB->execSQL(QStringLiteral("INSERT INTO EQUIPES (NOM) VALUES ('y')"));
    // The generator stood at 40, so the row inserted without an identifier gets 41.
    EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT MAX(ID) FROM EQUIPES"), -1), 41);
}

// Each round sets the live file's permissions, makes a backup, then restores it, and expects the
// same reduced permissions on both files. A file at 0660 or 0644 gives 0640, and one at 0600 stays
// at 0600.
TEST_F(UpgradeTest, BackupsAndRestoredDatabasesAreNotReadableByOthers)
{
    struct {
        QFile::Permissions database;
        QFile::Permissions copy;
    } cases[] = {
        // the engine's own 0660 loses the group's write; never more than 0640
        {QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup,
         QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup},
        {QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther,
         QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup},
        {QFile::ReadOwner | QFile::WriteOwner, QFile::ReadOwner | QFile::WriteOwner},
    };
    // Qt also reports what the current user may do as separate flags. The mask keeps the nine
    // owner, group and other bits, so the comparison does not depend on who runs the test.
    const QFile::Permissions mask = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                    QFile::ExeOther;
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(QFile::setPermissions(databasePath(), c.database));
        QString error;
        // n++ sets the seconds, so the three backups are stamped 10:00:00, 10:00:01 and 10:00:02
        // and get different names.
        const QString backup = SaveDB(QStringLiteral("OBRIX.FDB"), QStringLiteral("droits"), &error,
                                      QDateTime(QDate(2024, 9, 1), QTime(10, 0, n++)));
        ASSERT_FALSE(backup.isEmpty()) << error.toStdString();
        EXPECT_EQ(QFileInfo(backup).permissions() & mask, c.copy);
        // The copy is written under a .part name first; after a success nothing may remain under
        // that name.
        EXPECT_FALSE(QFileInfo::exists(backup + QStringLiteral(".part")));
        ASSERT_TRUE(restoreDatabaseFromBackup(backup, &error)) << error.toStdString();
        EXPECT_EQ(QFileInfo(databasePath()).permissions() & mask, c.copy);
    }
}

// ensureGeneratorIndexes() returns the names of the indexes it had to create, so an empty list
// means either that none was lacking or that it did not act.
TEST_F(UpgradeTest, IdentifierIndexesForTheRealignment)
{
    // In Firebird an index type of 1 means descending, the direction that lets MAX(ID) be read
    // from the index without a scan of the table.
    const QString count = QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME STARTING WITH 'DX_' "
                                         "AND RDB$INDEX_TYPE = 1");
    EXPECT_EQ(iAccessDB->getQueryIntValue(count, -1), 5) << "a new database has them";
    EXPECT_TRUE(ensureGeneratorIndexes().isEmpty());
    // a database made by an older build
    delete iAccessDB;
    // The global must hold an open connection again before anything else uses the database,
    // including the fixture's own clean-up.
    iAccessDB = new TDB(databasePath());
    for (const char *t : {"LOGS", "LICENCES"})
        iAccessDB->execSQL(QStringLiteral("DROP INDEX DX_%1_ID").arg(QLatin1String(t)));
    {
        TSlotLock other;
        // Slot 2 is taken here, while other tests take 0 or 3: any of these slots held elsewhere
        // counts as a running instance. The block ends before the next call so that the slot is
        // free again.
        ASSERT_EQ(other.tryAcquire(mutexSlotPath(2)), TSlotLock::Result::Taken);
        EXPECT_TRUE(ensureGeneratorIndexes().isEmpty()) << "left alone while another instance runs";
    }
    EXPECT_EQ(ensureGeneratorIndexes(), (QStringList{QStringLiteral("DX_LOGS_ID"), QStringLiteral("DX_LICENCES_ID")}));
    EXPECT_EQ(iAccessDB->getQueryIntValue(count, -1), 5);
    EXPECT_TRUE(checkDatabase());
}

// Copies a database that stays open, then checks three things: the live file is back in normal
// mode, the two copies have different names, and each copy holds the rows committed before it was
// made.
TEST_F(UpgradeTest, BackupOfTheDatabaseInUseIsAConsistentDatabase)
{
    iAccessDB->execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (1, 'avant')"));
    // A fixed time makes the file name predictable and lets the second copy ask for the very same
    // name.
    const QDateTime when(QDate(2024, 9, 1), QTime(14, 5, 33));
    QString error;
    const QString first = SaveDB(QStringLiteral("OBRIX.FDB"), QStringLiteral("BasculeServeur"), &error, when);
    ASSERT_FALSE(first.isEmpty()) << error.toStdString();
    EXPECT_EQ(first,
              GetCommonAppDataDirectoryBdd() + QStringLiteral("OBRIX.FDB-BasculeServeur-2024-09-01-14-05-33.fdb"));
    // the database goes on after the copy, out of backup mode
    iAccessDB->execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (2, 'après')"));
    EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT MON$BACKUP_STATE FROM MON$DATABASE"), -1), 0);
    // While in backup mode Firebird writes changes to a .delta file next to the database. Its
    // absence shows that those changes were merged back.
    EXPECT_FALSE(QFileInfo::exists(databasePath() + QStringLiteral(".delta")));

    // a second copy within the same second gets its own name
    const QString second = SaveDB(QStringLiteral("OBRIX.FDB"), QStringLiteral("BasculeServeur"), &error, when);
    EXPECT_EQ(second,
              GetCommonAppDataDirectoryBdd() + QStringLiteral("OBRIX.FDB-BasculeServeur-2024-09-01-14-05-33-1.fdb"));

    // each copy opens as a normal database holding what was committed when it was made
    for (const auto &[path, count] : {std::pair{first, 1}, std::pair{second, 2}}) {
        TDB copy(path);
        EXPECT_EQ(copy.getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM SPORTS"), -1), count)
            << path.toStdString();
        // A file copied during backup mode carries that state in its own header, so 0 here means
        // it was cleared in the copy.
        EXPECT_EQ(copy.getQueryIntValue(QStringLiteral("SELECT MON$BACKUP_STATE FROM MON$DATABASE"), -1), 0);
    }
}

// Without a backup there would be nothing to go back to, so the upgrade must stop before its first
// script and give the reason.
TEST_F(UpgradeTest, FailedBackupStopsTheUpgradeWithItsReason)
{
    setVersion(QStringLiteral("30"));
    writeScript(31, QStringLiteral("a.sql"), "INSERT INTO PARAMETRES (CLE, VALEUR) VALUES ('V31', '1')\n");
    // another backup already running: the engine refuses a second one
    iAccessDB->execSQL(QStringLiteral("ALTER DATABASE BEGIN BACKUP"));
    QString error;
    EXPECT_TRUE(SaveDB(QStringLiteral("OBRIX.FDB"), QStringLiteral("essai"), &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(updateDatabase());
    // Backup mode ends before the last SaveDB() call, so that the failure on ABSENT.FDB comes from
    // the missing file and not from a backup still running.
    iAccessDB->execSQL(QStringLiteral("ALTER DATABASE END BACKUP"));
    EXPECT_TRUE(sLastErrorCheckDatabase.startsWith(
        QStringLiteral("La copie de sauvegarde de la base de données n'a pas pu être faite")));
    EXPECT_TRUE(param(QStringLiteral("V31")).isEmpty()) << "no script ran";
    EXPECT_EQ(getApplicationParametre(APP_BDD_VERSION), QStringLiteral("30"));
    EXPECT_TRUE(backups().isEmpty()) << "no half copy left behind";
    EXPECT_TRUE(SaveDB(QStringLiteral("ABSENT.FDB"), QStringLiteral("essai"), &error).isEmpty());
}

// A database left in backup mode would refuse later backups, and with them any upgrade.
// checkDatabase() ends that mode, but not while another instance holds a slot.
TEST_F(UpgradeTest, BackupModeLeftByACrashIsEndedAtTheNextStart)
{
    iAccessDB->execSQL(QStringLiteral("ALTER DATABASE BEGIN BACKUP")); // then the program died
    const QString state = QStringLiteral("SELECT MON$BACKUP_STATE FROM MON$DATABASE");
    {
        // another instance could be copying: left alone
        TSlotLock other;
        ASSERT_EQ(other.tryAcquire(mutexSlotPath(3, GetCommonAppDataDirectory())), TSlotLock::Result::Taken);
        // False means that nothing was ended, both here, where another instance is present, and at
        // the end of the test, where the mode is already normal.
        EXPECT_FALSE(endInterruptedBackup());
        EXPECT_EQ(iAccessDB->getQueryIntValue(state, -1), 1);
    }
    EXPECT_TRUE(checkDatabase());
    EXPECT_EQ(iAccessDB->getQueryIntValue(state, -1), 0);
    QString error;
    // The engine refuses a second BEGIN BACKUP, so a backup that succeeds here confirms that the
    // old one really ended.
    EXPECT_FALSE(SaveDB(QStringLiteral("OBRIX.FDB"), QStringLiteral("apres"), &error).isEmpty()) << error.toStdString();
    EXPECT_FALSE(endInterruptedBackup()) << "nothing to end";
}

} // namespace
