#pragma once
// The points verification of outdoor formed teams: each team's members with
// their heat-round performance and points per event, its relay's best
// attempt, and per group the counts and best points, for the jury that checks
// a team score by hand. It computes no team score. Nothing is written.

#include "core/uSortedStringList.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "rules/rgBaseCheckCotations.h"

#include <QStringList>

// The best and second-best points of a group (0 when missing).
struct recRgAthlePleinAirCheckCotationsBestPerformances {
    recCheckCotationsPerformance first;
    recCheckCotationsPerformance second;
};

class TRgAthlePleinAirCheckCotationsMembre : public TRgBaseCheckCotationsMembre {
public:
    struct {
        int courses = 0;
        int sauts = 0;
        int lancers = 0;
    } nombre; // performances counted per group
    // Per individual event (not the relays): value -9999 until recorded.
    recCheckCotationsPerformance performances[apae_marteau + 1];

    TRgAthlePleinAirCheckCotationsMembre();
    void setPerformance(TRgBaseCheckCotationsEquipe &equipe, const TInscription &inscription) override;
};

class TRgAthlePleinAirCheckCotationsEquipe : public TRgBaseCheckCotationsEquipe {
public:
    recCheckCotationsRelais pRelai; // the relay's best attempt ("P1", "P2", "½F", "F")
    struct {
        int courses = 0; // the speed events
        int haies = 0;
        int distance = 0;
        struct {
            int hauteur = 0, perche = 0, longeur = 0, triple_saut = 0;
        } sauts;
        struct {
            int javelot = 0, disque = 0, poids = 0, marteau = 0;
        } lancers;
    } nombre; // a performance counts 1, and 1 more for a state
    // Points keyed by their 10-digit text, ascending.
    struct {
        TSortedStringList<int> course{TDuplicates::Accept};
        TSortedStringList<int> saut{TDuplicates::Accept};
        TSortedStringList<int> lancer{TDuplicates::Accept};
        TSortedStringList<int> cotations_supplementaires{TDuplicates::Accept};
    } meilleures_performances;

    void setTotaux() override;
    int countRelais() const override;
    // Every points of the three groups but the two best of each, then empty keys up to 9.
    void fillSetCotationsSupplementaires();
    recRgAthlePleinAirCheckCotationsBestPerformances getBestCourse() const;
    recRgAthlePleinAirCheckCotationsBestPerformances getBestSaut() const;
    recRgAthlePleinAirCheckCotationsBestPerformances getBestLancer() const;
    bool isMembreRelais(const QString &sNumec) const
    {
        return TRgBaseCheckCotationsEquipe::isMembreRelais(sNumec, pRelai);
    }

protected:
    std::unique_ptr<TRgBaseCheckCotationsMembre> createNewMembre() override;
};

class TRgAthlePleinAirCheckCotations : public TRgBaseCheckCotations {
public:
    // The labels that did not classify, each once: those entries are left out.
    QStringList erreurs;

    // A heat-round performance or a state 1, 2, 3 or 99, in a team challenge, not a medley relay.
    bool isCorrect(const TInscription &inscription) override;

protected:
    std::unique_ptr<TRgBaseCheckCotationsEquipe> createNewEquipe() override;
};
