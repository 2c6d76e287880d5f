#pragma once
// The kinds of championship of swimming, the platform's sport they belong to
// and how the main window shows them (core/uKindRegistry).

#include "core/uChampionnatSports.h"

#include <QString>

// Its kinds of championship: the values it gives them (core/uKindRegistry).
inline constexpr eKindFamily kf_Natation{2};
inline constexpr eChampionnatSports cs_Natation{7};
inline constexpr eChampionnatSports cs_NatationCriterium{8};
inline constexpr eChampionnatSports cs_NatationPromotionnel{9};
inline constexpr eChampionnatSports cs_NatationElite{10};

class TChampionnat;

// The workstation setting of the platform's identifier of "Natation".
inline const QString PARAM_SPORT_NATATION_ID = QStringLiteral("SPORT_NATATION_ID");
// and its default identifier there, when the setting is missing or not a number
inline constexpr int SPORTS_NATATION_ID_DEFAULT = 58;

// Registers them, in the order a championship is classified.
void registerNatationKinds();

// What kind of swimming a championship is (its type; the title plays no part).
bool isNatation(const TChampionnat &c); // no type
bool isNatationCriterium(const TChampionnat &c);
bool isNatationPromotionnel(const TChampionnat &c);
bool isNatationElite(const TChampionnat &c);
// A championship of the platform's swimming sport, whatever its type (even one no kind selects).
bool isChampionnatNatation(const TChampionnat &c);
// One of the swimming kinds.
bool isNatationKind(eChampionnatSports kind);
