#pragma once
// The kinds of championship of outdoor athletics, the platform's sport they belong to
// and how the main window shows them (core/uKindRegistry).

#include "core/uChampionnatSports.h"

#include <QString>

// Its kinds of championship: the values it gives them (core/uKindRegistry).
inline constexpr eKindFamily kf_AthlePleinAir{5};
inline constexpr eChampionnatSports cs_AthlePleinAir_CJ{5};
inline constexpr eChampionnatSports cs_AthlePleinAir_BM{6};

class TChampionnat;

// The workstation setting of the platform's identifier of "Athlétisme".
inline const QString PARAM_SPORT_ATHLE_PLEIN_AIR_ID = QStringLiteral("SPORT_ATHLE_PLEIN_AIR_ID");
// and its default identifier there, when the setting is missing or not a number
inline constexpr int SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT = 6;

// Registers them, in the order a championship is classified.
void registerAthlePleinAirKinds();

// What kind of outdoor athletics a championship is (its type).
bool isAthlePleinAir(const TChampionnat &c); // either
bool isAthlePleinAir_CJ(const TChampionnat &c);
bool isAthlePleinAir_BM(const TChampionnat &c);
