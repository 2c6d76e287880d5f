#pragma once
// Gymnastics: its own codes of the results store (RESULTATS.TYPE_RESULTAT). The values are
// stored data: never renumber one. The codes that shared code also reads stay in core/aResultats.h.

constexpr int TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_ORDRE_PASSAGE = 84;
constexpr int TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_GROUPE = 85;
constexpr int TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PERF_REF = 91;
constexpr int TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_ETAT = 93;
constexpr int TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_ORDRE_PASSAGE = 94;
