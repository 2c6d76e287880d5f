#pragma once
// The challenges trophy: the associations of a CJ championship ranked by the
// sum of their best challenge of each kind. It reads the challenges and
// writes nothing back to them.

#include "sports/athletics/rules/rgAthlePleinAirChallenges.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class TRgAlthePleinAirTrophe_Association {
public:
    using TChallengesTries = std::vector<std::pair<QString, const TRgAthlePleinAirChallenge *>>; // by identifiant

    struct {
        QString numec, sigle, nom, ville;
    } association;
    struct {
        int place = 0;
        int points = 0;
    } trophe;
    TChallengesTries courses, sauts, lancers, relais; // relais keeps one at most

    QString getIdentifiantSort(bool withSigle) const;
    int getPoints(enumAthlePleinAirChallenge eTypeChallenge) const;
    QString getEquipe(enumAthlePleinAirChallenge eTypeChallenge) const;
    QString getRelais(enumAthlePleinAirChallenge eTypeChallenge) const;
    bool getEquipeBonus(enumAthlePleinAirChallenge eTypeChallenge) const;
    // The challenge points of member zIndex (from 1) of the first challenge of the list, else 0.
    static int getChallengeMembreValue(const TChallengesTries &zList, int zIndex);

private:
    const TChallengesTries &liste(enumAthlePleinAirChallenge eTypeChallenge) const;
};

class TRgAlthePleinAirTrophe {
public:
    // In display order, each under its key with sigle.
    std::vector<std::pair<QString, std::unique_ptr<TRgAlthePleinAirTrophe_Association>>> associations;

    void calculate(const TAthlePleinAirChallenges &iChallengesSauts, const TAthlePleinAirChallenges &iChallengesLancers,
                   const TAthlePleinAirChallenges &iChallengesCourses, const TAthlePleinAirChallenges &iRelais);
    // Raises for a kind that is none of the four.
    static void addEquipe(const TRgAthlePleinAirChallenge &iChallenge, int eTypeChallenge,
                          std::vector<std::unique_ptr<TRgAlthePleinAirTrophe_Association>> &associationsCalculated);
};

// The points a medley relay challenge brings: its first entry's challenge points, none below 0.
int athlePleinAirRelaisPoints(const TRgAthlePleinAirChallenge &challenge);
