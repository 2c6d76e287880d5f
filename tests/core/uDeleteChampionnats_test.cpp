/*
 * Runs TDeleteChampionnat on a test database and compares the rows left in each table with an
 * expected list. A single list of cases drives both sides: the fixture inserts its rows, and the
 * tests read them back in the same "structure:id" form. Three outcomes are covered: a complete
 * deletion, an error halfway that must leave everything in place, and a refusal when the backup
 * cannot be made. The dialog service and the wait box are replaced by recording versions, so the
 * tests can check what the user would have seen.
 */
#include "core/DataModSGBD.h"
#include "core/uDeleteChampionnats.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uWaitBox.h"
#include "support/TestDatabase.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Rows of one table identified by (structure, championship or competition);
// the other key columns get a counter.
struct TableCase {
    // Table and column names are pasted into the SQL text, since only values can be bound as
    // parameters.
    const char *table;
    const char *structureColumn;
    const char *idColumn;
    // Columns that complete a row beside the structure and the id; the list may be empty.
    QStringList counterColumns;
    QStringList rows;      // "S1:10"
    QStringList remaining; // after deleting championship 10 of S1 (competitions 100 and 101)
};

// Championship 10 of S1 has competitions 100 and 101; championship 11 of S1 has 200;
// S2 takes part in championship 10 with competition 100.
const QStringList kStructureCompetitions = {"S1:10:100", "S1:10:101", "S1:11:200", "S2:10:100"};

// Tables keyed by championship lose only "S1:10", and those keyed by competition lose "S1:100" and
// "S1:101". The survivors each catch a filter that is too wide: "S1:11" and "S1:200" one on the
// structure alone, "S2:10" and "S2:100" one on the id alone. Where the last two lists are the
// same, the table must come through untouched.
QList<TableCase> cases()
{
    const QStringList byChampionnat = {"S1:10", "S1:11", "S2:10"};
    const QStringList keptByChampionnat = {"S1:11", "S2:10"};
    const QStringList byCompetition = {"S1:100", "S1:101", "S1:200", "S2:100"};
    const QStringList keptByCompetition = {"S1:200", "S2:100"};
    return {
        {"TOURS_SERIES_PARAMETRES", "STRUCTURES_NUMEC", "CHAMPIONNAT_ID", {"CLE"}, byChampionnat, keptByChampionnat},
        {"COMPETITIONS_PARAMETRES", "STRUCTURES_NUMEC", "COMPETITIONS_ID", {"CLE"}, byCompetition, keptByCompetition},
        {"INSCRIPTIONS_JOURNEES",
         "FK_STRUCTURES_NUMEC",
         "FK_COMPETITIONS_ID",
         {"FK_INSCRIPTIONS_ID", "FK_JOURNEES_NUMERO", "FK_EPREUVES_ID"},
         byCompetition,
         keptByCompetition},
        // "S1_10:-9999": a championship-level result keyed by structure and championship together
        {"RESULTATS",
         "STRUCTURE_NUMEC",
         "COMPETITION_ID",
         {"NUMEC_ELEVE", "EPREUVE_ID", "TYPE_RESULTAT"},
         byCompetition + QStringList{"S1_10:-9999"},
         keptByCompetition + QStringList{"S1_10:-9999"}},
        {"RELAIS", "STRUCTURE_NUMEC", "CHAMPIONNAT_ID", {"ID"}, byChampionnat, keptByChampionnat},
        {"EQUIPES", "STRUCTURE_NUMEC", "CHAMPIONNAT_ID", {"ID"}, byChampionnat, keptByChampionnat},
        {"CHAMPIONNATS_NATATION_JURY",
         "STRUCTURES_NUMEC",
         "CHAMPIONNATS_ID",
         {"CLE"},
         byChampionnat,
         keptByChampionnat},
        {"CHAMPIONNATS_PARAMETRES", "STRUCTURES_NUMEC", "CHAMPIONNATS_ID", {"CLE"}, byChampionnat, keptByChampionnat},
        {"PROGRAMMES_PREVISIONNELS", "STRUCTURE_NUMEC", "CHAMPIONNAT_ID", {"RANG"}, byChampionnat, keptByChampionnat},
        {"PPREVISIONNELS_MOMENTS", "STRUCTURE_NUMEC", "CHAMPIONNAT_ID", {"ID"}, byChampionnat, keptByChampionnat},
        {"STRUCTURES_CHAMPIONNATS", "FK_STRUCTURES_NUMEC", "FK_CHAMPIONNATS_ID", {}, byChampionnat, keptByChampionnat},
        {"STRUCTURES_SOUS_CHAMPIONNATS",
         "FK_STRUCTURES_NUMEC",
         "FK_CHAMPIONNATS_ID",
         {"FK_SOUS_CHAMPIONNATS_ID"},
         byChampionnat,
         keptByChampionnat},
        // what stays: the championship's competitions, its links to sub-championships, associations, day settings
        {"SOUS_CHAMPIONNATS_COMPETITIONS",
         "FK_STRUCTURES_NUMEC",
         "FK_CHAMPIONNATS_ID",
         {"FK_SOUS_CHAMPIONNATS_ID", "FK_COMPETITIONS_ID"},
         byChampionnat,
         byChampionnat},
        {"CHAMPIONNATS_ASSOCIATIONS",
         "FK_STRUCTURES_NUMEC",
         "FK_CHAMPIONNATS_ID",
         {"FK_ASSOCIATIONS_NUMEC"},
         byChampionnat,
         byChampionnat},
        {"JOURNEES_PARAMETRES", "STRUCTURES_NUMEC", "COMPETITIONS_ID", {"CLE"}, byCompetition, byCompetition},
        {"JOURNEES",
         "FK_STRUCTURES_NUMEC",
         "FK_COMPETITIONS_ID",
         {"NUMERO", "FK_EPREUVES_ID"},
         byCompetition,
         byCompetition},
    };
}

