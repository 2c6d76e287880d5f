#pragma once
// What a user cannot read whole in a grid on screen: a row shorter than the text of
// one of its multi-line cells (cut top and bottom), a column header narrower than its
// caption. The grid is painted first, as the screen would: a row grows to its cells'
// text while it is painted.

#include "platform/widgets/VirtualTrees.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QPixmap>
#include <QStringList>

#include <algorithm>

// The faults, one line each; empty when every row and caption in view reads whole.
inline QStringList gridReadingFaults(TVirtualStringTree *tree)
{
    QStringList faults;
    if (!tree)
        return {QStringLiteral("no grid")};
    for (int pass = 0; pass < 2; ++pass) {
        tree->viewport()->grab();
        QApplication::processEvents();
    }
    // ARENOV_GRID_SHOTS=folder: a picture of each window checked, to look at it as a user would
    if (const QString dossier = qEnvironmentVariable("ARENOV_GRID_SHOTS"); !dossier.isEmpty())
        tree->window()->grab().save(QDir(dossier).filePath(
            QString::fromLatin1(tree->window()->metaObject()->className()) + QStringLiteral(".png")));
    const QRect view = tree->viewport()->rect();
    for (int c = 0; c < tree->ColumnCount(); ++c) {
        if (!tree->ColumnVisible(c) || tree->ColumnWidth(c) <= 0)
            continue;
        if (tree->ColumnWidth(c) < tree->HeaderTextWidth(c))
            faults << QStringLiteral("header « %1 »: %2 px for a caption of %3 px")
                          .arg(tree->ColumnText(c))
                          .arg(tree->ColumnWidth(c))
                          .arg(tree->HeaderTextWidth(c));
    }
    int row = 0;
    for (PVirtualNode n = tree->GetFirstVisible(); n; n = tree->GetNextVisible(n), ++row) {
        const QRect rowRect = tree->visualRect(tree->indexFromNode(n));
        if (!rowRect.intersects(view))
            continue;
        if (!tree->MultiLine(n) || !tree->OnGetText)
            continue;
        for (int c = 0; c < std::max(1, tree->ColumnCount()); ++c) {
            if (tree->ColumnCount() > 0 && (!tree->ColumnVisible(c) || tree->ColumnWidth(c) <= 0))
                continue;
            const QString text = tree->OnGetText(tree, n, c);
            if (text.isEmpty())
                continue;
            const int width = tree->ColumnWidth(c) - 2 * TVirtualStringTree::TextMargin;
            const int needed = tree->CellTextHeight(text, width);
            if (needed > rowRect.height())
                faults << QStringLiteral("row %1, « %2 »: %3 px of text in a row of %4 px (« %5 »)")
                              .arg(row)
                              .arg(tree->ColumnText(c))
                              .arg(needed)
                              .arg(rowRect.height())
                              .arg(QString(text).replace(QLatin1String("\r\n"), QLatin1String(" / ")));
        }
    }
    return faults;
}
