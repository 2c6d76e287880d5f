#pragma once
// The press rows of a gymnastics calculation: the best gymnasts of each
// apparatus (finalists first), of each all-around and of each team list.

#include "sports/gymnastics/rules/rgGymnastiqueResultats.h"

// The gymnasts of one list on each apparatus, ordered by place then numec.
class TAgreDispatcheur {
public:
    struct recAgreDispatcheur {
        TRgGymnastiqueParticipants serie;
        TRgGymnastiqueParticipants finale;
    };
    recAgreDispatcheur saut, sol, poutre, barres_asymetriques, barres_paralleles, mini_trampoline, barres_fixes;

    explicit TAgreDispatcheur(const TRgGymnastiqueParticipants &liste);
    recAgreDispatcheur &of(enumGymnastiqueAgres a);
};
