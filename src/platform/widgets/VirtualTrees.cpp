#include "platform/widgets/VirtualTrees.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace {

const QString kNodesMime = QStringLiteral("application/x-arenov-vtnodes");

bool isAncestorOrSelf(PVirtualNode ancestor, PVirtualNode node)
{
    for (PVirtualNode n = node; n; n = n->parent())
        if (n == ancestor)
            return true;
    return false;
}

// Positions from the top of the tree, for ordering nodes as the tree lists them.
std::vector<int> pathOf(PVirtualNode node)
{
    std::vector<int> path;
    for (PVirtualNode n = node; n; n = n->parent())
        path.push_back(n->index());
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace

// ---------------------------------------------------------------- TVirtualNode

TVirtualNode::~TVirtualNode()
{
    for (TVirtualNode *c : FChildren)
        delete c;
}

TVirtualNode *TVirtualNode::parent() const
{
    return FParent && FParent->FParent ? FParent : nullptr;
}

int TVirtualNode::level() const
{
    int l = 0;
    for (TVirtualNode *p = parent(); p; p = p->parent())
        ++l;
    return l;
}

// ---------------------------------------------------------------- TVirtualTreeModel

TVirtualTreeModel::TVirtualTreeModel(TVirtualStringTree *tree) : QAbstractItemModel(tree), FTree(tree) {}

PVirtualNode TVirtualTreeModel::nodeOf(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || FResetting)
        return nullptr;
    return static_cast<PVirtualNode>(index.internalPointer());
}

PVirtualNode TVirtualTreeModel::parentNodeOf(const QModelIndex &parent) const
{
    return parent.isValid() ? nodeOf(parent) : FTree->FRoot;
}

QModelIndex TVirtualTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (FResetting || row < 0 || column < 0 || column >= columnCount())
        return {};
    if (parent.isValid() && parent.column() != 0)
        return {};
    PVirtualNode p = parentNodeOf(parent);
    if (!p || row >= int(p->FVisibleChildren.size()))
        return {};
    return createIndex(row, column, p->FVisibleChildren[size_t(row)]);
}

QModelIndex TVirtualTreeModel::parent(const QModelIndex &child) const
{
    PVirtualNode n = nodeOf(child);
    if (!n)
        return {};
    PVirtualNode p = n->FParent;
    if (!p || p == FTree->FRoot)
        return {};
    return createIndex(p->FRow, 0, p);
}

int TVirtualTreeModel::rowCount(const QModelIndex &parent) const
{
    if (FResetting || (parent.isValid() && parent.column() != 0))
        return 0;
    PVirtualNode p = parentNodeOf(parent);
    return p ? int(p->FVisibleChildren.size()) : 0;
}

int TVirtualTreeModel::columnCount(const QModelIndex &) const
{
    return std::max(1, FTree->ColumnCount());
}

QVariant TVirtualTreeModel::data(const QModelIndex &index, int role) const
{
    PVirtualNode n = nodeOf(index);
    if (!n)
        return {};
    const int column = FTree->ColumnCount() == 0 ? NoColumn : index.column();
    switch (role) {
    case Qt::DisplayRole:
        return FTree->OnGetText ? FTree->OnGetText(FTree, n, column) : QString();
    case Qt::ToolTipRole:
        if (FTree->OnGetHint) {
            const QString hint = FTree->OnGetHint(FTree, n, column);
            if (!hint.isEmpty())
                return hint;
        }
        return {};
    case Qt::DecorationRole:
        if (FTree->OnGetImage) {
            const QIcon icon = FTree->OnGetImage(FTree, n, column);
            if (!icon.isNull())
                return icon;
        }
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(FTree->ColumnAlignment(index.column()) | Qt::AlignVCenter);
    case Qt::SizeHintRole:
        // every row has the same height: no text is measured
        return QSize(FTree->ColumnWidth(index.column()), FTree->DefaultNodeHeight());
    default:
        return {};
    }
}

