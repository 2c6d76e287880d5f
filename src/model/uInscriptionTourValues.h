#pragma once
// The values of an entry in one round (series, semi-final or final), in the
// kinds that keep them round by round.

#include <QString>

struct recInscriptionTourValues {
    int place = 0;
    int performance = 0;
    int performance_2 = 0; // second try
    int reference = 0;
    int perf_epreuve = 0; // the performance brought to the event
    int points = 0;
    int points_2 = 0;
    int etat = 0;
    int etat_2 = 0;
    int serie = 0;
    int couloir = 0; // lane
    int serie_2 = 0;
    int couloir_2 = 0;
    int ordre_de_passage = 0;
    int exaequo_priorite = 0; // tie-break priority
    QString niveau;           // 250: the round label
    int qualifie = 0;
    int tour = 0; // 1 series, 3 semi-final, 2 final
    QString identifiant;
    QString anemometrie; // the wind reading
    bool qualifieDansLeTourSuivant = false;
    bool operator==(const recInscriptionTourValues &) const = default;
};
