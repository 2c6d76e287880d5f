/*
 * Paints a cell through the tree's callbacks and runs at most one in-place edit at a time. The
 * edit's state is the link, its node and its column, set together in beginEdit() and forgotten
 * together in release(). FEndingEdit marks the time spent inside the link's EndEdit() or
 * CancelEdit(), when calls to begin, end or cancel an edit are turned away. The window hears of
 * the outcome only after that state is cleared.
 */
#include "platform/widgets/VirtualTreeDelegate.h"

#include "platform/widgets/VirtualTrees.h"

#include <QApplication>
#include <QPainter>

TVirtualTreeDelegate::TVirtualTreeDelegate(TVirtualStringTree *tree) : QStyledItemDelegate(tree), FTree(tree) {}

// ---------------------------------------------------------------- painting

void TVirtualTreeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    PVirtualNode node = FTree->nodeFromIndex(index);
    if (!node)
        return;
    // A tree without columns still shows one model column; the callbacks then get NoColumn instead
    // of 0.
    paintCell(*painter, node, FTree->ColumnCount() == 0 ? NoColumn : index.column(), option.rect,
              option.state.testFlag(QStyle::State_Selected));
}

void TVirtualTreeDelegate::paintCell(QPainter &painter, PVirtualNode node, int column, const QRect &cellRect,
                                     bool selected) const
{
    TVirtualStringTree *tree = FTree;
    const QPalette &palette = tree->palette();
    const QPalette::ColorGroup group = tree->hasFocus() ? QPalette::Active : QPalette::Inactive;
    // The callbacks may change the painter at will; the restore() at the end keeps that from
    // reaching the next cell.
    painter.save();
    painter.setClipRect(cellRect);
    if (tree->OnBeforeCellPaint)
        tree->OnBeforeCellPaint(tree, painter, node, column, cellRect);
    if (selected)
        painter.fillRect(cellRect, palette.brush(group, QPalette::Highlight));
    // Set before OnPaintText, so what the callback changes holds for the text drawn below.
    painter.setFont(tree->font());
    painter.setPen(palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    if (tree->OnPaintText)
        tree->OnPaintText(tree, painter, node, column);

    const int margin = TVirtualStringTree::TextMargin;
    QRect textRect = cellRect.adjusted(margin, 0, -margin, 0);
    if (tree->OnGetImage) {
        const QIcon icon = tree->OnGetImage(tree, node, column);
        if (!icon.isNull()) {
            // A row 20 high gets a 16 pixel icon with 2 pixels above it; a row 12 high gets a 12
            // pixel one.
            const int s = std::min(16, cellRect.height());
            const QRect iconRect(textRect.left(), cellRect.top() + (cellRect.height() - s) / 2, s, s);
            icon.paint(&painter, iconRect);
            textRect.setLeft(iconRect.right() + 1 + margin);
        }
    }
    const QString text = tree->OnGetText ? tree->OnGetText(tree, node, column) : QString();
    bool defaultDraw = true;
    if (tree->OnDrawText)
        tree->OnDrawText(tree, painter, node, column, text, textRect, defaultDraw);
    if (defaultDraw && !text.isEmpty()) {
        const Qt::Alignment h = tree->ColumnAlignment(column) & Qt::AlignHorizontal_Mask;
        QString shown = text;
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        if (tree->MultiLine(node)) {
            painter.drawText(textRect, int(h | Qt::AlignVCenter | Qt::TextWordWrap), shown);
            // a row shorter than its text would cut it top and bottom: every row grows
            const int needed = tree->CellTextHeight(shown, textRect.width());
            if (needed > cellRect.height())
                tree->FitDefaultNodeHeight(needed);
        } else {
            // Comes after the \r\n replacement, so a Windows line break becomes one space, not two
            // characters.
            shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
            shown = painter.fontMetrics().elidedText(shown, Qt::ElideRight, textRect.width());
            painter.drawText(textRect, int(h | Qt::AlignVCenter | Qt::TextSingleLine), shown);
        }
    }
    if (tree->OnAfterCellPaint)
        tree->OnAfterCellPaint(tree, painter, node, column, cellRect);
    painter.restore();
}

// ---------------------------------------------------------------- editing

bool TVirtualTreeDelegate::beginEdit(PVirtualNode node, int column)
{
    TVirtualStringTree *tree = FTree;
    // An edit cannot start from within the ending of another: the link being ended is still in
    // FEditLink.
    if (!node || !tree->OnCreateEditor || FEndingEdit)
        return false;
    if (isEditing() && !endEdit())
        return false;
    if (!tree->indexFromNode(node).isValid())
        return false;
    bool allowed = true;
    if (tree->OnEditing)
        tree->OnEditing(tree, node, column, allowed);
    if (!allowed)
        return false;
    const QModelIndex cell = tree->indexFromNode(node, column);
    // Moves the current cell without touching the selection.
    tree->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    tree->scrollTo(cell);
    IVTEditLinkPtr link = tree->OnCreateEditor(tree, node, column);
    if (!link)
        return false;
    // Set before PrepareEdit(), so node(), column() and link() already answer for this cell while
    // the editor prepares.
    FEditLink = link;
    FEditNode = node;
    FEditColumn = column;
    // A refusal here is forgotten silently. A refusal in BeginEdit() goes through cancelEdit()
    // instead, which calls the link's CancelEdit() and the window's OnEditCancelled.
    if (!link->PrepareEdit(tree, node, column)) {
        FEditLink.reset();
        FEditNode = nullptr;
        FEditColumn = NoColumn;
        return false;
    }
    link->SetBounds(tree->GetDisplayRect(node, column));
    if (!link->BeginEdit()) {
        cancelEdit();
        return false;
    }
    return true;
}

bool TVirtualTreeDelegate::editorHasFocus() const
{
    QWidget *fw = QApplication::focusWidget();
    return fw && fw != FTree && FTree->isAncestorOf(fw);
}

void TVirtualTreeDelegate::release(bool editorHadFocus)
{
    FEditLink.reset();
    FEditNode = nullptr;
    FEditColumn = NoColumn;
    if (editorHadFocus)
        FTree->setFocus(Qt::OtherFocusReason);
}

bool TVirtualTreeDelegate::endEdit()
{
    if (!FEditLink || FEndingEdit)
        return false;
    // release() empties the members, so copies are taken: the shared pointer keeps the link alive
    // to the end of this method, and the node and column are still needed for OnEdited.
    IVTEditLinkPtr link = FEditLink;
    PVirtualNode node = FEditNode;
    const int column = FEditColumn;
    // Asked before the link ends, since the editor may lose the focus or vanish in EndEdit().
    const bool hadFocus = editorHasFocus();
    // Ending may move the focus or run other code that calls back into endEdit() or cancelEdit();
    // the flag makes those calls return at once.
    FEndingEdit = true;
    const bool ended = link->EndEdit();
    FEndingEdit = false;
    if (!ended)
        return false;
    release(hadFocus);
    FTree->InvalidateNode(node);
    // The state is already cleared, so the callback may begin the next edit.
    if (FTree->OnEdited)
        FTree->OnEdited(FTree, node, column);
    return true;
}

void TVirtualTreeDelegate::cancelEdit()
{
    if (!FEditLink || FEndingEdit)
        return;
    IVTEditLinkPtr link = FEditLink;
    PVirtualNode node = FEditNode;
    const int column = FEditColumn;
    const bool hadFocus = editorHasFocus();
    FEndingEdit = true;
    // The answer is not looked at: unlike endEdit(), a cancel cannot be refused.
    link->CancelEdit();
    FEndingEdit = false;
    release(hadFocus);
    if (FTree->OnEditCancelled)
        FTree->OnEditCancelled(FTree, node, column);
}

void TVirtualTreeDelegate::reposition()
{
    // During a model reset the nodes have no valid index, so the editor is left where it is.
    if (FEditLink && FEditNode && !FTree->treeModel()->isResetting())
        FEditLink->SetBounds(FTree->GetDisplayRect(FEditNode, FEditColumn));
}
