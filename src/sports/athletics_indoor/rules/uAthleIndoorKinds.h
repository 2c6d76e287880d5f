#pragma once
// The kinds of championship of indoor athletics and the indoor triathlon, the platform's sports they belong to
// and how the main window shows them (core/uKindRegistry).

#include <QString>

// The workstation setting of the platform's identifier of "Athlétisme en salle".
inline const QString PARAM_SPORT_ATHLE_SALLE_ID = QStringLiteral("SPORT_ATHLE_SALLE_ID");
// The workstation setting of the platform's identifier of "Triathlon athlétique en salle".
inline const QString PARAM_SPORT_ATHLE_SALLE_TRIATHLON_ID = QStringLiteral("SPORT_ATHLE_SALLE_TRIATHLON_ID");

// Registers them, in the order a championship is classified.
void registerAthleIndoorKinds();
