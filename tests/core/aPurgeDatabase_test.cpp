/*
 * Checks the emptying of the local database, from the choice of tables up to the two situations
 * that trigger it: a new season and a new user. Each test fills tables with plain rows, runs one
 * of the cleaning functions, then counts what is left in the tables and which backup files exist.
 * The fixture replaces the dialogs and the wait box with scripted ones, so answers are set before
 * the call and the questions are read afterwards. These replacements and the cleaning hook are
 * global, so they are taken down after each test. Where a backup is expected, it must exist before
 * anything is deleted.
 */
#include "core/DataModSGBD.h"
#include "core/aParametres.h"
#include "core/aPurgeDatabase.h"
#include "core/uCheckDatabase.h"
#include "core/uDialogService.h"
#include "core/uSchema.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uWaitBox.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// One row in every table of the schema (or of `only`), whatever its columns.
void fillEveryTable(const QStringList &only = {})
{
    // The columns are read from the schema description, so a new table or column is filled without
    // a change here.
    for (const TSchemaTable &t : schemaTables()) {
        if (!only.isEmpty() && !only.contains(t.name))
            continue;
        QStringList names;
        SqlParams values;
        for (const TSchemaColumn &c : t.columns) {
            names << c.name;
            // Integers are all 1, keys included, so filling a table twice would repeat the same
            // key. That is why tests refill only tables that have just been emptied.
            if (c.type == QLatin1String("INTEGER"))
                values << 1;
            else if (c.type == QLatin1String("DATE"))
                values << QDate(2024, 9, 1);
            else if (c.type == QLatin1String("TIMESTAMP"))
                values << QDateTime(QDate(2024, 9, 1), QTime(10, 0));
            else
                values << QStringLiteral("x%1").arg(t.name);
        }
        // Table and column names go into the text, while the values are bound; names and values
        // grow together in the loop, so the number of placeholders matches.
        iAccessDB->execSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(t.name, names.join(QStringLiteral(", ")), SqlInPlaceholders(int(names.size()))),
                           values);
    }
}

int rows(const QString &table)
{
    return iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table), -1);
}

QStringList backups()
{
    // The dash in the pattern keeps a database file named plain OBRIX.FDB out of the list, which
    // matters because removeBackups() deletes whatever is listed here.
    return QDir(GetCommonAppDataDirectoryBdd()).entryList({QStringLiteral("OBRIX.FDB-*")}, QDir::Files, QDir::Name);
}

class PurgeTest : public TDatabaseTest {
protected:
    TScriptedDialogService dialogs;
    TNullWaitBox box;
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        setDialogService(&dialogs);
        setWaitBox(&box);
        // Copies left by an interrupted run would falsify the counts of backup files.
        removeBackups();
    }
    void TearDown() override
    {
        removeBackups();
        // The services point to members of this fixture, and the hook may capture a local variable
        // of the test. All of them must be unset before those objects disappear.
        setDialogService(nullptr);
        setWaitBox(nullptr);
        setOnNewUserDatabaseCleaned({});
        TDatabaseTest::TearDown();
    }
    static void removeBackups()
    {
        QDir dir(GetCommonAppDataDirectoryBdd());
        for (const QString &f : backups())
            dir.remove(f);
    }
    // Any DELETE of the table fails, as a database error would.
    static void forbidDelete(const QString &table)
    {
        // The trigger fires for each row deleted, so the table must hold a row for the error to
        // occur. The exception and trigger names are fixed, so this can be called only once per
        // database.
        iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_INTERDIT 'suppression interdite'"));
        iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER TBD_INTERDIT FOR %1 ACTIVE BEFORE DELETE POSITION 0 AS "
                                          "BEGIN EXCEPTION E_INTERDIT; END")
                               .arg(table));
    }
};

TEST_F(PurgeTest, TableListsCoverTheSchema)
{
    QStringList purge, complete;
    fillDatabaseTablesList(purge, eftl_Purge);
    fillDatabaseTablesList(complete, eftl_Complete);
    // The sizes are pinned on purpose: adding a table to either list has to be a deliberate change
    // here too.
    EXPECT_EQ(purge.size(), 42);
    EXPECT_EQ(complete.size(), 45);
    EXPECT_EQ(purge.last(), QStringLiteral("RESULTATS"));
    QSet<QString> all(complete.begin(), complete.end());
    // The set drops repeated names, so equal sizes mean that no table is listed twice.
    EXPECT_EQ(all.size(), complete.size()) << "no table twice";
    // These two tables are named apart from the complete list. A table added to the schema must
    // join that list or these exceptions, or the comparison below fails.
    all << QStringLiteral("SOUS_CHAMPIONNATS_COMPETITIONS") << QStringLiteral("ESCALADE_JEUNES_OFFICIELS");
    QSet<QString> schema;
    for (const TSchemaTable &t : schemaTables())
        schema << t.name;
    EXPECT_EQ(all, schema);
}

