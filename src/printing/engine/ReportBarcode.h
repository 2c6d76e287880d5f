#pragma once
// Extended Code 39 bars of a text (wide bars twice the narrow, no check
// digit, a quiet zone of ten modules on each side), as rectangles in a unit
// square scaled to the size asked.

#include <QRectF>
#include <QString>
#include <QVector>

struct TBarcodeBars {
    QVector<QRectF> bars; // within (0, 0, width, height)
    bool ok = false;
    QString error;
};

// The bars of the text laid over the given size (any unit).
TBarcodeBars code39ExtendedBars(const QString &text, const QSizeF &size);
