/*
 * Orders two texts by their folded forms, falling back on the unfolded ones when these tie.
 */
#include "core/uSortedStringList.h"

#include "platform/TextOrder.h"

QString sortedTextFold(const QString &s)
{
    return textFoldedForOrder(s);
}

int compareSortedText(const QString &a, const QString &b)
{
    const int c = sortedTextFold(a).compare(sortedTextFold(b));
    return c != 0 ? c : a.compare(b, Qt::CaseInsensitive);
}