QVariant TVirtualTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= FTree->ColumnCount())
        return {};
    if (role == Qt::DisplayRole)
        return FTree->ColumnText(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(FTree->ColumnAlignment(section) | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags TVirtualTreeModel::flags(const QModelIndex &index) const
{
    const bool dnd = FTree->dragEnabled();
    PVirtualNode n = nodeOf(index);
    if (!n)
        return dnd ? Qt::ItemIsDropEnabled : Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (dnd) {
        f |= Qt::ItemIsDropEnabled;
        if (!FTree->OnDragAllowed || FTree->OnDragAllowed(FTree, n))
            f |= Qt::ItemIsDragEnabled;
    }
    return f;
}

Qt::DropActions TVirtualTreeModel::supportedDropActions() const
{
    return Qt::MoveAction | Qt::CopyAction;
}

Qt::DropActions TVirtualTreeModel::supportedDragActions() const
{
    return Qt::MoveAction | Qt::CopyAction;
}

QStringList TVirtualTreeModel::mimeTypes() const
{
    return {kNodesMime};
}

QMimeData *TVirtualTreeModel::mimeData(const QModelIndexList &indexes) const
{
    // The nodes stay with the tree; the data only names the tree and the drag.
    QList<PVirtualNode> nodes;
    for (const QModelIndex &i : indexes) {
        PVirtualNode n = nodeOf(i);
        if (n && !nodes.contains(n) && (!FTree->OnDragAllowed || FTree->OnDragAllowed(FTree, n)))
            nodes.append(n);
    }
    if (nodes.isEmpty())
        return nullptr;
    std::sort(nodes.begin(), nodes.end(), [](PVirtualNode a, PVirtualNode b) { return pathOf(a) < pathOf(b); });
    FTree->FDragNodes = nodes;
    ++FTree->FDragSerial;
    auto *mime = new QMimeData;
    mime->setData(kNodesMime, QByteArray::number(quintptr(FTree)) + ' ' + QByteArray::number(FTree->FDragSerial));
    return mime;
}

bool TVirtualTreeModel::decodeDrop(const QMimeData *data, int row, const QModelIndex &parent,
                                   QList<PVirtualNode> &source, PVirtualNode &target, TDropMode &mode) const
{
    if (!data || !data->hasFormat(kNodesMime) || FResetting)
        return false;
    const QList<QByteArray> parts = data->data(kNodesMime).split(' ');
    if (parts.size() != 2 || parts[0].toULongLong() != quintptr(FTree) || parts[1].toULongLong() != FTree->FDragSerial)
        return false;
    source = FTree->FDragNodes;
    if (source.isEmpty())
        return false;
    if (row < 0) {
        target = parent.isValid() ? nodeOf(parent) : nullptr;
        mode = target ? dmOnNode : dmNowhere;
        return true;
    }
    PVirtualNode p = parentNodeOf(parent);
    if (!p)
        return false;
    const int count = int(p->FVisibleChildren.size());
    if (row < count) {
        target = p->FVisibleChildren[size_t(row)];
        mode = dmAbove;
    } else if (count > 0) {
        target = p->FVisibleChildren.back();
        mode = dmBelow;
    } else {
        target = parent.isValid() ? p : nullptr;
        mode = target ? dmOnNode : dmNowhere;
    }
    return true;
}

bool TVirtualTreeModel::canDropMimeData(const QMimeData *data, Qt::DropAction, int row, int,
                                        const QModelIndex &parent) const
{
    QList<PVirtualNode> source;
    PVirtualNode target = nullptr;
    TDropMode mode = dmNowhere;
    if (!FTree->OnDragDrop || !decodeDrop(data, row, parent, source, target, mode))
        return false;
    return !FTree->OnDragOver || FTree->OnDragOver(FTree, source, target, mode);
}

bool TVirtualTreeModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                     const QModelIndex &parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    QList<PVirtualNode> source;
    PVirtualNode target = nullptr;
    TDropMode mode = dmNowhere;
    decodeDrop(data, row, parent, source, target, mode);
    FTree->FDragNodes.clear();
    FTree->OnDragDrop(FTree, source, target, mode);
    return true;
}

// ---------------------------------------------------------------- TVirtualStringTree

TVirtualStringTree::TVirtualStringTree(QWidget *parent) : QTreeView(parent), FRoot(new TVirtualNode)
{
    FRoot->FExpanded = true;
    FModel = new TVirtualTreeModel(this);
    setModel(FModel);
    setUniformRowHeights(true);
    setRootIsDecorated(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDragEnabled(false);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->setMinimumSectionSize(0);
    connect(header(), &QHeaderView::sectionClicked, this, &TVirtualStringTree::headerClicked);
    connect(header(), &QHeaderView::sectionResized, this, [this](int logical, int, int newSize) {
        if (logical >= 0 && logical < ColumnCount() && FColumns[size_t(logical)].Visible)
            FColumns[size_t(logical)].Width = newSize;
        repositionEditor();
    });
    connect(header(), &QHeaderView::sectionMoved, this, [this] { repositionEditor(); });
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
    FEditLink.reset();
    setModel(nullptr);
    delete FRoot;
}

// ---- Columns

int TVirtualStringTree::AddColumn(const QString &text, int width, Qt::Alignment alignment)
{
    const int n = ColumnCount();
    TVirtualTreeColumn c;
    c.Text = text;
    c.Width = width;
    c.Alignment = alignment;
    if (n == 0) {
        // the model already shows one column when there is none
        FColumns.push_back(c);
        emit FModel->headerDataChanged(Qt::Horizontal, 0, 0);
    } else {
        FModel->beginInsertColumns(QModelIndex(), n, n);
        FColumns.push_back(c);
        FModel->endInsertColumns();
    }
    header()->resizeSection(n, width);
    return n;
}

QString TVirtualStringTree::ColumnText(int column) const
{
    return column >= 0 && column < ColumnCount() ? FColumns[size_t(column)].Text : QString();
}

void TVirtualStringTree::SetColumnText(int column, const QString &text)
{
    if (column < 0 || column >= ColumnCount())
        return;
    FColumns[size_t(column)].Text = text;
    emit FModel->headerDataChanged(Qt::Horizontal, column, column);
}

int TVirtualStringTree::ColumnWidth(int column) const
{
    if (column < 0 || column >= ColumnCount())
        return ColumnCount() == 0 ? ClientWidth() : 0;
    return FColumns[size_t(column)].Width;
}

void TVirtualStringTree::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= ColumnCount())
        return;
    width = std::max(0, width);
    FColumns[size_t(column)].Width = width;
    if (!header()->isSectionHidden(column))
        header()->resizeSection(column, width);
}

