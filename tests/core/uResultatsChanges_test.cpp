// Whoever shows the results store hears of its changes once they are committed, once per burst: never in
// the middle of a write transaction, when what it would read is not there yet.

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uResultatsChanges.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>

#include <utility>

#include <gtest/gtest.h>

namespace {

class ResultatsChangesTest : public TDialogDatabaseTest {
protected:
    void SetUp() override
    {
        TDialogDatabaseTest::SetUp();
        QCoreApplication::processEvents(); // what the set-up told
        setResultatsObserver([this] { heard << existResultats(); });
    }
    void TearDown() override
    {
        setResultatsObserver({});
        TDialogDatabaseTest::TearDown();
    }
    // What the observer heard once the event loop turned: for each call, whether the store held a value.
    QList<bool> turn()
    {
        QCoreApplication::processEvents();
        return std::exchange(heard, {});
    }
    static void write(const QString &numec)
    {
        ASSERT_TRUE(insertOrUpdateResultat(numec, QStringLiteral("S1"), 1, 11, QStringLiteral("900"), 1000));
    }
    QList<bool> heard;
};

TEST_F(ResultatsChangesTest, WritesAreToldOncePerTurnAndOnlyOnceCommitted)
{
    // values written one by one: one call, the store read with them
    write(QStringLiteral("E1"));
    write(QStringLiteral("E2"));
    EXPECT_EQ(turn(), QList<bool>{true});
    EXPECT_EQ(turn(), QList<bool>{}) << "nothing more to tell";

    // a batch: nothing while it is open, committed or not; one call when it is over
    deleteResultatIntervalle(EMPTY_VALUE, QStringLiteral("S1"), 1, 11, 1000, 1000);
    EXPECT_EQ(turn(), QList<bool>{false});
    {
        TSqlBatch batch(*iAccessDB);
        for (int i = 0; i < 50; ++i)
            insertOrUpdateResultat(batch, QStringLiteral("E%1").arg(i), QStringLiteral("S1"), 1, 11,
                                   QStringLiteral("1"), 1000);
        EXPECT_EQ(turn(), QList<bool>{});
        batch.commit();
        EXPECT_EQ(turn(), QList<bool>{});
    }
    EXPECT_EQ(turn(), QList<bool>{true});

    // a keep-open sequence rolled back: told once it is over, and the store read as it is
    deleteFullResultatIntervalle(1000, 1000);
    EXPECT_EQ(turn(), QList<bool>{false});
    {
        TKeepTransactionOpen sequence(*iAccessDB);
        write(QStringLiteral("E9"));
        EXPECT_EQ(turn(), QList<bool>{});
    }
    EXPECT_EQ(turn(), QList<bool>{false});
}

} // namespace
