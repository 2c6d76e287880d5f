#pragma once

#include <QString>

// n in at least `width` digits, zeros on the left (a sign comes after them), never cut: the
// parts of the sort keys that the prints and the rounds' rankings compare as texts.
inline QString zeroPadded(int n, int width)
{
    return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
}
