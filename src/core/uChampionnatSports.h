#pragma once
// The kinds of championship. The current championship computes its kind;
// the tools that answer differently by kind take it as an argument.

// The sport a kind belongs to: what the common code asks when every kind of
// one sport answers alike, so that it names none of them.
enum eKindFamily {
    kf_None,
    kf_Cross,
    kf_AthleIndoor,
    kf_AthleIndoorTriathlon,
    kf_AthlePleinAir,
    kf_Natation,
    kf_Gymnastique,
    kf_Escalade,
    kf_Vtt,
    kf_Badminton,
    kf_TennisTable
};

// Every kind once, in the order of the enumeration, with its family: the
// enumeration and kindFamily() are both made from this list.
#define ARENOV_CHAMPIONNAT_KINDS(X)                                                                                    \
    X(cs_Cross, kf_Cross)                                                                                              \
    X(cs_AthleIndoor, kf_AthleIndoor)                                                                                  \
    X(cs_AthleIndoorTriathlon_CJ, kf_AthleIndoorTriathlon)                                                             \
    X(cs_AthleIndoorTriathlon_BM, kf_AthleIndoorTriathlon)                                                             \
    X(cs_AthlePleinAir_CJ, kf_AthlePleinAir)                                                                           \
    X(cs_AthlePleinAir_BM, kf_AthlePleinAir)                                                                           \
    X(cs_Natation, kf_Natation)                                                                                        \
    X(cs_NatationCriterium, kf_Natation)                                                                               \
    X(cs_NatationPromotionnel, kf_Natation)                                                                            \
    X(cs_NatationElite, kf_Natation)                                                                                   \
    X(cs_GymnastiqueElite, kf_Gymnastique) /* female elite */                                                          \
    X(cs_GymnastiquePromotionelHomme, kf_Gymnastique)                                                                  \
    X(cs_GymnastiquePromotionelFemme, kf_Gymnastique)                                                                  \
    X(cs_GymnastiquePromotionelMixte, kf_Gymnastique)                                                                  \
    X(cs_GymnastiqueEliteHomme, kf_Gymnastique)                                                                        \
    X(cs_GymnastiquePromotionelLycee, kf_Gymnastique)                                                                  \
    X(cs_Escalade, kf_Escalade)                                                                                        \
    X(cs_Vtt_Individuel, kf_Vtt)                                                                                       \
    X(cs_Vtt_Equipe, kf_Vtt)                                                                                           \
    X(cs_Raquette_Badminton, kf_Badminton)                                                                             \
    X(cs_Raquette_Badminton_Equipe, kf_Badminton)                                                                      \
    X(cs_Raquette_TennisTable, kf_TennisTable)                                                                         \
    X(cs_Raquette_TennisTable_Equipe, kf_TennisTable)

#define ARENOV_KIND_ENUMERATOR(kind, family) kind,
enum eChampionnatSports { cs_None, ARENOV_CHAMPIONNAT_KINDS(ARENOV_KIND_ENUMERATOR) };
#undef ARENOV_KIND_ENUMERATOR

#define ARENOV_KIND_FAMILY(kind, family) family,
inline constexpr eKindFamily kKindFamilies[] = {kf_None, ARENOV_CHAMPIONNAT_KINDS(ARENOV_KIND_FAMILY)};
#undef ARENOV_KIND_FAMILY

constexpr int CHAMPIONNAT_KIND_COUNT = int(sizeof(kKindFamilies) / sizeof(kKindFamilies[0]));

constexpr eKindFamily kindFamily(eChampionnatSports kind)
{
    return int(kind) > 0 && int(kind) < CHAMPIONNAT_KIND_COUNT ? kKindFamilies[kind] : kf_None;
}

constexpr bool isKindNatation(eChampionnatSports kind)
{
    return kindFamily(kind) == kf_Natation;
}

// Outdoor, indoor and indoor triathlon athletics.
constexpr bool isKindAthle(eChampionnatSports kind)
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
constexpr bool isKindRaquette(eChampionnatSports kind)
{
    const eKindFamily f = kindFamily(kind);
    return f == kf_Badminton || f == kf_TennisTable;
}
