#pragma once
// The kinds of championship. The current championship computes its kind;
// the tools that answer differently by kind take it as an argument.

enum eChampionnatSports {
    cs_None,
    cs_Cross,
    cs_AthleIndoor,
    cs_AthleIndoorTriathlon_CJ,
    cs_AthleIndoorTriathlon_BM,
    cs_AthlePleinAir_CJ,
    cs_AthlePleinAir_BM,
    cs_Natation,
    cs_NatationCriterium,
    cs_NatationPromotionnel,
    cs_NatationElite,
    cs_GymnastiqueElite, // female elite
    cs_GymnastiquePromotionelHomme,
    cs_GymnastiquePromotionelFemme,
    cs_GymnastiquePromotionelMixte,
    cs_GymnastiqueEliteHomme,
    cs_GymnastiquePromotionelLycee,
    cs_Escalade,
    cs_Vtt_Individuel,
    cs_Vtt_Equipe,
    cs_Raquette_Badminton,
    cs_Raquette_Badminton_Equipe,
    cs_Raquette_TennisTable,
    cs_Raquette_TennisTable_Equipe
};

constexpr int CHAMPIONNAT_KIND_COUNT = int(cs_Raquette_TennisTable_Equipe) + 1;

inline bool isKindNatation(eChampionnatSports kind)
{
    return kind == cs_Natation || kind == cs_NatationCriterium || kind == cs_NatationPromotionnel ||
           kind == cs_NatationElite;
}

// Outdoor, indoor and indoor triathlon athletics.
inline bool isKindAthle(eChampionnatSports kind)
{
    return kind == cs_AthleIndoor || kind == cs_AthleIndoorTriathlon_CJ || kind == cs_AthleIndoorTriathlon_BM ||
           kind == cs_AthlePleinAir_CJ || kind == cs_AthlePleinAir_BM;
}
