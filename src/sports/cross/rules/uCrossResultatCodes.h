#pragma once
// Cross-country: its own codes of the results store (RESULTATS.TYPE_RESULTAT). The values are
// stored data: never renumber one. The bib, code 1, serves every sport and stays in core/aResultats.h.

// TIM "YYYYMMDDHHmmsszzz", INT decimal integer.
constexpr int TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE = 2;
constexpr int TYPE_RESULTAT_CROSS_INT_RANG = 3;
constexpr int TYPE_RESULTAT_CROSS_INT_ETAT = 4;
constexpr int TYPE_RESULTAT_CROSS_INT_RANG_SECONDAIRE = 5;
