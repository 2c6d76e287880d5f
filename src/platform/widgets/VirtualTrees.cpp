/*
 * Implements a tree and list control on top of QTreeView, where callers work with node pointers
 * and the model turns them into Qt rows. Structural calls go to the model; between BeginUpdate and
 * EndUpdate the first of them saves selection, focus and scroll position and starts a model reset,
 * and the outermost EndUpdate sorts if asked, rebuilds the rows and puts that state back. The
 * walking methods read the node links directly, so they work during a reset, while selection,
 * focus and geometry need model indexes and so rebuilt rows. Cell painting and editing go through
 * the delegate, and user events reach the window through the On... callbacks.
 */
#include "platform/widgets/VirtualTrees.h"

#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace {

// Climbs from node towards the top. parent() is nullptr for a top-level node, so the hidden root
// is never matched here and cancelEditIn has to test for it separately. A null node gives false.
bool isAncestorOrSelf(PVirtualNode ancestor, PVirtualNode node)
{
    for (PVirtualNode n = node; n; n = n->parent())
        if (n == ancestor)
            return true;
    return false;
}

} // namespace

TVirtualStringTree::TVirtualStringTree(QWidget *parent) : QTreeView(parent)
{
    FModel = new TVirtualTreeModel(this);
    // Both hooks keep the node pointers held by the view (saved selection, saved focus, pressed
    // node) from outliving their nodes.
    FModel->onNodeFreed = [this](PVirtualNode node) { forgetNode(node); };
    FModel->onCleared = [this] { forgetAllNodes(); };
    FDelegate = new TVirtualTreeDelegate(this);
    setModel(FModel);
    setItemDelegate(FDelegate);
    // Qt measures one row and uses its height for all of them, so a fill of many rows needs no
    // measuring per row. It also means that a height change concerns every row at once.
    setUniformRowHeights(true);
    setRootIsDecorated(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt's own edit triggers are off; an edit starts through EditNode.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDragEnabled(false);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    // Without this the style's minimum section size would keep a column from being made very
    // narrow or zero wide.
    header()->setMinimumSectionSize(0);
    connect(header(), &QHeaderView::sectionClicked, this, &TVirtualStringTree::headerClicked);
    // Hiding a section is reported by Qt as a resize to 0. SetColumnVisible clears Visible before
    // it hides the section, so the test here keeps that 0 from replacing the column's width.
    connect(header(), &QHeaderView::sectionResized, this, [this](int logical, int, int newSize) {
        if (logical >= 0 && logical < ColumnCount() && FModel->column(logical).Visible)
            FModel->column(logical).Width = newSize;
        repositionEditor();
    });
    connect(header(), &QHeaderView::sectionMoved, this, [this] { repositionEditor(); });
    // The node keeps its own copy of the expanded state, because the view loses its expanded rows
    // in a reset; restoreViewState reads the flag back.
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex &i) {
        if (PVirtualNode n = nodeFromIndex(i))
            n->FExpanded = true;
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex &i) {
        if (PVirtualNode n = nodeFromIndex(i))
            n->FExpanded = false;
    });
}

TVirtualStringTree::~TVirtualStringTree()
{
    // the editor goes first, unheard (the window may be half gone), then the
    // view lets go of the model before the nodes are freed
    FDelegate->dropEdit();
    // The hooks capture this and touch its members, so they must be gone before nodes can be freed
    // after this body has run.
    FModel->onNodeFreed = {};
    FModel->onCleared = {};
    setModel(nullptr);
}

// ---- Columns

int TVirtualStringTree::AddColumn(const QString &text, int width, Qt::Alignment alignment)
{
    TVirtualTreeColumn c;
    c.Text = text;
    c.Width = width;
    c.Alignment = alignment;
    // The column must be in the model before HeaderTextWidth can read its caption. When the resize
    // below changes the section, the sectionResized handler stores the final width: 40 asked for a
    // caption that needs 62 ends as 62.
    const int n = FModel->addColumn(c);
    // a caption is never cut: the column is at least as wide as its header's text
    header()->resizeSection(n, std::max(width, HeaderTextWidth(n)));
    return n;
}

QString TVirtualStringTree::ColumnText(int column) const
{
    return column >= 0 && column < ColumnCount() ? FModel->column(column).Text : QString();
}

void TVirtualStringTree::SetColumnText(int column, const QString &text)
{
    if (column < 0 || column >= ColumnCount())
        return;
    FModel->column(column).Text = text;
    FModel->columnHeaderChanged(column);
}

int TVirtualStringTree::ColumnWidth(int column) const
{
    // Without columns each row is one cell as wide as the viewport, so that width is the answer
    // for any column asked; with columns, an index out of range gives 0.
    if (column < 0 || column >= ColumnCount())
        return ColumnCount() == 0 ? ClientWidth() : 0;
    return FModel->column(column).Width;
}

