/*
 * Flows items into lines with one routine, arrange(), that serves both to measure and to place.
 * heightForWidth() runs it without touching the items and setGeometry() runs it for real, so the
 * height announced matches the height used at that width. Empty items, such as hidden widgets,
 * take neither space nor spacing.
 */
#include "platform/widgets/FlowLayout.h"

#include <QWidget>

#include <algorithm>

TFlowLayout::TFlowLayout(int horizontal, int vertical, QWidget *parent)
    : QLayout(parent), FHorizontal(horizontal), FVertical(vertical)
{
}

TFlowLayout::~TFlowLayout()
{
    // The layout owns its items once they are added; takeAt() gives that ownership back, so the
    // item is deleted here.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void TFlowLayout::addItem(QLayoutItem *item)
{
    FItems.append(item);
}

QLayoutItem *TFlowLayout::itemAt(int index) const
{
    return index >= 0 && index < FItems.size() ? FItems.at(index) : nullptr;
}

QLayoutItem *TFlowLayout::takeAt(int index)
{
    return index >= 0 && index < FItems.size() ? FItems.takeAt(index) : nullptr;
}

int TFlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize TFlowLayout::minimumSize() const
{
    // the widest item alone: every other one may go to a line of its own
    QSize size;
    for (const QLayoutItem *item : FItems)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize TFlowLayout::sizeHint() const
{
    // everything on one line
    int width = 0, height = 0, shown = 0;
    for (const QLayoutItem *item : FItems) {
        if (item->isEmpty())
            continue;
        width += item->sizeHint().width() + (shown++ > 0 ? FHorizontal : 0);
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void TFlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int TFlowLayout::arrange(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x(), y = area.y(), lineHeight = 0;
    for (QLayoutItem *item : FItems) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // QRect::right() is the last pixel inside, hence the + 1. With a width of 100, a spacing
        // of 5 and items 40 wide, the second ends at 85 and the third would end at 130, so it
        // starts a new line. The first item of a line stays there even when it is wider than the
        // area.
        if (x > area.x() && x + hint.width() > area.right() + 1) {
            x = area.x();
            y += lineHeight + FVertical;
            lineHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + FHorizontal;
        lineHeight = std::max(lineHeight, hint.height());
    }
    const QMargins m = contentsMargins();
    // The top margin is already in y, which started at area.y(); only the bottom one is added.
    return y + lineHeight - rect.y() + m.bottom();
}
