#pragma once
// The list control of every list window: a tree of nodes, each holding one
// record, shown by a QTreeView over a model of our own. The window answers
// cell texts, colours, comparisons and editors through callbacks.
//
// Hidden nodes are left out of the model, so a model row is the index of a
// node among the visible nodes of its level. Between BeginUpdate and
// EndUpdate structural changes are gathered into one model reset.

#include <QAbstractItemModel>
#include <QIcon>
#include <QList>
#include <QTreeView>

#include <any>
#include <functional>
#include <memory>
#include <vector>

class TVirtualStringTree;
class TVirtualTreeModel;

constexpr int NoColumn = -1;
// Longest text an in-place editor hands back.
constexpr int VT_EDIT_MAX_LENGTH = 1023;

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

    TVirtualNode *FParent = nullptr;
    std::vector<TVirtualNode *> FChildren;        // owned, in tree order
    std::vector<TVirtualNode *> FVisibleChildren; // the model's rows
    std::any FData;
    int FIndex = 0;
    int FRow = -1; // row in the model, -1 while not shown
    bool FVisible = true;
    bool FMultiline = false;
    bool FExpanded = false;
};
using PVirtualNode = TVirtualNode *;

enum TSortDirection { sdAscending, sdDescending };
// Where a drop lands relative to the target node.
enum TDropMode { dmNowhere, dmAbove, dmOnNode, dmBelow };

// The in-place editor of a cell, driven by the tree:
// PrepareEdit, SetBounds, BeginEdit, then EndEdit or CancelEdit.
class IVTEditLink {
public:
    virtual ~IVTEditLink() = default;
    virtual bool BeginEdit() = 0;
    virtual bool CancelEdit() = 0;
    virtual bool EndEdit() = 0;
    virtual bool PrepareEdit(TVirtualStringTree *tree, PVirtualNode node, int column) = 0;
    virtual QRect GetBounds() const = 0;
    virtual void ProcessMessage(QEvent *event) = 0;
    virtual void SetBounds(QRect r) = 0;
};
using IVTEditLinkPtr = std::shared_ptr<IVTEditLink>;

struct TVirtualTreeColumn {
    QString Text;
    int Width = 50;
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool Visible = true;
};

class TVirtualStringTree : public QTreeView {
    Q_OBJECT
public:
    explicit TVirtualStringTree(QWidget *parent = nullptr);
    ~TVirtualStringTree() override;

    // ---- Callbacks (the window's event handlers)
    using TreeNodeColumn = std::function<void(TVirtualStringTree *, PVirtualNode, int)>;
    std::function<QString(TVirtualStringTree *, PVirtualNode, int column)> OnGetText;
    std::function<QString(TVirtualStringTree *, PVirtualNode, int column)> OnGetHint;
    std::function<QIcon(TVirtualStringTree *, PVirtualNode, int column)> OnGetImage;
    // < 0, 0 or > 0 as node1 sorts before, with or after node2 in ascending order
    std::function<int(TVirtualStringTree *, PVirtualNode, PVirtualNode, int column)> OnCompareNodes;
    // Painting, in the order called: the row's background, each cell's
    // background, the font and pen of its text (set them on the painter),
    // its text (clear defaultDraw to draw it yourself), then anything on top.
    std::function<void(TVirtualStringTree *, QPainter &, PVirtualNode, const QRect &itemRect)> OnAfterItemErase;
    std::function<void(TVirtualStringTree *, QPainter &, PVirtualNode, int column, const QRect &cellRect)>
        OnBeforeCellPaint;
    std::function<void(TVirtualStringTree *, QPainter &, PVirtualNode, int column)> OnPaintText;
    std::function<void(TVirtualStringTree *, QPainter &, PVirtualNode, int column, const QString &text,
                       const QRect &cellRect, bool &defaultDraw)>
        OnDrawText;
    std::function<void(TVirtualStringTree *, QPainter &, PVirtualNode, int column, const QRect &cellRect)>
        OnAfterCellPaint;
    // Editing: a column whose editor is null is not edited.
    std::function<IVTEditLinkPtr(TVirtualStringTree *, PVirtualNode, int column)> OnCreateEditor;
    std::function<void(TVirtualStringTree *, PVirtualNode, int column, bool &allowed)> OnEditing;
    TreeNodeColumn OnEdited;
    TreeNodeColumn OnEditCancelled;
    // Mouse and focus
    TreeNodeColumn OnFocusChanged;
    TreeNodeColumn OnNodeClick;
    TreeNodeColumn OnNodeDblClick;
    std::function<void(TVirtualStringTree *, int column, Qt::MouseButton)> OnHeaderClick;
    std::function<void(TVirtualStringTree *)> OnResize;
    // Drag and drop of nodes inside the tree
    std::function<bool(TVirtualStringTree *, PVirtualNode)> OnDragAllowed;
    std::function<bool(TVirtualStringTree *, const QList<PVirtualNode> &source, PVirtualNode target, TDropMode)>
        OnDragOver;
    std::function<void(TVirtualStringTree *, const QList<PVirtualNode> &source, PVirtualNode target, TDropMode)>
        OnDragDrop;

