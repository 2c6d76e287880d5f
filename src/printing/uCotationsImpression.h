#pragma once
// What the points-table prints of every sport share.

#include <QColor>

// The fill of a points-table line: pale yellow every ten points, orange
// every five, else white (0 is white).
QColor cotationLineColor(int nPoint);
