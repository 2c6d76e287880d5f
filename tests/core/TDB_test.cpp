/*
 * Checks the database access layer against a Firebird test database: what reads answer on success,
 * on an empty result and on an error, and which writes become visible to whom and when. Statements
 * mostly go through iAccessDB, which stands for a different object in each thread that sets up its
 * own. Visibility is checked by counting rows from a second access object, a second attachment or
 * a second thread. The scoped objects for keep-open sequences, whole transactions and snapshots
 * act in their destructors, so the inner blocks are part of what is tested. Expected counts rely
 * on tables such as SPORTS and LOGS starting empty.
 */
#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/uConstantes.h"
#include "core/uDebugLog.h"
#include "core/uSession.h"
#include "platform/FbClient.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <functional>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace {

using TDBTest = TDatabaseTest;

// The caller's default answers a failed statement or a text that cannot be read as a number. A
// NULL or a missing row in a numeric column gives 0 instead, so 0 alone does not prove that a row
// was found.
TEST_F(TDBTest, SingleValueQueriesReturnTheCallersDefaultOnlyOnErrors)
{
    TDB &db = *iAccessDB;
    db.execSQL(QStringLiteral("INSERT INTO PARAMETRES VALUES (?, ?)"),
               {SqlStr(QStringLiteral("N")), SqlStr(QStringLiteral("12"))});
    db.execSQL(QStringLiteral("INSERT INTO PARAMETRES VALUES (?, ?)"),
               {SqlStr(QStringLiteral("T")), SqlStr(QStringLiteral("abc"))});
    struct {
        const char *sql;
        int expected;
    } cases[] = {
        {"SELECT MAX(ID) FROM LOGS", 0},                            // NULL from an empty table: 0, not the default
        {"SELECT ID FROM LOGS", 0},                                 // no row, numeric column
        {"SELECT MAX(ID) FROM TABLE_ABSENTE", -1},                  // error: the default
        {"SELECT VALEUR FROM PARAMETRES WHERE CLE = 'N'", 12},      // text read as a number
        {"SELECT VALEUR FROM PARAMETRES WHERE CLE = 'T'", -1},      // non-numeric text: the default
        {"SELECT VALEUR FROM PARAMETRES WHERE CLE = 'ABSENT'", -1}, // no row, text column: the default
        {"SELECT COUNT(*) FROM PARAMETRES", 2},
    };
    // The default is -1 because no successful case yields it: the good reads give 0, 12 or 2, so
    // -1 can only come from the default.
    for (const auto &c : cases)
        EXPECT_EQ(db.getQueryIntValue(QString::fromLatin1(c.sql), -1), c.expected) << c.sql;

    // The string, float and date reads take no default from the caller. An error shows as a null
    // string, 0.0, or a date whose value is 0.0.
    EXPECT_EQ(db.getQueryStrValue(QStringLiteral("SELECT X FROM NULLE_PART")), QString());
    EXPECT_DOUBLE_EQ(db.getQueryFloatValue(QStringLiteral("SELECT 2.5 FROM RDB$DATABASE")), 2.5);
    EXPECT_DOUBLE_EQ(db.getQueryFloatValue(QStringLiteral("SELEC")), 0.0);
    EXPECT_EQ(db.getQueryDateValue(QStringLiteral("SELECT CAST('2024-09-01' AS DATE) FROM RDB$DATABASE")).toDate(),
              QDate(2024, 9, 1));
    EXPECT_EQ(db.getQueryDateValue(QStringLiteral("garbage")).value, 0.0);
}

