#pragma once

// Names and small helpers the indoor athletics sheets share.

#include "core/uTools.h"

#include <QString>

#include <algorithm>

namespace athleIndoor {

inline const QString DATA_DATASET_NAME = QStringLiteral("frxDBDatasetData");
inline const QString CHALLENGES_DATASET_NAME = QStringLiteral("frxDBDatasetChallenges");

inline QString f(const char *name)
{
    return QString::fromLatin1(name);
}

// a number with leading zeros, negative ones as 0
inline QString lead(int n, int length)
{
    return leadPrefixeIntChar(std::max(n, 0), length);
}

} // namespace athleIndoor
