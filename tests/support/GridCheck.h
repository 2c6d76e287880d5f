#pragma once
// What a user cannot read whole in a grid on screen: a row shorter than the text of
// one of its multi-line cells (cut top and bottom), a text of several lines in a
// one-line row (cut after its first), a column header narrower than its caption, a
// word cut at a column's edge; and a window reaching past the screen. The grid is
// painted first, as the screen would: a row grows to its cells' text while it is painted.

#include "platform/widgets/VirtualTrees.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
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
        if (!tree->OnGetText)
            continue;
        for (int c = 0; c < std::max(1, tree->ColumnCount()); ++c) {
            if (tree->ColumnCount() > 0 && (!tree->ColumnVisible(c) || tree->ColumnWidth(c) <= 0))
                continue;
            const QString text = tree->OnGetText(tree, n, c);
            if (text.isEmpty())
                continue;
            // a one-line row shows a text of two lines cut after its first
            if (!tree->MultiLine(n)) {
                if (text.contains(QLatin1Char('\n')))
                    faults << QStringLiteral("row %1, « %2 »: a text of several lines in a one-line row (« %3 »)")
                                  .arg(row)
                                  .arg(tree->ColumnText(c))
                                  .arg(QString(text).replace(QLatin1String("\r\n"), QLatin1String(" / ")));
                continue;
            }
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

// The words a user sees cut at a column's edge: in every row in view, a word of a cell
// (or a whole line when the row does not wrap) wider than its column's room for text.
// Empty when every visible cell's words fit their column.
inline QStringList gridCutWords(TVirtualStringTree *tree)
{
    QStringList faults;
    if (!tree || !tree->OnGetText)
        return {QStringLiteral("no grid")};
    tree->viewport()->grab();
    QApplication::processEvents();
    // each cell measured in the font it is painted in (a state in bold, say)
    QImage toile(1, 1, QImage::Format_ARGB32);
    const auto metricsOf = [&](PVirtualNode n, int c) {
        QPainter painter(&toile);
        painter.setFont(tree->font());
        if (tree->OnPaintText)
            tree->OnPaintText(tree, painter, n, c);
        return QFontMetrics(painter.font());
    };
    const QRect view = tree->viewport()->rect();
    static const QRegularExpression lineBreak(QStringLiteral("\\r?\\n"));
    int row = 0;
    for (PVirtualNode n = tree->GetFirstVisible(); n; n = tree->GetNextVisible(n), ++row) {
        if (!tree->visualRect(tree->indexFromNode(n)).intersects(view))
            continue;
        for (int c = 0; c < tree->ColumnCount(); ++c) {
            if (!tree->ColumnVisible(c) || tree->ColumnWidth(c) <= 0)
                continue;
            const int room = tree->ColumnWidth(c) - 2 * TVirtualStringTree::TextMargin;
            const QFontMetrics metrics = metricsOf(n, c);
            for (const QString &line : tree->OnGetText(tree, n, c).split(lineBreak)) {
                const QStringList pieces =
                    tree->MultiLine(n) ? line.split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList{line};
                for (const QString &piece : pieces)
                    if (metrics.horizontalAdvance(piece) > room)
                        faults << QStringLiteral("row %1, « %2 »: « %3 » needs %4 px, the column gives %5")
                                      .arg(row)
                                      .arg(tree->ColumnText(c))
                                      .arg(piece)
                                      .arg(metrics.horizontalAdvance(piece))
                                      .arg(room);
            }
        }
    }
    return faults;
}

// What a window shows past the edge of a screen of `screen` size once it is given that size:
// the window itself wider or taller than the screen, a label, button or text box reaching past
// the window's edge. Empty when everything is within the screen.
inline QStringList windowFitFaults(QWidget *window, const QSize &screen)
{
    QStringList faults;
    window->resize(screen);
    window->show();
    for (int pass = 0; pass < 2; ++pass)
        QApplication::processEvents();
    if (window->width() > screen.width() || window->height() > screen.height())
        faults << QStringLiteral("window %1 x %2 on a screen of %3 x %4")
                      .arg(window->width())
                      .arg(window->height())
                      .arg(screen.width())
                      .arg(screen.height());
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) ||
            !(qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w)))
            continue;
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!window->rect().contains(r))
            faults << QStringLiteral("%1 « %2 » at %3,%4 %5 x %6, past the window's edge")
                          .arg(w->objectName(), qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text()
                                                : qobject_cast<QAbstractButton *>(w)
                                                    ? qobject_cast<QAbstractButton *>(w)->text()
                                                    : QString())
                          .arg(r.x())
                          .arg(r.y())
                          .arg(r.width())
                          .arg(r.height());
    }
    return faults;
}
