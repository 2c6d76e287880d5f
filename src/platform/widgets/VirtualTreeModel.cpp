/*
 * Keeps a tree of nodes and presents its visible part to Qt. Nodes live in slots of a size-classed
 * store, each directly followed by its data. A parent holds two lists: its children in full,
 * numbered by FIndex, and the visible ones, numbered by FRow, which are the rows Qt sees. Outside
 * a reset, changes update both lists and are announced to the views row by row. Between
 * beginReset() and endReset() the model answers as empty, and FRowsStale records whether the
 * visible rows must be rebuilt before the views look again.
 */
#include "platform/widgets/VirtualTreeModel.h"

#include "platform/widgets/VirtualTrees.h"

#include <QMimeData>

#include <algorithm>
#include <new>

namespace {

const QString kNodesMime = QStringLiteral("application/x-arenov-vtnodes");

// Positions from the top of the tree, for ordering nodes as the tree lists them.
std::vector<int> pathOf(PVirtualNode node)
{
    // The third child of the first top node gives {0, 2}. Vectors compare element by element and a
    // prefix comes first, so {0} sorts before {0, 2}, and that before {1}: a parent precedes its
    // children.
    std::vector<int> path;
    for (PVirtualNode n = node; n; n = n->parent())
        path.push_back(n->index());
    std::reverse(path.begin(), path.end());
    return path;
}

int subtreeSize(PVirtualNode node)
{
    int n = 1;
    for (int i = 0; i < node->childCount(); ++i)
        n += subtreeSize(node->child(i));
    return n;
}

} // namespace

// ---------------------------------------------------------------- the store

TVirtualNodeStore::TSizeClass &TVirtualNodeStore::sizeClass(std::size_t bytes)
{
    // The scan is linear, over one entry per distinct rounded size in use.
    for (TSizeClass &c : FClasses)
        if (c.size == bytes)
            return c;
    FClasses.emplace_back();
    FClasses.back().size = bytes;
    return FClasses.back();
}

void *TVirtualNodeStore::allocate(std::size_t bytes)
{
    TSizeClass &c = sizeClass(roundUp(bytes));
    // A free slot's first bytes hold the address of the next free one, so the list needs no memory
    // of its own. It also means that a slot must be at least a pointer in size.
    if (c.freeList) {
        void *slot = c.freeList;
        c.freeList = *static_cast<void **>(slot);
        return slot;
    }
    // After reset() the next block may already exist and is filled again; a new one is made only
    // when current runs past the last.
    if (c.current < c.blocks.size() && c.used == c.blockSlots[c.current]) {
        ++c.current;
        c.used = 0;
    }
    if (c.current == c.blocks.size()) {
        // each block twice the last, from 64 KiB up to 4 MiB
        const std::size_t last = c.blocks.empty() ? 0 : c.blockSlots.back() * c.size;
        // For slots of 96 bytes the first block holds 65536 / 96 = 682 of them, or 65472 bytes,
        // and the second 130944 / 96 = 1364. The minimum of one slot below serves sizes above 4
        // MiB.
        const std::size_t bytesWanted = std::clamp<std::size_t>(last * 2, 64 * 1024, 4 * 1024 * 1024);
        const std::size_t count = std::max<std::size_t>(1, bytesWanted / c.size);
        c.blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(count * c.size));
        c.blockSlots.push_back(count);
        c.used = 0;
    }
    return c.blocks[c.current].get() + c.size * c.used++;
}

void TVirtualNodeStore::release(void *slot, std::size_t bytes)
{
    // `bytes` must round to the same size as in allocate(), or the slot lands in the list of
    // another class. The object in it must already be destroyed, as its first bytes are
    // overwritten.
    TSizeClass &c = sizeClass(roundUp(bytes));
    *static_cast<void **>(slot) = c.freeList;
    c.freeList = slot;
}

void TVirtualNodeStore::reset()
{
    // The blocks are kept for reuse and their slots count as free again, so no live node may
    // remain. The free lists must go too: their slots would otherwise be handed out twice, once
    // from the list and once from the block.
    for (TSizeClass &c : FClasses) {
        c.freeList = nullptr;
        c.current = 0;
        c.used = 0;
    }
}

// ---------------------------------------------------------------- TVirtualNode

TVirtualNode::~TVirtualNode() = default;

TVirtualNode *TVirtualNode::parent() const
{
    // The hidden root is the only node without FParent. A top node answers null here, so walks
    // over parent() end before the root.
    return FParent && FParent->FParent ? FParent : nullptr;
}

