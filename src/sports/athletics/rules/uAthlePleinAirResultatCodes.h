#pragma once
// Outdoor athletics: its own codes of the results store (RESULTATS.TYPE_RESULTAT). The values are
// stored data: never renumber one. The codes that shared code also reads stay in core/aResultats.h.

// PASSAGE order of passage; "_2" the second attempt of the first round.
constexpr int TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_ETAT_2 = 108;
constexpr int TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_SERIE = 124;
constexpr int TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_COULOIR = 125;
constexpr int TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE_2 = 128;
constexpr int TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR_2 = 129;
