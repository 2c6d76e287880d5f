#pragma once
// Full synthetic points tables: every event of every row holds a valid
// threshold, so that each row can be found back by its points.

#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"

#include <QString>
#include <QStringList>

#include <vector>

// A valid threshold for every event and row (times stay under 60 seconds a minute).
inline int cellule(eAthleIndoorTriathlonEpreuve e, int points)
{
    const int k = 50 - points;
    switch (e) {
    case aite_200m:
        return 2000 + 20 * k;
    case aite_1000m:
        return 22000 + 50 * k;
    case aite_longueur:
    case aite_hauteur:
    case aite_perche:
    case aite_triplesaut:
    case aite_poids:
        return 900 - 10 * int(e) - 4 * k;
    default:
        return 500 + 10 * int(e) + 10 * k;
    }
}

inline QString fichierComplet(const QString &identifiant, const std::vector<eAthleIndoorTriathlonEpreuve> &colonnes,
                              int pointsMin)
{
    QString text = QStringLiteral("[table]\nlibelle=Synthèse\nvalues=%1\nidentifiant=%1\n").arg(identifiant);
    for (int p = 50; p >= pointsMin; --p) {
        QStringList cells;
        for (eAthleIndoorTriathlonEpreuve e : colonnes)
            cells << QString::number(cellule(e, p));
        text += QStringLiteral("%1:%2\n").arg(p).arg(cells.join(QLatin1Char(';')));
    }
    return text;
}

inline const std::vector<eAthleIndoorTriathlonEpreuve> COLONNES_TRIATHLON = {
    aite_50m, aite_50mh, aite_1000m, aite_hauteur, aite_longueur, aite_triplesaut, aite_perche, aite_poids};
inline const std::vector<eAthleIndoorTriathlonEpreuve> COLONNES_INDOOR = {
    aite_50m,     aite_50mh,     aite_60m,        aite_60mh,   aite_200m, aite_1000m,
    aite_hauteur, aite_longueur, aite_triplesaut, aite_perche, aite_poids};