class DeleteChampionnatTest : public TDatabaseTest {
protected:
    // Members, so that they live as long as the test body; only their addresses are handed to the
    // global setters.
    TScriptedDialogService dialogs;
    TNullWaitBox box;
    void SetUp() override
    {
        // The base class is set up first and torn down last, around everything this fixture adds.
        TDatabaseTest::SetUp();
        setDialogService(&dialogs);
        setWaitBox(&box);
        // Runs on across all tables without a reset, so two rows never share a counter value.
        int counter = 1;
        for (const TableCase &c : cases()) {
            for (const QString &row : c.rows) {
                QStringList columns = {QLatin1String(c.structureColumn), QLatin1String(c.idColumn)};
                // "S1:10" splits at the colon into the text S1 and the number 10. In "S1_10:-9999"
                // the underscore is no separator, so the structure is S1_10 and the id -9999.
                SqlParams values = {row.section(QLatin1Char(':'), 0, 0), row.section(QLatin1Char(':'), 1, 1).toInt()};
                for (const QString &col : c.counterColumns) {
                    columns << col;
                    // Columns called CLE or ID, or ending in NUMEC, receive the counter as text
                    // and the others as a number. NUMEC_ELEVE only starts with NUMEC, so it gets a
                    // number.
                    values << (col == QLatin1String("CLE") || col.endsWith(QLatin1String("NUMEC")) ||
                                       col == QLatin1String("ID")
                                   ? QVariant(QString::number(counter))
                                   : QVariant(counter));
                    ++counter;
                }
                // Columns and values grow side by side, so there is one placeholder for each
                // value; STRUCTURES_CHAMPIONNATS, without counter columns, is inserted with two.
                iAccessDB->execSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(QLatin1String(c.table), columns.join(QStringLiteral(", ")),
                                            SqlInPlaceholders(int(columns.size()))),
                                   values);
            }
        }
        // The three fields are structure, championship and competition, so "S1:10:101" links
        // competition 101 to championship 10 for S1.
        for (const QString &sc : kStructureCompetitions)
            iAccessDB->execSQL(
                QStringLiteral("INSERT INTO STRUCTURES_COMPETITIONS (FK_STRUCTURES_NUMEC, FK_CHAMPIONNATS_ID, "
                               "FK_COMPETITIONS_ID, FLAG_ACTIF) VALUES (?, ?, ?, 1)"),
                {sc.section(QLatin1Char(':'), 0, 0), sc.section(QLatin1Char(':'), 1, 1).toInt(),
                 sc.section(QLatin1Char(':'), 2, 2).toInt()});
        // Competition 200 goes to championship 11 and the other two to championship 10, in line
        // with the links above.
        for (const auto &[id, nom] : {std::pair{100, "Cross 1"}, std::pair{101, "Cross 2"}, std::pair{200, "Autre"}})
            iAccessDB->execSQL(
                QStringLiteral("INSERT INTO COMPETITIONS (ID, NOM, FK_CHAMPIONNATS_ID) VALUES (?, ?, ?)"),
                {id, QString::fromUtf8(nom), id == 200 ? 11 : 10});
        iAccessDB->execSQL(QStringLiteral("INSERT INTO CHAMPIONNATS (ID, LIBELLE) VALUES (10, 'Départemental')"));
    }
    void TearDown() override
    {
        // A successful deletion leaves a backup copy next to the database. It is removed here so
        // that the next test counts only its own.
        QDir dir(GetCommonAppDataDirectoryBdd());
        for (const QString &f : dir.entryList({QStringLiteral("OBRIX.FDB-*")}, QDir::Files))
            dir.remove(f);
        // The services point at members of this fixture and must be unset before it is destroyed.
        setDialogService(nullptr);
        setWaitBox(nullptr);
        TDatabaseTest::TearDown();
    }
    // Joins the two key columns in SQL to get the same form as the case lists. The query sets no
    // order, so the result is sorted, and callers sort their expected list too.
    static QStringList rowsOf(const TableCase &c)
    {
        QStringList out = iAccessDB->getQueryList(
            QStringLiteral("SELECT %1 || ':' || %2 FROM %3")
                .arg(QLatin1String(c.structureColumn), QLatin1String(c.idColumn), QLatin1String(c.table)));
        out.sort();
        return out;
    }
};

