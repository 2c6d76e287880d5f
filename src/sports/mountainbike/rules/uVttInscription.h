#pragma once
// What mountain bike keeps of an entry: for an individual rider, the trial's
// gates, the special's and the cross-country's times, states and places; for a
// team's member, the team's time, state and passing order. The sport's own
// records, held in the entry's extension (model/uInscriptionExtension).

#include "model/uInscriptionRecord.h"

#include <QString>

struct recVttPortes {
    int p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0, p6 = 0, p7 = 0, p8 = 0, p9 = 0, p10 = 0;
    // p1 to p10 by number (1 to 10)
    int &at(int n)
    {
        static constexpr int recVttPortes::*fields[] = {
            &recVttPortes::p1, &recVttPortes::p2, &recVttPortes::p3, &recVttPortes::p4, &recVttPortes::p5,
            &recVttPortes::p6, &recVttPortes::p7, &recVttPortes::p8, &recVttPortes::p9, &recVttPortes::p10};
        return this->*fields[n - 1];
    }
    bool operator==(const recVttPortes &) const = default;
};

struct recVttPlace {
    QString identifiant;
    int etat = 0;
    int place = 0;
    int temps = 0;
    bool operator==(const recVttPlace &) const = default;
};

struct recVttIndividuel {
    struct TSpeciale {
        int etat = 0, ordre_de_passage = 0, place = 0, performance_en_ct = 0;
        QString identifiant;
        bool operator==(const TSpeciale &) const = default;
    } speciale;
    struct TTrial {
        int etat = 0, ordre_de_passage = 0, place = 0;
        recVttPortes portes;
        int points = 0, penalite = 0;
        QString identifiant;
        bool operator==(const TTrial &) const = default;
    } trial;
    struct TCross {
        int etat = 0, ordre_de_passage = 0, place = 0, performance = 0, ecart_temps = 0, ecart_temps_calcul = 0;
        QString identifiant;
        bool operator==(const TCross &) const = default;
    } cross;
    struct TPlaces {
        recVttPlace intermediaire;
        recVttPlace global;
        bool operator==(const TPlaces &) const = default;
    } places;
    int exaequo_priorite = 0;
    int perf_reference = 0;
    struct TPenalites {
        int maillot = 0;
        bool operator==(const TPenalites &) const = default;
    } penalites;
    bool operator==(const recVttIndividuel &) const = default;
};

// The rider's record on the entry (default values until one is written).
inline recVttIndividuel &vttIndividuelOf(rInscription &r)
{
    return r.extension.get<recVttIndividuel>();
}
inline const recVttIndividuel &vttIndividuelOf(const rInscription &r)
{
    return r.extension.get<recVttIndividuel>();
}

// A team member's record: the team's values on the entry.
struct recVttEquipe {
    recInscriptionTourValues valeurs;
    bool operator==(const recVttEquipe &) const = default;
};

inline recInscriptionTourValues &vttEquipeOf(rInscription &r)
{
    return r.extension.get<recVttEquipe>().valeurs;
}
inline const recInscriptionTourValues &vttEquipeOf(const rInscription &r)
{
    return r.extension.get<recVttEquipe>().valeurs;
}
