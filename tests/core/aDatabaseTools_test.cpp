/*
 * Checks the helpers that put caller-given text into SQL: table names are matched against the
 * schema before use, and the console runs a whole statement as typed. The tests compare what the
 * helpers answer with what the SPORTS table then holds.
 */
#include "core/aDatabaseTools.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using DatabaseToolsTest = TDatabaseTest;

// A table name becomes part of the statement text: only the schema's tables
// pass, whatever their case.
TEST_F(DatabaseToolsTest, TableNamesAreCheckedAgainstTheSchema)
{
    iAccessDB->execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (1, 'a')"));
    iAccessDB->execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (2, 'b')"));
    EXPECT_EQ(countTableRecords(QStringLiteral("SPORTS")), 2);
    // Blanks around the name are dropped and its case ignored before the comparison.
    EXPECT_EQ(countTableRecords(QStringLiteral(" sports ")), 2);
    EXPECT_EQ(getTableColumns(QStringLiteral("sports")).size(), getTableColumns(QStringLiteral("SPORTS")).size());
    // RDB$RELATIONS does exist in Firebird, but as a system table, so existing is not enough to
    // pass.
    for (const char *refused : {"SPORTS; DELETE FROM SPORTS", "SPORTS WHERE 1=0", "RDB$RELATIONS", "", "NULLE_PART"}) {
        EXPECT_THROW(countTableRecords(QString::fromLatin1(refused)), std::invalid_argument) << refused;
        EXPECT_THROW(getTableColumns(QString::fromLatin1(refused)), std::invalid_argument) << refused;
    }
    // Both rows are still there: the DELETE hidden in the first refused name never ran.
    EXPECT_EQ(countTableRecords(QStringLiteral("SPORTS")), 2);
}

TEST_F(DatabaseToolsTest, ConsoleAnswersTheRowsOfAQueryAndRunsTheRest)
{
    // A statement that gives no rows answers an empty list, the same as a SELECT that finds
    // nothing.
    EXPECT_TRUE(execConsoleSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (7, 'x')")).isEmpty());
    const QVector<QVariantList> rows = execConsoleSQL(QStringLiteral("SELECT ID, LIBELLE FROM SPORTS"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first(), (QVariantList{7, QStringLiteral("x")}));
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM SPORTS")), QStringList{QStringLiteral("1")})
        << "committed";
    EXPECT_ANY_THROW(execConsoleSQL(QStringLiteral("SELEC nothing")));
}

} // namespace
