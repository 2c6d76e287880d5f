#pragma once
// The kinds of championship of climbing, the platform's sport they belong to
// and how the main window shows them (core/uKindRegistry).

#include "core/uChampionnatSports.h"

#include <QString>

// Its kinds of championship: the values it gives them (core/uKindRegistry).
inline constexpr eKindFamily kf_Escalade{7};
inline constexpr eChampionnatSports cs_Escalade{17};

class TChampionnat;

// The workstation setting of the platform's identifier of "Escalade".
inline const QString PARAM_SPORT_ESCALADE_ID = QStringLiteral("SPORT_ESCALADE_ID");
// and its default identifier there, when the setting is missing or not a number
inline constexpr int SPORTS_ESCALADE_ID_DEFAULT = 25;

// Registers them, in the order a championship is classified.
void registerEscaladeKinds();

// A climbing championship; a non-mixed one (its type) weights the girls' ranks.
bool isEscalade(const TChampionnat &c);
bool isEscaladeNonMixte(const TChampionnat &c);
