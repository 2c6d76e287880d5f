#pragma once
// What cross-country keeps of a runner's entry: its state, its arrival and the
// start of its race, its places. The sport's own record, held in the entry's
// extension (model/uInscriptionExtension).

#include "core/uDateTime.h"
#include "model/uInscriptionRecord.h"

struct recCrossInscription {
    int etat = 0;
    TDateTime date_heure_arrivee;
    TDateTime date_debut_competition;
    int rang = 0;
    int rang_classement_secondaire = 0;
    int qualifie = 0;
    bool operator==(const recCrossInscription &) const = default;
};

inline recCrossInscription &crossOf(rInscription &r)
{
    return r.extension.get<recCrossInscription>();
}
inline const recCrossInscription &crossOf(const rInscription &r)
{
    return r.extension.get<recCrossInscription>();
}
