#pragma once
// The order of texts a reader expects: accents and case aside first ("BÉNARD"
// before "BOËDEC", "ÇELIK" among the C), then code point by code point so
// that the order stays total (texts differing in case or accent only never
// interleave).

#include <QString>

// The text decomposed, without its accents, case folded.
QString textFoldedForOrder(const QString &s);
// <0, 0 or >0 as a sorts before, with or after b; 0 only for equal texts.
int compareTextOrder(const QString &a, const QString &b);
// -1, 0 or 1 as a sorts before, with or after b: the lists' order of numbers.
inline int compareNumberOrder(int a, int b)
{
    return (a > b) - (a < b);
}
