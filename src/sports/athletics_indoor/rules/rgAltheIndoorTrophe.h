#pragma once
// The trophy of the indoor challenges: the associations ranked by the sum of
// their best team of the runs, the jumps and the throws. It reads the ranked
// challenge teams and owns none of them.

#include "sports/athletics_indoor/rules/rgAthleIndoorResultat.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class TRgAltheIndoorTrophe_Association {
public:
    // By team key: the association's best team of the family first.
    using TEquipesTriees = std::vector<std::pair<QString, const TRgAthleIndoorResultatChallenge *>>;

    struct {
        QString numec, sigle, nom, ville;
    } association;
    struct {
        int place = 0;
        int points = 0;
    } trophe;
    TRgAthleIndoorParFamille<TEquipesTriees> equipes;

    // The points first (most first), then the sums of the 5th to the 1st counted members.
    QString getIdentifiantSort() const;
    // The best team's total, 0 without one (or with none above 0).
    int getPoints(eAthleIndoorChallenge eTypeChallenge) const;
    QString getEquipe(eAthleIndoorChallenge eTypeChallenge) const;
    bool getEquipeBonus(eAthleIndoorChallenge eTypeChallenge) const;
};

class TRgAltheIndoorTrophe {
public:
    // In place order, each under its key; equal keys in the order met.
    std::vector<std::pair<QString, std::unique_ptr<TRgAltheIndoorTrophe_Association>>> associations;

    void calculate(const TRgAthleIndoorChallengesList &sauts, const TRgAthleIndoorChallengesList &lancers,
                   const TRgAthleIndoorChallengesList &courses);
    // Raises "Note developpeur : type de challenge inconnu !" for a family outside the three.
    static void addEquipe(TRgAltheIndoorTrophe_Association &association, const TRgAthleIndoorResultatChallenge &equipe,
                          int eTypeChallenge);
};
