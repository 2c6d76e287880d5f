#pragma once
// The kinds of championship. The current championship computes its kind;
// the tools that answer differently by kind take it as an argument.
//
// Kinds and families are open: a sport registers each of its kinds, with the
// value it gives it, in the kind registry (core/uKindRegistry), which is what
// kindFamily() and the classification read. The enumerators below are the
// values the program's sports give their kinds, kept here until shared code no
// longer names them; a kind added by a sport of its own is any other value.

// The sport a kind belongs to, which is also the platform's sport: what the
// common code asks when every kind of one sport answers alike, so that it
// names none of them. The values follow the order of the platform's sport
// list (the "sports" field of the web-service requests).
enum eKindFamily : int {
    kf_None = 0,
    kf_Cross = 1,
    kf_Natation = 2,
    kf_AthleIndoor = 3,
    kf_AthleIndoorTriathlon = 4,
    kf_AthlePleinAir = 5,
    kf_Gymnastique = 6,
    kf_Escalade = 7,
    kf_Vtt = 8,
    kf_Badminton = 9,
    kf_TennisTable = 10
};

enum eChampionnatSports : int {
    cs_None = 0,
    cs_Cross = 1,
    cs_AthleIndoor = 2,
    cs_AthleIndoorTriathlon_CJ = 3,
    cs_AthleIndoorTriathlon_BM = 4,
    cs_AthlePleinAir_CJ = 5,
    cs_AthlePleinAir_BM = 6,
    cs_Natation = 7,
    cs_NatationCriterium = 8,
    cs_NatationPromotionnel = 9,
    cs_NatationElite = 10,
    cs_GymnastiqueElite = 11, // female elite
    cs_GymnastiquePromotionelHomme = 12,
    cs_GymnastiquePromotionelFemme = 13,
    cs_GymnastiquePromotionelMixte = 14,
    cs_GymnastiqueEliteHomme = 15,
    cs_GymnastiquePromotionelLycee = 16,
    cs_Escalade = 17,
    cs_Vtt_Individuel = 18,
    cs_Vtt_Equipe = 19,
    cs_Raquette_Badminton = 20,
    cs_Raquette_Badminton_Equipe = 21,
    cs_Raquette_TennisTable = 22,
    cs_Raquette_TennisTable_Equipe = 23
};

// One past the highest named kind: only for the tables not yet read from the
// registry (registeredKinds() lists every kind, a sport's own ones included).
constexpr int CHAMPIONNAT_KIND_COUNT = 24;

// The family its sport registered; kf_None for a kind no sport registered.
eKindFamily kindFamily(eChampionnatSports kind);

inline bool isKindNatation(eChampionnatSports kind)
{
    return kindFamily(kind) == kf_Natation;
}

// Outdoor, indoor and indoor triathlon athletics.
inline bool isKindAthle(eChampionnatSports kind)
{
    const eKindFamily f = kindFamily(kind);
    return f == kf_AthleIndoor || f == kf_AthleIndoorTriathlon || f == kf_AthlePleinAir;
}

// The swimming kinds whose teams are formed by the user.
constexpr bool isKindNatationPromotionnelOuElite(eChampionnatSports kind)
{
    return kind == cs_NatationPromotionnel || kind == cs_NatationElite;
}

// Badminton and table tennis, single and team.
inline bool isKindRaquette(eChampionnatSports kind)
{
    const eKindFamily f = kindFamily(kind);
    return f == kf_Badminton || f == kf_TennisTable;
}