void TVirtualStringTree::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= ColumnCount())
        return;
    width = std::max(0, width);
    FModel->column(column).Width = width;
    if (!header()->isSectionHidden(column))
        header()->resizeSection(column, width);
}

bool TVirtualStringTree::ColumnVisible(int column) const
{
    return column >= 0 && column < ColumnCount() && FModel->column(column).Visible;
}

void TVirtualStringTree::SetColumnVisible(int column, bool visible)
{
    if (column < 0 || column >= ColumnCount())
        return;
    // Set before the section is hidden, since the resize handler looks at this flag to decide
    // whether a new size is to be recorded.
    FModel->column(column).Visible = visible;
    header()->setSectionHidden(column, !visible);
    if (visible)
        header()->resizeSection(column, FModel->column(column).Width);
}

Qt::Alignment TVirtualStringTree::ColumnAlignment(int column) const
{
    return column >= 0 && column < ColumnCount() ? FModel->column(column).Alignment : Qt::AlignLeft;
}

void TVirtualStringTree::SetColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= ColumnCount())
        return;
    FModel->column(column).Alignment = alignment;
    FModel->columnHeaderChanged(column);
    viewport()->update();
}

int TVirtualStringTree::ColumnRight(int column) const
{
    if (column < 0 || column >= ColumnCount())
        return ClientWidth();
    // The position is in viewport coordinates and moves with horizontal scrolling: a section 100
    // wide that starts at -30 ends at 70.
    return header()->sectionViewportPosition(column) + header()->sectionSize(column);
}

void TVirtualStringTree::SetHeaderVisible(bool visible)
{
    header()->setVisible(visible);
}

int TVirtualStringTree::ClientWidth() const
{
    return viewport()->width();
}

// ---- Structure

void TVirtualStringTree::BeginUpdate()
{
    // Only counts. The reset waits for the first structural change, so an update that changes no
    // structure keeps its rows and needs no rebuild.
    ++FUpdateCount;
}

void TVirtualStringTree::EndUpdate()
{
    // Only the call that brings the count to 0 goes on: with two nested updates the inner one
    // takes it from 2 to 1 and returns. A call without a matching BeginUpdate is ignored.
    if (FUpdateCount == 0 || --FUpdateCount > 0)
        return;
    const bool sort = FAutoSort && FSortColumn != NoColumn && OnCompareNodes;
    if (FModel->isResetting()) {
        // Sorted before endReset, so the rows are built once and in their final order.
        if (sort)
            FModel->sortNodes(sortLess(FSortColumn, FSortDirection));
        FModel->endReset();
        restoreViewState();
    } else if (sort) {
        // No structure changed, but the values compared may have, so the order is brought up to
        // date here too.
        SortTree(FSortColumn, FSortDirection);
    }
    viewport()->update();
}

// Called before the first structural change of an update: the view lets go
// of the model until EndUpdate rebuilds it.
void TVirtualStringTree::structureChanging()
{
    if (FModel->isResetting())
        return;
    // Everything below must be read before beginReset: once the model is resetting, SelectedNodes
    // returns an empty list. The state is kept as node pointers because model indexes do not
    // survive a reset.
    CancelEditNode();
    FSavedSelection = SelectedNodes();
    FSavedFocus = FocusedNode();
    // An invalid current index has column -1; column 0 stands in for it, so the saved column can
    // be used for an index later.
    FSavedFocusColumn = std::max(0, currentIndex().column());
    FSavedScroll = verticalScrollBar()->value();
    FModel->beginReset();
}

void TVirtualStringTree::restoreViewState()
{
    // expanded nodes, from the flags the nodes keep
    std::function<void(PVirtualNode)> expand = [&](PVirtualNode p) {
        // A node is expanded before its children are visited, and the walk also goes below
        // collapsed nodes, so their descendants come back expanded once they are opened.
        for (PVirtualNode c : p->FVisibleChildren)
            if (!c->FVisibleChildren.empty()) {
                if (c->FExpanded)
                    setExpanded(indexFromNode(c), true);
                expand(c);
            }
    };
    // A flat list has nothing to expand and is spared a walk over all its rows.
    if (FModel->hasNestedNodes())
        expand(FModel->root());
    const int lastColumn = FModel->columnCount() - 1;
    QItemSelection selection;
    // Nodes that were hidden during the update, or whose ancestor was, have no row to select and
    // drop out of the selection. Deleted ones were already taken out by forgetNode.
    for (PVirtualNode n : std::as_const(FSavedSelection))
        if (FModel->isShown(n))
            selection.select(indexFromNode(n, 0), indexFromNode(n, lastColumn));
    if (!selection.isEmpty())
        selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the focus alone and leaves the selection just restored as it is.
    if (FSavedFocus && FModel->isShown(FSavedFocus))
        selectionModel()->setCurrentIndex(indexFromNode(FSavedFocus, FSavedFocusColumn), QItemSelectionModel::NoUpdate);
    // the rows are laid out at the next paint, unless the scroll position needs them now
    if (FSavedScroll != 0) {
        // The scroll bar clamps its value to its range, which does not match the new rows until
        // the layout has run.
        executeDelayedItemsLayout();
        verticalScrollBar()->setValue(FSavedScroll);
    }
    FSavedSelection.clear();
    FSavedFocus = nullptr;
}

