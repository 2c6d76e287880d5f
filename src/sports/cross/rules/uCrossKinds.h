#pragma once
// The kinds of championship of cross-country, the platform's sport they belong to
// and how the main window shows them (core/uKindRegistry).

#include "core/uChampionnatSports.h"

#include <QString>

// Its kinds of championship: the values it gives them (core/uKindRegistry).
inline constexpr eKindFamily kf_Cross{1};
inline constexpr eChampionnatSports cs_Cross{1};

class TChampionnat;

// The workstation setting of the platform's identifier of "Cross-country".
inline const QString PARAM_SPORT_CROSS_ID = QStringLiteral("SPORT_CROSS_ID");
// and its default identifier there, when the setting is missing or not a number
inline constexpr int SPORTS_CROSS_ID_DEFAULT = 19;

// Registers them, in the order a championship is classified.
void registerCrossKinds();

// A cross-country championship.
bool isCross(const TChampionnat &c);
// One whose mode has teams.
bool isCrossEquipe(const TChampionnat &c);
// Whether a relay race is the inclusive one: its competition name holds "INCLUSIF".
bool isCompetitionRelaisCrossInclusif(const QString &sCompetitionLib);
