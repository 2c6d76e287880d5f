#pragma once
// The entry of the runners' times on the common grid (rules/rgListHeaderInput), without its window: one
// race per event, its values in the sport's own record of each entry, places by time alone, equal times
// sharing their place.

#include "rules/rgListHeaderInput.h"

class TRgOrientationSaisie : public TRgListHeaderInput {
public:
    void FormCreate_CurrentTour() override { selectHeaderIdentifiants.tour.current = TOUR_SERIE; }
    bool isQualifie(const TInscription &, int nTour, TTourManagerBase *) override { return nTour == TOUR_SERIE; }
    void fillData_DonneesTour(rInscriptionInput &row, const TInscription &inscription) override;
    bool vstListeEditing_AuthorizedColumn(int column) override { return column == lhc_Performance; }
    int vstListeEdited_UpdateValueInscription(enumInputUpdateType updateType, int nValue,
                                              TInscription &inscription) override;
    QString vstListeGetText_formated(int column, int nValue) override;
    bool recalculatePlaceByPerformancesOnly() override { return true; }
    QString vstListeGetText_SerieCouloir(const rInscriptionInput &) override { return {}; }
    QString vstListeGetText_Qualifie(const rInscriptionInput &) override { return {}; }
};
