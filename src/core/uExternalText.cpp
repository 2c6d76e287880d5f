/*
 * Filters outside text and measures it against length limits. Both refusal functions try the cheap
 * code unit count first and return an empty text when the value fits; otherwise the message gives
 * the length in characters as read, from nombreCaracteres.
 */
#include "core/uExternalText.h"

#include "platform/FbClient.h"

#include <QTextBoundaryFinder>

QString cleanExternalName(const QString &s)
{
    QString r;
    r.reserve(s.size());
    // The test sees UTF-16 code units: the halves of a character beyond U+FFFF have the surrogate
    // category, so both are kept.
    for (QChar c : s) {
        const QChar::Category cat = c.category();
        if (cat == QChar::Other_Control || cat == QChar::Other_Format || cat == QChar::Separator_Line ||
            cat == QChar::Separator_Paragraph)
            continue;
        r.append(c);
    }
    // Trimmed last, so that a blank uncovered by a removed mark goes too.
    return r.trimmed();
}

QString externalTextRefusal(const QString &sField, const QString &sValue)
{
    // the usual case needs no count: fewer code units than the limit
    if (sValue.size() <= EXTERNAL_TEXT_MAX || nombreCaracteres(sValue) <= EXTERNAL_TEXT_MAX)
        return {};
    return QStringLiteral("Le champ \"%1\" est trop long (%2 caractères, au plus %3)")
        .arg(sField)
        .arg(nombreCaracteres(sValue))
        .arg(EXTERNAL_TEXT_MAX);
}

qsizetype nombreCaracteres(const QString &s)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, s);
    qsizetype n = 0;
    // The finder gives -1 past the end, so an empty text counts 0.
    while (graphemes.toNextBoundary() > 0)
        ++n;
    return n;
}

QString texteTropLongPourLaBase(const QString &sField, const QString &sValue, qsizetype nMax)
{
    if (sValue.size() <= nMax || fb::codePointCount(sValue) <= nMax)
        return {};
    // Code points decide the refusal, this count only its wording: 200 letters with separate
    // accents make 400 code points, too many for 255, yet read as 200.
    const qsizetype lus = nombreCaracteres(sValue);
    // a letter and its accent written apart, an emoji with its modifiers: one character read, several kept
    return lus > nMax ? QStringLiteral("Le champ \"%1\" est trop long (%2 caractères, la base en garde au plus %3)")
                            .arg(sField)
                            .arg(lus)
                            .arg(nMax)
                      : QStringLiteral("Le champ \"%1\" est trop long (%2 caractères, dont des lettres accentuées ou "
                                       "des symboles écrits en plusieurs signes, dont la base garde au plus %3)")
                            .arg(sField)
                            .arg(lus)
                            .arg(nMax);
}
