#pragma once
// What climbing keeps of its parameters: its event record (routes, boulders,
// speed lanes, disciplines and times) on the event parameters' extension slot,
// with the keys it is stored under in COMPETITIONS_PARAMETRES.

#include "rules/uEpreuvesParametres.h"

#include <QString>

constexpr int EPREUVE_PARAM_ESCALADE_VITESSE_VOIES_IDENTIQUES = 0;
constexpr int EPREUVE_PARAM_ESCALADE_VITESSE_VOIES_DIFFERENTES = 1;

// The disciplines of an event.
struct recEscaladeTypeEpreuve {
    bool bloc = true;
    bool difficulte = true;
    bool vitesse = true;
    bool operator==(const recEscaladeTypeEpreuve &) const = default;
};

// The defaults are those of every event.
struct recEscaladeParametres {
    int nb_voies = 4;
    int nb_blocs = 3;
    int vitesse_voies = EPREUVE_PARAM_ESCALADE_VITESSE_VOIES_IDENTIQUES;
    recEscaladeTypeEpreuve type_epreuve;
    struct TTemps {
        int voie_realisation = 9; // minutes
        int voie_rotation = 1;
        int bloc_realisation = 4;
        int bloc_rotation = 1;
        int vitesse_tentative = 15; // seconds
        bool operator==(const TTemps &) const = default;
    } temps;
    bool operator==(const recEscaladeParametres &) const = default;
};

inline constexpr TParametresSport<recEscaladeParametres> escaladeParametresOf;

// Its keys, kept (as the store always had them) by every kind that keeps the shared keys.
void registerEscaladeParametres();

// "BLOC", "DIFFICULTE", "VITESSE" for each type set, in that order, joined by blanks.
QString getEscaladeTypeToStr(const recEscaladeTypeEpreuve &types);
// More than one of bloc, difficulty and speed.
bool escalade_IsCombine(const recEscaladeTypeEpreuve &types);
