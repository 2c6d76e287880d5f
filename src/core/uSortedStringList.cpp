#include "core/uSortedStringList.h"

QString sortedTextFold(const QString &s)
{
    // Decompose, drop the accents, fold the case.
    const QString d = s.normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(d.size());
    for (QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing)
            r.append(c);
    return r.toCaseFolded();
}

int compareSortedText(const QString &a, const QString &b)
{
    const int c = sortedTextFold(a).compare(sortedTextFold(b));
    return c != 0 ? c : a.compare(b, Qt::CaseInsensitive);
}
