#pragma once
// The raw baseline of the print benches: the strings of prepared pages drawn
// on a QPdfWriter, same fonts, same places, without any layout.

#include "printing/engine/ReportPrepared.h"

#include <QElapsedTimer>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

// The same strings, same fonts, at the same places, one page after the other: no layout at all.
inline double rawDraw(const TPreparedReport &prepared, const QString &file)
{
    QElapsedTimer t;
    t.start();
    QPdfWriter writer(file);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&writer);
    const double k = 600 / 25.4;
    QFont current;
    for (int i = 0; i < prepared.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        for (const TPreparedItem &item : prepared.pages[size_t(i)].items)
            if (item.type == TPreparedItem::piText) {
                if (!(item.font == current)) {
                    p.setFont(item.font);
                    current = item.font;
                }
                p.drawText(QPointF(item.rect.left() * k, item.rect.bottom() * k), item.text);
            }
    }
    p.end();
    return double(t.nsecsElapsed()) / 1e6;
}
