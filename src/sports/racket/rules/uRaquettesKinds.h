#pragma once
// The kinds of championship of badminton and table tennis, the platform's sports they belong to
// and how the main window shows them (core/uKindRegistry).

#include <QString>

// The workstation setting of the platform's identifier of "Badminton".
inline const QString PARAM_SPORT_BADMINTON_ID = QStringLiteral("SPORT_BADMINTON_ID");
// The workstation setting of the platform's identifier of "Tennis de table".
inline const QString PARAM_SPORT_TENNISTABLE_ID = QStringLiteral("SPORT_TENNISTABLE_ID");

// Registers them, in the order a championship is classified.
void registerRaquettesKinds();
