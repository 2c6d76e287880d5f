#include "platform/TextOrder.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// From character `from` on.
bool isAsciiText(const QString &s, qsizetype from = 0)
{
    for (qsizetype i = from; i < s.size(); ++i)
        if (s.at(i).unicode() >= 0x80)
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

namespace {

char16_t asciiFold(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// The order of two texts as far as their start in plain ASCII decides it, in one pass and without a
// copy: an ASCII character folds to its lower case, and no later accent changes the fold of the
// characters before it. Empty when a character beyond ASCII comes before the answer.
std::optional<int> compareAsciiStart(const QString &a, const QString &b)
{
    const QChar *pa = a.constData(), *pb = b.constData();
    const qsizetype n = std::min(a.size(), b.size());
    int casse = 0; // the first difference of case, which decides between equal folds
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = pa[i].unicode(), cb = pb[i].unicode();
        if ((ca | cb) >= 0x80)
            return std::nullopt;
        if (ca == cb)
            continue;
        const char16_t fa = asciiFold(ca), fb = asciiFold(cb);
        if (fa != fb)
            return fa < fb ? -1 : 1;
        if (casse == 0)
            casse = ca < cb ? -1 : 1;
    }
    // the longer one's more may fold to nothing only beyond ASCII (a lone accent)
    if (a.size() != b.size()) {
        if (!isAsciiText(a.size() > b.size() ? a : b, n))
            return std::nullopt;
        return a.size() < b.size() ? -1 : 1;
    }
    return casse;
}

} // namespace

int compareTextOrder(const QString &a, const QString &b)
{
    // most keys are plain ASCII
    if (const std::optional<int> c = compareAsciiStart(a, b))
        return *c;
    const int c = textFoldedForOrder(a).compare(textFoldedForOrder(b));
    return c != 0 ? c : QString::compare(a, b, Qt::CaseSensitive);
}
