#pragma once
// The ranking of the rounds an import changed, for a kind whose entry grid is
// a TRgListHeaderInput: the grid's own rules, opened on each round as the
// window opens them, compute its places again (uReclassementTours). The
// places of the rounds (TCodesTour::place) are what it computes.

#include "model/uInscriptionsLecture.h"
#include "model/uReclassementTours.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <memory>

class TRgListHeaderInput;

class TReclassementGrille : public IReclassementTours {
public:
    // The kind's grid rules, created as its window creates them; its codes of rounds 1 to 3.
    using TGrille = std::function<std::unique_ptr<TRgListHeaderInput>()>;
    TReclassementGrille(TGrille grille, std::function<TCodesTour(int nTour)> codesTour);

    bool estCalcule(int nCode) const override;
    int tourDuCode(int nCode) const override;
    int reclasse(const QVector<TResultatTouche> &valeurs) const override;

private:
    TGrille FGrille;
    std::function<TCodesTour(int)> FCodesTour;
    QHash<int, int> FTours; // the round of each code, its place's included
    QSet<int> FPlaces;
};

// The round (1 to 3) each code of a round belongs to, its place included or not, by code.
QHash<int, int> toursDesCodes(const std::function<TCodesTour(int nTour)> &codesTour, bool avecPlace);
