#pragma once

// Small helpers the athletics sheets share, outdoor and indoor.

#include "core/uTools.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>

namespace athlePleinAir {

// a number with leading zeros, negative ones as 0
inline QString lead(int n, int length)
{
    return leadPrefixeIntChar(std::max(n, 0), length);
}

// a place as sorted: none (a state) after every ranked row
inline int rangTri(int nPlace)
{
    return nPlace > 0 ? nPlace : 999;
}

inline QString f(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace athlePleinAir

// A heat or group as the athletics performances prints head it ("Série : 2"), a lane ("4"): nothing for
// a round run without them, never a heat or a lane called "none".
inline QString athleSerieImprimee(const QString &sLibelle, int nSerie)
{
    return nSerie > 0 ? sLibelle + QStringLiteral(" : ") + QString::number(nSerie) : QString();
}
inline QString athleCouloirImprime(int nCouloir)
{
    return nCouloir > 0 ? QString::number(nCouloir) : QString();
}

// What split a team from another of the same total, said on its row: the points its ranking compares next, in
// the order it compares them (by default its counted entries', weakest first).
inline QString athleDepartageTexte(int nTotal, const QVector<int> &points,
                                   const QString &sQuoi = QStringLiteral("des épreuves comptées, du plus faible au "
                                                                         "meilleur"))
{
    QStringList textes;
    for (const int p : points)
        textes << QString::number(p);
    return QStringLiteral("Égalité à %1 pts départagée par les points %2 : %3 pts")
        .arg(nTotal)
        .arg(sQuoi, textes.join(QStringLiteral(" - ")));
}

// The legend of a team print's grey rows: what they hold ("performances", "membres"...) is left out of the
// team's total, or its team is unranked.
inline QString athleLegendeGris(const QString &sQuoi, bool bFeminin)
{
    return QStringLiteral("En gris et en italique : ") + sQuoi +
           (bFeminin ? QStringLiteral(" non comptées") : QStringLiteral(" non comptés")) +
           QStringLiteral(" dans le total de leur équipe, ou d'une équipe non classée.");
}
