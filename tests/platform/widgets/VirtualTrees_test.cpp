/*
 * Drives TVirtualStringTree the way a window does and checks what it answers and what its Qt model
 * shows. All tests but the one on record storage start from TreeFixture, which gives each a fresh
 * tree with two columns, a text and a compare callback, and a model tester that watches the
 * changes. Nodes are added, hidden, sorted, selected, edited, dragged or deleted, often between
 * BeginUpdate and EndUpdate, and the rows are then read back through the model. Where a callback
 * is under test, it notes its calls in local variables that are checked afterwards.
 */
#include "platform/widgets/VirtualTrees.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct rRow {
    int value = 0;
    QString name;
};

// Reads the record without a check for null, so it is for nodes that carry an rRow: GetNodeData
// gives null for a node without a record or with one of another type.
int valueOf(PVirtualNode n)
{
    return TVirtualStringTree::GetNodeData<rRow>(n)->value;
}

// A tree of flat rows 0..count-1 whose text is the value.
class TreeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree = std::make_unique<TVirtualStringTree>();
        tree->AddColumn(QStringLiteral("Valeur"), 100);
        tree->AddColumn(QStringLiteral("Nom"), 100);
        // Column 0 shows the value, and shownValues depends on it: it turns that text back into a
        // number. The other columns show the name.
        tree->OnGetText = [](TVirtualStringTree *, PVirtualNode n, int column) {
            const rRow *r = TVirtualStringTree::GetNodeData<rRow>(n);
            return column == 0 ? QString::number(r->value) : r->name;
        };
        // The sign of the difference gives the order. The values in these tests are small, so the
        // subtraction does not overflow.
        tree->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int) {
            return valueOf(a) - valueOf(b);
        };
        // The tester listens to the model's signals and checks the model as it changes. In Fatal
        // mode an inconsistency ends the test program at once, so tests that read the rows only at
        // the end also cover the signals on the way.
        tester = std::make_unique<QAbstractItemModelTester>(tree->treeModel(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // The nodes are returned in the order they were added, so n[i] is the node of values[i]
    // whatever row a sort or a filter gives it later. Called while an update is open, it nests its
    // own inside.
    QList<PVirtualNode> fill(const QList<int> &values)
    {
        QList<PVirtualNode> nodes;
        tree->BeginUpdate();
        for (int v : values)
            nodes.append(tree->AddChild(nullptr, rRow{v, QStringLiteral("n%1").arg(v)}));
        tree->EndUpdate();
        return nodes;
    }

    // Goes through the model, not the nodes, so it gives the top-level rows as a view would show
    // them, hidden ones left out.
    QList<int> shownValues() const
    {
        QList<int> out;
        auto *m = tree->treeModel();
        for (int r = 0; r < m->rowCount(); ++r)
            out.append(m->index(r, 0).data().toString().toInt());
        return out;
    }

    // Declared before the tester, and so destroyed after it: the tester works on the tree's model.
    std::unique_ptr<TVirtualStringTree> tree;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(TreeFixture, FillInsideAnUpdateIsOneReset)
{
    // The spies are made before the fill, or they would miss its signals. One reset and no row
    // insertion show that the 500 nodes reached the model in a single step.
    QSignalSpy resets(tree->treeModel(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(tree->treeModel(), &QAbstractItemModel::rowsInserted);
    QList<int> values;
    for (int i = 0; i < 500; ++i)
        values.append(i);
    fill(values);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(tree->treeModel()->rowCount(), 500);
    EXPECT_EQ(tree->TotalCount(), 500);
    EXPECT_EQ(tree->RootNodeCount(), 500);
}

// A record that counts how many of its kind are alive.
struct rCounted {
    // Each way of making a record adds one and the destructor takes one off, so temporaries cancel
    // out and alive is the number of records the tree still holds. A record moved from still
    // counts until it is destroyed, as its destructor runs too.
    static inline int alive = 0;
    QString name;
    explicit rCounted(const QString &n) : name(n) { ++alive; }
    rCounted(const rCounted &o) : name(o.name) { ++alive; }
    rCounted(rCounted &&o) noexcept : name(std::move(o.name)) { ++alive; }
    ~rCounted() { --alive; }
};

TEST(VirtualTreeStore, EveryRecordIsFreedWithItsNodeAndSlotsAreReused)
{
    rCounted::alive = 0;
    {
        TVirtualStringTree tree;
        QList<PVirtualNode> nodes;
        for (int i = 0; i < 3000; ++i) // more than one block
            nodes.append(tree.AddChild(nullptr, rCounted(QString::number(i))));
        PVirtualNode child = tree.AddChild(nodes[0], rCounted(QStringLiteral("enfant")));
        tree.AddChild(nodes[1]); // a node without a record
        EXPECT_EQ(rCounted::alive, 3001);
        EXPECT_EQ(TVirtualStringTree::GetNodeData<rCounted>(nodes[2999])->name, QStringLiteral("2999"));
        EXPECT_EQ(TVirtualStringTree::GetNodeData<const rCounted>(child)->name, QStringLiteral("enfant"));
        EXPECT_EQ(TVirtualStringTree::GetNodeData<QString>(child), nullptr); // another type
        EXPECT_EQ(TVirtualStringTree::GetNodeData<rCounted>(tree.GetFirstChild(nodes[1])), nullptr);

        tree.DeleteNode(nodes[0]); // with its child
        EXPECT_EQ(rCounted::alive, 2999);
        tree.DeleteChildren(nodes[1]);
        // a freed slot serves the next node
        PVirtualNode again = tree.AddChild(nullptr, rCounted(QStringLiteral("encore")));
        // Three slots are free here: that of nodes[0], of its child and of the child of nodes[1].
        // The new node is expected in the first. The two are compared as bare addresses, since the
        // old node is gone.
        EXPECT_EQ(static_cast<void *>(again), static_cast<void *>(nodes[0]));
        EXPECT_EQ(TVirtualStringTree::GetNodeData<rCounted>(again)->name, QStringLiteral("encore"));

        tree.Clear();
        EXPECT_EQ(rCounted::alive, 0);
        for (int i = 0; i < 10; ++i)
            tree.AddChild(nullptr, rCounted(QString::number(i)));
        EXPECT_EQ(tree.TotalCount(), 10);
    }
    EXPECT_EQ(rCounted::alive, 0); // the tree's end frees what it holds
}

// Three nodes appended, a change, then two more appended, all in one update.
TEST_F(TreeFixture, ChangesMixedWithAFillInOneUpdateGiveTheRightRows)
{
    using TChange = std::function<void(TVirtualStringTree &, const QList<PVirtualNode> &)>;
    // Each change gets the three nodes appended first, with values 0 to 2; 3 and 4 follow after
    // it. The sort touches the nodes present at that moment: 2, 1, 0, then 3 and 4 as appended.
    const struct {
        const char *name;
        TChange change;
        QList<int> shown;
    } cases[] = {
        {"appends only", [](TVirtualStringTree &, const QList<PVirtualNode> &) {}, {0, 1, 2, 3, 4}},
        {"one hidden",
         [](TVirtualStringTree &t, const QList<PVirtualNode> &n) { t.SetVisible(n[1], false); },
         {0, 2, 3, 4}},
        {"one deleted", [](TVirtualStringTree &t, const QList<PVirtualNode> &n) { t.DeleteNode(n[0]); }, {1, 2, 3, 4}},
        {"sorted backwards",
         [](TVirtualStringTree &t, const QList<PVirtualNode> &) { t.SortTree(0, sdDescending); },
         {2, 1, 0, 3, 4}},
        {"cleared", [](TVirtualStringTree &t, const QList<PVirtualNode> &) { t.Clear(); }, {3, 4}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        tree->Clear();
        tree->BeginUpdate();
        QList<PVirtualNode> n;
        for (int v = 0; v < 3; ++v)
            n.append(tree->AddChild(nullptr, rRow{v, {}}));
        c.change(*tree, n);
        for (int v = 3; v < 5; ++v)
            tree->AddChild(nullptr, rRow{v, {}});
        tree->EndUpdate();
        EXPECT_EQ(shownValues(), c.shown);
        // The walk from node to node and the index given for a node must agree: the counter takes
        // 0, 1, 2 and so on along the walk.
        int row = 0;
        for (PVirtualNode p = tree->GetFirstVisible(); p; p = tree->GetNextVisible(p))
            EXPECT_EQ(tree->VisibleIndex(p), row++);
    }
}

TEST_F(TreeFixture, HiddenNodesLeaveTheModelAndVisibleIndexCountsSiblingsShown)
{
    const auto n = fill({0, 1, 2, 3, 4, 5});
    tree->SetVisible(n[1], false); // outside an update: one row removed
    tree->BeginUpdate();
    tree->SetVisible(n[3], false);
    tree->EndUpdate();
    EXPECT_EQ(shownValues(), (QList<int>{0, 2, 4, 5}));
    EXPECT_EQ(tree->VisibleCount(), 4);
    // A hidden node answers with the index of the nearest shown sibling before it. With 1 and 3
    // hidden, node 3 gives 1, the index of node 2.
    const struct {
        int node;
        int index;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 3}};
    for (const auto &c : cases)
        EXPECT_EQ(tree->VisibleIndex(n[c.node]), c.index) << "node " << c.node;
    tree->SetVisible(n[1], true);
    EXPECT_EQ(shownValues(), (QList<int>{0, 1, 2, 4, 5}));
    EXPECT_EQ(tree->VisibleIndex(n[4]), 3);
    // The walk over visible nodes steps across the hidden 3, while GetNext stops on it.
    EXPECT_EQ(tree->GetNextVisible(n[2]), n[4]);
    EXPECT_EQ(tree->GetPreviousVisible(n[4]), n[2]);
    EXPECT_EQ(tree->GetNext(n[2]), n[3]);
}

TEST_F(TreeFixture, SelectionAndFocusSurviveAFilter)
{
    const auto n = fill({0, 1, 2, 3, 4});
    tree->SetMultiSelect(true);
    tree->SetSelected(n[2], true);
    tree->SetSelected(n[4], true);
    tree->SetFocusedNode(n[4]);
    tree->BeginUpdate();
    tree->SetVisible(n[0], false);
    tree->SetVisible(n[3], false);
    tree->EndUpdate();
    // With 0 and 3 hidden, the selected nodes move from rows 2 and 4 to rows 1 and 2, so the
    // selection has to follow the nodes and not the row numbers.
    EXPECT_EQ(tree->SelectedNodes(), (QList<PVirtualNode>{n[2], n[4]}));
    EXPECT_EQ(tree->FocusedNode(), n[4]);
    // a hidden node is not selected; showing it again does not select it
    tree->SetVisible(n[3], true);
    EXPECT_FALSE(tree->Selected(n[3]));
    EXPECT_EQ(tree->GetFirstSelected(), n[2]);
    EXPECT_EQ(tree->GetNextSelected(n[2]), n[4]);
    EXPECT_EQ(tree->GetNextSelected(n[4]), nullptr);
}

TEST_F(TreeFixture, SortingUsesTheCompareCallbackAndKeepsSelection)
{
    const auto n = fill({3, 1, 4, 1, 5, 9, 2, 6});
    tree->SetSelected(n[2], true); // the 4
    tree->SetVisible(n[5], false); // the 9, hidden while sorting
    tree->SortTree(0, sdAscending);
    EXPECT_EQ(shownValues(), (QList<int>{1, 1, 2, 3, 4, 5, 6}));
    // stable: the first 1 stays before the second
    EXPECT_EQ(tree->GetFirst(), n[1]);
    EXPECT_TRUE(tree->Selected(n[2]));
    tree->SortTree(0, sdDescending);
    EXPECT_EQ(shownValues(), (QList<int>{6, 5, 4, 3, 2, 1, 1}));
    // The hidden node took part in the sort: shown again, the 9 is in its place at the top of the
    // descending order.
    tree->SetVisible(n[5], true);
    EXPECT_EQ(shownValues().first(), 9);
    EXPECT_EQ(tree->header()->sortIndicatorSection(), 0);
    EXPECT_EQ(tree->header()->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(TreeFixture, HeaderClickSortsThenReverses)
{
    fill({2, 3, 1});
    QList<int> clicked;
    tree->OnHeaderClick = [&](TVirtualStringTree *, int column, Qt::MouseButton) { clicked.append(column); };
    tree->SetHeaderClickSorts(true);
    // The header's own signal is emitted, which has the effect of a click without a window on the
    // screen.
    emit tree->header()->sectionClicked(0);
    EXPECT_EQ(shownValues(), (QList<int>{1, 2, 3}));
    emit tree->header()->sectionClicked(0);
    EXPECT_EQ(shownValues(), (QList<int>{3, 2, 1}));
    EXPECT_EQ(clicked, (QList<int>{0, 0}));
}

TEST_F(TreeFixture, AutoSortSortsAtTheEndOfEveryUpdate)
{
    auto n = fill({2, 1});
    tree->SetAutoSort(true);
    tree->SetSortColumn(0);
    tree->BeginUpdate();
    tree->AddChild(nullptr, rRow{0, {}});
    tree->EndUpdate();
    EXPECT_EQ(shownValues(), (QList<int>{0, 1, 2}));
    // a data change alone is sorted too
    TVirtualStringTree::GetNodeData<rRow>(n[1])->value = 7;
    // Nothing is added here: the value 1 was changed to 7 directly in the record, and closing an
    // empty update is enough to sort again.
    tree->BeginUpdate();
    tree->EndUpdate();
    EXPECT_EQ(shownValues(), (QList<int>{0, 2, 7}));
}

TEST_F(TreeFixture, ChildNodesHiddenWithTheirParent)
{
    tree->BeginUpdate();
    PVirtualNode a = tree->AddChild(nullptr, rRow{1, {}});
    PVirtualNode a1 = tree->AddChild(a, rRow{11, {}});
    PVirtualNode a2 = tree->AddChild(a, rRow{12, {}});
    PVirtualNode b = tree->AddChild(nullptr, rRow{2, {}});
    tree->EndUpdate();
    tree->SetExpanded(a, true);
    EXPECT_EQ(a1->parent(), a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(a2->level(), 1);
    EXPECT_EQ(tree->GetNextVisible(a), a1);
    EXPECT_EQ(tree->GetNextVisible(a2), b);
    EXPECT_EQ(tree->GetPreviousVisible(b), a2);
    EXPECT_EQ(tree->treeModel()->rowCount(tree->indexFromNode(a)), 2);
    tree->SetVisible(a1, false);
    EXPECT_EQ(tree->VisibleIndex(a2), 0);
    tree->SetVisible(a, false);
    EXPECT_EQ(tree->treeModel()->rowCount(), 1);
    EXPECT_EQ(tree->GetFirstVisible(), b);
    tree->SetVisible(a, true);
    EXPECT_TRUE(tree->isExpanded(tree->indexFromNode(a)));
    // a new child of a shown parent appears at once
    tree->AddChild(a, rRow{13, {}});
    EXPECT_EQ(tree->treeModel()->rowCount(tree->indexFromNode(a)), 2);
    tree->DeleteNode(a);
    EXPECT_EQ(tree->TotalCount(), 1);
    EXPECT_EQ(tree->GetFirst(), b);
    tree->DeleteChildren(nullptr);
    EXPECT_EQ(tree->TotalCount(), 0);
    EXPECT_EQ(tree->treeModel()->rowCount(), 0);
}

TEST_F(TreeFixture, ColumnsHiddenAndZeroWidth)
{
    tree->AddColumn(QStringLiteral("Caché"), 80);
    tree->SetColumnVisible(2, false);
    EXPECT_TRUE(tree->header()->isSectionHidden(2));
    EXPECT_FALSE(tree->ColumnVisible(2));
    // A hidden column keeps the width it had, ready for when it is shown again.
    EXPECT_EQ(tree->ColumnWidth(2), 80);
    tree->SetColumnVisible(2, true);
    EXPECT_EQ(tree->header()->sectionSize(2), 80);
    tree->SetColumnWidth(1, 0);
    EXPECT_EQ(tree->header()->sectionSize(1), 0);
    EXPECT_EQ(tree->ColumnWidth(1), 0);
    tree->SetColumnWidth(1, 123);
    EXPECT_EQ(tree->header()->sectionSize(1), 123);
    EXPECT_EQ(tree->treeModel()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Caché"));
}

// An editor that records what the tree asks of it.
class TRecordingLink : public IVTEditLink {
public:
    QStringList calls;
    bool acceptEnd = true;
    bool BeginEdit() override
    {
        calls << QStringLiteral("begin");
        return true;
    }
    bool CancelEdit() override
    {
        calls << QStringLiteral("cancel");
        return true;
    }
    bool EndEdit() override
    {
        calls << QStringLiteral("end");
        return acceptEnd;
    }
    bool PrepareEdit(TVirtualStringTree *, PVirtualNode, int column) override
    {
        calls << QStringLiteral("prepare %1").arg(column);
        return true;
    }
    QRect GetBounds() const override { return bounds; }
    void ProcessMessage(QEvent *) override {}
    void SetBounds(QRect r) override { bounds = r; }
    QRect bounds;
};

TEST_F(TreeFixture, EditProtocol)
{
    const auto n = fill({0, 1, 2});
    tree->resize(300, 200);
    tree->show();
    std::shared_ptr<TRecordingLink> link;
    QStringList events;
    // A null editor means the cell cannot be edited: EditNode then gives false, no edit opens and
    // no event is noted.
    tree->OnCreateEditor = [&](TVirtualStringTree *, PVirtualNode, int column) -> IVTEditLinkPtr {
        if (column != 1)
            return nullptr; // read-only column
        link = std::make_shared<TRecordingLink>();
        return link;
    };
    tree->OnEdited = [&](TVirtualStringTree *, PVirtualNode node, int column) {
        events << QStringLiteral("edited %1/%2").arg(valueOf(node)).arg(column);
    };
    tree->OnEditCancelled = [&](TVirtualStringTree *, PVirtualNode node, int) {
        events << QStringLiteral("cancelled %1").arg(valueOf(node));
    };

    EXPECT_FALSE(tree->EditNode(n[0], 0));
    EXPECT_FALSE(tree->IsEditing());

    ASSERT_TRUE(tree->EditNode(n[0], 1));
    EXPECT_EQ(link->calls, (QStringList{QStringLiteral("prepare 1"), QStringLiteral("begin")}));
    EXPECT_EQ(link->bounds, tree->GetDisplayRect(n[0], 1));
    EXPECT_EQ(tree->FocusedNode(), n[0]);
    EXPECT_TRUE(tree->EndEditNode());
    EXPECT_FALSE(tree->IsEditing());

    // an editor may refuse to end: the edit stays open
    ASSERT_TRUE(tree->EditNode(n[1], 1));
    link->acceptEnd = false;
    EXPECT_FALSE(tree->EndEditNode());
    EXPECT_TRUE(tree->IsEditing());
    link->acceptEnd = true;
    tree->CancelEditNode();

    // moving the focus to another row ends the edit
    ASSERT_TRUE(tree->EditNode(n[2], 1));
    tree->SetFocusedNode(n[0]);
    EXPECT_FALSE(tree->IsEditing());

    // deleting the edited node, or every node, cancels the edit first
    ASSERT_TRUE(tree->EditNode(n[1], 1));
    // The callback reads the value from the node, so the cancel has to reach it before the record
    // is freed.
    tree->DeleteNode(n[1]);
    EXPECT_FALSE(tree->IsEditing());
    ASSERT_TRUE(tree->EditNode(n[2], 1));
    tree->DeleteChildren(nullptr);
    EXPECT_FALSE(tree->IsEditing());
    EXPECT_EQ(tree->EditingNode(), nullptr);
    // In order: the end on node 0, the cancel after the refusal on node 1, the focus moved away
    // from node 2, then the two deletions.
    EXPECT_EQ(events,
              (QStringList{QStringLiteral("edited 0/1"), QStringLiteral("cancelled 1"), QStringLiteral("edited 2/1"),
                           QStringLiteral("cancelled 1"), QStringLiteral("cancelled 2")}));
}

TEST_F(TreeFixture, DragAndDropHandsTheNodesToTheWindow)
{
    const auto n = fill({0, 1, 2, 3});
    tree->SetDragEnabled(true);
    tree->OnDragAllowed = [](TVirtualStringTree *, PVirtualNode node) { return valueOf(node) != 3; };
    tree->OnDragOver = [](TVirtualStringTree *, const QList<PVirtualNode> &, PVirtualNode target, TDropMode) {
        return !target || valueOf(target) != 0;
    };
    QList<PVirtualNode> dropped;
    PVirtualNode dropTarget = nullptr;
    TDropMode dropMode = dmNowhere;
    tree->OnDragDrop = [&](TVirtualStringTree *, const QList<PVirtualNode> &source, PVirtualNode target,
                           TDropMode mode) {
        dropped = source;
        dropTarget = target;
        dropMode = mode;
    };
    auto *m = tree->treeModel();
    EXPECT_FALSE(m->flags(m->index(3, 0)).testFlag(Qt::ItemIsDragEnabled));
    EXPECT_TRUE(m->flags(m->index(1, 0)).testFlag(Qt::ItemIsDragEnabled));

    // Row 1 is given by two of its cells, the rows are out of order and row 3 may not be dragged:
    // the drop hands over nodes 1 and 2, once each and in tree order.
    std::unique_ptr<QMimeData> mime(m->mimeData({m->index(2, 0), m->index(1, 0), m->index(1, 1), m->index(3, 0)}));
    ASSERT_TRUE(mime);
    // on the row 0: refused by the window
    EXPECT_FALSE(m->canDropMimeData(mime.get(), Qt::MoveAction, -1, -1, m->index(0, 0)));
    ASSERT_TRUE(m->dropMimeData(mime.get(), Qt::MoveAction, -1, -1, m->index(3, 0)));
    EXPECT_EQ(dropped, (QList<PVirtualNode>{n[1], n[2]}));
    EXPECT_EQ(dropTarget, n[3]);
    EXPECT_EQ(dropMode, dmOnNode);
    // between rows, and after the last one
    std::unique_ptr<QMimeData> again(m->mimeData({m->index(1, 0)}));
    // Qt gives a drop between rows as a row number under the parent: 2 is the place before node 2.
    // Row 4, used next, is past the last node and so comes out as below node 3. For a drop on a
    // node, row and column are both -1.
    ASSERT_TRUE(m->dropMimeData(again.get(), Qt::MoveAction, 2, 0, QModelIndex()));
    EXPECT_EQ(dropTarget, n[2]);
    EXPECT_EQ(dropMode, dmAbove);
    std::unique_ptr<QMimeData> last(m->mimeData({m->index(1, 0)}));
    ASSERT_TRUE(m->dropMimeData(last.get(), Qt::MoveAction, 4, 0, QModelIndex()));
    EXPECT_EQ(dropTarget, n[3]);
    EXPECT_EQ(dropMode, dmBelow);

    // data from another tree is refused
    TVirtualStringTree other;
    other.SetDragEnabled(true);
    // The other tree has dragging enabled and a drop handler, so the refusal comes from where the
    // data started and not from a missing setting.
    other.OnDragDrop = tree->OnDragDrop;
    std::unique_ptr<QMimeData> foreign(m->mimeData({m->index(1, 0)}));
    EXPECT_FALSE(other.treeModel()->canDropMimeData(foreign.get(), Qt::MoveAction, -1, -1, QModelIndex()));
}

TEST_F(TreeFixture, ClearDuringAnUpdateAndRefill)
{
    const auto n = fill({0, 1, 2});
    tree->SetSelected(n[1], true);
    tree->BeginUpdate();
    tree->Clear();
    const auto m = fill({5, 6});
    tree->EndUpdate();
    EXPECT_EQ(shownValues(), (QList<int>{5, 6}));
    EXPECT_EQ(tree->SelectedCount(), 0);
    EXPECT_EQ(tree->TotalCount(), 2);
    EXPECT_EQ(tree->VisibleIndex(m[1]), 1);
}

TEST_F(TreeFixture, MultiLineRowsAndFixedHeight)
{
    tree->SetDefaultNodeHeight(60);
    const auto n = fill({1});
    tree->SetMultiLine(n[0], true);
    EXPECT_TRUE(tree->MultiLine(n[0]));
    tree->resize(300, 200);
    tree->show();
    QApplication::processEvents();
    // A row allowed several lines still has the height set for the tree, not one fitted to its
    // text.
    EXPECT_EQ(tree->visualRect(tree->indexFromNode(n[0])).height(), 60);
}

} // namespace
