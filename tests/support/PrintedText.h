#pragma once
// One entry of a print as a reader finds it in the print's text (pdfTextOf):
// its lines, and the place they begin with.

#include "support/PdfText.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

// After the first `titre`, the line naming `nom` and the lines under it up to
// the next one that begins with a place or holds a heading (" - "); empty when
// no line names it.
inline QString printedEntry(const QString &texte, const QString &titre, const QString &nom)
{
    const qsizetype debut = texte.indexOf(titre);
    if (debut < 0)
        return {};
    const QStringList lignes = texte.mid(debut).split(QLatin1Char('\n'));
    qsizetype i = 0;
    while (i < lignes.size() && !lignes[i].contains(nom))
        ++i;
    if (i == lignes.size())
        return {};
    static const QRegularExpression place(QStringLiteral("^\\s*\\d+\\.?\\s+\\S"));
    QString bloc = lignes[i];
    for (qsizetype j = i + 1; j < lignes.size(); ++j) {
        if (place.match(lignes[j]).hasMatch() || lignes[j].contains(QStringLiteral(" - ")))
            break;
        bloc += QLatin1Char('\n') + lignes[j];
    }
    return bloc;
}

// Whether the entry's first line begins with that place ("2" or "2.").
inline bool printedAtPlace(const QString &bloc, const QString &place)
{
    const QString debut = bloc.trimmed();
    return debut.startsWith(place + QLatin1Char(' ')) || debut.startsWith(place + QStringLiteral(". "));
}
