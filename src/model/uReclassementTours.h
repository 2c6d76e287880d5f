#pragma once
// What an import that changes a round's marks and states asks of the kind's
// grids: which codes they compute from those (a round's places), which the
// import therefore never takes from a file, and the ranking an edit in the
// grid does, run again on every round the changed values belong to. A kind
// without one keeps no computed value: every code is a value of its own.

#include "core/uChampionnatSports.h"

#include <QString>
#include <QVector>

// A value an import wrote (or deleted) in the results store.
struct TResultatTouche {
    QString eleve;
    int competition = 0;
    int epreuve = 0; // -9999 where the kind keeps its values per competition
    int code = 0;
};

class IReclassementTours {
public:
    virtual ~IReclassementTours() = default;
    // Whether the grids compute the code from the marks and states.
    virtual bool estCalcule(int nCode) const = 0;
    // The round (1 to 3) whose value the code is, computed or not; 0 for a code of no round.
    virtual int tourDuCode(int nCode) const = 0;
    // Ranks again, as an edit in the grid ranks its round, every round of the current championship one of
    // the values belongs to, on the entries as the store holds them now and in the transaction the caller
    // holds open (whose writes these join). The number of rounds ranked. Database errors reach the caller.
    virtual int reclasse(const QVector<TResultatTouche> &valeurs) const = 0;
};

// The kind's, registered with its rules (sportHooks().reclassements); nullptr when none.
const IReclassementTours *reclassementTours(eChampionnatSports kind);
