#pragma once
// Climbing: its own codes of the results store (RESULTATS.TYPE_RESULTAT). The values are
// stored data: never renumber one. The codes that shared code also reads stay in core/aResultats.h.
constexpr int TYPE_RESULTAT_ESCALADE_PERFORMANCES = 130;
constexpr int TYPE_RESULTAT_ESCALADE_PASSAGE_DIFFICULTE = 131;
constexpr int TYPE_RESULTAT_ESCALADE_PASSAGE_BLOC = 132;
constexpr int TYPE_RESULTAT_ESCALADE_PASSAGE_VITESSE = 133;
constexpr int TYPE_RESULTAT_ESCALADE_EXAEQUO_DIFFICULTE = 134;
