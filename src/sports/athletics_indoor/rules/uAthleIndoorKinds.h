#pragma once
// The kinds of championship of indoor athletics and the indoor triathlon, the platform's sports they belong to
// and how the main window shows them (core/uKindRegistry).

#include "model/uChampionnats.h"

#include "core/uChampionnatSports.h"

#include <QString>

// Its kinds of championship: the values it gives them (core/uKindRegistry).
inline constexpr eKindFamily kf_AthleIndoor{3};
inline constexpr eKindFamily kf_AthleIndoorTriathlon{4};
inline constexpr eChampionnatSports cs_AthleIndoor{2};
inline constexpr eChampionnatSports cs_AthleIndoorTriathlon_CJ{3};
inline constexpr eChampionnatSports cs_AthleIndoorTriathlon_BM{4};

// The workstation setting of the platform's identifier of "Athlétisme en salle".
inline const QString PARAM_SPORT_ATHLE_SALLE_ID = QStringLiteral("SPORT_ATHLE_SALLE_ID");
// and its default identifier there, when the setting is missing or not a number
inline constexpr int SPORTS_ATHLE_INDOOR_ID_DEFAULT = 59;
// The workstation setting of the platform's identifier of "Triathlon athlétique en salle".
inline const QString PARAM_SPORT_ATHLE_SALLE_TRIATHLON_ID = QStringLiteral("SPORT_ATHLE_SALLE_TRIATHLON_ID");
// and its default identifier there, when the setting is missing or not a number
inline constexpr int SPORTS_ATHLE_INDOOR_TRIATHLON_ID_DEFAULT = 5;

// Registers them, in the order a championship is classified.
void registerAthleIndoorKinds();

// What kind of indoor athletics a championship is (its sport and type). Inline:
// outdoor athletics, which this sport builds on, asks them in the windows both share.
inline bool isAthleIndoor(const TChampionnat &c)
{
    return c.getChampionnatSport() == cs_AthleIndoor;
}
inline bool isAthleIndoorTriathlon(const TChampionnat &c) // either type
{
    return kindFamily(c.getChampionnatSport()) == kf_AthleIndoorTriathlon;
}
inline bool isAthleIndoorTriathlon_CJ(const TChampionnat &c)
{
    return c.getChampionnatSport() == cs_AthleIndoorTriathlon_CJ;
}
inline bool isAthleIndoorTriathlon_BM(const TChampionnat &c)
{
    return c.getChampionnatSport() == cs_AthleIndoorTriathlon_BM;
}
