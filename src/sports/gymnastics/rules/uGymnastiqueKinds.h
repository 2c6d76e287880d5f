#pragma once
// The kinds of championship of gymnastics, the platform's sport they belong to
// and how the main window shows them (core/uKindRegistry).

#include <QString>

// The workstation setting of the platform's identifier of "Gymnastique".
inline const QString PARAM_SPORT_GYMNASTIQUE_ID = QStringLiteral("SPORT_GYMNASTIQUE_ID");

// Registers them, in the order a championship is classified.
void registerGymnastiqueKinds();
