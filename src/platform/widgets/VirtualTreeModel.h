#pragma once
// The nodes of the list control and the Qt model the view reads. The model
// owns the nodes (each node owns its children); hidden nodes are left out of
// the rows, so a row is the index of a node among the visible nodes of its
// level. While a reset is pending (an update of the tree in progress)
// structural changes are only recorded and the rows are rebuilt at its end.
//
// Cell texts, hints, icons, drag permissions and drops are the window's
// answers, read from the tree's callbacks.

#include <QAbstractItemModel>
#include <QList>

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

class TVirtualStringTree;
class TVirtualTreeModel;

constexpr int NoColumn = -1;

// The type of the record a node holds: enough to check a read and to free it.
struct TVirtualNodeDataType {
    const std::type_info *type;
    std::size_t size;
    void (*destroy)(void *);
};
template <class T> inline constexpr TVirtualNodeDataType virtualNodeDataType{
    &typeid(T), sizeof(T), [](void *p) { static_cast<T *>(p)->~T(); }};

// Slots for the nodes, carved from large blocks and reused once freed: a fill
// of many rows makes a few allocations, not two per row. Every slot is a
// multiple of 16 bytes, so a record placed after its node keeps its alignment.
class TVirtualNodeStore {
public:
    TVirtualNodeStore() = default;
    TVirtualNodeStore(const TVirtualNodeStore &) = delete;
    TVirtualNodeStore &operator=(const TVirtualNodeStore &) = delete;

    static constexpr std::size_t Alignment = 16;
    static constexpr std::size_t roundUp(std::size_t bytes) { return (bytes + Alignment - 1) / Alignment * Alignment; }

    void *allocate(std::size_t bytes);
    void release(void *slot, std::size_t bytes);
    // Every slot free again at once (no node left); the blocks stay for the next fill.
    void reset();

private:
    struct TSizeClass {
        std::size_t size = 0;
        std::vector<std::unique_ptr<std::byte[]>> blocks;
        std::vector<std::size_t> blockSlots;
        std::size_t current = 0; // block being carved
        std::size_t used = 0;    // slots carved from it
        void *freeList = nullptr;
    };
    TSizeClass &sizeClass(std::size_t bytes);
    std::vector<TSizeClass> FClasses;
};

class TVirtualNode {
public:
    TVirtualNode(const TVirtualNode &) = delete;
    TVirtualNode &operator=(const TVirtualNode &) = delete;
    ~TVirtualNode();

    // nullptr for a top-level node
    TVirtualNode *parent() const;
    int index() const { return FIndex; } // among all its siblings
    int childCount() const { return int(FChildren.size()); }
    TVirtualNode *child(int i) const { return FChildren[size_t(i)]; }
    int level() const;

private:
    friend class TVirtualStringTree;
    friend class TVirtualTreeModel;
    TVirtualNode() = default;

    template <class T> T *data() const
    {
        using V = std::remove_cv_t<T>;
        return FHasData && *FDataType->type == typeid(V) ? static_cast<T *>(dataSlot()) : nullptr;
    }
    // The record's place: right after the node, in the same slot.
    void *dataSlot() const
    {
        return const_cast<std::byte *>(reinterpret_cast<const std::byte *>(this)) +
               TVirtualNodeStore::roundUp(sizeof(TVirtualNode));
    }

    TVirtualNode *FParent = nullptr;
    std::vector<TVirtualNode *> FChildren;           // in tree order, owned through the model's store
    std::vector<TVirtualNode *> FVisibleChildren;    // the model's rows
    const TVirtualNodeDataType *FDataType = nullptr; // the type the slot has room for
    int FIndex = 0;
    int FRow = -1; // row in the model, -1 while not shown
    bool FVisible = true;
    bool FMultiline = false;
    bool FExpanded = false;
    bool FHasData = false; // the record is constructed
};
using PVirtualNode = TVirtualNode *;

// Where a drop lands relative to the target node.
enum TDropMode { dmNowhere, dmAbove, dmOnNode, dmBelow };