    // ---- Columns
    int AddColumn(const QString &text, int width = 50, Qt::Alignment alignment = Qt::AlignLeft);
    int ColumnCount() const { return int(FColumns.size()); }
    QString ColumnText(int column) const;
    void SetColumnText(int column, const QString &text);
    int ColumnWidth(int column) const;
    void SetColumnWidth(int column, int width);
    bool ColumnVisible(int column) const;
    void SetColumnVisible(int column, bool visible);
    Qt::Alignment ColumnAlignment(int column) const;
    void SetColumnAlignment(int column, Qt::Alignment alignment);
    // Right edge of a column in viewport coordinates.
    int ColumnRight(int column) const;
    void SetHeaderVisible(bool visible);
    // The width the columns share: the list's inner width.
    int ClientWidth() const;

    // ---- Nodes
    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return FUpdateCount > 0; }
    void Clear();

    template <class T> PVirtualNode AddChild(PVirtualNode parent, T data)
    {
        PVirtualNode n = AddChild(parent);
        n->FData = std::move(data);
        return n;
    }
    PVirtualNode AddChild(PVirtualNode parent);
    void DeleteNode(PVirtualNode node);
    void DeleteChildren(PVirtualNode node);

    template <class T> static T *GetNodeData(PVirtualNode node)
    {
        return node ? std::any_cast<T>(&node->FData) : nullptr;
    }

    int RootNodeCount() const { return FRoot->childCount(); }
    int TotalCount() const { return FTotalCount; }
    int VisibleCount() const; // shown nodes, hidden ones and their subtrees left out
    PVirtualNode GetFirst() const;
    PVirtualNode GetNext(PVirtualNode node) const;
    PVirtualNode GetPrevious(PVirtualNode node) const;
    PVirtualNode GetLast() const;
    // Nodes on screen: visible, with visible and expanded ancestors.
    PVirtualNode GetFirstVisible() const;
    PVirtualNode GetNextVisible(PVirtualNode node) const;
    PVirtualNode GetPreviousVisible(PVirtualNode node) const;
    PVirtualNode GetLastVisible() const;
    PVirtualNode GetFirstChild(PVirtualNode node) const;
    PVirtualNode GetNextSibling(PVirtualNode node) const;

    bool IsVisible(PVirtualNode node) const { return node && node->FVisible; }
    void SetVisible(PVirtualNode node, bool visible);
    // Index of the node among the visible nodes of its level (its siblings);
    // for a hidden node, the count of visible siblings before it minus one.
    int VisibleIndex(PVirtualNode node) const;
    bool MultiLine(PVirtualNode node) const { return node && node->FMultiline; }
    void SetMultiLine(PVirtualNode node, bool multiline);
    bool Expanded(PVirtualNode node) const { return node && node->FExpanded; }
    void SetExpanded(PVirtualNode node, bool expanded);
    void FullExpand();

    // Fixed height of every row.
    int DefaultNodeHeight() const { return FNodeHeight; }
    void SetDefaultNodeHeight(int height);

    // ---- Focus and selection
    PVirtualNode FocusedNode() const;
    int FocusedColumn() const;
    void SetFocusedNode(PVirtualNode node);
    void SetFocusedColumn(int column);
    bool Selected(PVirtualNode node) const;
    void SetSelected(PVirtualNode node, bool selected);
    void ClearSelection();
    void SetMultiSelect(bool multi);
    bool MultiSelect() const;
    int SelectedCount() const;
    QList<PVirtualNode> SelectedNodes() const; // in tree order
    PVirtualNode GetFirstSelected() const;
    PVirtualNode GetNextSelected(PVirtualNode node) const;
    PVirtualNode GetNodeAt(const QPoint &viewportPos) const;
    void ScrollIntoView(PVirtualNode node, bool center = false);
    void SetTopNode(PVirtualNode node);

    // ---- Sorting
    int SortColumn() const { return FSortColumn; }
    TSortDirection SortDirection() const { return FSortDirection; }
    void SetSortColumn(int column);
    void SetSortDirection(TSortDirection direction);
    // Sorts every level by OnCompareNodes (stable).
    void SortTree(int column, TSortDirection direction);
    // A header click sorts on that column, a second click reverses the order.
    void SetHeaderClickSorts(bool b) { FHeaderClickSorts = b; }
    bool HeaderClickSorts() const { return FHeaderClickSorts; }
    // Sort again on the sort column at the end of every update.
    void SetAutoSort(bool b) { FAutoSort = b; }
    bool AutoSort() const { return FAutoSort; }

    // ---- In-place editing
    bool EditNode(PVirtualNode node, int column);
    bool EndEditNode();
    void CancelEditNode();
    bool IsEditing() const { return bool(FEditLink); }
    IVTEditLinkPtr EditLink() const { return FEditLink; }
    PVirtualNode EditingNode() const { return FEditNode; }
    int EditingColumn() const { return FEditColumn; }

    // ---- Drag and drop
    void SetDragEnabled(bool enabled);

    // ---- Painting
    void InvalidateNode(PVirtualNode node);
    void Invalidate();
    // Rectangle of a cell in viewport coordinates (empty when not on screen).
    QRect GetDisplayRect(PVirtualNode node, int column) const;
    static constexpr int TextMargin = 4;

    PVirtualNode nodeFromIndex(const QModelIndex &index) const;
    QModelIndex indexFromNode(PVirtualNode node, int column = 0) const;
    TVirtualTreeModel *treeModel() const { return FModel; }