// The contract answers the caller's default on a failed read; the failure
// still leaves a line in LOGS and in the debug log: where, the engine's code
// and the statement, never a bound value.
TEST_F(TDBTest, AFailedSingleValueQueryAnswersTheDefaultAndLeavesALogLine)
{
    TDB &db = *iAccessDB;
    // Debug mode is switched on before the listener is added, since the test expects a debug line
    // for each failed read as well as a row in LOGS.
    igSession.mode_debug = true;
    QStringList debugLines;
    const int listener = addDebugLogListener([&](const QString &line) { debugLines << line; });
    const QString missing = QStringLiteral("SELECT NB FROM TABLE_ABSENTE WHERE CLE = ?");
    // The same text is bound in all the cases. For the missing table it is merely a value to keep
    // out of the logs; for badValue it is also the cause of the error, as it cannot be compared
    // with an integer ID.
    const QString secret = QStringLiteral("motdepasse-42");
    // an integer column compared with a text that is no number: the engine quotes the value in its message
    const QString badValue = QStringLiteral("SELECT COUNT(*) FROM SPORTS WHERE ID = ?");
    // The getters return different types, so each case wraps its call and its comparison in one
    // function that says whether the default came back. The integer cases use -7, which a count or
    // a missing row cannot give.
    struct {
        const char *where;
        QString sql;
        std::function<bool(const QString &sql)> answersDefault;
        const char *code;
    } cases[] = {
        {"getQueryIntValue", missing, [&](const QString &q) { return db.getQueryIntValue(q, -7, {secret}) == -7; },
         "SQLCODE -204"},
        {"getQueryStrValue", missing, [&](const QString &q) { return db.getQueryStrValue(q, {secret}).isEmpty(); },
         "SQLCODE -204"},
        {"getQueryFloatValue", missing, [&](const QString &q) { return db.getQueryFloatValue(q, {secret}) == 0.0; },
         "SQLCODE -204"},
        {"getQueryDateValue", missing, [&](const QString &q) { return db.getQueryDateValue(q, {secret}).value == 0.0; },
         "SQLCODE -204"},
        {"getQueryStrValues", missing, [&](const QString &q) { return db.getQueryStrValues(q, {secret}).isEmpty(); },
         "SQLCODE -204"},
        {"getQueryIntValue", badValue, [&](const QString &q) { return db.getQueryIntValue(q, -7, {secret}) == -7; },
         "SQLCODE -303"},
    };
    // Baseline for the row count. This read succeeds and so adds no line of its own; the variable
    // then moves up by one for each failed read.
    int logs = db.getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM LOGS"), -1);
    for (const auto &c : cases) {
        // Cleared before each case, so that the single line expected below is the one from this
        // case's failure. The two successful reads made in between must not add to it.
        debugLines.clear();
        EXPECT_TRUE(c.answersDefault(c.sql)) << c.where;
        // The highest ID is the newest row. This must be read right after the failure, before
        // another failing statement could add a later line.
        const QString line =
            db.getQueryStrValue(QStringLiteral("SELECT FIRST 1 DESCRIPTION FROM LOGS ORDER BY ID DESC"));
        // The increment makes the check exact: one new row per failure, neither none nor two. With
        // 3 rows before a case, 4 are expected after it and 4 becomes the base for the next.
        EXPECT_EQ(db.getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM LOGS"), -1), ++logs) << c.where;
        EXPECT_TRUE(line.startsWith(QStringLiteral("Erreur SQL ignorée dans ") + QLatin1String(c.where))) << line;
        EXPECT_TRUE(line.contains(QLatin1String(c.code))) << line;
        // The statement is logged as the caller wrote it, with its question mark still in place,
        // and closes the line. That is why the bound value has no place in it.
        EXPECT_TRUE(line.endsWith(c.sql)) << line;
        // An assertion that stops the test, because first() below needs a non-empty list.
        ASSERT_EQ(debugLines.size(), 1) << c.where;
        EXPECT_TRUE(debugLines.first().contains(c.sql)) << debugLines.first();
        EXPECT_FALSE(line.contains(secret) || debugLines.first().contains(secret)) << "a bound value never shows";
    }
    removeDebugLogListener(listener);

    // A read that finds nothing is no error: no line.
    EXPECT_EQ(db.getQueryIntValue(QStringLiteral("SELECT ID FROM SPORTS WHERE ID = ?"), -1, {1}), 0);
    // The count must still equal the value reached after the last failing case, which proves that
    // the empty read above logged nothing.
    EXPECT_EQ(db.getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM LOGS"), -1), logs);
}

TEST_F(TDBTest, ListsAndMultiColumnReads)
{
    TDB &db = *iAccessDB;
    // The IDs are the character codes of the letters: A gives 65, B gives 66 and C gives 67. This
    // is why the read further down looks for ID 66 to find B.
    for (const char *s : {"A", "B", "C"})
        db.execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (?, ?)"),
                   {int(s[0]), QString::fromLatin1(s)});
    EXPECT_EQ(db.getQueryStrListValue(QStringLiteral("SELECT LIBELLE FROM SPORTS ORDER BY ID"), true),
              QStringLiteral("A, B, C"));
    // The flag only decides whether a space follows the comma; the order comes from the ORDER BY
    // of the statement.
    EXPECT_EQ(db.getQueryStrListValue(QStringLiteral("SELECT LIBELLE FROM SPORTS ORDER BY ID"), false),
              QStringLiteral("A,B,C"));
    EXPECT_EQ(db.getQueryStrListValue(QStringLiteral("SELECT LIBELLE FROM SPORTS WHERE ID < 0"), true), QString());
    EXPECT_EQ(db.getQueryStrValues(QStringLiteral("SELECT ID, LIBELLE FROM SPORTS WHERE ID = 66")),
              (QStringList{"66", "B"}));
    // A missing row gives one empty string per selected column, here two, so callers may index the
    // columns. An error gives an empty list, as the next check shows, so the size tells the two
    // apart.
    EXPECT_EQ(db.getQueryStrValues(QStringLiteral("SELECT ID, LIBELLE FROM SPORTS WHERE ID = 0")),
              (QStringList{"", ""}));
    EXPECT_TRUE(db.getQueryStrValues(QStringLiteral("SELECT NOPE FROM SPORTS")).isEmpty());
    // Unlike the single-value getters, getQueryList and execSQL let the engine's error through, so
    // their callers must be ready to catch EFbError.
    EXPECT_THROW(db.getQueryList(QStringLiteral("SELECT NOPE FROM SPORTS")), fb::EFbError);
    EXPECT_THROW(db.execSQL(QStringLiteral("INSRT INTO SPORTS VALUES (1)")), fb::EFbError);
}

// Reads inside a keep-open sequence see its pending writes and commit none of
// them: the sequence stays all or nothing.
TEST_F(TDBTest, KeepOpenCommitsOnlyAtItsEndEvenAcrossReads)
{
    TDB &db = *iAccessDB;
    TDB other(databasePath()); // another transaction on the same attachment
    // Counts through the other object's transaction, which cannot see pending rows of the
    // sequence. It therefore measures what is really committed at the moment of the call.
    const auto committed = [&other] {
        return other.getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM SPORTS"), -1);
    };
    {
        TKeepTransactionOpen keep(db);
        EXPECT_TRUE(db.KeepTransactionOpen());
        db.execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (1, 'a')"));
        db.execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (2, 'b')"));
        EXPECT_EQ(db.getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM SPORTS"), -1), 2) << "its own writes";
        EXPECT_EQ(db.getQueryDataset(QStringLiteral("SELECT ID FROM SPORTS"))->recordCount(), 2);
        // Drawing a generator value is one more kind of read placed in the middle of the sequence;
        // like the count and the dataset before it, it must not commit the two pending inserts.
        EXPECT_GT(db.getId(QStringLiteral("GEN_EQUIPES")), 0);
        EXPECT_EQ(committed(), 0) << "a read commits nothing";
        db.execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (3, 'c')"));
        keep.commit();
    }
    // The flag drops when the guard's scope ends, so code after the block is back to committing
    // statement by statement.
    EXPECT_FALSE(db.KeepTransactionOpen());
    EXPECT_EQ(committed(), 3);

    // A sequence given up after a read leaves nothing of what it wrote before it.
    {
        TKeepTransactionOpen keep(db);
        db.execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (4, 'd')"));
        // Three committed rows plus the pending one make 4. The guard is then destroyed without
        // commit(), which removes rows 4 and 5, including the one written after this read.
        EXPECT_EQ(db.getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM SPORTS"), -1), 4);
        db.execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (5, 'e')"));
    }
    EXPECT_EQ(committed(), 3);

    // Without the flag each statement is its own unit of work.
    db.execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (4, 'd')"));
    // ID 4 can be inserted again because the abandoned sequence left no row with it; 3 + 1 = 4.
    EXPECT_EQ(committed(), 4);
}

// Work in progress when an exception leaves a keep-open sequence is rolled
// back, whichever of the closing steps the unwinding reaches first; a normal
// close keeps the commit.
TEST_F(TDBTest, AnExceptionLeavingAKeepOpenSequenceRollsItsWorkBack)
{
    // Runs a function when its scope ends, by normal exit or by exception, so a test can place a
    // closing step at an exact point of the unwinding.
    struct CloseOnExit {
        std::function<void()> close;
        ~CloseOnExit()
        {
            // An empty std::function throws when called, and an exception leaving a destructor
            // ends the program, so the cases with nothing to close must skip the call.
            if (close)
                close();
        }
    };
    // Builds a new access object for each count, so the answer comes from committed rows and not
    // from a state left over by the sequence, even after the connection was closed.
    const auto sports = [this] {
        TDB reader(databasePath());
        return reader.getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM SPORTS"), -1);
    };
    // The last two cases mark the difference: without an exception, a sequence that just ends is
    // rolled back, while closing the connection inside it commits both rows. The same close during
    // unwinding must leave 0.
    struct {
        const char *name;
        bool fail;
        // how the sequence's scope ends: nothing more, or closing the connection on the way out
        bool closeConnection;
        int expected;
    } cases[] = {
        {"exception, the sequence ends alone", true, false, 0},
        {"exception, the connection closes first", true, true, 0},
        {"normal end without commit", false, false, 0},
        {"normal close of the connection commits", false, true, 2},
    };
    for (const auto &c : cases) {
        // Empties the table for the next case. After a case that closed the connection, this
        // statement also reopens it.
        iAccessDB->execSQL(QStringLiteral("DELETE FROM SPORTS"));
        try {
            // Declared before the closer, hence destroyed after it: when the connection is closed
            // on the way out, the guard still has the sequence open at that moment.
            TKeepTransactionOpen keep(*iAccessDB);
            // declared last: it runs first when the scope ends
            CloseOnExit closer{c.closeConnection ? std::function<void()>([] { closeDatabaseConnexion(); })
                                                 : std::function<void()>()};
            iAccessDB->execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (1, 'a')"));
            iAccessDB->execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (2, 'b')"));
            // Thrown after both inserts, so there is pending work that a wrong commit would reveal
            // as 2 rows instead of 0.
            if (c.fail)
                throw std::runtime_error("interrompu");
        } catch (const std::runtime_error &) {
        }
        EXPECT_EQ(sports(), c.expected) << c.name;
        EXPECT_FALSE(iAccessDB->KeepTransactionOpen()) << c.name;
    }
}

// Every way the thread writes to the file joins a whole transaction: what the parts commit is seen by the parts and
// by no other attachment until the whole commits; a whole left without its commit, or whose part rolled back, leaves
// nothing. Once it is over, each statement is its own unit of work again.
TEST_F(TDBTest, AWholeTransactionTakesInEveryPartOrNothing)
{
    fb::ConnectionOptions o;
    o.password = databaseAdminPassword();
    // An attachment separate from the one the thread's access objects share. A second TDB would
    // not do here, because its statements join the whole transaction too and would see the pending
    // rows.
    auto outside = fb::TFbConnection::create(databasePath(), o);
    // Starts a new transaction per call, so each count reflects what is committed by then. The -1
    // stands for a missing row and cannot be mistaken for a count.
    const auto committed = [&] {
        fb::TFbTransaction t(outside, true);
        fb::TFbStatement st(t, QStringLiteral("SELECT COUNT(*) FROM SPORTS"));
        st.execute();
        const int n = st.fetch() ? st.value(0).toInt() : -1;
        st.close();
        t.commit();
        return n;
    };
    // Five rows by five routes: a plain statement, an explicit transaction, a batch, a keep-open
    // sequence and a second access object. With distinct IDs 1 to 5, a count of 5 means that none
    // of them escaped the whole.
    const auto parts = [this] {
        iAccessDB->execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (1, 'a')"));
        auto tr = iAccessDB->startTransaction();
        tr->execute(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (2, 'b')"));
        tr->commit();
        TSqlBatch batch(*iAccessDB);
        batch.exec(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (3, 'c')"), {});
        batch.commit();
        {
            TKeepTransactionOpen keep(*iAccessDB);
            iAccessDB->execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (4, 'd')"));
            keep.commit();
        }
        TDB other(databasePath());
        other.execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (5, 'e')"));
        // Inside a whole transaction a snapshot must still show the pending writes of the parts,
        // so the count is 5 and not the 0 another attachment sees.
        TSnapshotRead snapshot(*iAccessDB);
        EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM SPORTS"), -1), 5) << "its parts";
    };
    const struct {
        const char *name;
        std::function<void()> extra; // after the parts
        bool commit;
        int expected;
    } cases[] = {
        {"committed", {}, true, 5},
        {"left without its commit", {}, false, 0},
        {"a part rolled back",
         [] {
             // The transaction goes out of scope without commit. That rollback condemns the whole,
             // so rows 1 to 5 are lost too and the later commit of the whole fails.
             auto tr = iAccessDB->startTransaction();
             tr->execute(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (6, 'f')"));
         },
         true, 0},
        {"a part refused by the database",
         [] { EXPECT_FALSE(execSilentSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (1, 'a')"), {})); },
         true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        iAccessDB->execSQL(QStringLiteral("DELETE FROM SPORTS"));
        try {
            TWholeTransaction whole(*iAccessDB);
            parts();
            // The first two cases leave the function empty, and calling an empty std::function
            // would throw.
            if (c.extra)
                c.extra();
            // Checked before the commit in all the cases: the parts have called their own commit()
            // by now, yet nothing may be visible outside.
            EXPECT_EQ(committed(), 0) << "another attachment sees nothing yet";
            if (c.commit) {
                whole.commit();
                // Reached only if commit() did not throw, so a case expecting 0 that gets here
                // fails the test. With a failed part, control goes to the catch block instead.
                EXPECT_EQ(c.expected, 5) << "committed";
            }
        } catch (const fb::EFbError &e) {
            EXPECT_EQ(c.expected, 0) << e.message().toStdString();
            // Callers get a message saying that nothing was saved, not the engine's error from the
            // part that failed.
            EXPECT_EQ(e.message(), QStringLiteral("Une partie de l'écriture a échoué : rien n'a été enregistré."));
        }
        EXPECT_EQ(committed(), c.expected);
        // ID 9 is used by none of the parts, so this insert cannot clash with them. It must commit
        // alone: 5 becomes 6 after a committed whole, and 0 becomes 1 after a lost one.
        iAccessDB->execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (9, 'z')"));
        EXPECT_EQ(committed(), c.expected + 1) << "a statement on its own again";
    }
}

TEST_F(TDBTest, ExplicitTransactionRollsBackUnlessCommitted)
{
    {
        auto tr = iAccessDB->startTransaction();
        // The statement is declared after the transaction it works in, so it is destroyed first;
        // keep this order, as the rollback happens when tr goes.
        fb::TFbStatement st(*tr, QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (?, ?)"));
        for (int i = 1; i <= 5; ++i)
            st.execute({i, QStringLiteral("s%1").arg(i)});
        // no commit
    }
    EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM SPORTS"), -1), 0);
    {
        auto tr = iAccessDB->startTransaction();
        tr->execute(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (1, 'x')"));
        tr->commit();
    }
    // Only the committed row counts. A result of 6 would mean that the five rows of the first
    // block had survived.
    EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM SPORTS"), -1), 1);
}

TEST_F(TDBTest, StreamedQueryRunsBesideWrites)
{
    TDB &db = *iAccessDB;
    for (int i = 1; i <= 50; ++i)
        db.execSQL(QStringLiteral("INSERT INTO EPREUVES (ID, NOM) VALUES (?, ?)"), {i, QStringLiteral("E%1").arg(i)});
    // The rows are fetched while the loop runs, so this cursor stays open across the 50 writes
    // below, each committed on its own.
    auto q = db.getQueryResult(QStringLiteral("SELECT ID, NOM FROM EPREUVES ORDER BY ID"));
    int n = 0;
    for (; !q->eof(); q->next()) {
        ++n;
        EXPECT_EQ(q->asString(QStringLiteral("NOM")), QStringLiteral("E%1").arg(q->asInteger(QStringLiteral("ID"))));
        // A commit on the same attachment must not close or disturb the open cursor. If it did, n
        // would stop short of 50 or the names would no longer match their IDs.
        db.execSQL(QStringLiteral("UPDATE OR INSERT INTO SPORTS (ID, LIBELLE) VALUES (?, ?) MATCHING (ID)"),
                   {n, QStringLiteral("s")});
    }
    db.releaseQuery(q);
    EXPECT_EQ(n, 50);
    EXPECT_EQ(db.getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM SPORTS"), -1), 50);
}

// Reads of their own share the attachment's read-only transaction, kept open: each must still see what was
// committed before it, by this attachment or another, and the kept transaction must not hold back the
// oldest active one, which would stop the engine's garbage collection for the program's whole session.
TEST_F(TDBTest, ReadsOfTheirOwnSeeEveryCommitAndHoldNothingBack)
{
    TDB &db = *iAccessDB;
    const QString count = QStringLiteral("SELECT COUNT(*) FROM SPORTS");
    // Reads the count through the streamed route, while getQueryIntValue covers the single-value
    // one. COUNT is the name Firebird gives to the unnamed COUNT(*) column.
    const auto streamed = [&] {
        auto q = db.getQueryResult(count);
        return q->eof() ? -1 : q->asInteger(QStringLiteral("COUNT"));
    };
    // The transaction counter at the start serves as the mark for the last check, which looks at
    // how far the oldest active transaction has moved since.
    const int firstNumber = db.getQueryIntValue(QStringLiteral("SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE"), -1);
    ASSERT_GT(firstNumber, 0);
    EXPECT_EQ(streamed(), 0);
    EXPECT_EQ(db.getQueryIntValue(count, -1), 0);

    auto other = fb::TFbConnection::create(databasePath());
    for (int i = 1; i <= 3; ++i) {
        fb::TFbTransaction tr(other);
        tr.execute(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (?, 'autre poste')"), {i});
        tr.commit();
        // After the i-th outside commit both routes must answer i. A reader stuck on its first
        // view would still answer 0.
        EXPECT_EQ(streamed(), i) << "another attachment's commit";
        EXPECT_EQ(db.getQueryIntValue(count, -1), i);
    }
    db.execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (9, 'ici')"));
    EXPECT_EQ(streamed(), 4) << "this attachment's own commit";

    // the same text read while its first read is still open, writes committed meanwhile: the reader,
    // due for a new start after a write, keeps the one still read
    auto outer = db.getQueryResult(QStringLiteral("SELECT ID FROM SPORTS ORDER BY ID"));
    QList<int> pairs;
    for (; !outer->eof(); outer->next()) {
        // The text does not change, but the update is a real committed write, which makes the
        // shared reader due for a new start while outer is still being read.
        db.execSQL(QStringLiteral("UPDATE SPORTS SET LIBELLE = LIBELLE WHERE ID = ?"),
                   {outer->asInteger(QStringLiteral("ID"))});
        auto inner = db.getQueryResult(QStringLiteral("SELECT ID FROM SPORTS ORDER BY ID"));
        int n = 0;
        for (; !inner->eof(); inner->next())
            ++n;
        // Packs two facts into one number: the outer ID times 10, plus the rows the inner read
        // found. IDs 1, 2, 3 and 9 with 4 rows each give 14, 24, 34 and 94, so a lost outer row or
        // a short inner read shows at once.
        pairs << outer->asInteger(QStringLiteral("ID")) * 10 + n;
    }
    // The outer stream is dropped before the monitoring read, as an open stream keeps the reader
    // from starting anew.
    outer.reset();
    EXPECT_EQ(pairs, (QList<int>{14, 24, 34, 94}));

    // the monitoring tables are read in a transaction of their own, as they picture its start
    const int oldestActive = db.getQueryIntValue(QStringLiteral("SELECT MON$OLDEST_ACTIVE FROM MON$DATABASE"), -1);
    // Three inserts from the other attachment, one from here and four updates have used at least
    // eight transactions since the mark. A reader kept since the first count would leave the
    // oldest active one near firstNumber, below this bar.
    EXPECT_GT(oldestActive, firstNumber + 4) << "the kept reader started after " << firstNumber;
    EXPECT_TRUE(closeDatabaseConnexion());
    EXPECT_EQ(streamed(), 4) << "a new attachment, a new reader";
}

TEST_F(TDBTest, GeneratorsAndTriggersAssignIds)
{
    TDB &db = *iAccessDB;
    const int a = db.getId(QStringLiteral("GEN_LICENCES"));
    const int b = db.getId(QStringLiteral("GEN_LICENCES"));
    EXPECT_EQ(b, a + 1);
    // A generator name carrying a second statement must raise an error, not return a number.
    EXPECT_THROW(db.getId(QStringLiteral("GEN_LICENCES; DROP TABLE ELEVES")), fb::EFbError);
    for (const char *t : {"EQUIPES", "INSCRIPTIONS", "LICENCES", "LOGS", "RELAIS"}) {
        const QString table = QString::fromLatin1(t);
        // Picks one column to fill per table, leaving ID out of the insert so that the trigger has
        // to supply it.
        const QString col = table == QLatin1String("LOGS")           ? QStringLiteral("DESCRIPTION")
                            : table == QLatin1String("INSCRIPTIONS") ? QStringLiteral("FK_LICENCES_ID")
                            : table == QLatin1String("LICENCES")     ? QStringLiteral("NUMERO")
                                                                     : QStringLiteral("NOM");
        // The foreign key column takes a number, the others a text.
        const QVariant v = col == QLatin1String("FK_LICENCES_ID") ? QVariant(7) : QVariant(QStringLiteral("x"));
        db.execSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, col), {v});
        db.execSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, col), {v});
        // Two inserts must give two different, non-null IDs. For LOGS, a count of 2 also means
        // that the error thrown by getId above added no row there.
        EXPECT_EQ(db.getQueryIntValue(
                      QStringLiteral("SELECT COUNT(DISTINCT ID) FROM %1 WHERE ID IS NOT NULL").arg(table), -1),
                  2)
            << t;
    }
    // The trigger draws from the same generator as getId, so its IDs come after b, and an ID
    // reserved by hand is not handed out again.
    EXPECT_GT(db.getQueryIntValue(QStringLiteral("SELECT MAX(ID) FROM LICENCES"), -1), b)
        << "the trigger takes the next value";
}

TEST_F(TDBTest, AwkwardValuesRoundTripOrBecomeNull)
{
    TDB &db = *iAccessDB;
    // Texts with quotes, other scripts, a control character or SQL comment signs must come back
    // unchanged, as they are bound and not pasted into the statement. Outer spaces are lost, and
    // EMPTY_VALUE is stored as NULL.
    struct {
        QString stored;
        QVariant expected; // null QVariant: stored as NULL
    } cases[] = {
        {QStringLiteral("l'école \"Jean\""), QStringLiteral("l'école \"Jean\"")},
        {QStringLiteral("  bords  "), QStringLiteral("bords")},
        {QStringLiteral("Ελληνικά 漢字 ✓"), QStringLiteral("Ελληνικά 漢字 ✓")},
        {QStringLiteral("a\u0001b"), QStringLiteral("a\u0001b")},
        {QStringLiteral("--; DROP TABLE SPORTS"), QStringLiteral("--; DROP TABLE SPORTS")},
        {EMPTY_VALUE, QVariant()},
    };
    int id = 0;
    for (const auto &c : cases) {
        ++id;
        db.execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (?, ?)"), {id, SqlStrOrNull(c.stored)});
        auto ds = db.getQueryDataset(QStringLiteral("SELECT LIBELLE FROM SPORTS WHERE ID = ?"), {id});
        // Stops the test if the row is missing, because value(0) below needs one.
        ASSERT_EQ(ds->recordCount(), 1);
        if (c.expected.isNull())
            EXPECT_TRUE(ds->value(0).isNull()) << id;
        else
            EXPECT_EQ(ds->value(0).toString(), c.expected.toString()) << id;
    }
    // The EMPTY_VALUE case still inserts its row, with a NULL text, so the count equals the number
    // of cases.
    EXPECT_EQ(db.getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM SPORTS"), -1), int(std::size(cases)));

    // Identifiers that mean "none" become NULL and read back as 0.
    db.execSQL(QStringLiteral("INSERT INTO CHAMPIONNATS (ID, LIBELLE, FK_SPORTS_ID, FK_MODE_SPORTS_ID, FK_NIVEAUX_ID) "
                              "VALUES (1, 'c', ?, ?, ?)"),
               {SqlIntOrNull(EMPTY_INT_ID), SqlIntOrNull(CLEAR_INT_ID), SqlIntOrNull(0)});
    EXPECT_EQ(db.getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM CHAMPIONNATS WHERE FK_SPORTS_ID IS NULL AND "
                                                 "FK_MODE_SPORTS_ID IS NULL AND FK_NIVEAUX_ID IS NULL"),
                                  -1),
              1);
    // The NULL in a numeric column reads as 0 and not as the caller's -1, so code that tests an
    // identifier for 0 also covers the stored NULL.
    EXPECT_EQ(db.getQueryIntValue(QStringLiteral("SELECT FK_SPORTS_ID FROM CHAMPIONNATS WHERE ID = 1"), -1), 0);
}

TEST_F(TDBTest, LongTextsAreCutToTheColumn)
{
    TDB &db = *iAccessDB;
    // An accented letter takes two bytes in UTF-8, so the check shows that the limit of 255 counts
    // characters: a cut at 255 bytes would keep only about half as many.
    const QString longText = QString(300, QChar(u'é'));
    db.execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (1, ?)"), {longText});
    EXPECT_EQ(db.getQueryStrValue(QStringLiteral("SELECT LIBELLE FROM SPORTS WHERE ID = 1")), longText.left(255));
    // A prepared statement reused with a shorter then longer value cuts each one.
    db.execSQL(QStringLiteral("UPDATE SPORTS SET LIBELLE = ? WHERE ID = 1"), {QStringLiteral("court")});
    db.execSQL(QStringLiteral("UPDATE SPORTS SET LIBELLE = ? WHERE ID = 1"), {longText});
    // The short value in between must not leave its length behind: the same statement text then
    // takes 300 characters and again stores 255.
    EXPECT_EQ(db.getQueryStrValue(QStringLiteral("SELECT LIBELLE FROM SPORTS WHERE ID = 1")).size(), 255);
    // Long texts in a text blob are kept whole.
    const QString big(100000, QLatin1Char('7'));
    // 100000 characters are more than a Firebird VARCHAR can hold, so this value must reach the
    // blob without the cut applied to LIBELLE.
    db.execSQL(QStringLiteral("INSERT INTO COTATIONS (IDENTIFIANT, VALEURS) VALUES (?, ?)"),
               {QStringLiteral("T"), big});
    EXPECT_EQ(db.getQueryStrValue(QStringLiteral("SELECT VALEURS FROM COTATIONS")), big);
}

TEST_F(TDBTest, InsertSqlBindsTheGuidWhereThePlaceholderStands)
{
    TDB &db = *iAccessDB;
    const QString guid =
        db.insertSQL(QStringLiteral("#GUID#"), QStringLiteral("INSERT INTO TERRITOIRES VALUES (#GUID#, ?)"),
                     {QStringLiteral("Nord")});
    // 36 is a GUID written without braces: 32 hexadecimal digits and 4 hyphens. The assertion
    // stops here because the next read uses the GUID as its key.
    ASSERT_EQ(guid.size(), 36);
    // The placeholder stands before the question mark, so the GUID has to be bound first and the
    // caller's value second. Swapped values would put Nord in the key column, and this read would
    // find no row.
    EXPECT_EQ(db.getQueryStrValue(QStringLiteral("SELECT NOM FROM TERRITOIRES WHERE NUMEC_TERRITOIRE = ?"), {guid}),
              QStringLiteral("Nord"));
    // Without the placeholder in the statement there is no GUID to report, and the caller gets an
    // empty string back.
    EXPECT_EQ(db.insertSQL(QStringLiteral("#ABSENT#"), QStringLiteral("INSERT INTO TERRITOIRES VALUES ('x', ?)"),
                           {QStringLiteral("y")}),
              QString());
}

TEST_F(TDBTest, WorkerThreadUsesItsOwnAccessObject)
{
    std::atomic<int> done{0};
    // Kept in a local because iAccessDB, read inside the worker, gives the worker's object and
    // could not be compared with this thread's.
    TDB *const ui = iAccessDB;
    std::thread worker([&] {
        // Must come before any use of iAccessDB in the worker, and it lives to the end of the
        // lambda, after the keep-open guard declared below it is gone.
        TThreadAccessDB own(databasePath());
        EXPECT_EQ(iAccessDB, &own.db()) << "the worker's own access object";
        EXPECT_NE(own.db().connection(), ui->connection()) << "on an attachment of its own";
        // The 200 inserts form one unit here, while the main thread commits row by row at the same
        // time into another table.
        TKeepTransactionOpen keep(*iAccessDB);
        for (int i = 1; i <= 200; ++i)
            iAccessDB->execSQL(QStringLiteral("INSERT INTO EPREUVES (ID, NOM) VALUES (?, ?)"),
                               {i, QStringLiteral("w")});
        keep.commit();
        done = 1;
    });
    for (int i = 1; i <= 200; ++i)
        iAccessDB->execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (?, ?)"), {i, QStringLiteral("ui")});
    // The join comes before the checks: only then is the worker's commit certain to be done and
    // its rows visible here.
    worker.join();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM EPREUVES"), -1), 200);
    EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM SPORTS"), -1), 200);
}

// Within a snapshot every read of the thread on the file sees one moment,
// whatever another post commits: single values, datasets, streamed queries,
// another access object's reads. Writes still go and commit at once; a
// keep-open sequence still reads its own pending writes. A nested snapshot is
// the outer one's; once it ends, the reads see everything again.
TEST_F(TDBTest, ASnapshotReadSeesOneMomentAndLeavesWritesAlone)
{
    TDB &db = *iAccessDB;
    TDB other(databasePath()); // as a list's load reads: another access object of the thread
    const QString count = QStringLiteral("SELECT COUNT(*) FROM SPORTS");
    const QString path = databasePath();
    // Plays another workstation: a thread with its own attachment inserts one row. The join makes
    // sure that the row is committed when the call returns, so the counts that follow do not
    // depend on timing.
    const auto autrePoste = [&path](int id) {
        std::thread t([id, &path] {
            TThreadAccessDB own(path);
            own.db().execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (?, 'autre')"), {id});
        });
        t.join();
    };
    // Fetches the rows one by one instead of selecting a count, so the cursor itself is shown to
    // be held to the snapshot's moment.
    const auto streamed = [&](TDB &d) {
        int n = 0;
        auto q = d.getQueryResult(QStringLiteral("SELECT ID FROM SPORTS"));
        for (; !q->eof(); q->next())
            ++n;
        return n;
    };
    db.execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (1, 'a')"));
    {
        const TSnapshotRead snapshot(db);
        autrePoste(2);
        EXPECT_EQ(db.getQueryIntValue(count, -1), 1);
        EXPECT_EQ(db.getQueryDataset(QStringLiteral("SELECT ID FROM SPORTS"))->recordCount(), 1);
        EXPECT_EQ(streamed(db), 1);
        // The snapshot was taken through db but binds the thread's reads on this file, so the
        // other access object also sees 1 row although 2 are committed.
        EXPECT_EQ(other.getQueryIntValue(count, -1), 1);
        {
            const TSnapshotRead nested(other);
            autrePoste(3);
            // Three rows are committed by now. A nested snapshot with a moment of its own would
            // show 2, as row 3 came after it began; 1 proves that it joined the outer one.
            EXPECT_EQ(streamed(other), 1) << "the outer snapshot's moment";
        }
        EXPECT_EQ(db.getQueryIntValue(count, -1), 1) << "the nested end leaves the outer one";
        // a write goes through and is committed at once
        db.execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (4, 'd')"));
        int seenElsewhere = -1;
        std::thread t([&] { seenElsewhere = TThreadAccessDB(path).db().getQueryIntValue(count, -1); });
        t.join();
        // Rows 1 to 4 are visible to a new attachment, so the write made during the snapshot was
        // not held back until its end.
        EXPECT_EQ(seenElsewhere, 4);
        {
            TKeepTransactionOpen keep(db);
            db.execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (5, 'e')"));
            // The sequence reads in its own transaction, outside the snapshot: four committed rows
            // plus its pending one make 5.
            EXPECT_EQ(db.getQueryIntValue(count, -1), 5) << "a keep-open sequence reads its own writes";
            keep.commit();
        }
        // Once the sequence is over, reads return to the snapshot's moment, not to the latest
        // state.
        EXPECT_EQ(db.getQueryIntValue(count, -1), 1);
    }
    EXPECT_EQ(db.getQueryIntValue(count, -1), 5);
    EXPECT_EQ(streamed(other), 5);
}

TEST_F(TDBTest, CloseAndReconnect)
{
    iAccessDB->execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (1, 'a')"));
    EXPECT_TRUE(closeDatabaseConnexion());
    EXPECT_FALSE(iAccessDB->isConnected());
    // No explicit reopening is needed: the read connects by itself. The answer 1, where a failed
    // read would give -1, also shows that the row was committed before the close.
    EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM SPORTS"), -1), 1);
    EXPECT_TRUE(iAccessDB->isConnected());
}

} // namespace