// Called for each node about to be freed. Freed slots are reused, so a pointer left behind could
// later match a different node at the same address.
void TVirtualStringTree::forgetNode(PVirtualNode node)
{
    FSavedSelection.removeAll(node);
    if (FSavedFocus == node)
        FSavedFocus = nullptr;
    if (FPressNode == node)
        FPressNode = nullptr;
}

void TVirtualStringTree::forgetAllNodes()
{
    FSavedSelection.clear();
    FSavedFocus = nullptr;
    FPressNode = nullptr;
}

// Cancels an edit whose node lies in the subtree, so that the delegate is not left editing a node
// that is about to be deleted or hidden. The root stands for the whole tree.
void TVirtualStringTree::cancelEditIn(PVirtualNode subtree)
{
    if (EditingNode() && (subtree == FModel->root() || isAncestorOrSelf(subtree, EditingNode())))
        CancelEditNode();
}

PVirtualNode TVirtualStringTree::addChildNode(PVirtualNode parent, const TVirtualNodeDataType *type)
{
    // Every addition in an update passes here, but only the first has an effect; structureChanging
    // returns at once when a reset is already pending.
    if (FUpdateCount > 0)
        structureChanging();
    return FModel->addChild(parent, type);
}

void TVirtualStringTree::DeleteNode(PVirtualNode node)
{
    if (!node || node == FModel->root())
        return;
    cancelEditIn(node);
    if (FUpdateCount > 0)
        structureChanging();
    FModel->deleteNode(node);
}

void TVirtualStringTree::DeleteChildren(PVirtualNode node)
{
    PVirtualNode p = node ? node : FModel->root();
    if (p->childCount() == 0)
        return;
    // The node itself stays when its children go, so an edit on it may continue. Inside an update
    // structureChanging still cancels any edit when it starts the reset.
    if (EditingNode() != p)
        cancelEditIn(p);
    if (FUpdateCount > 0)
        structureChanging();
    FModel->deleteChildren(p);
}

void TVirtualStringTree::Clear()
{
    CancelEditNode();
    if (FUpdateCount > 0)
        structureChanging();
    FModel->clear();
}

void TVirtualStringTree::SetVisible(PVirtualNode node, bool visible)
{
    // An unchanged flag returns early, which also keeps an update from starting a reset for
    // nothing.
    if (!node || node == FModel->root() || node->FVisible == visible)
        return;
    if (FUpdateCount > 0) {
        structureChanging();
        // No expanding here: restoreViewState does that for the whole tree when the update ends.
        FModel->setVisible(node, visible);
        return;
    }
    if (!visible)
        cancelEditIn(node);
    FModel->setVisible(node, visible);
    if (visible) {
        // a subtree shown again keeps its expanded nodes
        std::function<void(PVirtualNode)> expand = [&](PVirtualNode p) {
            // Rows that come back into the view start collapsed, so the flags are replayed, each
            // parent before its children.
            if (p->FExpanded && !p->FVisibleChildren.empty())
                setExpanded(indexFromNode(p), true);
            for (PVirtualNode c : p->FVisibleChildren)
                expand(c);
        };
        expand(node);
    }
}

int TVirtualStringTree::VisibleIndex(PVirtualNode node) const
{
    return FModel->visibleIndex(node);
}

void TVirtualStringTree::SetMultiLine(PVirtualNode node, bool multiline)
{
    if (!node || node->FMultiline == multiline)
        return;
    node->FMultiline = multiline;
    // During an update the repaint is left to EndUpdate, which updates the whole viewport.
    if (FUpdateCount == 0)
        InvalidateNode(node);
}

void TVirtualStringTree::SetExpanded(PVirtualNode node, bool expanded)
{
    if (!node || node == FModel->root())
        return;
    // The flag is set even when the node has no row at the moment; restoreViewState or SetVisible
    // applies it once the row is there.
    node->FExpanded = expanded;
    if (!FModel->isResetting() && FModel->isShown(node))
        setExpanded(indexFromNode(node), expanded);
}