struct TVirtualTreeColumn {
    QString Text;
    int Width = 50;
    int MinWidth = 0; // beyond the caption's own width: what its cells need whole
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool Visible = true;
};

class TVirtualTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit TVirtualTreeModel(TVirtualStringTree *tree);
    ~TVirtualTreeModel() override;

    // ---- The Qt model: rows are the visible children of each node
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

    // The source nodes of a drag started in this tree, and where a drop at
    // (row, parent) lands; false when the data does not come from this tree.
    bool decodeDrop(const QMimeData *data, int row, const QModelIndex &parent, QList<PVirtualNode> &source,
                    PVirtualNode &target, TDropMode &mode) const;
    // The drag in progress is over.
    void endDrag() { FDragNodes.clear(); }

    // ---- Columns
    int columnTotal() const { return int(FColumns.size()); }
    const TVirtualTreeColumn &column(int i) const { return FColumns[size_t(i)]; }
    TVirtualTreeColumn &column(int i) { return FColumns[size_t(i)]; }
    int addColumn(const TVirtualTreeColumn &c);
    void columnHeaderChanged(int i) { emit headerDataChanged(Qt::Horizontal, i, i); }

    // ---- Nodes
    PVirtualNode root() const { return FRoot.get(); }
    // Some node has been given children since the tree was last cleared.
    bool hasNestedNodes() const { return FHasNested; }
    int totalCount() const { return FTotalCount; }
    // A pending reset gathers every structural change until endReset
    // rebuilds the rows; the view lets go of the model meanwhile.
    bool isResetting() const { return FResetting; }
    void beginReset();
    void endReset();

    // nullptr: a top-level node. With a type, the node's slot has room for
    // one such record at dataSlot(), for the caller to construct.
    PVirtualNode addChild(PVirtualNode parent, const TVirtualNodeDataType *type = nullptr);
    void deleteNode(PVirtualNode node);
    void deleteChildren(PVirtualNode parent); // nullptr: every node
    void clear();
    void setVisible(PVirtualNode node, bool visible);
    // Sorts every level (stable); outside a reset the rows follow with one layout change. Named apart
    // from QAbstractItemModel::sort(column, order), which it would otherwise hide.
    using TNodeLess = std::function<bool(PVirtualNode, PVirtualNode)>;
    void sortNodes(const TNodeLess &less);

    // Shown: the node and all its ancestors visible (expanded or not).
    bool isShown(PVirtualNode node) const;
    // True when a comes before b as the tree lists its nodes.
    static bool inTreeOrder(PVirtualNode a, PVirtualNode b);
    int visibleIndex(PVirtualNode node) const;
    PVirtualNode nodeOf(const QModelIndex &index) const;
    QModelIndex indexOf(PVirtualNode node, int column = 0) const;

    // Told of each node of a subtree about to be freed, so that no pointer to it stays;
    // of every node at once when the tree is cleared.
    std::function<void(PVirtualNode)> onNodeFreed;
    std::function<void()> onCleared;

private:
    PVirtualNode parentNodeOf(const QModelIndex &parent) const;
    void sortChildren(PVirtualNode parent, const TNodeLess &less);
    void rebuildRows(PVirtualNode parent);
    void rebuildAllRows(PVirtualNode parent);
    void insertShown(PVirtualNode node);
    void removeShown(PVirtualNode node);
    void forget(PVirtualNode node);
    void unlink(PVirtualNode node);
    void freeSubtree(PVirtualNode node);
    void freeChildren(PVirtualNode parent);

    TVirtualStringTree *FTree;
    TVirtualNodeStore FStore; // before the root: the nodes go back to it
    std::unique_ptr<TVirtualNode> FRoot;
    std::vector<TVirtualTreeColumn> FColumns;
    int FTotalCount = 0;
    bool FResetting = false;
    bool FHasNested = false; // may be set when no longer true: it only spares a walk
    bool FRowsStale = false; // a change of the pending reset other than appends
    // The nodes of the drag in progress
    mutable QList<PVirtualNode> FDragNodes;
    mutable quint64 FDragSerial = 0;
};