bool TVirtualStringTree::ColumnVisible(int column) const
{
    return column >= 0 && column < ColumnCount() && FColumns[size_t(column)].Visible;
}

void TVirtualStringTree::SetColumnVisible(int column, bool visible)
{
    if (column < 0 || column >= ColumnCount())
        return;
    FColumns[size_t(column)].Visible = visible;
    header()->setSectionHidden(column, !visible);
    if (visible)
        header()->resizeSection(column, FColumns[size_t(column)].Width);
}

Qt::Alignment TVirtualStringTree::ColumnAlignment(int column) const
{
    return column >= 0 && column < ColumnCount() ? FColumns[size_t(column)].Alignment : Qt::AlignLeft;
}

void TVirtualStringTree::SetColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= ColumnCount())
        return;
    FColumns[size_t(column)].Alignment = alignment;
    emit FModel->headerDataChanged(Qt::Horizontal, column, column);
    viewport()->update();
}

int TVirtualStringTree::ColumnRight(int column) const
{
    if (column < 0 || column >= ColumnCount())
        return ClientWidth();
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

bool TVirtualStringTree::isShown(PVirtualNode node) const
{
    for (PVirtualNode n = node; n && n != FRoot; n = n->FParent)
        if (!n->FVisible)
            return false;
    return node != nullptr;
}

void TVirtualStringTree::BeginUpdate()
{
    ++FUpdateCount;
}

void TVirtualStringTree::EndUpdate()
{
    if (FUpdateCount == 0 || --FUpdateCount > 0)
        return;
    const bool sort = FAutoSort && FSortColumn != NoColumn && OnCompareNodes;
    if (FResetPending) {
        if (sort)
            sortChildren(FRoot, FSortColumn, FSortDirection);
        rebuildAllRows(FRoot);
        FModel->FResetting = false;
        FResetPending = false;
        FModel->endResetModel();
        restoreViewState();
    } else if (sort) {
        SortTree(FSortColumn, FSortDirection);
    }
    viewport()->update();
}

// Called before the first structural change of an update: the view lets go
// of the model until EndUpdate rebuilds it.
void TVirtualStringTree::structureChanging()
{
    if (FResetPending)
        return;
    CancelEditNode();
    FSavedSelection = SelectedNodes();
    FSavedFocus = FocusedNode();
    FSavedFocusColumn = std::max(0, currentIndex().column());
    FSavedScroll = verticalScrollBar()->value();
    FModel->beginResetModel();
    FModel->FResetting = true;
    FResetPending = true;
}

void TVirtualStringTree::restoreViewState()
{
    // expanded nodes, from the flags the nodes keep
    std::function<void(PVirtualNode)> expand = [&](PVirtualNode p) {
        for (PVirtualNode c : p->FVisibleChildren)
            if (!c->FVisibleChildren.empty()) {
                if (c->FExpanded)
                    setExpanded(indexFromNode(c), true);
                expand(c);
            }
    };
    expand(FRoot);
    const int lastColumn = FModel->columnCount() - 1;
    QItemSelection selection;
    for (PVirtualNode n : std::as_const(FSavedSelection))
        if (isShown(n))
            selection.select(indexFromNode(n, 0), indexFromNode(n, lastColumn));
    if (!selection.isEmpty())
        selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (FSavedFocus && isShown(FSavedFocus))
        selectionModel()->setCurrentIndex(indexFromNode(FSavedFocus, FSavedFocusColumn), QItemSelectionModel::NoUpdate);
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(FSavedScroll);
    FSavedSelection.clear();
    FSavedFocus = nullptr;
}

void TVirtualStringTree::rebuildRows(PVirtualNode parent)
{
    parent->FVisibleChildren.clear();
    for (size_t i = 0; i < parent->FChildren.size(); ++i) {
        PVirtualNode c = parent->FChildren[i];
        c->FIndex = int(i);
        if (c->FVisible) {
            c->FRow = int(parent->FVisibleChildren.size());
            parent->FVisibleChildren.push_back(c);
        } else {
            c->FRow = -1;
        }
    }
}

void TVirtualStringTree::rebuildAllRows(PVirtualNode parent)
{
    rebuildRows(parent);
    for (PVirtualNode c : parent->FChildren)
        if (!c->FChildren.empty())
            rebuildAllRows(c);
}

void TVirtualStringTree::insertShown(PVirtualNode node)
{
    PVirtualNode p = node->FParent;
    int row = 0;
    if (node->FIndex == p->childCount() - 1) {
        row = int(p->FVisibleChildren.size());
    } else {
        for (int i = 0; i < node->FIndex; ++i)
            if (p->FChildren[size_t(i)]->FVisible)
                ++row;
    }
    const bool notify = isShown(p) || p == FRoot;
    if (notify)
        FModel->beginInsertRows(p == FRoot ? QModelIndex() : indexFromNode(p), row, row);
    p->FVisibleChildren.insert(p->FVisibleChildren.begin() + row, node);
    for (size_t i = size_t(row); i < p->FVisibleChildren.size(); ++i)
        p->FVisibleChildren[i]->FRow = int(i);
    if (notify)
        FModel->endInsertRows();
}

void TVirtualStringTree::removeShown(PVirtualNode node)
{
    PVirtualNode p = node->FParent;
    const int row = node->FRow;
    if (row < 0)
        return;
    const bool notify = isShown(p) || p == FRoot;
    if (notify)
        FModel->beginRemoveRows(p == FRoot ? QModelIndex() : indexFromNode(p), row, row);
    p->FVisibleChildren.erase(p->FVisibleChildren.begin() + row);
    for (size_t i = size_t(row); i < p->FVisibleChildren.size(); ++i)
        p->FVisibleChildren[i]->FRow = int(i);
    node->FRow = -1;
    if (notify)
        FModel->endRemoveRows();
}

PVirtualNode TVirtualStringTree::AddChild(PVirtualNode parent)
{
    PVirtualNode p = parent ? parent : FRoot;
    if (FUpdateCount > 0)
        structureChanging();
    auto *node = new TVirtualNode;
    node->FParent = p;
    node->FIndex = p->childCount();
    p->FChildren.push_back(node);
    ++FTotalCount;
    if (FUpdateCount == 0)
        insertShown(node);
    return node;
}

void TVirtualStringTree::forgetNode(PVirtualNode node)
{
    FSavedSelection.removeAll(node);
    FDragNodes.removeAll(node);
    if (FSavedFocus == node)
        FSavedFocus = nullptr;
    if (FPressNode == node)
        FPressNode = nullptr;
    for (PVirtualNode c : node->FChildren)
        forgetNode(c);
}

static int subtreeSize(PVirtualNode node)
{
    int n = 1;
    for (int i = 0; i < node->childCount(); ++i)
        n += subtreeSize(node->child(i));
    return n;
}

void TVirtualStringTree::freeNode(PVirtualNode node)
{
    PVirtualNode p = node->FParent;
    p->FChildren.erase(p->FChildren.begin() + node->FIndex);
    for (size_t i = size_t(node->FIndex); i < p->FChildren.size(); ++i)
        p->FChildren[i]->FIndex = int(i);
    FTotalCount -= subtreeSize(node);
    forgetNode(node);
    delete node;
}

void TVirtualStringTree::DeleteNode(PVirtualNode node)
{
    if (!node || node == FRoot)
        return;
    if (FEditNode && isAncestorOrSelf(node, FEditNode))
        CancelEditNode();
    if (FUpdateCount > 0)
        structureChanging();
    else if (node->FVisible)
        removeShown(node);
    freeNode(node);
}

void TVirtualStringTree::DeleteChildren(PVirtualNode node)
{
    PVirtualNode p = node ? node : FRoot;
    if (p->FChildren.empty())
        return;
    if (FEditNode && isAncestorOrSelf(p, FEditNode) && FEditNode != p)
        CancelEditNode();
    const bool notify = FUpdateCount == 0 && !p->FVisibleChildren.empty() && (p == FRoot || isShown(p));
    if (FUpdateCount > 0)
        structureChanging();
    if (notify)
        FModel->beginRemoveRows(p == FRoot ? QModelIndex() : indexFromNode(p), 0, int(p->FVisibleChildren.size()) - 1);
    for (PVirtualNode c : p->FChildren) {
        FTotalCount -= subtreeSize(c);
        forgetNode(c);
        delete c;
    }
    p->FChildren.clear();
    p->FVisibleChildren.clear();
    if (notify)
        FModel->endRemoveRows();
}

void TVirtualStringTree::Clear()
{
    CancelEditNode();
    if (FUpdateCount > 0) {
        structureChanging();
        for (PVirtualNode c : FRoot->FChildren)
            delete c;
        FRoot->FChildren.clear();
        FRoot->FVisibleChildren.clear();
    } else {
        FModel->beginResetModel();
        for (PVirtualNode c : FRoot->FChildren)
            delete c;
        FRoot->FChildren.clear();
        FRoot->FVisibleChildren.clear();
        FModel->endResetModel();
    }
    FTotalCount = 0;
    FSavedSelection.clear();
    FSavedFocus = nullptr;
    FPressNode = nullptr;
    FDragNodes.clear();
}

void TVirtualStringTree::SetVisible(PVirtualNode node, bool visible)
{
    if (!node || node == FRoot || node->FVisible == visible)
        return;
    if (FUpdateCount > 0) {
        structureChanging();
        node->FVisible = visible;
        return;
    }
    if (!visible) {
        if (FEditNode && isAncestorOrSelf(node, FEditNode))
            CancelEditNode();
        removeShown(node);
        node->FVisible = false;
    } else {
        node->FVisible = true;
        insertShown(node);
        // a subtree shown again keeps its expanded nodes
        std::function<void(PVirtualNode)> expand = [&](PVirtualNode p) {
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
    if (!node || node == FRoot)
        return -1;
    if (!FResetPending && node->FVisible && node->FRow >= 0)
        return node->FRow;
    int count = 0;
    for (PVirtualNode s : node->FParent->FChildren) {
        if (s->FVisible)
            ++count;
        if (s == node)
            break;
    }
    return count - 1;
}

void TVirtualStringTree::SetMultiLine(PVirtualNode node, bool multiline)
{
    if (!node || node->FMultiline == multiline)
        return;
    node->FMultiline = multiline;
    if (FUpdateCount == 0)
        InvalidateNode(node);
}

void TVirtualStringTree::SetExpanded(PVirtualNode node, bool expanded)
{
    if (!node || node == FRoot)
        return;
    node->FExpanded = expanded;
    if (!FResetPending && isShown(node))
        setExpanded(indexFromNode(node), expanded);
}

void TVirtualStringTree::FullExpand()
{
    for (PVirtualNode n = GetFirst(); n; n = GetNext(n))
        n->FExpanded = true;
    if (!FResetPending)
        expandAll();
}

void TVirtualStringTree::SetDefaultNodeHeight(int height)
{
    FNodeHeight = std::max(1, height);
    scheduleDelayedItemsLayout();
}

// ---- Walking

int TVirtualStringTree::VisibleCount() const
{
    int count = 0;
    std::function<void(PVirtualNode)> walk = [&](PVirtualNode p) {
        for (PVirtualNode c : p->FChildren)
            if (c->FVisible) {
                ++count;
                walk(c);
            }
    };
    walk(FRoot);
    return count;
}

PVirtualNode TVirtualStringTree::GetFirst() const
{
    return FRoot->FChildren.empty() ? nullptr : FRoot->FChildren.front();
}

PVirtualNode TVirtualStringTree::GetNext(PVirtualNode node) const
{
    if (!node)
        return nullptr;
    if (!node->FChildren.empty())
        return node->FChildren.front();
    for (PVirtualNode n = node; n && n != FRoot; n = n->FParent) {
        PVirtualNode p = n->FParent;
        if (n->FIndex + 1 < p->childCount())
            return p->FChildren[size_t(n->FIndex + 1)];
    }
    return nullptr;
}

PVirtualNode TVirtualStringTree::GetPrevious(PVirtualNode node) const
{
    if (!node || node == FRoot)
        return nullptr;
    PVirtualNode p = node->FParent;
    if (node->FIndex == 0)
        return p == FRoot ? nullptr : p;
    PVirtualNode n = p->FChildren[size_t(node->FIndex - 1)];
    while (!n->FChildren.empty())
        n = n->FChildren.back();
    return n;
}

PVirtualNode TVirtualStringTree::GetLast() const
{
    PVirtualNode n = FRoot;
    while (!n->FChildren.empty())
        n = n->FChildren.back();
    return n == FRoot ? nullptr : n;
}

PVirtualNode TVirtualStringTree::GetFirstVisible() const
{
    for (PVirtualNode c : FRoot->FChildren)
        if (c->FVisible)
            return c;
    return nullptr;
}

PVirtualNode TVirtualStringTree::GetNextVisible(PVirtualNode node) const
{
    if (!node || node == FRoot)
        return nullptr;
    if (node->FExpanded)
        for (PVirtualNode c : node->FChildren)
            if (c->FVisible)
                return c;
    for (PVirtualNode n = node; n && n != FRoot; n = n->FParent) {
        PVirtualNode p = n->FParent;
        for (int i = n->FIndex + 1; i < p->childCount(); ++i)
            if (p->FChildren[size_t(i)]->FVisible)
                return p->FChildren[size_t(i)];
    }
    return nullptr;
}

PVirtualNode TVirtualStringTree::GetPreviousVisible(PVirtualNode node) const
{
    if (!node || node == FRoot)
        return nullptr;
    PVirtualNode p = node->FParent;
    for (int i = node->FIndex - 1; i >= 0; --i) {
        PVirtualNode n = p->FChildren[size_t(i)];
        if (!n->FVisible)
            continue;
        // the last shown node of that sibling's expanded subtree
        for (;;) {
            PVirtualNode last = nullptr;
            if (n->FExpanded)
                for (auto it = n->FChildren.rbegin(); it != n->FChildren.rend(); ++it)
                    if ((*it)->FVisible) {
                        last = *it;
                        break;
                    }
            if (!last)
                return n;
            n = last;
        }
    }
    return p == FRoot ? nullptr : p;
}

PVirtualNode TVirtualStringTree::GetLastVisible() const
{
    PVirtualNode last = nullptr;
    for (PVirtualNode n = GetFirstVisible(); n; n = GetNextVisible(n))
        last = n;
    return last;
}

PVirtualNode TVirtualStringTree::GetFirstChild(PVirtualNode node) const
{
    PVirtualNode p = node ? node : FRoot;
    return p->FChildren.empty() ? nullptr : p->FChildren.front();
}

PVirtualNode TVirtualStringTree::GetNextSibling(PVirtualNode node) const
{
    if (!node || node == FRoot)
        return nullptr;
    PVirtualNode p = node->FParent;
    return node->FIndex + 1 < p->childCount() ? p->FChildren[size_t(node->FIndex + 1)] : nullptr;
}

// ---- Model indexes

PVirtualNode TVirtualStringTree::nodeFromIndex(const QModelIndex &index) const
{
    return FModel->nodeOf(index);
}

QModelIndex TVirtualStringTree::indexFromNode(PVirtualNode node, int column) const
{
    if (!node || node == FRoot || FModel->FResetting || node->FRow < 0 || !isShown(node))
        return {};
    return FModel->createIndex(node->FRow, std::max(0, column), node);
}

// ---- Focus and selection

PVirtualNode TVirtualStringTree::FocusedNode() const
{
    return nodeFromIndex(currentIndex());
}

int TVirtualStringTree::FocusedColumn() const
{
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
    if (FModel->FResetting)
        return nodes;
    for (const QModelIndex &i : selectionModel()->selectedIndexes())
        if (i.column() == 0)
            if (PVirtualNode n = nodeFromIndex(i))
                nodes.append(n);
    std::sort(nodes.begin(), nodes.end(), [](PVirtualNode a, PVirtualNode b) { return pathOf(a) < pathOf(b); });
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

void TVirtualStringTree::sortChildren(PVirtualNode parent, int column, TSortDirection direction)
{
    if (parent->FChildren.size() > 1) {
        auto less = [&](PVirtualNode a, PVirtualNode b) {
            const int r = OnCompareNodes(this, a, b, column);
            return direction == sdAscending ? r < 0 : r > 0;
        };
        std::stable_sort(parent->FChildren.begin(), parent->FChildren.end(), less);
    }
    for (size_t i = 0; i < parent->FChildren.size(); ++i)
        parent->FChildren[i]->FIndex = int(i);
    for (PVirtualNode c : parent->FChildren)
        if (!c->FChildren.empty())
            sortChildren(c, column, direction);
}

void TVirtualStringTree::SortTree(int column, TSortDirection direction)
{
    FSortDirection = direction;
    SetSortColumn(column);
    if (!OnCompareNodes)
        return;
    if (FResetPending) {
        sortChildren(FRoot, column, direction);
        return;
    }
    emit FModel->layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = FModel->persistentIndexList();
    sortChildren(FRoot, column, direction);
    rebuildAllRows(FRoot);
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &i : before) {
        PVirtualNode n = static_cast<PVirtualNode>(i.internalPointer());
        after.append(FModel->createIndex(n->FRow, i.column(), n));
    }
    FModel->changePersistentIndexList(before, after);
    emit FModel->layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    repositionEditor();
}

void TVirtualStringTree::headerClicked(int section)
{
    if (OnHeaderClick)
        OnHeaderClick(this, section, Qt::LeftButton);
    if (!FHeaderClickSorts)
        return;
    if (section == FSortColumn)
        SortTree(section, FSortDirection == sdAscending ? sdDescending : sdAscending);
    else
        SortTree(section, sdAscending);
}

// ---- Editing

bool TVirtualStringTree::EditNode(PVirtualNode node, int column)
{
    if (!node || !OnCreateEditor || FEndingEdit)
        return false;
    if (IsEditing() && !EndEditNode())
        return false;
    if (!indexFromNode(node).isValid())
        return false;
    bool allowed = true;
    if (OnEditing)
        OnEditing(this, node, column, allowed);
    if (!allowed)
        return false;
    const QModelIndex cell = indexFromNode(node, column);
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    scrollTo(cell);
    IVTEditLinkPtr link = OnCreateEditor(this, node, column);
    if (!link)
        return false;
    FEditLink = link;
    FEditNode = node;
    FEditColumn = column;
    if (!link->PrepareEdit(this, node, column)) {
        FEditLink.reset();
        FEditNode = nullptr;
        FEditColumn = NoColumn;
        return false;
    }
    link->SetBounds(GetDisplayRect(node, column));
    if (!link->BeginEdit()) {
        CancelEditNode();
        return false;
    }
    return true;
}

bool TVirtualStringTree::EndEditNode()
{
    if (!FEditLink || FEndingEdit)
        return false;
    IVTEditLinkPtr link = FEditLink;
    PVirtualNode node = FEditNode;
    const int column = FEditColumn;
    QWidget *fw = QApplication::focusWidget();
    const bool editorHadFocus = fw && fw != this && isAncestorOf(fw);
    FEndingEdit = true;
    const bool ended = link->EndEdit();
    FEndingEdit = false;
    if (!ended)
        return false;
    FEditLink.reset();
    FEditNode = nullptr;
    FEditColumn = NoColumn;
    if (editorHadFocus)
        setFocus(Qt::OtherFocusReason);
    InvalidateNode(node);
    if (OnEdited)
        OnEdited(this, node, column);
    return true;
}

void TVirtualStringTree::CancelEditNode()
{
    if (!FEditLink || FEndingEdit)
        return;
    IVTEditLinkPtr link = FEditLink;
    PVirtualNode node = FEditNode;
    const int column = FEditColumn;
    QWidget *fw = QApplication::focusWidget();
    const bool editorHadFocus = fw && fw != this && isAncestorOf(fw);
    FEndingEdit = true;
    link->CancelEdit();
    FEndingEdit = false;
    FEditLink.reset();
    FEditNode = nullptr;
    FEditColumn = NoColumn;
    if (editorHadFocus)
        setFocus(Qt::OtherFocusReason);
    if (OnEditCancelled)
        OnEditCancelled(this, node, column);
}

void TVirtualStringTree::repositionEditor()
{
    if (FEditLink && FEditNode && !FModel->FResetting)
        FEditLink->SetBounds(GetDisplayRect(FEditNode, FEditColumn));
}

// ---- Drag and drop

void TVirtualStringTree::SetDragEnabled(bool enabled)
{
    setDragEnabled(enabled);
    setAcceptDrops(enabled);
    viewport()->setAcceptDrops(enabled);
    setDropIndicatorShown(enabled);
}

void TVirtualStringTree::startDrag(Qt::DropActions)
{
    // Nodes never leave the tree: the window moves them in OnDragDrop.
    const QModelIndexList indexes = selectionModel()->selectedRows(0);
    QMimeData *mime = FModel->mimeData(indexes);
    if (!mime)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    FDragNodes.clear();
}

// ---- Painting

void TVirtualStringTree::InvalidateNode(PVirtualNode node)
{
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

void TVirtualStringTree::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    PVirtualNode node = nodeFromIndex(index);
    if (!node)
        return;
    auto *self = const_cast<TVirtualStringTree *>(this);
    const int y = option.rect.y();
    const int h = option.rect.height();
    const bool selected = selectionModel()->isSelected(index.siblingAtColumn(0));

    const int width = std::max(viewport()->width(), header()->length() - header()->offset());
    const QRect itemRect(0, y, width, h);
    painter->fillRect(itemRect, palette().brush(QPalette::Base));
    if (OnAfterItemErase) {
        painter->save();
        OnAfterItemErase(self, *painter, node, itemRect);
        painter->restore();
    }

    if (ColumnCount() == 0) {
        paintCell(*painter, node, NoColumn, itemRect, selected);
    } else {
        const int indent = indentation() * (node->level() + (rootIsDecorated() ? 1 : 0));
        for (int visual = 0; visual < header()->count(); ++visual) {
            const int logical = header()->logicalIndex(visual);
            if (header()->isSectionHidden(logical))
                continue;
            const int x = header()->sectionViewportPosition(logical);
            const int w = header()->sectionSize(logical);
            if (w <= 0 || x + w < 0 || x > viewport()->width())
                continue;
            QRect cell(x, y, w, h);
            if (logical == 0 && indent > 0) {
                drawBranches(painter, QRect(x, y, indent, h), index);
                cell.setLeft(x + indent);
            }
            paintCell(*painter, node, logical, cell, selected);
        }
    }
    if (node == FocusedNode() && hasFocus()) {
        painter->save();
        painter->setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
        painter->drawRect(
            QRect(0, y, std::min(width, header()->length() - header()->offset()), h).adjusted(0, 0, -1, -1));
        painter->restore();
    }
}

void TVirtualStringTree::paintCell(QPainter &painter, PVirtualNode node, int column, const QRect &cellRect,
                                   bool selected) const
{
    auto *self = const_cast<TVirtualStringTree *>(this);
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    painter.save();
    painter.setClipRect(cellRect);
    if (OnBeforeCellPaint)
        OnBeforeCellPaint(self, painter, node, column, cellRect);
    if (selected)
        painter.fillRect(cellRect, palette().brush(group, QPalette::Highlight));
    painter.setFont(font());
    painter.setPen(palette().color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    if (OnPaintText)
        OnPaintText(self, painter, node, column);

    QRect textRect = cellRect.adjusted(TextMargin, 0, -TextMargin, 0);
    if (OnGetImage) {
        const QIcon icon = OnGetImage(self, node, column);
        if (!icon.isNull()) {
            const int s = std::min(16, cellRect.height());
            const QRect iconRect(textRect.left(), cellRect.top() + (cellRect.height() - s) / 2, s, s);
            icon.paint(&painter, iconRect);
            textRect.setLeft(iconRect.right() + 1 + TextMargin);
        }
    }
    const QString text = OnGetText ? OnGetText(self, node, column) : QString();
    bool defaultDraw = true;
    if (OnDrawText)
        OnDrawText(self, painter, node, column, text, textRect, defaultDraw);
    if (defaultDraw && !text.isEmpty()) {
        const Qt::Alignment h = ColumnAlignment(column) & Qt::AlignHorizontal_Mask;
        QString shown = text;
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        if (node->FMultiline) {
            painter.drawText(textRect, int(h | Qt::AlignVCenter | Qt::TextWordWrap), shown);
        } else {
            shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
            shown = painter.fontMetrics().elidedText(shown, Qt::ElideRight, textRect.width());
            painter.drawText(textRect, int(h | Qt::AlignVCenter | Qt::TextSingleLine), shown);
        }
    }
    if (OnAfterCellPaint)
        OnAfterCellPaint(self, painter, node, column, cellRect);
    painter.restore();
}

// ---- Events

void TVirtualStringTree::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTreeView::currentChanged(current, previous);
    if (FModel->FResetting)
        return;
    PVirtualNode node = nodeFromIndex(current);
    PVirtualNode old = nodeFromIndex(previous);
    // leaving the edited cell ends the edit
    if (IsEditing() && !FEndingEdit && (node != FEditNode || current.column() != std::max(0, FEditColumn)))
        EndEditNode();
    if (OnFocusChanged && (node != old || current.column() != previous.column()))
        OnFocusChanged(this, node, ColumnCount() == 0 ? NoColumn : current.column());
}

void TVirtualStringTree::mousePressEvent(QMouseEvent *event)
{
    if (IsEditing())
        EndEditNode();
    FPressPos = event->position().toPoint();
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
    PVirtualNode node = GetNodeAt(pos);
    if (event->button() == Qt::LeftButton && OnNodeDblClick && node)
        OnNodeDblClick(this, node, ColumnCount() == 0 ? NoColumn : columnAt(pos.x()));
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
    repositionEditor();
}
