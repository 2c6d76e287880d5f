/*
 * Picks a fill by divisibility, testing ten first because 20 also divides by five.
 */
#include "printing/uCotationsImpression.h"

QColor cotationLineColor(int nPoint)
{
    if (nPoint != 0 && nPoint % 10 == 0)
        return QColor(255, 255, 153);
    if (nPoint != 0 && nPoint % 5 == 0)
        return QColor(255, 204, 153);
    return Qt::white;
}
