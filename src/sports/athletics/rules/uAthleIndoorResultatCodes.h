#pragma once
// Indoor athletics and the indoor triathlon: their own codes of the results store (RESULTATS.TYPE_RESULTAT). The values
// are stored data: never renumber one. The codes that shared code also reads stay in core/aResultats.h.

// QUALIF first round, DEMI semi-final, FINALE final; COULOIR lane.
constexpr int TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERF_REF = 61;
constexpr int TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_SERIE = 64;
constexpr int TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PERF_REF = 71;
constexpr int TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_ETAT = 73;
constexpr int TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_SERIE = 74;