TEST_F(PurgeTest, PurgeEmptiesExactlyItsTablesInOneTransaction)
{
    fillEveryTable();
    QHash<QString, int> before;
    // The counts are taken rather than assumed to be 1, since a table such as APPLICATION may
    // already hold rows.
    for (const TSchemaTable &t : schemaTables())
        before[t.name] = rows(t.name);
    cleanDataFromDatabase(true);
    QStringList purge;
    fillDatabaseTablesList(purge, eftl_Purge);
    // The loop runs over the whole schema, not just the purge list, so it also proves that the
    // other tables keep their rows.
    for (const TSchemaTable &t : schemaTables())
        EXPECT_EQ(rows(t.name), purge.contains(t.name) ? 0 : before[t.name]) << t.name.toStdString();
    EXPECT_GE(before[QStringLiteral("APPLICATION")], 1);
    EXPECT_EQ(box.title, QStringLiteral("Suppression des données en base"));
    EXPECT_EQ(box.original, QStringLiteral("Début de la suppression des données..."));
    // The message is replaced for each table, so what remains is the last one of the purge list.
    EXPECT_EQ(box.message, QStringLiteral("Table \"RESULTATS\"..."));
    EXPECT_FALSE(box.isVisible());

    // a failing table leaves every table as it was, and the wait box closed
    fillEveryTable(purge);
    forbidDelete(QStringLiteral("TERRITOIRES"));
    EXPECT_THROW(cleanDataFromDatabase(true), fb::EFbError);
    EXPECT_FALSE(box.isVisible());
    // Tables already emptied when TERRITOIRES fails must have their row back, which only a
    // rollback of the whole purge can give.
    for (const QString &t : purge)
        EXPECT_EQ(rows(t), 1) << t.toStdString();
}

TEST_F(PurgeTest, CleanAndSaveMakesItsCopyFirstOrDoesNothing)
{
    fillEveryTable();
    ASSERT_TRUE(cleanAndSaveDataFromDatabase(QStringLiteral("EmptyDatabaseClick")));
    EXPECT_EQ(rows(QStringLiteral("ELEVES")), 0);
    ASSERT_EQ(backups().size(), 1);
    // The text passed in becomes part of the file name, which tells later what caused the copy.
    EXPECT_TRUE(backups().first().startsWith(QStringLiteral("OBRIX.FDB-EmptyDatabaseClick-")));
    EXPECT_TRUE(box.original.isEmpty()) << "no wait box";

    // Only ELEVES is refilled: one row is enough to show that nothing is deleted, and the tables
    // outside the purge still hold theirs.
    fillEveryTable({QStringLiteral("ELEVES")});
    iAccessDB->execSQL(QStringLiteral("ALTER DATABASE BEGIN BACKUP")); // the copy cannot be made
    EXPECT_FALSE(cleanAndSaveDataFromDatabase(QStringLiteral("EmptyDatabaseClick")));
    // The backup state belongs to the database and not to a transaction, so it must be ended
    // explicitly.
    iAccessDB->execSQL(QStringLiteral("ALTER DATABASE END BACKUP"));
    EXPECT_EQ(rows(QStringLiteral("ELEVES")), 1) << "nothing emptied without its copy";
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(
        QStringLiteral("La copie de sauvegarde de la base de données n'a pas pu être faite")));
}

TEST_F(PurgeTest, SeasonYear)
{
    // A season bears the year of its 1 September: 31 August 2025 is still 2024, the next day is
    // 2025.
    struct {
        QDate date;
        int season;
    } cases[] = {
        {QDate(2025, 8, 31), 2024},
        {QDate(2025, 9, 1), 2025},
        {QDate(2025, 1, 1), 2024},
        {QDate(2024, 12, 31), 2024},
    };
    for (const auto &c : cases)
        EXPECT_EQ(seasonYear(c.date), c.season) << c.date.toString().toStdString();
}

