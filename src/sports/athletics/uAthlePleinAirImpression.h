#pragma once

// Small helpers the outdoor athletics sheets share.

#include "core/uTools.h"

#include <QString>

#include <algorithm>

namespace athlePleinAir {

// a number with leading zeros, negative ones as 0
inline QString lead(int n, int length)
{
    return leadPrefixeIntChar(std::max(n, 0), length);
}

inline QString f(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace athlePleinAir
