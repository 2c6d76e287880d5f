#pragma once
// The result codes of orienteering: a runner's time, place, state and tie priority under its event.

inline constexpr int TYPE_RESULTAT_ORIENTATION_PREMIER = 300;
inline constexpr int TYPE_RESULTAT_ORIENTATION_TEMPS = 300; // HHMMSSCC
inline constexpr int TYPE_RESULTAT_ORIENTATION_PLACE = 301;
inline constexpr int TYPE_RESULTAT_ORIENTATION_ETAT = 302;
inline constexpr int TYPE_RESULTAT_ORIENTATION_PRIORITE = 303;
inline constexpr int TYPE_RESULTAT_ORIENTATION_DERNIER = 309;
