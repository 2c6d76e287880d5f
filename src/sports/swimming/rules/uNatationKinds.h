#pragma once
// The kinds of championship of swimming, the platform's sport they belong to
// and how the main window shows them (core/uKindRegistry).

#include <QString>

// The workstation setting of the platform's identifier of "Natation".
inline const QString PARAM_SPORT_NATATION_ID = QStringLiteral("SPORT_NATATION_ID");

// Registers them, in the order a championship is classified.
void registerNatationKinds();