TEST_F(DeleteChampionnatTest, RemovesExactlyWhatBelongsToTheChampionshipOfTheStructure)
{
    TDeleteChampionnat d;
    ASSERT_TRUE(d.deleteChampionnat(QStringLiteral("S1"), 10));
    for (const TableCase &c : cases()) {
        QStringList expected = c.remaining;
        expected.sort();
        EXPECT_EQ(rowsOf(c), expected) << c.table;
    }
    // the competitions stay listed, the championship row too
    EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM STRUCTURES_COMPETITIONS"), -1), 4);
    // Set-up stores championship 10 only, so a count of 1 means that the row of the deleted
    // championship is still there.
    EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM CHAMPIONNATS"), -1), 1);
    // One backup is expected, with the reason for it in the file name.
    EXPECT_EQ(QDir(GetCommonAppDataDirectoryBdd())
                  .entryList({QStringLiteral("OBRIX.FDB-avant_suppression_championnat-*")})
                  .size(),
              1);
    // The box keeps its last texts once hidden, so the message shows the last step that was
    // announced.
    EXPECT_EQ(box.title, QStringLiteral("Suppression d'un championnat..."));
    EXPECT_EQ(box.message, QStringLiteral("Suppression des equipes..."));
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DeleteChampionnatTest, AFailureDeletesNothing)
{
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_INTERDIT 'suppression interdite'"));
    // Makes each delete on this table fail. It is one of the tables the deletion has to clear, so
    // the error strikes while the work is under way.
    iAccessDB->execSQL(QStringLiteral(
        "CREATE TRIGGER TBD_INTERDIT FOR STRUCTURES_SOUS_CHAMPIONNATS ACTIVE BEFORE DELETE POSITION 0 AS "
        "BEGIN EXCEPTION E_INTERDIT; END"));
    TDeleteChampionnat d;
    // A database error reaches the caller as an exception, unlike a failed backup, which is
    // reported by the return value false.
    EXPECT_THROW(d.deleteChampionnat(QStringLiteral("S1"), 10), fb::EFbError);
    // Whatever was deleted before the error must be back as well, so each table is compared with
    // its full starting list.
    for (const TableCase &c : cases()) {
        QStringList expected = c.rows;
        expected.sort();
        EXPECT_EQ(rowsOf(c), expected) << c.table;
    }
    // The box has to close on the exception path too.
    EXPECT_FALSE(box.isVisible());
}

TEST_F(DeleteChampionnatTest, NoBackupNoDeletion)
{
    // With the database already in backup state, the copy that precedes the deletion cannot be
    // made.
    iAccessDB->execSQL(QStringLiteral("ALTER DATABASE BEGIN BACKUP"));
    TDeleteChampionnat d;
    EXPECT_FALSE(d.deleteChampionnat(QStringLiteral("S1"), 10));
    // Ended straight after the call, so that the ASSERT further down cannot return with the
    // database still in backup state.
    iAccessDB->execSQL(QStringLiteral("ALTER DATABASE END BACKUP"));
    for (const TableCase &c : cases()) {
        QStringList expected = c.rows;
        expected.sort();
        EXPECT_EQ(rowsOf(c), expected) << c.table;
    }
    // Stops here when no message was recorded, because the next line reads the first one.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("n'a pas pu être faite")));
    EXPECT_FALSE(box.isVisible());
}

} // namespace
