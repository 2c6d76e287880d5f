#pragma once
// The kinds of championship of gymnastics, the platform's sport they belong to
// and how the main window shows them (core/uKindRegistry).

#include "core/uChampionnatSports.h"

#include <QString>

// Its kinds of championship: the values it gives them (core/uKindRegistry).
inline constexpr eChampionnatSports cs_GymnastiqueElite{11}; // female elite
inline constexpr eKindFamily kf_Gymnastique{6};
inline constexpr eChampionnatSports cs_GymnastiquePromotionelHomme{12};
inline constexpr eChampionnatSports cs_GymnastiquePromotionelFemme{13};
inline constexpr eChampionnatSports cs_GymnastiquePromotionelMixte{14};
inline constexpr eChampionnatSports cs_GymnastiqueEliteHomme{15};
inline constexpr eChampionnatSports cs_GymnastiquePromotionelLycee{16};

// The workstation setting of the platform's identifier of "Gymnastique".
inline const QString PARAM_SPORT_GYMNASTIQUE_ID = QStringLiteral("SPORT_GYMNASTIQUE_ID");
// and its default identifier there, when the setting is missing or not a number
inline constexpr int SPORTS_GYMNASTIQUE_ID_DEFAULT = 31;

// Registers them, in the order a championship is classified.
void registerGymnastiqueKinds();

// What kind of gymnastics the current championship is, its title included (a
// title may select the high-school promotional kind whatever the type).
bool isGymnastique(); // any
bool isGymnastiqueEliteFemme();
bool isGymnastiqueEliteHomme();
bool isGymnastiquePromotionnelHomme();
bool isGymnastiquePromotionnelFemme();
bool isGymnastiquePromotionnelMixte();
bool isGymnastiquePromotionnelLycee();
bool isGymnastiquePromotionnelHommeEtFemme(); // boys', girls' or high-school promotional
