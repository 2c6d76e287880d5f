#pragma once
// Whether a set of scoring performances (cotations) of an outdoor team and its
// relay make a valid team scoring, an incorrect one (too many of something) or
// an incomplete one (too few), with its French explanation. The cotations and
// the relay are read once; each set judged is a list of positions among them,
// so that the best-team search judges its sets without allocating.

#include "sports/athletics/rules/rgAthlePleinAirResultatIndividuel.h"

#include <QString>

#include <array>
#include <vector>

enum eTypePointage { tp_Correct = 0, tp_Incorrecte = 1, tp_Incomplete = 2 };

struct resultPointage {
    eTypePointage status = tp_Correct;
    QString description;
};

class TAthlePleinAirPointage {
public:
    // bBM: the championship is of the younger class (one cotation per group and member).
    TAthlePleinAirPointage(
        const std::vector<const TRgAthlePleinAirResultatIndividuelCompetitionParticipant *> &cotations,
        const TRgAthlePleinAirResultatIndividuelCompetitionRelais *relais, bool bBM);

    int count() const { return int(FCotations.size()); }
    int points(int i) const { return FCotations[size_t(i)].points; }
    // The set of the cotations at these positions; the explanation follows their order.
    eTypePointage status(const int *positions, int n, QString *description = nullptr) const;
    // Every cotation, in the order given.
    resultPointage statusAll() const;

private:
    enum { GROUPE_AUCUN = -1, GROUPE_SAUTS = 0, GROUPE_LANCERS, GROUPE_VITESSE, GROUPE_HAIES, GROUPE_DISTANCE };
    struct TCotation {
        int epreuve = -1;           // enumAthlePleinAirEpreuve of a counted event, -1 for one counted nowhere
        int groupe = GROUPE_AUCUN;  // by its group label: what a member counts
        int famille = GROUPE_AUCUN; // by its event: what the group checks count
        int membre = 0;
        int points = 0;
        bool compte = false; // of the relay's sub-championship
    };
    struct TMembre {
        QString numec, nom, prenom;
    };
    std::vector<TCotation> FCotations;
    std::vector<TMembre> FMembres;   // every student of the cotations and of the relay
    std::vector<int> FRelaisMembres; // positions in FMembres, in the relay's order
    bool FBM = false;
    int FGroupeMin = 0, FGroupeMax = 0;
    // work space of one judgement
    mutable std::vector<std::array<int, 6>> FParGroupe; // per member: each group, then all
    mutable std::vector<int> FOrdreMembres;

    struct TComptes {
        std::array<int, 24> epreuves{};
        std::array<int, 5> distinctes{}, totaux{}; // by family
        std::array<bool, 5> plusDe3{};             // an event of the family counted more than 3 times
    };
    int checkGroupeEpreuve(const TComptes &c, QString *description) const;
    int checkParticipants(QString *description) const;
    int checkRelais(QString *description) const;
};

void athlePleinAir_getStatusPointage(
    const std::vector<const TRgAthlePleinAirResultatIndividuelCompetitionParticipant *> &cotations,
    const TRgAthlePleinAirResultatIndividuelCompetitionRelais *relais, resultPointage &result);
