#pragma once

// Small helpers the mountain-bike sheets and windows share.

#include <QSpinBox>
#include <QString>

namespace vtt {

inline QString f(const char *name)
{
    return QString::fromLatin1(name);
}

inline QSpinBox *spin(QWidget *parent, int max)
{
    auto *s = new QSpinBox(parent);
    s->setRange(0, max);
    return s;
}

} // namespace vtt
