#pragma once
// The athletics round managers (outdoor, indoor, indoor triathlon): who goes
// on to the semi-final and to the final, on the common manager.

#include "rules/rgTourManager.h"

class TInscriptions;

// Athletics: the winner of each series heat of a race goes to the semi-final.
class TTourManager_Athle : public TTourManagerBase {
public:
    using TTourManagerBase::TTourManagerBase;

protected:
    void manageForTour_Dispatch(TSortList &sorted, enumTourManager tour) override;
    // The entry's event is a race run in heats.
    virtual bool isSportCourse(const TInscription &inscription);
};

class TTourManager_AthlePleinAir : public TTourManager_Athle {
public:
    using TTourManager_Athle::TTourManager_Athle;

protected:
    QString manageIdentifiantSortInscription(const TInscription &inscription, const recInscriptionTourValues &values,
                                             enumTourManager tour) override;
    void manageForTour_Initialization(TInscriptions &inscriptions, int nCompetitionId, enumTourManager tour,
                                      int nJourneeNumero, int nEpreuveId) override;
    void manageForTour_Dispatch(TSortList &sorted, enumTourManager tour) override;
    void clearResultats_Demi(TInscription &inscription) override;
    void clearResultats_Finale(TInscription &inscription) override;
    bool isSportCourse(const TInscription &inscription) override;

    // The best 800 m runner of each series heat, sorted first in the final.
    TSortList sl800M{TDuplicates::Ignore};
    bool isBest800M(const TInscription &inscription) const;
};

class TTourManager_AthleIndoor : public TTourManager_Athle {
public:
    using TTourManager_Athle::TTourManager_Athle;

protected:
    QString manageIdentifiantSortInscription(const TInscription &inscription, const recInscriptionTourValues &values,
                                             enumTourManager tour) override;
    void manageForTour_Dispatch(TSortList &sorted, enumTourManager tour) override;
    void clearResultats_Demi(TInscription &inscription) override;
    void clearResultats_Finale(TInscription &inscription) override;
    bool isSportCourse(const TInscription &inscription) override;
};

class TTourManager_AthleIndoorTriathlon : public TTourManager_Athle {
public:
    using TTourManager_Athle::TTourManager_Athle;

protected:
    QString manageIdentifiantSortInscription(const TInscription &inscription, const recInscriptionTourValues &values,
                                             enumTourManager tour) override;
    void clearResultats_Demi(TInscription &inscription) override;
    void clearResultats_Finale(TInscription &inscription) override;
    bool isSportCourse(const TInscription &inscription) override;
};

// Whether the entry takes part in the round (1 series, 3 semi-final, 2 final);
// without a manager, the outdoor places-based rule with the numbers given.
bool athlePleinAirIsQualifieWith(const TInscription &inscription, int nTour, TTourManagerBase *manager,
                                 int nNbQualifiesDemi, int nNbQualifiesFinale, int nModeTour);
// The same indoors: the series always; with a manager its level; without one,
// the 50 m and 60 m by a manager computed now for the entry's event and day,
// the others by places.
bool athleIndoorIsQualifieWith(TInscriptions &inscriptions, const TInscription &inscription, int nModeTour,
                               int nNbQualifiesFinale, int nNbQualifiesDemi, TTourManagerBase *manager, int nTour);

// Whether an event of that rounds mode runs the round (1 series, 3 semi-final, 2 final): the series
// always, the final in modes 1 and 2, the semi-final in mode 2 alone.
bool athleTourCouru(int nModeTour, int nTour);
// Leaves out of a loaded list the values of the rounds its entries' events do not run (kept from
// before their rounds changed): what no window shows is neither ranked, printed nor sent. The
// results store keeps them.
void athleOublieToursNonCourus(TInscriptions &inscriptions);

// The round after nTour (1 series, 3 semi-final) in an event of that rounds mode: the semi-final or the
// final after the series, the final after the semi-final; 0 when none follows.
int athleTourSuivant(int nTour, int nModeTour);
// Whether the entry goes on from round nTour to the next, by the manager's qualified lists: the rule
// the entry windows paint and the results print.
bool athleVaAuTourSuivant(TTourManagerBase &manager, const TInscription &inscription, int nTour, int nModeTour);
// What a grid's "Qualif." cell adds for an entry that goes on: "→ " and the next round as the championship names it.
QString athleTexteTourSuivant(int nTour, int nModeTour);
