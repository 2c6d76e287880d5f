#pragma once
// What individual mountain bike keeps of a day's settings
// (rules/uJourneesParametres): the events its day settings are kept for and
// its stored keys (start and end times).

#include "rules/uJourneesParametres.h"

#include <QString>

// The individual mountain-bike events the day settings are kept for.
enum enumVttIndividuelTypeEpreuve { te_trial, te_speciale, te_cross, te_None, te_All };

constexpr int JOURNEE_PARAM_VTT_INDIVIDUEL_TRIAL = 1;
constexpr int JOURNEE_PARAM_VTT_INDIVIDUEL_SPECIAL = 2;
constexpr int JOURNEE_PARAM_VTT_INDIVIDUEL_CROSS = 3;

inline const QString PARAM_VTT_INDIVIDUEL_HORAIRE_DEBUT_H = QStringLiteral("PARAM_VTT_INDIVIDUEL_HORAIRE_DEBUT_H");
inline const QString PARAM_VTT_INDIVIDUEL_HORAIRE_DEBUT_M = QStringLiteral("PARAM_VTT_INDIVIDUEL_HORAIRE_DEBUT_M");
inline const QString PARAM_VTT_INDIVIDUEL_HORAIRE_FIN_H = QStringLiteral("PARAM_VTT_INDIVIDUEL_HORAIRE_FIN_H");
inline const QString PARAM_VTT_INDIVIDUEL_HORAIRE_FIN_M = QStringLiteral("PARAM_VTT_INDIVIDUEL_HORAIRE_FIN_M");

// The keys individual mountain bike reads into a day's settings and the rows it writes.
void registerVttJourneesParametres();

// -9999 for none or all.
int vttIndividuelTypeEpreuveToMode(enumVttIndividuelTypeEpreuve type);
