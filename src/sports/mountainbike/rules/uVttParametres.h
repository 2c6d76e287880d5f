#pragma once
// What mountain bike keeps of its parameters: its event record (the trial's
// gates and points, the speciality, the cross and the team bonus) on the event
// parameters' extension slot, with the keys it is stored under in
// COMPETITIONS_PARAMETRES.

#include "rules/uEpreuvesParametres.h"

// The points of the ten trial gates, Z11 to Z16 then Z21 to Z24.
struct recPortes {
    int p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0, p6 = 0, p7 = 0, p8 = 0, p9 = 0, p10 = 0;
    bool operator==(const recPortes &) const = default;
};

// The individual events; the defaults are those of every event.
struct recVttIndividuelParametres {
    struct TTrial {
        bool actif = true;
        int nombre_de_portes = 5;
        struct TPoints {
            int total = 60;
            recPortes portes;
            bool operator==(const TPoints &) const = default;
        } points;
        bool operator==(const TTrial &) const = default;
    } trial;
    struct TSpeciale {
        bool actif = true;
        bool operator==(const TSpeciale &) const = default;
    } speciale;
    struct TCross {
        bool actif = true;
        int minutes_ecarts = 2;
        bool operator==(const TCross &) const = default;
    } cross;
    bool operator==(const recVttIndividuelParametres &) const = default;
};

struct recVttParametres {
    recVttIndividuelParametres individuel;
    struct TEquipe {
        int bonifiable = 1; // the event earns the team bonus (1) or not (0)
        bool operator==(const TEquipe &) const = default;
    } equipe;
    bool operator==(const recVttParametres &) const = default;
};

inline constexpr TParametresSport<recVttParametres> vttParametresOf;

// Its keys, kept (as the store always had them) by every kind that keeps the shared keys.
void registerVttParametres();
