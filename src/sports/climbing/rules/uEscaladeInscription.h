#pragma once
// What climbing keeps of an entry: its state, qualification, passing orders and
// the performances of its routes, boulders and speed runs. The sport's own record,
// held in the entry's extension (model/uInscriptionExtension).

#include "model/uInscriptionRecord.h"

struct recEscaladeBloc {
    int section1 = 0, section2 = 0, top = 0, value = 0, rang = 0;
    bool operator==(const recEscaladeBloc &) const = default;
};
struct recEscaladeVoie {
    int valeur = 0, rang = 0;
    bool operator==(const recEscaladeVoie &) const = default;
};
struct recEscaladeVitesse {
    int performance = 0, rang = 0;
    bool operator==(const recEscaladeVitesse &) const = default;
};

struct recEscaladePerformances {
    int etat = 0;
    int qualifie = 0;
    struct TExaequoPriorite {
        int globale = 0;
        int difficulte = 0;
        bool operator==(const TExaequoPriorite &) const = default;
    } exaequo_priorite;
    recEscaladeBloc bloc_1, bloc_2, bloc_3, bloc_4, bloc_5;
    recEscaladeVoie voie_1, voie_2, voie_3, voie_4, voie_5;
    recEscaladeVitesse vitesse_1, vitesse_2;
    struct TPassages {
        int difficulte = 0;
        int bloc = 0;
        int vitesse = 0;
        bool operator==(const TPassages &) const = default;
    } passages; // orders of passage
    bool operator==(const recEscaladePerformances &) const = default;
};

inline recEscaladePerformances &escaladeOf(rInscription &r)
{
    return r.extension.get<recEscaladePerformances>();
}
inline const recEscaladePerformances &escaladeOf(const rInscription &r)
{
    return r.extension.get<recEscaladePerformances>();
}
