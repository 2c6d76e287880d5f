#pragma once
// Painting and in-place editing of the list control's cells. A cell is
// painted in layers the window may take part in through the tree's
// callbacks; an edit goes through an editor link the window makes for the
// cell (OnCreateEditor), which the delegate drives and keeps placed over
// the cell while the list scrolls or its columns move.

#include "platform/widgets/VirtualTreeModel.h"

#include <QStyledItemDelegate>

#include <memory>

// Longest text an in-place editor hands back.
constexpr int VT_EDIT_MAX_LENGTH = 1023;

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

class TVirtualTreeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TVirtualTreeDelegate(TVirtualStringTree *tree);

    // ---- Painting
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // One cell: the window's background, the selection, the font and pen the
    // window sets, the icon, the text (unless the window draws it), then
    // what the window adds on top.
    void paintCell(QPainter &painter, PVirtualNode node, int column, const QRect &cellRect, bool selected) const;

    // ---- The edit in progress
    bool beginEdit(PVirtualNode node, int column);
    // False when the editor refuses to end: the edit stays open.
    bool endEdit();
    void cancelEdit();
    // Lets the editor go without a word to it or to the window.
    void dropEdit() { release(false); }
    // Puts the editor back over its cell.
    void reposition();
    bool isEditing() const { return bool(FEditLink); }
    // Inside the editor's own EndEdit or CancelEdit.
    bool isEnding() const { return FEndingEdit; }
    IVTEditLinkPtr link() const { return FEditLink; }
    PVirtualNode node() const { return FEditNode; }
    int column() const { return FEditColumn; }

private:
    // Forgets the edit; gives the focus back to the tree when the editor had it.
    void release(bool editorHadFocus);
    bool editorHasFocus() const;

    TVirtualStringTree *FTree;
    IVTEditLinkPtr FEditLink;
    PVirtualNode FEditNode = nullptr;
    int FEditColumn = NoColumn;
    bool FEndingEdit = false;
};
