#pragma once
// The kinds of championship of mountain bike, the platform's sport they belong to
// and how the main window shows them (core/uKindRegistry).

#include "core/uChampionnatSports.h"

#include <QString>

// Its kinds of championship: the values it gives them (core/uKindRegistry).
inline constexpr eKindFamily kf_Vtt{8};
inline constexpr eChampionnatSports cs_Vtt_Individuel{18};
inline constexpr eChampionnatSports cs_Vtt_Equipe{19};

class TChampionnat;

// The workstation setting of the platform's identifier of "VTT".
inline const QString PARAM_SPORT_VTT_ID = QStringLiteral("SPORT_VTT_ID");
// and its default identifier there, when the setting is missing or not a number
inline constexpr int SPORTS_VTT_ID_DEFAULT = 60;

// Registers them, in the order a championship is classified.
void registerVttKinds();

// What kind of mountain bike a championship is (its mode).
bool isVttIndividuel(const TChampionnat &c);
bool isVttEquipe(const TChampionnat &c);
