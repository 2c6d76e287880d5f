#pragma once
// The list control of every list window: a tree of nodes, each holding one
// record, shown by a QTreeView. The window answers cell texts, colours,
// comparisons and editors through callbacks.
//
// Three parts: the model owns the nodes and gives the view its rows
// (VirtualTreeModel: hidden nodes are left out, and between BeginUpdate and
// EndUpdate structural changes are gathered into one model reset); the
// delegate paints the cells and drives the in-place editors
// (VirtualTreeDelegate); this view is the API the windows use, and keeps
// selection, focus and scrolling across resets.

#include "platform/widgets/VirtualTreeDelegate.h"
#include "platform/widgets/VirtualTreeModel.h"

#include <QIcon>
#include <QList>
#include <QTreeView>

#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

enum TSortDirection { sdAscending, sdDescending };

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
    int ColumnCount() const { return FModel->columnTotal(); }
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

    // The record is kept in the node's own slot, not in an allocation of its own.
    template <class R> PVirtualNode AddChild(PVirtualNode parent, R &&data)
    {
        using T = std::decay_t<R>;
        static_assert(alignof(T) <= TVirtualNodeStore::Alignment, "a record aligned beyond 16 bytes");
        PVirtualNode n = addChildNode(parent, &virtualNodeDataType<T>);
        new (n->dataSlot()) T(std::forward<R>(data));
        n->FHasData = true;
        return n;
    }
    PVirtualNode AddChild(PVirtualNode parent) { return addChildNode(parent, nullptr); }
    void DeleteNode(PVirtualNode node);
    void DeleteChildren(PVirtualNode node);

    template <class T> static T *GetNodeData(PVirtualNode node) { return node ? node->data<T>() : nullptr; }

    int RootNodeCount() const { return FModel->root()->childCount(); }
    int TotalCount() const { return FModel->totalCount(); }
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

    // Height of every row: the window's, raised to what its multi-line cells' text needs.
    int DefaultNodeHeight() const { return FNodeHeight; }
    void SetDefaultNodeHeight(int height);
    // The height the text of a multi-line cell needs, wrapped at its line breaks and
    // at `width` pixels, margins included.
    int CellTextHeight(const QString &text, int width) const;
    // Raises every row to `height` (never lowers it, never past ten lines): a cell
    // painted with more text than its row holds asks for it.
    void FitDefaultNodeHeight(int height);
    // The width the column's caption needs to show whole in the header.
    int HeaderTextWidth(int column) const;
    // The narrowest the column may be made when the columns share the list's width: its caption's
    // width, or more when a cell text must never be cut (SetColumnMinWidth).
    int ColumnMinWidth(int column) const;
    void SetColumnMinWidth(int column, int width);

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
    // False when the editor refuses what was typed: the edit stays open on its cell.
    bool EndEditNode();
    void CancelEditNode();
    bool IsEditing() const { return FDelegate->isEditing(); }
    IVTEditLinkPtr EditLink() const { return FDelegate->link(); }
    PVirtualNode EditingNode() const { return FDelegate->node(); }
    int EditingColumn() const { return FDelegate->column(); }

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
    void keyPressEvent(QKeyEvent *event) override;
    void keyboardSearch(const QString &search) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    PVirtualNode addChildNode(PVirtualNode parent, const TVirtualNodeDataType *type);
    void structureChanging();
    void restoreViewState();
    void forgetNode(PVirtualNode node);
    void forgetAllNodes();
    void cancelEditIn(PVirtualNode subtree);
    void repositionEditor();
    // The focus back on the edited cell, and the selection on its row, after a move the editor refused.
    void keepFocusOnEdit();
    void headerClicked(int section);
    TVirtualTreeModel::TNodeLess sortLess(int column, TSortDirection direction);

    TVirtualTreeModel *FModel;
    TVirtualTreeDelegate *FDelegate;
    int FUpdateCount = 0;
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
    QPoint FPressPos;
    PVirtualNode FPressNode = nullptr;
    bool FMoveRefused = false; // a move of the focus the edit in progress refused to end for
};
