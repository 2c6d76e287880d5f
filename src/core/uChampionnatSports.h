#pragma once
// The kinds of championship. The current championship computes its kind;
// the tools that answer differently by kind take it as an argument.
//
// Kinds and families are open: a sport registers each of its kinds, with the
// value it gives it, in the kind registry (core/uKindRegistry), which is what
// kindFamily() and the classification read. Each sport declares the values
// of its kinds in its u<Sport>Kinds.h (cs_None, no kind, is the only one here);
// the families below stay here while shared code names them.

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

enum eChampionnatSports : int { cs_None = 0 };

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

// Badminton and table tennis, single and team.
inline bool isKindRaquette(eChampionnatSports kind)
{
    const eKindFamily f = kindFamily(kind);
    return f == kf_Badminton || f == kf_TennisTable;
}