int TVirtualNode::level() const
{
    int l = 0;
    for (TVirtualNode *p = parent(); p; p = p->parent())
        ++l;
    return l;
}

// ---------------------------------------------------------------- the Qt model

TVirtualTreeModel::TVirtualTreeModel(TVirtualStringTree *tree)
    : QAbstractItemModel(tree), FTree(tree), FRoot(new TVirtualNode)
{
    FRoot->FExpanded = true;
}

TVirtualTreeModel::~TVirtualTreeModel()
{
    // Runs the destructors of the nodes and their data; giving back the store's blocks would not
    // do that.
    freeChildren(FRoot.get());
}

namespace {

std::size_t nodeBytes(const TVirtualNodeDataType *type)
{
    // Both parts are rounded up so that the data after the node is aligned. Allocation and release
    // both take the size from here and so agree on the size class.
    return TVirtualNodeStore::roundUp(sizeof(TVirtualNode)) + (type ? TVirtualNodeStore::roundUp(type->size) : 0);
}

} // namespace

void TVirtualTreeModel::freeSubtree(PVirtualNode node)
{
    // Children go first, while the node that lists them still exists. The data is destroyed only
    // if it was made.
    freeChildren(node);
    if (node->FHasData)
        node->FDataType->destroy(node->dataSlot());
    // Read before the destructor runs, as the type is a field of the node.
    const std::size_t bytes = nodeBytes(node->FDataType);
    node->~TVirtualNode();
    FStore.release(node, bytes);
}

void TVirtualTreeModel::freeChildren(PVirtualNode parent)
{
    for (PVirtualNode c : parent->FChildren)
        freeSubtree(c);
    parent->FChildren.clear();
    parent->FVisibleChildren.clear();
}

PVirtualNode TVirtualTreeModel::nodeOf(const QModelIndex &index) const
{
    // During a reset an index may point to a node already freed, so its pointer is not followed.
    if (!index.isValid() || index.model() != this || FResetting)
        return nullptr;
    return static_cast<PVirtualNode>(index.internalPointer());
}

PVirtualNode TVirtualTreeModel::parentNodeOf(const QModelIndex &parent) const
{
    return parent.isValid() ? nodeOf(parent) : FRoot.get();
}

QModelIndex TVirtualTreeModel::indexOf(PVirtualNode node, int column) const
{
    // A node under a hidden ancestor may have a row of its own but still gets no index, as the
    // views cannot reach it. A negative column becomes column 0.
    if (!node || node == FRoot.get() || FResetting || node->FRow < 0 || !isShown(node))
        return {};
    return createIndex(node->FRow, std::max(0, column), node);
}

QModelIndex TVirtualTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (FResetting || row < 0 || column < 0 || column >= columnCount())
        return {};
    // By Qt's convention only column 0 has children; rowCount() keeps to the same rule.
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
    if (!p || p == FRoot.get())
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
    // Qt shows no rows without a column, so a tree with none defined reports one.
    return std::max(1, columnTotal());
}

