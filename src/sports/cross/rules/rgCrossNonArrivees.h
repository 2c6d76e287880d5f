#pragma once
// The runners of one race who have not crossed the finish line, without
// widgets: one row per runner, one per ordinary relay (its first member
// standing for it), one per waiting member of an inclusive relay; giving
// a state, and removing the entries without performance.

#include "sports/cross/rules/uCrossInscription.h"
#include "sports/cross/rules/uFinishers.h"

#include <QString>

#include <vector>

struct rCrossNonArrivee {
    rInscription inscription; // a copy; an ordinary relay's holds the member description
    bool relais = false;      // the row stands for a whole ordinary relay
};

class TRgCrossNonArrivees {
public:
    TRgCrossNonArrivees(TInscriptions &inscriptions, TFinishers &finishers, int nCompetitionId, int nEpreuveId,
                        int nJourneeNumero);

    std::vector<rCrossNonArrivee> rows;

    // The active entries of the race without arrival (any day).
    void fill();
    bool isRelais() const { return FRelais; }

    // ---- Cell texts and sort keys
    static QString dossardText(const rCrossNonArrivee &row);
    static QString eleveText(const rCrossNonArrivee &row);
    static QString categoriesText(const rCrossNonArrivee &row); // sport, then default categories
    static QString etatText(const rCrossNonArrivee &row);
    // Negative, 0 or positive, as the bib, name and state columns sort (the
    // association's is the lists' common one, the category column does not sort).
    static int compare(const rCrossNonArrivee &a, const rCrossNonArrivee &b, int column);

    // A runner with a state cannot be picked.
    static bool canSelect(const rCrossNonArrivee &row) { return crossOf(row.inscription).etat == 0; }

    // Gives state nEtat (0: none) to the row, or in a relay race to every row
    // of its relay: an ordinary relay's members all, an inclusive relay's
    // waiting members. Written in one transaction; false and nothing changed
    // when the store refuses.
    bool setEtat(size_t nRow, int nEtat);

    // "Supprimer les inscriptions sans performance...": asks the scope (the
    // row, or every row), offers the students of rows without state, removes
    // them, then reloads the entries' finishers and the rows. False when
    // cancelled or nothing was removed.
    bool supprimeSansPerformance(size_t nRow);

private:
    std::vector<size_t> rowsOfRelais(size_t nRow) const;

    TInscriptions &FInscriptions;
    TFinishers &FFinishers;
    int FCompetitionId, FEpreuveId, FJourneeNumero;
    bool FRelais = false;
    bool FInclusif = false;
};
