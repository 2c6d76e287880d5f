#pragma once
// The kind of championship of orienteering, the platform's sport it belongs to
// and how the main window shows it (core/uKindRegistry).

#include "core/uChampionnatSports.h"

#include <QString>

inline constexpr eKindFamily kf_Orientation{11};
inline constexpr eChampionnatSports cs_Orientation{24};

// The platform's identifier of "Course d'orientation" when the profile gives none, and its workstation setting.
inline constexpr int SPORTS_ORIENTATION_ID_DEFAULT = 70;
inline const QString PARAM_SPORT_ORIENTATION_ID = QStringLiteral("SPORT_ORIENTATION_ID");

// Registers it, with its block of result codes and what the shared layers read of it.
void registerOrientationKinds();
