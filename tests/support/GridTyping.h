#pragma once
// Typing in a grid's cell as the user does: its editor opened, the text set, the edit ended.

#include "platform/widgets/VirtualTrees.h"
#include "ui/cEditors.h"

#include <gtest/gtest.h>

// False when the cell has no text editor, or when the edit did not end (a text its editor refuses): the editor,
// checked to be still open on the cell with the text selected, is then cancelled, as Escape does.
inline bool typeInCell(TVirtualStringTree *tree, PVirtualNode node, int column, const QString &text)
{
    EXPECT_TRUE(node);
    if (!node || !tree->EditNode(node, column)) {
        ADD_FAILURE() << "no editor in column " << column;
        return false;
    }
    auto link = std::dynamic_pointer_cast<TPropertyEditLink>(tree->EditLink());
    if (!link || !link->edit()) {
        ADD_FAILURE() << "not a text editor in column " << column;
        return false;
    }
    link->edit()->setText(text);
    if (tree->EndEditNode())
        return true;
    EXPECT_TRUE(tree->IsEditing() && tree->EditingNode() == node && tree->EditingColumn() == column)
        << "a refused text keeps its cell's editor open";
    EXPECT_EQ(link->edit()->selectedText(), text) << "a refused text stays, selected";
    tree->CancelEditNode();
    return false;
}