TEST_F(PurgeTest, SeasonQuestion)
{
    const QString first = QStringLiteral(
        "Il semble que vos données ne soient plus d'actualité.\nSouhaitez-vous repartir avec des données "
        "correctes ?\n\n - OUI : une sauvegarde sera effectuée ainsi que la suppression des données\n"
        " - NON : vous pourrez travailler avec vos données");
    const QString second = QStringLiteral("Confirmez-vous la sauvegarde puis la suppression des données ?");
    // Each case gives the state before (structure, lastCleaned), the day and the scripted answers,
    // then the questions, purge and stored year expected. The presence of a structure is what
    // makes the database count as not empty.
    struct {
        const char *what;
        bool structure;
        int lastCleaned; // 0: not stored
        QDate today;
        QList<int> answers;
        QStringList questions;
        bool purged;
        int stored;
    } cases[] = {
        // an empty database starts the season: the data downloaded into it are never asked about
        {"empty database: nothing asked, the season stored", false, 0, QDate(2025, 9, 1), {}, {}, false, 2025},
        {"empty database of a past season: stored anew", false, 2023, QDate(2025, 9, 1), {}, {}, false, 2025},
        {"same season on 31 August", true, 2024, QDate(2025, 8, 31), {}, {}, false, 2024},
        {"new season on 1 September, No", true, 2024, QDate(2025, 9, 1), {mrNo}, {first}, false, 2025},
        {"Yes then No: asked again next time",
         true,
         2024,
         QDate(2025, 9, 1),
         {mrYes, mrNo},
         {first, second},
         false,
         2024},
        {"Yes then Yes: backup and purge", true, 0, QDate(2025, 9, 1), {mrYes, mrYes}, {first, second}, true, 2025},
    };
    for (const auto &c : cases) {
        // Every case starts from no structure, no stored year and no copy, so the cases do not
        // depend on their order.
        iAccessDB->execSQL(QStringLiteral("DELETE FROM STRUCTURES"));
        iAccessDB->execSQL(QStringLiteral("DELETE FROM PARAMETRES"));
        removeBackups();
        if (c.structure)
            iAccessDB->execSQL(
                QStringLiteral("INSERT INTO STRUCTURES (NUMEC_STRUCTURE, NOM) VALUES ('S1', 'District')"));
        // With 0 the parameter stays absent, which for a filled database leads to the question
        // just as a past season does.
        if (c.lastCleaned)
            setIntParametre(PARAM_LAST_YEAR_DATABASE_CLEANED, c.lastCleaned);
        dialogs.messages.clear();
        dialogs.defaultButtons.clear();
        dialogs.answers = c.answers;
        cleanDataIfNecessaryFromNewSaison(c.today);
        EXPECT_EQ(dialogs.messages, c.questions) << c.what;
        EXPECT_EQ(dialogs.defaultButtons, QList<int>(c.questions.size(), mbNo)) << "Enter answers No: " << c.what;
        // The structure row is expected only if the case inserted it and no purge followed.
        EXPECT_EQ(rows(QStringLiteral("STRUCTURES")), c.structure && !c.purged ? 1 : 0) << c.what;
        EXPECT_EQ(backups().size(), c.purged ? 1 : 0) << c.what;
        if (c.purged) {
            EXPECT_TRUE(backups().first().startsWith(QStringLiteral("OBRIX.FDB-remise_a_zero_annuelle-"))) << c.what;
        }
        // A first No stores 2025, so the question does not return that season. Yes followed by No
        // leaves 2024, so it does.
        EXPECT_EQ(getLastYearDatabaseCleaned(), c.stored) << c.what;
    }
}

TEST_F(PurgeTest, NewUserReset)
{
    fillEveryTable();
    int hook = 0;
    // The counter is checked once at the end: 1 after a refused and an accepted call shows that
    // the refusal did not run the hook.
    setOnNewUserDatabaseCleaned([&] { ++hook; });

    dialogs.answers = {mrNo};
    EXPECT_FALSE(cleanDatabaseForNewUserConnect());
    EXPECT_EQ(rows(QStringLiteral("ELEVES")), 1);
    EXPECT_TRUE(backups().isEmpty());
    EXPECT_EQ(dialogs.messages.value(0),
              QStringLiteral("Un utilisateur s'est déjà connecté sur ce poste.\r\nVotre connection "
                             "supprimera les précédentes données de la base locale ?"));
    EXPECT_EQ(dialogs.defaultButtons.value(0), mbNo) << "Enter answers No";

    dialogs.answers = {mrYes};
    EXPECT_TRUE(cleanDatabaseForNewUserConnect());
    EXPECT_EQ(rows(QStringLiteral("ELEVES")), 0);
    // The settings outlive the change of user, unlike the pupils' data.
    EXPECT_EQ(rows(QStringLiteral("PARAMETRES")), 1);
    EXPECT_EQ(hook, 1);
    ASSERT_EQ(backups().size(), 1);
    EXPECT_TRUE(backups().first().startsWith(QStringLiteral("OBRIX.FDB-cleanDatabaseForNewUserConnect-")));
}

} // namespace
