#pragma once
// Every sport's kinds of championship and the predicates each sport gives for
// them, for the tests that name kinds of several sports.

#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"
#include "sports/climbing/rules/uEscaladeKinds.h"
#include "sports/cross/rules/uCrossKinds.h"
#include "sports/gymnastics/rules/uGymnastiqueKinds.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/swimming/rules/uNatationKinds.h"

// The kinds of the program's sports, by value.
inline constexpr eChampionnatSports kProgramKinds[] = {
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
    cs_GymnastiqueElite,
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
    cs_Raquette_TennisTable_Equipe,
};

// A value no sport of the program gives a kind (the one after theirs).
inline constexpr eChampionnatSports kKindSansSport = eChampionnatSports(24);
