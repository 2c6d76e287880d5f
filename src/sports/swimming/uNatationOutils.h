#pragma once

// Small helpers the swimming sheets and windows share.

#include <QSpinBox>
#include <QString>

namespace natation {

// zero-padded number, as the sheets' keys and times expect
inline QString pad(qint64 n, int width)
{
    return QString::number(n).rightJustified(width, QLatin1Char('0'));
}

inline QString pts(int n)
{
    return QString::number(n) + QStringLiteral(" pts");
}

inline QSpinBox *upDown(QWidget *parent, const char *name, int nMax, int nStep = 1)
{
    auto *s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(0, nMax);
    s->setSingleStep(nStep);
    return s;
}

} // namespace natation
