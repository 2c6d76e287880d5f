#include "platform/TextOrder.h"

#include <array>

namespace {

bool isAsciiText(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

QString textFoldedByUnicode(const QString &s)
{
    // plain ASCII has no accent to take off: its fold is its case fold, made without the copies below
    if (isAsciiText(s))
        return s.toCaseFolded();
    const QString d = s.normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(d.size());
    for (QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing)
            r.append(c);
    return r.toCaseFolded();
}

// The fold of each Latin-1 character. Each one decomposes to a base character and its marks, so the fold
// of a Latin-1 text is its characters' folds end to end: names and sort keys, without normalising.
const std::array<QString, 256> &latin1Folds()
{
    static const std::array<QString, 256> folds = [] {
        std::array<QString, 256> f;
        for (char16_t c = 0; c < 256; ++c)
            f[c] = textFoldedByUnicode(QString(QChar(c)));
        return f;
    }();
    return folds;
}

} // namespace

QString textFoldedForOrder(const QString &s)
{
    const std::array<QString, 256> &folds = latin1Folds();
    QString r;
    r.reserve(s.size());
    for (QChar c : s) {
        if (c.unicode() >= 256)
            return textFoldedByUnicode(s);
        const QString &f = folds[c.unicode()];
        if (f.size() == 1)
            r.append(f.front());
        else
            r.append(f);
    }
    return r;
}

int compareTextOrder(const QString &a, const QString &b)
{
    // most keys are plain ASCII: folding them is comparing without case, with no copy
    const int c = isAsciiText(a) && isAsciiText(b) ? QString::compare(a, b, Qt::CaseInsensitive)
                                                   : textFoldedForOrder(a).compare(textFoldedForOrder(b));
    return c != 0 ? c : QString::compare(a, b, Qt::CaseSensitive);
}
