#include "platform/TextOrder.h"

namespace {

bool isAsciiText(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

QString textFoldedForOrder(const QString &s)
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

int compareTextOrder(const QString &a, const QString &b)
{
    // most keys are plain ASCII: folding them is comparing without case, with no copy
    const int c = isAsciiText(a) && isAsciiText(b) ? QString::compare(a, b, Qt::CaseInsensitive)
                                                   : textFoldedForOrder(a).compare(textFoldedForOrder(b));
    return c != 0 ? c : QString::compare(a, b, Qt::CaseSensitive);
}
