#pragma once
// The swim sheets list of a round without its window: the entry grid's rows
// and edits, plus the reference times with their places, the heats and lanes
// cleared at once, and the slots held twice.

#include "core/aResultats.h"
#include "sports/swimming/rules/rgNatationSaisie.h"

class TRgNatationFeuilleNage : public TRgNatationSaisie {
public:
    // Plain swimming lists every event of the competition, the other kinds the chosen one.
    bool fillDataEpreuveCorrect(const TInscription &inscription) const override;

    // The reference time of the row's entries (a relay: every member) and
    // the reference places of every row, in one transaction; false, with
    // rows and entries as they were, when not stored.
    bool setReference(const TRows &rows, rFeuilleNage &row, int nValue);
    // Heat and lane 0 for the attempt in every row given, in one transaction.
    bool viderSeriesLignes(const TRows &rows, bool bSecond);
    // Places by reference time (ties by description): 0 without a time.
    static void computeReferencePlaces(const TRows &rows);
    // The other shown rows at the row's heat and lane (0 when it has none):
    // a relay is one row, so its members never clash with each other.
    static int countSerieCouloir(const TRows &rows, const rFeuilleNage &row, bool bSecond);

private:
    // The modifier changes rows and entries and gives the values to store;
    // when they are not stored, rows and entries are put back.
    bool ecrire(const TRows &rows, const QVector<TInscription *> &entries,
                const std::function<QVector<recResultatValeur>()> &modifier);
};
