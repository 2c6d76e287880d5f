// The load protocol of the business lists: hook order, streaming, the
// message queue served while the wait box shows, failures and the trace.

#include "core/uDebugLog.h"
#include "core/uSession.h"
#include "core/uWaitBox.h"
#include "model/uBusinessClass.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Keeps the number of its row, so that a test can tell which item it holds.
struct TRecorderItem : TBusinessItem {
    int n = 0;
};

// A list that records every hook it goes through; its SELECT gives the numbers 1 to `rows`.
class TRecorder : public TBusinessClass {
public:
    // Filled in call order. loadSql, loadSqlParams and loadCounterProcessMessage add nothing to
    // it, so their calls do not show in the expected sequences.
    QStringList events;
    int rows = 3;
    bool can = true;
    bool emptySql = false;
    // Selects 10 / (N - 3) in place of N: rows 1 and 2 give -5 and -10, row 3 divides by zero, so
    // the error comes in the middle of the read.
    bool failAtThree = false;
    int every = 0;

protected:
    void initializeOnCreate() override { events << "initializeOnCreate"; }
    void loadExternalData() override { events << "loadExternalData"; }
    void loadExternalData(TBusinessNodeSink *) override { events << "loadExternalData(tree)"; }
    void loadExternalDataForLoading() override { events << "loadExternalDataForLoading"; }
    void destroyExternalDataForLoading() override { events << "destroyExternalDataForLoading"; }
    bool canLoad() override
    {
        events << "canLoad";
        return can;
    }
    QString loadSql() override
    {
        if (emptySql)
            return {};
        return QStringLiteral(
                   "WITH RECURSIVE R(N) AS (SELECT 1 FROM RDB$DATABASE UNION ALL SELECT N + 1 FROM R WHERE N < ?)"
                   " SELECT %1 AS N FROM R WHERE N <= ?")
            .arg(failAtThree ? QStringLiteral("10 / (N - 3)") : QStringLiteral("N"));
    }
    // Values in the order of the two question marks: the limit of the recursion, then the filter.
    // rows = 3 gives 3 and 3; rows = 0 gives 1 and 0, so the recursion makes the number 1 and the
    // filter drops it.
    SqlParams loadSqlParams() override { return {std::max(rows, 1), rows}; }
    void load_sql() override { events << "load_sql"; }
    void load_start() override { events << "load_start"; }
    void load_finish() override { events << "load_finish"; }
    void afterLoadingData() override { events << "afterLoadingData"; }
    int loadCounterProcessMessage() override { return every; }
    void loading(const TBusinessDataset &row) override
    {
        events << "loading";
        auto item = std::make_unique<TRecorderItem>();
        item->n = fieldInt(row, QStringLiteral("N"));
        list.add(std::move(item));
    }

public:
    // Overriding this form would hide the load() without argument; the using line below keeps it
    // callable.
    void load(TBusinessNodeSink *tree) override
    {
        events << "load(tree)";
        TBusinessClass::load(tree);
    }
    using TBusinessClass::load;
};