protected:
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyboardSearch(const QString &search) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    friend class TVirtualTreeModel;

    void paintCell(QPainter &painter, PVirtualNode node, int column, const QRect &cellRect, bool selected) const;
    void structureChanging();
    void rebuildRows(PVirtualNode parent);
    void rebuildAllRows(PVirtualNode parent);
    void sortChildren(PVirtualNode parent, int column, TSortDirection direction);
    void freeNode(PVirtualNode node);
    void forgetNode(PVirtualNode node);
    void insertShown(PVirtualNode node);
    void removeShown(PVirtualNode node);
    bool isShown(PVirtualNode node) const;
    void restoreViewState();
    void repositionEditor();
    void headerClicked(int section);

    PVirtualNode FRoot;
    TVirtualTreeModel *FModel;
    std::vector<TVirtualTreeColumn> FColumns;
    int FUpdateCount = 0;
    int FTotalCount = 0;
    bool FResetPending = false;
    bool FNeedSort = false;
    int FNodeHeight = 18;
    int FSortColumn = NoColumn;
    TSortDirection FSortDirection = sdAscending;
    bool FHeaderClickSorts = false;
    bool FAutoSort = false;
    // View state kept across a model reset
    QList<PVirtualNode> FSavedSelection;
    PVirtualNode FSavedFocus = nullptr;
    int FSavedFocusColumn = 0;
    int FSavedScroll = 0;
    // The edit in progress
    IVTEditLinkPtr FEditLink;
    PVirtualNode FEditNode = nullptr;
    int FEditColumn = NoColumn;
    bool FEndingEdit = false;
    QPoint FPressPos;
    PVirtualNode FPressNode = nullptr;
    // The nodes of the drag in progress
    QList<PVirtualNode> FDragNodes;
    quint64 FDragSerial = 0;
};

// The model the view reads; rows are the visible children of each node.
class TVirtualTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit TVirtualTreeModel(TVirtualStringTree *tree);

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

private:
    friend class TVirtualStringTree;
    PVirtualNode nodeOf(const QModelIndex &index) const;
    PVirtualNode parentNodeOf(const QModelIndex &parent) const;
    TVirtualStringTree *FTree;
    bool FResetting = false;
};
