#pragma once
// Window tests: a mouse click or double click on a cell of a shown list,
// where the user puts it.

#include "platform/widgets/VirtualTrees.h"

#include <QTest>

#include <gtest/gtest.h>

inline QPoint cellCentre(TVirtualStringTree *tree, PVirtualNode node, int column)
{
    tree->ScrollIntoView(node);
    const QRect r = tree->GetDisplayRect(node, column);
    EXPECT_FALSE(r.isEmpty()) << "the cell is not on screen: show the window first";
    return r.center();
}

inline void doubleClickCell(TVirtualStringTree *tree, PVirtualNode node, int column)
{
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, cellCentre(tree, node, column));
}
