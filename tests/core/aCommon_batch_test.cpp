// The writes of a bulk path: one transaction of its own with statements
// prepared once, and the statement counter that shows what ran.
#include "support/TestDatabase.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "platform/FbClient.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Every row count here goes through iAccessDB and never through the batch, so it shows only what a
// batch has committed.
class BatchTest : public TDialogDatabaseTest {
protected:
    // The -1 default keeps a query that answers nothing apart from a table that is really empty,
    // which answers 0.
    int sports() { return iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM SPORTS"), -1); }
    const QString insert = QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (?, ?)");
};

// A commit or a rollback closes the current transaction only, not the batch: the next exec starts
// another one on the same object.
TEST_F(BatchTest, NothingStaysWithoutCommit)
{
    {
        // The inner braces are part of the test. Leaving them destroys the batch with its insert
        // still pending, and the count after them must be back to 0.
        TSqlBatch batch(*iAccessDB);
        batch.exec(insert, {1, QStringLiteral("a")});
        EXPECT_EQ(batch.value(QStringLiteral("SELECT COUNT(*) FROM SPORTS"), {}).toInt(), 1) << "seen inside";
        EXPECT_EQ(sports(), 0) << "not outside";
    }
    EXPECT_EQ(sports(), 0);

    TSqlBatch batch(*iAccessDB);
    batch.exec(insert, {1, QStringLiteral("a")});
    batch.commit();
    batch.exec(insert, {2, QStringLiteral("b")}); // a new transaction
    batch.rollback();
    batch.exec(insert, {3, QStringLiteral("c")});
    batch.commit();
    // Row 2 was rolled back between two commits, so only 1 and 3 remain.
    EXPECT_EQ(iAccessDB->getQueryStrListValue(QStringLiteral("SELECT ID FROM SPORTS ORDER BY ID"), false),
              QStringLiteral("1,3"));
    // a failed statement leaves the transaction usable
    EXPECT_THROW(batch.exec(insert, {1, QStringLiteral("double")}), fb::EFbError);
    batch.exec(insert, {4, QStringLiteral("d")});
    batch.commit();
    // Rows 1 and 3 were committed earlier and row 4 just now; the refused duplicate of 1 adds
    // nothing, which makes 3.
    EXPECT_EQ(sports(), 3);
}

TEST_F(BatchTest, ValuesOfASelectAndOfAReturningClause)
{
    TSqlBatch batch(*iAccessDB);
    // A SELECT without a row answers a null QVariant and does not throw, so a caller can tell "no
    // row" from a stored value.
    EXPECT_TRUE(batch.value(QStringLiteral("SELECT LIBELLE FROM SPORTS WHERE ID = ?"), {9}).isNull());
    const int first = batch
                          .value(QStringLiteral("INSERT INTO LICENCES (ID, NUMERO) VALUES (NEXT VALUE FOR "
                                                "GEN_LICENCES, ?) RETURNING ID"),
                                 {QStringLiteral("L1")})
                          .toInt();
    const int second = batch
                           .value(QStringLiteral("INSERT INTO LICENCES (ID, NUMERO) VALUES (NEXT VALUE FOR "
                                                 "GEN_LICENCES, ?) RETURNING ID"),
                                  {QStringLiteral("L2")})
                           .toInt();
    EXPECT_GT(first, 0);
    // Both calls use the same statement text with another parameter. The second must draw a new
    // generator value and not answer the first one's result again.
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(batch.value(QStringLiteral("SELECT NUMERO FROM LICENCES WHERE ID = ?"), {second}).toString(),
              QStringLiteral("L2"));
}

TEST_F(BatchTest, TheCounterCountsWhatRanOnEveryThreadWhileItLives)
{
    // Runs before the counter exists, so it must stay out of the INSERT count checked below.
    iAccessDB->execSQL(insert, {1, QStringLiteral("avant")});
    fb::TStatementCounter counter;
    TSqlBatch batch(*iAccessDB);
    for (int i = 2; i <= 4; ++i)
        batch.exec(insert, {i, QStringLiteral("x")});
    // Row 2 was inserted by the loop in this same transaction, so the duplicate is refused even
    // before the commit.
    EXPECT_THROW(batch.exec(insert, {2, QStringLiteral("double")}), fb::EFbError);
    batch.commit();
    const QString path = iAccessDB->localDB();
    // The thread opens its own TDB on the same file. Joining at once keeps the captured path alive
    // while it is used, and makes sure the UPDATE is over before the counts are read.
    std::thread([&] {
        TDB own(path);
        own.execSQL(QStringLiteral("UPDATE SPORTS SET LIBELLE = 'y' WHERE ID = 1"));
    }).join();
    EXPECT_EQ(counter.count(QStringLiteral("INSERT INTO SPORTS")), 3) << "a failed statement did not run";
    EXPECT_EQ(counter.count(QStringLiteral("UPDATE SPORTS")), 1);
    // Three inserts and one update make 4. The check is a minimum because the total has no filter
    // on the statement text.
    EXPECT_GE(counter.count(), 4);
}

// A text column keeps its width in characters: 254 letters and an emoji are 255 of them, kept whole; one more letter
// and the access layer cuts the emoji, whole.
TEST_F(BatchTest, AColumnKeepsItsWidthInCharacters)
{
    const QString smile = QStringLiteral("\U0001F600");
    const QString pleine = QString(254, QLatin1Char('a')) + smile;
    // QString counts UTF-16 units: 254 letters plus the two units of the emoji make 256, although
    // the column sees 255 characters.
    ASSERT_EQ(pleine.size(), 256);
    iAccessDB->execSQL(insert, {1, pleine});
    iAccessDB->execSQL(insert, {2, QLatin1Char('b') + pleine});
    EXPECT_EQ(iAccessDB->getQueryStrValue(QStringLiteral("SELECT LIBELLE FROM SPORTS WHERE ID = 1")), pleine);
    // The extra "b" makes 256 characters, one too many. Only the last one goes, leaving "b" and
    // 254 letters with no half of a surrogate pair behind.
    EXPECT_EQ(iAccessDB->getQueryStrValue(QStringLiteral("SELECT LIBELLE FROM SPORTS WHERE ID = 2")),
              QLatin1Char('b') + QString(254, QLatin1Char('a')));
    EXPECT_EQ(fb::codePointCount(pleine), 255);
    // Called without a width, sqlStoredText must leave this 255-character text alone, in agreement
    // with what the column kept.
    EXPECT_EQ(sqlStoredText(pleine), pleine);
}

TEST(SqlStoredText, TrimmedAndCutAsTheColumnKeepsIt)
{
    const QString smile = QStringLiteral("\U0001F600"); // two UTF-16 units
    struct Case {
        QString input;
        int width;
        QString expected;
    };
    // The last case fixes the order of the steps: blanks are trimmed first and the cut comes
    // after. "abcd efgh" cut to 5 therefore keeps its final space, as "abcd ".
    const Case cases[] = {
        {QStringLiteral("  Zoé \t"), 255, QStringLiteral("Zoé")},
        {QString(300, QLatin1Char('a')), 255, QString(255, QLatin1Char('a'))},
        // a character outside the first plane counts one, as the column counts it, and is never cut in half
        {QStringLiteral("abcd") + smile, 5, QStringLiteral("abcd") + smile},
        {QStringLiteral("abcde") + smile, 5, QStringLiteral("abcde")},
        {smile + smile + smile, 2, smile + smile},
        {QStringLiteral("abcd efgh"), 5, QStringLiteral("abcd ")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sqlStoredText(c.input, c.width), c.expected) << c.input.toStdString();
}

} // namespace
