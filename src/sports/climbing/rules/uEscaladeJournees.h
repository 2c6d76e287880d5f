#pragma once
// What climbing keeps of a day's settings (rules/uJourneesParametres): the
// disciplines its day settings are kept for, its stored keys, and its
// moments ("position|perimeter|description").

#include "rules/uJourneesParametres.h"

#include <QString>

// The climbing disciplines the day settings are kept for.
enum enumModeCordee { mcp_Bloc, mcp_Voie, mcp_Vitesse };

constexpr int JOURNEE_PARAM_ESCALADE_MODE_BLOC = 1;
constexpr int JOURNEE_PARAM_ESCALADE_MODE_DIFFICULTE = 2;
constexpr int JOURNEE_PARAM_ESCALADE_MODE_VITESSE = 3;

inline const QString PARAM_ESCALADE_HORAIRE_DEBUT_H = QStringLiteral("PARAM_ESCALADE_HORAIRE_DEBUT_H");
inline const QString PARAM_ESCALADE_HORAIRE_DEBUT_M = QStringLiteral("PARAM_ESCALADE_HORAIRE_DEBUT_M");
inline const QString PARAM_ESCALADE_NB_DECALAGE = QStringLiteral("PARAM_ESCALADE_NB_DECALAGE");
inline const QString PARAM_ESCALADE_PERIODES_ = QStringLiteral("PARAM_ESCALADE_PERIODES_");

struct recEscaladeMoment {
    int position = 0;
    QString description; // 250
    int perimetre = 0;
};

// The keys climbing reads into a day's settings and the rows it writes.
void registerEscaladeJourneesParametres();

QString escaladeMomentToStr(const QString &sDescription, int nPosition, int nPerimetre);
// Missing or non-numeric parts read as 0, a missing description as empty.
recEscaladeMoment escaladeStrMomentToRec(const QString &sText);
int escaladeTypeToMode(enumModeCordee mode);
QString escaladeTypeToStr(enumModeCordee mode);
