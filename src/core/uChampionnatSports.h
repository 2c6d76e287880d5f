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