void TVirtualStringTree::FullExpand()
{
    // Hidden nodes are flagged too, so they appear expanded when shown later. During a reset the
    // flags are all that is set, and the restore at its end acts on them.
    for (PVirtualNode n = GetFirst(); n; n = GetNext(n))
        n->FExpanded = true;
    if (!FModel->isResetting())
        expandAll();
}

void TVirtualStringTree::SetDefaultNodeHeight(int height)
{
    FNodeHeight = std::max(1, height);
    scheduleDelayedItemsLayout();
}

// Measures the text wrapped at the given width. The rectangle is 1 << 20 (1048576) pixels high so
// that its height does not matter, and a width below 1 is raised to 1. Each "\r\n" is turned into
// one line break first.
int TVirtualStringTree::CellTextHeight(const QString &text, int width) const
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, std::max(1, width), 1 << 20),
                                                    int(Qt::AlignLeft | Qt::TextWordWrap), shown);
    return bounds.height() + 2 * TextMargin;
}

// Only raises the common row height, to at most ten text lines plus margins. With a line spacing
// of 16 and margins of 2 the limit is 164: a request for 300 gives 164, and a later one for 40
// changes nothing.
void TVirtualStringTree::FitDefaultNodeHeight(int height)
{
    const int most = 10 * fontMetrics().lineSpacing() + 2 * TextMargin;
    const int wanted = std::min(height, most);
    if (wanted <= FNodeHeight)
        return;
    FNodeHeight = wanted;
    // asked while painting: the rows are laid out again afterwards
    scheduleDelayedItemsLayout();
    viewport()->update();
}

// The widest line of the caption counts, not the whole text. Lines of 30 and 48 with a style
// margin of 4 and a text margin of 2 give 48 + 8 + 4 = 60; a header size hint of 66 would win over
// that.
int TVirtualStringTree::HeaderTextWidth(int column) const
{
    const QFontMetrics fm(header()->font());
    int widest = 0;
    for (const QString &line : ColumnText(column).split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    const int margin = header()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header());
    // the header's own measure counts what a style sheet adds (padding, border, bold)
    return std::max(widest + 2 * margin + 2 * TextMargin, header()->sectionSizeHint(column));
}

int TVirtualStringTree::ColumnMinWidth(int column) const
{
    if (column < 0 || column >= ColumnCount())
        return 0;
    return std::max(HeaderTextWidth(column), FModel->column(column).MinWidth);
}

void TVirtualStringTree::SetColumnMinWidth(int column, int width)
{
    if (column < 0 || column >= ColumnCount())
        return;
    // Raising the minimum widens a narrower column at once, while lowering it never shrinks one: a
    // minimum of 80 takes a column from 50 to 80 and leaves one of 120 alone.
    FModel->column(column).MinWidth = std::max(0, width);
    if (ColumnWidth(column) < width)
        SetColumnWidth(column, width);
}

// ---- Walking

int TVirtualStringTree::VisibleCount() const
{
    // Counts the nodes that are visible along with all their ancestors, including those below
    // collapsed nodes. It reads the full child lists and not the rows, which may be out of date
    // during a reset.
    int count = 0;
    std::function<void(PVirtualNode)> walk = [&](PVirtualNode p) {
        for (const auto &c : p->FChildren)
            if (c->FVisible) {
                ++count;
                walk(c);
            }
    };
    walk(FModel->root());
    return count;
}

PVirtualNode TVirtualStringTree::GetFirst() const
{
    PVirtualNode root = FModel->root();
    return root->FChildren.empty() ? nullptr : root->FChildren.front();
}

// Depth-first order, hidden nodes included: the first child, or else the next sibling of the node
// or of its nearest ancestor that has one. For A with children A1 and A2, followed by B, the walk
// goes A, A1, A2, B, nullptr.
PVirtualNode TVirtualStringTree::GetNext(PVirtualNode node) const
{
    if (!node)
        return nullptr;
    if (!node->FChildren.empty())
        return node->FChildren.front();
    for (PVirtualNode n = node; n && n != FModel->root(); n = n->FParent) {
        PVirtualNode p = n->FParent;
        if (n->FIndex + 1 < p->childCount())
            return p->FChildren[size_t(n->FIndex) + 1];
    }
    return nullptr;
}

// The reverse of GetNext: the deepest last descendant of the previous sibling, or the parent for a
// first child. With A (A1, A2) and then B, the node before B is A2 and the one before A1 is A.
PVirtualNode TVirtualStringTree::GetPrevious(PVirtualNode node) const
{
    if (!node || node == FModel->root())
        return nullptr;
    PVirtualNode p = node->FParent;
    if (node->FIndex == 0)
        return p == FModel->root() ? nullptr : p;
    PVirtualNode n = p->FChildren[size_t(node->FIndex - 1)];
    while (!n->FChildren.empty())
        n = n->FChildren.back();
    return n;
}