QVariant TVirtualTreeModel::data(const QModelIndex &index, int role) const
{
    PVirtualNode n = nodeOf(index);
    if (!n)
        return {};
    const int column = columnTotal() == 0 ? NoColumn : index.column();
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
    if (orientation != Qt::Horizontal || section < 0 || section >= columnTotal())
        return {};
    if (role == Qt::DisplayRole)
        return column(section).Text;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(column(section).Alignment | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags TVirtualTreeModel::flags(const QModelIndex &index) const
{
    const bool dnd = FTree->dragEnabled();
    PVirtualNode n = nodeOf(index);
    // An index without a node stands for the empty space around the rows, which may still take a
    // drop.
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

// ---------------------------------------------------------------- drag and drop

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
        // The view passes an index for each selected column, so a node can come several times; it
        // is kept once.
        if (n && !nodes.contains(n) && (!FTree->OnDragAllowed || FTree->OnDragAllowed(FTree, n)))
            nodes.append(n);
    }
    if (nodes.isEmpty())
        return nullptr;
    // The selection may come in the order of the clicks; the drop handler gets the nodes from top
    // to bottom.
    std::sort(nodes.begin(), nodes.end(), inTreeOrder);
    FDragNodes = nodes;
    // A new number makes the data of earlier drags fail the check in decodeDrop(), so it cannot be
    // paired with the nodes of this one.
    ++FDragSerial;
    auto *mime = new QMimeData;
    mime->setData(kNodesMime, QByteArray::number(quintptr(this)) + ' ' + QByteArray::number(FDragSerial));
    return mime;
}

bool TVirtualTreeModel::decodeDrop(const QMimeData *data, int row, const QModelIndex &parent,
                                   QList<PVirtualNode> &source, PVirtualNode &target, TDropMode &mode) const
{
    if (!data || !data->hasFormat(kNodesMime) || FResetting)
        return false;
    const QList<QByteArray> parts = data->data(kNodesMime).split(' ');
    // The text is the model's address and the drag's number, parted by a space. Data from another
    // tree or an earlier drag is refused here, and the address is compared but not followed.
    if (parts.size() != 2 || parts[0].toULongLong() != quintptr(this) || parts[1].toULongLong() != FDragSerial)
        return false;
    source = FDragNodes;
    if (source.isEmpty())
        return false;
    // Qt gives row -1 for a drop on an item itself, or on empty space when the parent is invalid
    // too.
    if (row < 0) {
        target = parent.isValid() ? nodeOf(parent) : nullptr;
        mode = target ? dmOnNode : dmNowhere;
        return true;
    }
    PVirtualNode p = parentNodeOf(parent);
    if (!p)
        return false;
    // Otherwise the row is a gap between items. With three visible rows, row 1 means above the
    // second and row 3 below the last. With none, the parent itself is the target, or nowhere at
    // the top level.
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
    // Passing this check means that the decoding below succeeds as well, since nothing it reads
    // changes in between except through OnDragOver.
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    QList<PVirtualNode> source;
    PVirtualNode target = nullptr;
    TDropMode mode = dmNowhere;
    decodeDrop(data, row, parent, source, target, mode);
    // Cleared before the callback, which may delete these nodes. `source` is a separate list, and
    // a second drop of the same data finds nothing to move.
    FDragNodes.clear();
    FTree->OnDragDrop(FTree, source, target, mode);
    return true;
}

// ---------------------------------------------------------------- columns

int TVirtualTreeModel::addColumn(const TVirtualTreeColumn &c)
{
    const int n = columnTotal();
    // Announcing an insertion here would make the views count two columns where columnCount() goes
    // from 1 to 1.
    if (n == 0) {
        // the model already shows one column when there is none
        FColumns.push_back(c);
        emit headerDataChanged(Qt::Horizontal, 0, 0);
    } else {
        beginInsertColumns(QModelIndex(), n, n);
        FColumns.push_back(c);
        endInsertColumns();
    }
    return n;
}

// ---------------------------------------------------------------- structure

bool TVirtualTreeModel::inTreeOrder(PVirtualNode a, PVirtualNode b)
{
    return pathOf(a) < pathOf(b);
}

bool TVirtualTreeModel::isShown(PVirtualNode node) const
{
    for (PVirtualNode n = node; n && n != FRoot.get(); n = n->FParent)
        if (!n->FVisible)
            return false;
    return node != nullptr;
}

void TVirtualTreeModel::beginReset()
{
    if (FResetting)
        return;
    // Announced before the flag is set, so views reacting to it can still read the old contents. A
    // second beginReset() does nothing, and the first endReset() ends the reset: the calls do not
    // nest.
    beginResetModel();
    FResetting = true;
    FRowsStale = false;
}

void TVirtualTreeModel::endReset()
{
    if (!FResetting)
        return;
    // Must come before endResetModel(), as the views ask for rows at once.
    if (FRowsStale)
        rebuildAllRows(FRoot.get());
    FResetting = false;
    endResetModel();
}

void TVirtualTreeModel::rebuildRows(PVirtualNode parent)
{
    parent->FVisibleChildren.clear();
    parent->FVisibleChildren.reserve(parent->FChildren.size());
    for (size_t i = 0; i < parent->FChildren.size(); ++i) {
        PVirtualNode c = parent->FChildren[i];
        // For children visible, hidden, visible, FIndex runs 0, 1, 2 and FRow 0, -1, 1.
        c->FIndex = int(i);
        if (c->FVisible) {
            c->FRow = int(parent->FVisibleChildren.size());
            parent->FVisibleChildren.push_back(c);
        } else {
            c->FRow = -1;
        }
    }
}

void TVirtualTreeModel::rebuildAllRows(PVirtualNode parent)
{
    rebuildRows(parent);
    for (PVirtualNode c : parent->FChildren)
        if (!c->FChildren.empty())
            rebuildAllRows(c);
}

void TVirtualTreeModel::insertShown(PVirtualNode node)
{
    PVirtualNode p = node->FParent;
    int row = 0;
    // Appending is the common case and needs no count; elsewhere the row is the number of visible
    // siblings before the node.
    if (node->FIndex == p->childCount() - 1) {
        row = int(p->FVisibleChildren.size());
    } else {
        for (int i = 0; i < node->FIndex; ++i)
            if (p->FChildren[size_t(i)]->FVisible)
                ++row;
    }
    // Under a hidden parent the rows are kept up to date but not announced, since Qt has no index
    // for that parent.
    const bool notify = p == FRoot.get() || isShown(p);
    if (notify)
        beginInsertRows(p == FRoot.get() ? QModelIndex() : indexOf(p), row, row);
    // Must stand between the begin and end calls, as Qt requires. The rows after the new one then
    // move down by one.
    p->FVisibleChildren.insert(p->FVisibleChildren.begin() + row, node);
    for (auto i = size_t(row); i < p->FVisibleChildren.size(); ++i)
        p->FVisibleChildren[i]->FRow = int(i);
    if (notify)
        endInsertRows();
}

void TVirtualTreeModel::removeShown(PVirtualNode node)
{
    PVirtualNode p = node->FParent;
    const int row = node->FRow;
    // The node is not among the visible rows, so there is nothing to take out or announce.
    if (row < 0)
        return;
    const bool notify = p == FRoot.get() || isShown(p);
    if (notify)
        beginRemoveRows(p == FRoot.get() ? QModelIndex() : indexOf(p), row, row);
    p->FVisibleChildren.erase(p->FVisibleChildren.begin() + row);
    for (auto i = size_t(row); i < p->FVisibleChildren.size(); ++i)
        p->FVisibleChildren[i]->FRow = int(i);
    node->FRow = -1;
    if (notify)
        endRemoveRows();
}

PVirtualNode TVirtualTreeModel::addChild(PVirtualNode parent, const TVirtualNodeDataType *type)
{
    PVirtualNode p = parent ? parent : FRoot.get();
    void *slot = FStore.allocate(nodeBytes(type));
    PVirtualNode node = new (slot) TVirtualNode;
    node->FDataType = type;
    node->FParent = p;
    node->FIndex = p->childCount();
    // If the list cannot grow, the slot goes back to the store and the tree is as before; the
    // counters are raised only after this step.
    try {
        p->FChildren.push_back(node);
    } catch (...) {
        node->~TVirtualNode();
        FStore.release(slot, nodeBytes(type));
        throw;
    }
    ++FTotalCount;
    // Deleting the nested node later does not lower this flag; clear() does.
    if (p != FRoot.get())
        FHasNested = true;
    // Outside a reset the views are told at once. In one, the row is appended silently as long as
    // no earlier change made the rows stale; once they are, endReset() rebuilds them all.
    if (!FResetting) {
        insertShown(node);
    } else if (!FRowsStale) {
        // a fill appends: its rows are kept as they come, with no pass at the end
        node->FRow = int(p->FVisibleChildren.size());
        p->FVisibleChildren.push_back(node);
    }
    return node;
}

void TVirtualTreeModel::forget(PVirtualNode node)
{
    // Runs while the subtree is still intact, so onNodeFreed gets a node that can be read, a
    // parent before its children.
    FDragNodes.removeAll(node);
    if (onNodeFreed)
        onNodeFreed(node);
    for (PVirtualNode c : node->FChildren)
        forget(c);
}

// Takes the node out of its parent's children.
void TVirtualTreeModel::unlink(PVirtualNode node)
{
    PVirtualNode p = node->FParent;
    // Relies on FIndex being exact, so the siblings that follow are renumbered at once.
    p->FChildren.erase(p->FChildren.begin() + node->FIndex);
    for (auto i = size_t(node->FIndex); i < p->FChildren.size(); ++i)
        p->FChildren[i]->FIndex = int(i);
}

void TVirtualTreeModel::deleteNode(PVirtualNode node)
{
    if (!node || node == FRoot.get())
        return;
    // The order matters: the row goes first, while the node is still linked and readable for the
    // views, then the subtree is counted and forgotten, and only after unlinking is the memory
    // released.
    if (!FResetting && node->FVisible)
        removeShown(node);
    // In a reset the parent's visible list keeps the freed node until endReset() rebuilds it, so
    // it must not be read before.
    FRowsStale = FRowsStale || FResetting;
    FTotalCount -= subtreeSize(node);
    forget(node);
    unlink(node);
    freeSubtree(node);
}

void TVirtualTreeModel::deleteChildren(PVirtualNode parent)
{
    PVirtualNode p = parent ? parent : FRoot.get();
    if (p->FChildren.empty())
        return;
    // The visible rows are announced as one range, 0 to the last, instead of one by one. In a
    // reset no stale mark is needed, because freeChildren() empties both lists and they still
    // agree.
    const bool notify = !FResetting && !p->FVisibleChildren.empty() && (p == FRoot.get() || isShown(p));
    if (notify)
        beginRemoveRows(p == FRoot.get() ? QModelIndex() : indexOf(p), 0, int(p->FVisibleChildren.size()) - 1);
    for (PVirtualNode c : p->FChildren) {
        FTotalCount -= subtreeSize(c);
        forget(c);
    }
    freeChildren(p);
    if (notify)
        endRemoveRows();
}

void TVirtualTreeModel::clear()
{
    // Inside a reset already begun, the views were told and will be told again by endReset().
    const bool reset = !FResetting;
    if (reset)
        beginResetModel();
    // one word for every node: a long list is not walked to be forgotten
    FDragNodes.clear();
    if (onCleared)
        onCleared();
    freeChildren(FRoot.get());
    // Allowed only now that freeChildren() has destroyed the nodes; the next fill starts again at
    // the first block.
    FStore.reset();
    FTotalCount = 0;
    FHasNested = false;
    if (reset)
        endResetModel();
}

void TVirtualTreeModel::setVisible(PVirtualNode node, bool visible)
{
    if (!node || node == FRoot.get() || node->FVisible == visible)
        return;
    if (FResetting) {
        // Only the flag changes in a reset; a long run of such calls costs one rebuild at the end.
        node->FVisible = visible;
        FRowsStale = true;
        return;
    }
    if (!visible) {
        // The node stays visible until its row is gone, so views can still get its index while the
        // removal is announced.
        removeShown(node);
        node->FVisible = false;
    } else {
        // Set before the insertion, because indexOf() gives no index for a hidden node and views
        // may ask for it as soon as the row is announced.
        node->FVisible = true;
        insertShown(node);
    }
}

int TVirtualTreeModel::visibleIndex(PVirtualNode node) const
{
    if (!node || node == FRoot.get())
        return -1;
    if (!FResetting && node->FVisible && node->FRow >= 0)
        return node->FRow;
    // In a reset the stored rows may be stale, so visible siblings are counted up to and including
    // the node. A hidden node gets the row of the last visible sibling before it, or -1: after two
    // visible siblings, 2 - 1 = 1.
    int count = 0;
    for (const auto &s : node->FParent->FChildren) {
        if (s->FVisible)
            ++count;
        if (s == node)
            break;
    }
    return count - 1;
}

void TVirtualTreeModel::sortChildren(PVirtualNode parent, const TNodeLess &less)
{
    // Stable, so nodes that compare equal keep their order. `less` must be a strict ordering:
    // false for a node against its equal.
    if (parent->FChildren.size() > 1)
        std::stable_sort(parent->FChildren.begin(), parent->FChildren.end(),
                         [&](PVirtualNode a, PVirtualNode b) { return less(a, b); });
    // Only FIndex is put right here. The callers see to FRow, through rebuildAllRows() or the
    // stale mark.
    for (size_t i = 0; i < parent->FChildren.size(); ++i)
        parent->FChildren[i]->FIndex = int(i);
    for (const auto &c : parent->FChildren)
        if (!c->FChildren.empty())
            sortChildren(c, less);
}

void TVirtualTreeModel::sortNodes(const TNodeLess &less)
{
    if (FResetting) {
        sortChildren(FRoot.get(), less);
        FRowsStale = true;
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Read after layoutAboutToBeChanged, since views may save their selection and current cell as
    // persistent indexes in answer to that signal.
    const QModelIndexList before = persistentIndexList();
    sortChildren(FRoot.get(), less);
    rebuildAllRows(FRoot.get());
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &i : before) {
        auto n = static_cast<PVirtualNode>(i.internalPointer());
        // Sorting moves the pointers in the lists, not the nodes, so the old index still leads to
        // its node, whose FRow is now the new row. The selection thus follows the nodes instead of
        // staying at row numbers.
        after.append(createIndex(n->FRow, i.column(), n));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
