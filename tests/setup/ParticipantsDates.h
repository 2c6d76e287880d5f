#pragma once
// The championship days the entry tests build their events on.

#include <QDate>

inline const QDate D1(2025, 5, 14);
inline const QDate D2(2025, 5, 15);