PVirtualNode TVirtualStringTree::GetLast() const
{
    PVirtualNode n = FModel->root();
    while (!n->FChildren.empty())
        n = n->FChildren.back();
    // An empty tree leaves the walk at the root, which is never handed out as a node.
    return n == FModel->root() ? nullptr : n;
}

PVirtualNode TVirtualStringTree::GetFirstVisible() const
{
    for (const auto &c : FModel->root()->FChildren)
        if (c->FVisible)
            return c;
    return nullptr;
}

// Like GetNext, but skips hidden nodes and does not enter collapsed ones: if A is collapsed, the
// next after A is B even when A has children. Ancestors are not tested, so the node passed in
// should itself be shown.
PVirtualNode TVirtualStringTree::GetNextVisible(PVirtualNode node) const
{
    if (!node || node == FModel->root())
        return nullptr;
    if (node->FExpanded)
        for (const auto &c : node->FChildren)
            if (c->FVisible)
                return c;
    for (PVirtualNode n = node; n && n != FModel->root(); n = n->FParent) {
        PVirtualNode p = n->FParent;
        for (int i = n->FIndex + 1; i < p->childCount(); ++i)
            if (p->FChildren[size_t(i)]->FVisible)
                return p->FChildren[size_t(i)];
    }
    return nullptr;
}

PVirtualNode TVirtualStringTree::GetPreviousVisible(PVirtualNode node) const
{
    if (!node || node == FModel->root())
        return nullptr;
    PVirtualNode p = node->FParent;
    for (int i = node->FIndex - 1; i >= 0; --i) {
        PVirtualNode n = p->FChildren[size_t(i)];
        if (!n->FVisible)
            continue;
        // the last shown node of that sibling's expanded subtree
        for (;;) {
            // Goes down through the last visible child for as long as the node is expanded. With A
            // expanded over A1 and A2, and A2 hidden, the node before B is A1; with A collapsed it
            // is A.
            PVirtualNode last = nullptr;
            if (n->FExpanded) {
                const auto it = std::find_if(n->FChildren.rbegin(), n->FChildren.rend(),
                                             [](const auto &child) { return child->FVisible; });
                if (it != n->FChildren.rend())
                    last = *it;
            }
            if (!last)
                return n;
            n = last;
        }
    }
    // No earlier sibling is visible, so the parent is the row above; a top-level node has none.
    return p == FModel->root() ? nullptr : p;
}

PVirtualNode TVirtualStringTree::GetLastVisible() const
{
    PVirtualNode last = nullptr;
    // Walks all the shown nodes from the first, so the cost grows with their number.
    for (PVirtualNode n = GetFirstVisible(); n; n = GetNextVisible(n))
        last = n;
    return last;
}

// A null node stands for the root and gives the first top-level node. Hidden children count here,
// as they do in GetNextSibling.
PVirtualNode TVirtualStringTree::GetFirstChild(PVirtualNode node) const
{
    PVirtualNode p = node ? node : FModel->root();
    return p->FChildren.empty() ? nullptr : p->FChildren.front();
}

PVirtualNode TVirtualStringTree::GetNextSibling(PVirtualNode node) const
{
    if (!node || node == FModel->root())
        return nullptr;
    PVirtualNode p = node->FParent;
    return node->FIndex + 1 < p->childCount() ? p->FChildren[size_t(node->FIndex) + 1] : nullptr;
}

// ---- Model indexes

PVirtualNode TVirtualStringTree::nodeFromIndex(const QModelIndex &index) const
{
    return FModel->nodeOf(index);
}

QModelIndex TVirtualStringTree::indexFromNode(PVirtualNode node, int column) const
{
    return FModel->indexOf(node, column);
}

// ---- Focus and selection

PVirtualNode TVirtualStringTree::FocusedNode() const
{
    return nodeFromIndex(currentIndex());
}

int TVirtualStringTree::FocusedColumn() const
{
    // NoColumn is returned only for a control without columns, so callers that need a model index
    // raise the result to 0 first.
    if (ColumnCount() == 0)
        return NoColumn;
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : 0;
}

