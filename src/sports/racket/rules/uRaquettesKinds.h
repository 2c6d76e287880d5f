#pragma once
// The kinds of championship of badminton and table tennis, the platform's sports they belong to
// and how the main window shows them (core/uKindRegistry).

#include "core/uChampionnatSports.h"

#include <QString>

// Its kinds of championship: the values it gives them (core/uKindRegistry).
inline constexpr eKindFamily kf_Badminton{9};
inline constexpr eKindFamily kf_TennisTable{10};
inline constexpr eChampionnatSports cs_Raquette_Badminton{20};
inline constexpr eChampionnatSports cs_Raquette_Badminton_Equipe{21};
inline constexpr eChampionnatSports cs_Raquette_TennisTable{22};
inline constexpr eChampionnatSports cs_Raquette_TennisTable_Equipe{23};

class TChampionnat;

// The workstation setting of the platform's identifier of "Badminton".
inline const QString PARAM_SPORT_BADMINTON_ID = QStringLiteral("SPORT_BADMINTON_ID");
// and its default identifier there, when the setting is missing or not a number
inline constexpr int SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT = 8;
// The workstation setting of the platform's identifier of "Tennis de table".
inline const QString PARAM_SPORT_TENNISTABLE_ID = QStringLiteral("SPORT_TENNISTABLE_ID");
// and its default identifier there, when the setting is missing or not a number
inline constexpr int SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT = 2;

// Registers them, in the order a championship is classified.
void registerRaquettesKinds();

// What kind of racket sport a championship is: its sport, its mode (team or
// single) and, for the seeding, its type (elite).
bool isChampionnatRaquette(const TChampionnat &c); // badminton or table tennis
bool isChampionnatRaquetteBadminton(const TChampionnat &c);
bool isChampionnatRaquetteTennisDeTable(const TChampionnat &c);
bool isChampionnatRaquetteEquipe(const TChampionnat &c); // either sport
bool isBadminton(const TChampionnat &c);                 // single
bool isBadmintonEquipe(const TChampionnat &c);
bool isTennisDeTable(const TChampionnat &c); // single
bool isTennisDeTableEquipe(const TChampionnat &c);
bool isBadmintonElite(const TChampionnat &c);
bool isTennisDeTableElite(const TChampionnat &c);
