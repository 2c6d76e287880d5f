#pragma once
// The kinds of championship of outdoor athletics, the platform's sport they belong to
// and how the main window shows them (core/uKindRegistry).

#include <QString>

// The workstation setting of the platform's identifier of "Athlétisme".
inline const QString PARAM_SPORT_ATHLE_PLEIN_AIR_ID = QStringLiteral("SPORT_ATHLE_PLEIN_AIR_ID");

// Registers them, in the order a championship is classified.
void registerAthlePleinAirKinds();