void TVirtualStringTree::SetFocusedNode(PVirtualNode node)
{
    if (!node) {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    // The focus keeps its column when it moves to another node. A node without a row has no valid
    // index, and the call then does nothing.
    const QModelIndex i = indexFromNode(node, std::max(0, FocusedColumn()));
    if (i.isValid())
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
}

void TVirtualStringTree::SetFocusedColumn(int column)
{
    PVirtualNode n = FocusedNode();
    if (n && column >= 0 && column < FModel->columnCount())
        selectionModel()->setCurrentIndex(indexFromNode(n, column), QItemSelectionModel::NoUpdate);
}

bool TVirtualStringTree::Selected(PVirtualNode node) const
{
    const QModelIndex i = indexFromNode(node);
    return i.isValid() && selectionModel()->isSelected(i);
}

void TVirtualStringTree::SetSelected(PVirtualNode node, bool selected)
{
    const QModelIndex i = indexFromNode(node);
    if (!i.isValid())
        return;
    const QItemSelection row(i, indexFromNode(node, FModel->columnCount() - 1));
    QItemSelectionModel::SelectionFlags f = selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
    // The selection model does not enforce the view's selection mode, so in single selection the
    // previous row has to be cleared here.
    if (selected && !MultiSelect())
        f = QItemSelectionModel::ClearAndSelect;
    selectionModel()->select(row, f);
}

void TVirtualStringTree::ClearSelection()
{
    selectionModel()->clearSelection();
}

void TVirtualStringTree::SetMultiSelect(bool multi)
{
    setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool TVirtualStringTree::MultiSelect() const
{
    return selectionMode() == QAbstractItemView::ExtendedSelection;
}

QList<PVirtualNode> TVirtualStringTree::SelectedNodes() const
{
    QList<PVirtualNode> nodes;
    // During a reset the rows do not yet match the nodes, so no index can be turned back into a
    // node reliably.
    if (FModel->isResetting())
        return nodes;
    // The selection model lists one index per cell; taking column 0 alone yields each selected row
    // once.
    for (const QModelIndex &i : selectionModel()->selectedIndexes())
        if (i.column() == 0)
            if (PVirtualNode n = nodeFromIndex(i))
                nodes.append(n);
    // The selection model lists ranges in the order they were selected. GetFirstSelected and
    // GetNextSelected depend on tree order instead.
    std::sort(nodes.begin(), nodes.end(), TVirtualTreeModel::inTreeOrder);
    return nodes;
}

int TVirtualStringTree::SelectedCount() const
{
    return int(SelectedNodes().size());
}

PVirtualNode TVirtualStringTree::GetFirstSelected() const
{
    const QList<PVirtualNode> nodes = SelectedNodes();
    return nodes.isEmpty() ? nullptr : nodes.first();
}

// Each call builds and sorts the whole list again, so for many nodes one pass over SelectedNodes
// is cheaper. A node that is no longer selected is not found, which ends the walk.
PVirtualNode TVirtualStringTree::GetNextSelected(PVirtualNode node) const
{
    const QList<PVirtualNode> nodes = SelectedNodes();
    const qsizetype i = nodes.indexOf(node);
    return i >= 0 && i + 1 < nodes.size() ? nodes[i + 1] : nullptr;
}

PVirtualNode TVirtualStringTree::GetNodeAt(const QPoint &viewportPos) const
{
    return nodeFromIndex(indexAt(viewportPos));
}

void TVirtualStringTree::ScrollIntoView(PVirtualNode node, bool center)
{
    const QModelIndex i = indexFromNode(node, std::max(0, FocusedColumn()));
    if (i.isValid())
        scrollTo(i, center ? QAbstractItemView::PositionAtCenter : QAbstractItemView::EnsureVisible);
}

void TVirtualStringTree::SetTopNode(PVirtualNode node)
{
    const QModelIndex i = indexFromNode(node);
    if (i.isValid())
        scrollTo(i, QAbstractItemView::PositionAtTop);
}

// ---- Sorting

void TVirtualStringTree::SetSortColumn(int column)
{
    // Records the column and draws the arrow without sorting; SortTree or the end of an update
    // puts the nodes in order.
    FSortColumn = column;
    header()->setSortIndicatorShown(column != NoColumn);
    if (column != NoColumn)
        header()->setSortIndicator(column, FSortDirection == sdAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TVirtualStringTree::SetSortDirection(TSortDirection direction)
{
    FSortDirection = direction;
    SetSortColumn(FSortColumn);
}

// The result calls OnCompareNodes unchecked, so callers test that it is set. Descending reverses
// the sign test: a result of -1 is "less" only when ascending, 1 only when descending. 0 is never
// "less", so equal nodes keep their order both ways in the stable sort.
TVirtualTreeModel::TNodeLess TVirtualStringTree::sortLess(int column, TSortDirection direction)
{
    return [this, column, direction](PVirtualNode a, PVirtualNode b) {
        const int r = OnCompareNodes(this, a, b, column);
        return direction == sdAscending ? r < 0 : r > 0;
    };
}

void TVirtualStringTree::SortTree(int column, TSortDirection direction)
{
    // Recorded even without a compare callback, so that a later automatic sort in EndUpdate uses
    // this column and direction.
    FSortDirection = direction;
    SetSortColumn(column);
    if (!OnCompareNodes)
        return;
    FModel->sortNodes(sortLess(column, direction));
    // The rows may have moved, and an open editor has to follow its cell.
    repositionEditor();
}

void TVirtualStringTree::headerClicked(int section)
{
    // The window is told first, so a sort setting it changes in the handler already applies to
    // this click.
    if (OnHeaderClick)
        OnHeaderClick(this, section, Qt::LeftButton);
    if (!FHeaderClickSorts)
        return;
    // A second click on the sorted column reverses it; a click on another column starts ascending.
    if (section == FSortColumn)
        SortTree(section, FSortDirection == sdAscending ? sdDescending : sdAscending);
    else
        SortTree(section, sdAscending);
}

// ---- Editing

bool TVirtualStringTree::EditNode(PVirtualNode node, int column)
{
    return FDelegate->beginEdit(node, column);
}

bool TVirtualStringTree::EndEditNode()
{
    return FDelegate->endEdit();
}

void TVirtualStringTree::CancelEditNode()
{
    FDelegate->cancelEdit();
}

void TVirtualStringTree::repositionEditor()
{
    FDelegate->reposition();
}

void TVirtualStringTree::keepFocusOnEdit()
{
    PVirtualNode edited = EditingNode();
    const QModelIndex cell = indexFromNode(edited, std::max(0, EditingColumn()));
    if (!cell.isValid())
        return;
    // a move by the keyboard took the selection with it
    if (!Selected(edited))
        selectionModel()->select(
            QItemSelection(indexFromNode(edited), indexFromNode(edited, FModel->columnCount() - 1)),
            QItemSelectionModel::ClearAndSelect);
    // This comes back through currentChanged, with the edited cell as the current one, so the test
    // there does not try to end the edit again.
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
}

// ---- Drag and drop

void TVirtualStringTree::SetDragEnabled(bool enabled)
{
    setDragEnabled(enabled);
    setAcceptDrops(enabled);
    // Drag and drop events of a scroll area arrive at its viewport, so the viewport has to accept
    // drops as well.
    viewport()->setAcceptDrops(enabled);
    setDropIndicatorShown(enabled);
}

// Replaces Qt's own startDrag, which would remove the selected rows after a completed move.
void TVirtualStringTree::startDrag(Qt::DropActions)
{
    // Nodes never leave the tree: the window moves them in OnDragDrop.
    const QModelIndexList indexes = selectionModel()->selectedRows(0);
    QMimeData *mime = FModel->mimeData(indexes);
    if (!mime)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    // Returns only when the drag is over, so a drop on this tree is handled inside this call. The
    // nodes noted for the drag must stay known until then and are forgotten right after.
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    FModel->endDrag();
}

// ---- Painting

void TVirtualStringTree::InvalidateNode(PVirtualNode node)
{
    // Announces the whole row as changed, which makes the view repaint it. A node without a row
    // has nothing to repaint.
    const QModelIndex first = indexFromNode(node, 0);
    if (first.isValid())
        emit FModel->dataChanged(first, indexFromNode(node, FModel->columnCount() - 1));
}

void TVirtualStringTree::Invalidate()
{
    viewport()->update();
}

QRect TVirtualStringTree::GetDisplayRect(PVirtualNode node, int column) const
{
    const QModelIndex i = indexFromNode(node, std::max(0, column));
    return i.isValid() ? visualRect(i) : QRect();
}

// The row's background (and the window's), each cell by the delegate, then the focus frame.
void TVirtualStringTree::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    PVirtualNode node = nodeFromIndex(index);
    if (!node)
        return;
    // Qt declares this method const, while the callback takes the control as a non-const sender.
    auto *self = const_cast<TVirtualStringTree *>(this);
    const int y = option.rect.y();
    const int h = option.rect.height();
    const bool selected = selectionModel()->isSelected(index.siblingAtColumn(0));

    // The background fills the viewport, or reaches the end of the last column if that is further
    // right: a header 900 long scrolled by 200 in a viewport of 500 gives max(500, 700) = 700.
    const int width = std::max(viewport()->width(), header()->length() - header()->offset());
    const QRect itemRect(0, y, width, h);
    painter->fillRect(itemRect, palette().brush(QPalette::Base));
    if (OnAfterItemErase) {
        // Saved around the callback, so a pen, clip or transform it sets does not carry over into
        // the cells.
        painter->save();
        OnAfterItemErase(self, *painter, node, itemRect);
        painter->restore();
    }

    if (ColumnCount() == 0) {
        FDelegate->paintCell(*painter, node, NoColumn, itemRect, selected);
    } else {
        // Depth of the text in pixels: with an indentation of 20, a node whose level() is 1 gets
        // 20, or 40 when the root is decorated and every level moves one step right.
        const int indent = indentation() * (node->level() + (rootIsDecorated() ? 1 : 0));
        // Goes through the sections as they stand on screen, since the user may have moved them;
        // the delegate is given the logical number, which identifies the column.
        for (int visual = 0; visual < header()->count(); ++visual) {
            const int logical = header()->logicalIndex(visual);
            if (header()->isSectionHidden(logical))
                continue;
            const int x = header()->sectionViewportPosition(logical);
            const int w = header()->sectionSize(logical);
            if (w <= 0 || x + w < 0 || x > viewport()->width())
                continue;
            QRect cell(x, y, w, h);
            // The branch lines belong to logical column 0 wherever it has been moved, and its cell
            // begins after them.
            if (logical == 0 && indent > 0) {
                drawBranches(painter, QRect(x, y, indent, h), index);
                cell.setLeft(x + indent);
            }
            FDelegate->paintCell(*painter, node, logical, cell, selected);
        }
    }
    if (node == FocusedNode() && hasFocus()) {
        painter->save();
        painter->setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
        // Drawn last so that the cells do not cover it. It ends with the last column even if the
        // background goes on, and is one pixel smaller each way because drawRect puts its right
        // and bottom lines one pixel outside the rectangle.
        painter->drawRect(
            QRect(0, y, std::min(width, header()->length() - header()->offset()), h).adjusted(0, 0, -1, -1));
        painter->restore();
    }
}

// ---- Events

void TVirtualStringTree::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTreeView::currentChanged(current, previous);
    // Focus changes caused by the reset itself are not passed on; their indexes do not match the
    // nodes yet.
    if (FModel->isResetting())
        return;
    PVirtualNode node = nodeFromIndex(current);
    PVirtualNode old = nodeFromIndex(previous);
    // leaving the edited cell ends the edit; an edit its editor refuses to end keeps the focus on its cell
    if (IsEditing() && !FDelegate->isEnding() &&
        (node != EditingNode() || current.column() != std::max(0, EditingColumn())) && !EndEditNode()) {
        // After a key press the view still selects the new row once this method returns. The flag
        // tells keyPressEvent to put focus and selection back afterwards.
        FMoveRefused = true;
        keepFocusOnEdit();
        return;
    }
    if (OnFocusChanged && (node != old || current.column() != previous.column()))
        OnFocusChanged(this, node, ColumnCount() == 0 ? NoColumn : current.column());
}

void TVirtualStringTree::mousePressEvent(QMouseEvent *event)
{
    // a click elsewhere ends the edit, unless its editor refuses what was typed: the click then does nothing
    if (IsEditing() && !EndEditNode()) {
        // Without a pressed node, the release that follows is not reported as a click.
        FPressNode = nullptr;
        event->accept();
        return;
    }
    FPressPos = event->position().toPoint();
    // Remembered for the release, which counts as a click only if it ends on the same node.
    FPressNode = GetNodeAt(FPressPos);
    QTreeView::mousePressEvent(event);
}

void TVirtualStringTree::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    PVirtualNode pressed = FPressNode;
    FPressNode = nullptr;
    QTreeView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && OnNodeClick && pressed && GetNodeAt(pos) == pressed)
        OnNodeClick(this, pressed, ColumnCount() == 0 ? NoColumn : columnAt(pos.x()));
}

