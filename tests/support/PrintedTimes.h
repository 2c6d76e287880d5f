#pragma once
// The times a print shows, as its reader finds them in the print's text: the chrono's (1' 05" 20, 9"18, 12'50"),
// in words (2 min 06 sec 08 ct) or in short units (2 m 06 s 08). A time whose seconds after its minutes or whose
// hundredths have not two digits reads as another time ("41 s 8" as 41,8 s, 2'6"8 as 2'06"80): each one is listed.

#include <QRegularExpression>
#include <QStringList>

struct TTempsImprimes {
    int vus = 0;     // the times found
    QStringList mal; // those written wrong, each with its line
};

inline TTempsImprimes tempsImprimes(const QString &texte)
{
    // (minutes) seconds (hundredths), each form on one line of the text
    static const QRegularExpression formes[] = {
        QRegularExpression(QStringLiteral("(?<![\\d'])(?:(\\d+)' ?)?(\\d+)\"(?: ?(\\d+))?")),
        QRegularExpression(QStringLiteral("\\b(?:(\\d+) min )?(\\d+) sec(?: (\\d+) ct)?")),
        QRegularExpression(QStringLiteral("\\b(?:(\\d+) ?m ?)?(\\d+) ?s(?: ?(\\d+))?\\b")),
    };
    TTempsImprimes out;
    for (const QString &ligne : texte.split(QRegularExpression(QStringLiteral("[\\n\\f]")))) {
        for (const QRegularExpression &forme : formes)
            for (auto it = forme.globalMatch(ligne); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                ++out.vus;
                const bool minutes = m.hasCaptured(1) && !m.captured(1).isEmpty();
                const QString secondes = m.captured(2), centiemes = m.captured(3);
                const bool bien = (!minutes || (secondes.size() == 2 && secondes.toInt() < 60)) &&
                                  (centiemes.isEmpty() || centiemes.size() == 2);
                if (!bien)
                    out.mal << QStringLiteral("« %1 » dans : %2").arg(m.captured(0), ligne.simplified());
            }
    }
    return out;
}
