#pragma once

// A helper the climbing windows share.

#include <QSpinBox>

namespace escalade {

inline QSpinBox *upDown(QWidget *parent, int min, int max)
{
    auto *s = new QSpinBox(parent);
    s->setRange(min, max);
    return s;
}

} // namespace escalade