void TVirtualStringTree::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    QTreeView::mouseDoubleClickEvent(event);
    // Looked up after Qt has handled the event, as a double click can expand or collapse rows.
    PVirtualNode node = GetNodeAt(pos);
    if (event->button() == Qt::LeftButton && OnNodeDblClick && node)
        OnNodeDblClick(this, node, ColumnCount() == 0 ? NoColumn : columnAt(pos.x()));
}

void TVirtualStringTree::keyPressEvent(QKeyEvent *event)
{
    // currentChanged also sets the flag for moves made without a key, so it is cleared first: only
    // a refusal during this key press may move the focus back.
    FMoveRefused = false;
    QTreeView::keyPressEvent(event);
    // the view selects the row it moved to once the move is told: a move the editor refused takes it back
    if (std::exchange(FMoveRefused, false))
        keepFocusOnEdit();
}

void TVirtualStringTree::keyboardSearch(const QString &)
{
    // no jump by typed letters: it would ask the text of every row
}

void TVirtualStringTree::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    if (OnResize)
        OnResize(this);
    // Comes after OnResize, where the window may change column widths, so that the editor gets the
    // final cell position.
    repositionEditor();
}

void TVirtualStringTree::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    repositionEditor();
}

void TVirtualStringTree::updateGeometries()
{
    QTreeView::updateGeometries();
    // Qt calls this when the header or the scroll bars change the room left for the viewport,
    // which can shift the edited cell without any scrolling.
    repositionEditor();
}
