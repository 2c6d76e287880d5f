#include "core/uExternalText.h"

QString cleanExternalName(const QString &s)
{
    QString r;
    r.reserve(s.size());
    for (QChar c : s) {
        const QChar::Category cat = c.category();
        if (cat == QChar::Other_Control || cat == QChar::Other_Format || cat == QChar::Separator_Line ||
            cat == QChar::Separator_Paragraph)
            continue;
        r.append(c);
    }
    return r.trimmed();
}

QString externalTextRefusal(const QString &sField, const QString &sValue)
{
    if (sValue.size() <= EXTERNAL_TEXT_MAX)
        return {};
    return QStringLiteral("Le champ \"%1\" est trop long (%2 caractères, au plus %3)")
        .arg(sField)
        .arg(sValue.size())
        .arg(EXTERNAL_TEXT_MAX);
}