namespace {

class BusinessClassTest : public TDatabaseTest {
protected:
    void TearDown() override
    {
        // The wait box lives on a test's stack while the pointer to it is global, so it is cleared
        // here. resetSession then undoes mode_debug.
        setWaitBox(nullptr);
        resetSession();
        TDatabaseTest::TearDown();
    }
};

TEST_F(BusinessClassTest, HooksRunInTheirOrder)
{
    auto l = TBusinessClass::create<TRecorder>();
    // canLoad is asked before the data needed for loading is fetched. That data is released last,
    // so load_finish and afterLoadingData can still use it.
    EXPECT_EQ(l->events, (QStringList{"initializeOnCreate", "loadExternalData", "canLoad", "loadExternalDataForLoading",
                                      "load_sql", "load_start", "loading", "loading", "loading", "load_finish",
                                      "afterLoadingData", "destroyExternalDataForLoading"}));
    ASSERT_EQ(l->list.count(), 3);
    EXPECT_EQ(l->list.at<TRecorderItem>(2)->n, 3);

    // reloading clears the previous items first
    l->rows = 2;
    l->load();
    EXPECT_EQ(l->list.count(), 2);

    // the tree form: only its two hooks in the base class
    TBusinessNodeSink sink;
    // The tree form calls the sink version of both hooks; it does not ask canLoad and leaves the
    // list empty.
    auto t = TBusinessClass::createInto<TRecorder>(&sink);
    EXPECT_EQ(t->events, (QStringList{"initializeOnCreate", "loadExternalData(tree)", "load(tree)"}));
    EXPECT_TRUE(t->list.isEmpty());
}

TEST_F(BusinessClassTest, CanLoadFalseLeavesTheListAsItWas)
{
    auto l = TBusinessClass::create<TRecorder>();
    // Drops the events of the creation, so that only those of the reload are compared.
    l->events.clear();
    l->can = false;
    l->rows = 10;
    l->load();
    EXPECT_EQ(l->events, QStringList{"canLoad"});
    // The three items survive, so the list may be cleared only once canLoad has agreed.
    EXPECT_EQ(l->list.count(), 3);
}

TEST_F(BusinessClassTest, EmptySqlEmptiesTheListWithoutQuery)
{
    auto l = TBusinessClass::create<TRecorder>();
    l->events.clear();
    l->emptySql = true;
    l->load();
    // The fetch and release hooks still run as a pair, although load_sql and the hooks that follow
    // it are skipped.
    EXPECT_EQ(l->events, (QStringList{"canLoad", "loadExternalDataForLoading", "destroyExternalDataForLoading"}));
    EXPECT_TRUE(l->list.isEmpty());
}

TEST_F(BusinessClassTest, NoRowStillRunsTheStartAndFinishHooks)
{
    // The function given to create sets the fields before the first load; changing rows afterwards
    // would only act on the next load().
    auto l = TBusinessClass::create<TRecorder>([](TRecorder &r) { r.rows = 0; });
    EXPECT_EQ(l->events, (QStringList{"initializeOnCreate", "loadExternalData", "canLoad", "loadExternalDataForLoading",
                                      "load_sql", "load_start", "load_finish", "afterLoadingData",
                                      "destroyExternalDataForLoading"}));
    EXPECT_TRUE(l->list.isEmpty());
}

TEST_F(BusinessClassTest, MessageQueueServedEveryNRowsOnlyWhileTheWaitBoxShows)
{
    TNullWaitBox box;
    setWaitBox(&box);
    const struct {
        int rows, every;
        bool visible;
        int served;
    } cases[] = {
        {120, 50, true, 2},  // after rows 50 and 100
        {120, 50, false, 0}, // hidden box: rows do not count
        {120, 0, true, 0},   // lists that never serve it
        {100, 50, true, 2},  {49, 50, true, 0},
    };
    for (const auto &c : cases) {
        if (c.visible)
            box.displayWaitingBox(QStringLiteral("t"), QStringLiteral("m"));
        // One box serves all the cases and its counter keeps growing, so each case checks the
        // difference.
        const int before = box.processed;
        auto l = TBusinessClass::create<TRecorder>([&](TRecorder &r) {
            r.rows = c.rows;
            r.every = c.every;
        });
        EXPECT_EQ(box.processed - before, c.served) << c.rows << " rows, every " << c.every;
        EXPECT_EQ(l->list.count(), c.rows);
        // Without this, a case with visible = false would run with the box still shown by the case
        // before it.
        box.hideWaitingBox();
    }
}

TEST_F(BusinessClassTest, AFailedReadGoesToTheCallerAfterTheClosingHook)
{
    // createEmpty does not load, so the failure can be prepared before load() is called.
    auto l = TBusinessClass::createEmpty<TRecorder>();
    l->failAtThree = true;
    l->rows = 5;
    EXPECT_ANY_THROW(l->load());
    EXPECT_EQ(l->events.last(), QStringLiteral("destroyExternalDataForLoading"));
    EXPECT_FALSE(l->events.contains(QStringLiteral("afterLoadingData")));
    EXPECT_EQ(l->list.count(), 2); // the rows read before the failure stay

    // the connection is still usable afterwards
    l->failAtThree = false;
    l->load();
    EXPECT_EQ(l->list.count(), 5);
}

TEST_F(BusinessClassTest, TraceInDebugModeOnly)
{
    QStringList lines;
    const int id = addDebugLogListener([&](const QString &line) { lines << line.mid(22); }); // without the date
    const int depth = offset_log;
    {
        auto l = TBusinessClass::create<TRecorder>([](TRecorder &r) { r.rows = 0; });
    }
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(offset_log, depth);

    igSession.mode_debug = true;
    // Starting from 0 makes the indentation exact: none on the first line, two spaces on those
    // logged one level deeper.
    offset_log = 0;
    {
        // The list holds one level while it lives. Leaving the block destroys it, which logs the
        // destroy line and brings the depth back to 0.
        auto l = TBusinessClass::create<TRecorder>([](TRecorder &r) { r.rows = 2; });
        EXPECT_EQ(offset_log, 1);
    }
    // The listener writes into the local lines, so it must be removed before this test ends.
    removeDebugLogListener(id);
    EXPECT_EQ(offset_log, 0);
    ASSERT_GE(lines.size(), 10);
    EXPECT_EQ(lines.first(), QStringLiteral("TRecorder - createInitialize : initialize"));
    EXPECT_TRUE(lines.contains(QStringLiteral("  TRecorder - loadSql : start while => 1 records")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  TRecorder - loadSql : end while => 2 records")));
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("  TRecorder - loadSql : end destroyExternalDataForLoading"));
    EXPECT_EQ(lines.last(), QStringLiteral("  TRecorder - destroy : destroy"));
}

TEST_F(BusinessClassTest, AListThatDoesNotOwnItsItemsLeavesThemAlive)
{
    auto owner = TBusinessClass::create<TRecorder>();
    auto view = TBusinessClass::createEmpty<TRecorder>();
    view->list.setOwnsObjects(false);
    // Filled backwards, the view holds 3, 2, 1. deleteAt(0) forgets item 3 without freeing it,
    // which leaves 2 in front, and the owner still has its three items once the view is destroyed.
    for (int i = owner->list.count() - 1; i >= 0; --i)
        view->list.addRef(owner->list.items(i));
    view->list.deleteAt(0);
    EXPECT_EQ(view->list.at<TRecorderItem>(0)->n, 2);
    view.reset();
    ASSERT_EQ(owner->list.count(), 3);
    EXPECT_EQ(owner->list.at<TRecorderItem>(1)->n, 2);
}

// An item is owned by one list only: a misuse is refused before it can free an item twice or leak it.
TEST_F(BusinessClassTest, OwnershipMisusesAreRefused)
{
    auto owner = TBusinessClass::create<TRecorder>();
    TBusinessObjectList refs;
    refs.setOwnsObjects(false);
    const struct {
        const char *name;
        std::function<void()> misuse;
    } cases[] = {
        {"lend an item to an owning list", [&] { owner->list.addRef(owner->list.items(0)); }},
        {"give an item to a list that does not own", [&] { refs.add(std::make_unique<TRecorderItem>()); }},
        {"take from a list that does not own",
         [&] {
             // Lending is allowed here; it is take that must throw, since refs cannot hand over an
             // item it does not own.
             refs.addRef(owner->list.items(0));
             refs.take(0);
         }},
        {"change the ownership of a list that holds items", [&] { owner->list.setOwnsObjects(false); }},
        {"reach past the end", [&] { owner->list.deleteAt(3); }},
        {"reach past the end of a list that does not own", [&] { refs.deleteAt(5); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_ANY_THROW(c.misuse());
    }
    // All the misuses ran on the same owner, so these two checks show that none of them changed it
    // before being refused.
    EXPECT_EQ(owner->list.count(), 3);
    EXPECT_TRUE(owner->list.ownsObjects());

    // taken out, the item is the caller's and the list forgets it
    std::unique_ptr<TBusinessItem> taken = owner->list.take(0);
    // From here the item is freed with taken, no longer with owner.
    EXPECT_EQ(static_cast<TRecorderItem *>(taken.get())->n, 1);
    EXPECT_EQ(owner->list.count(), 2);
    EXPECT_EQ(owner->list.at<TRecorderItem>(0)->n, 2);
}

} // namespace
