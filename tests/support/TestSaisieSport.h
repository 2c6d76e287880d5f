#pragma once
// A small sport on the indoor athletics result codes, answering the hooks of
// the performance entry: every entry runs the series; an entry marked
// qualified in the series runs the semi-final and the final. It ranks by
// performance (lower is better) unless asked to rank by points
// (performance / 100). With inExtension its entries keep their round values
// in a record of their own on the entry's extension slot, as a sport whose
// values are not the shared record's does.

#include "core/aResultats.h"
#include "model/uInscriptions.h"
#include "rules/rgListHeaderInput.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"

// The round values of an entry of the test sport kept on its extension slot.
struct recTestSaisieTours {
    recInscriptionTourValues serie, demi, finale;
    bool operator==(const recTestSaisieTours &) const = default;
};

class TTestSaisieSport : public TRgListHeaderInput {
public:
    bool inExtension = false;
    bool byPoints = false;
    bool higherIsBetter = false;
    bool authorizeOtherTours = false;
    int cotationEtat = 0; // the points a state gives
    QList<int> removed;   // the rounds whose results were dropped, in order

    static recInscriptionTourValues &values(TInscription &e, int nTour)
    {
        return nTour == TOUR_FINALE ? e.data.tours.finale : nTour == TOUR_DEMI ? e.data.tours.demi : e.data.tours.serie;
    }
    static const recInscriptionTourValues &values(const TInscription &e, int nTour)
    {
        return values(const_cast<TInscription &>(e), nTour);
    }
    // Where this grid keeps the entry's values of the round.
    recInscriptionTourValues &tourValues(TInscription &e, int nTour) const
    {
        if (!inExtension)
            return values(e, nTour);
        auto &x = e.data.extension.get<recTestSaisieTours>();
        return nTour == TOUR_FINALE ? x.finale : nTour == TOUR_DEMI ? x.demi : x.serie;
    }
    const recInscriptionTourValues &tourValues(const TInscription &e, int nTour) const
    {
        return tourValues(const_cast<TInscription &>(e), nTour);
    }

    // The entries' values read from the store go to the extension when the grid keeps them there.
    void initInscriptions() override
    {
        const bool loaded = iInscriptions != nullptr;
        TRgListHeaderInput::initInscriptions();
        if (!inExtension || loaded)
            return;
        for (int i = 0; i < iInscriptions->count(); ++i) {
            rInscription &d = iInscriptions->item(i)->data;
            d.extension.get<recTestSaisieTours>() = {d.tours.serie, d.tours.demi, d.tours.finale};
            for (recInscriptionTourValues *t : {&d.tours.serie, &d.tours.demi, &d.tours.finale})
                TInscription::setDefault(*t);
        }
    }

    bool isQualifie(const TInscription &e, int nTour, TTourManagerBase *) override
    {
        return nTour == TOUR_SERIE || tourValues(e, TOUR_SERIE).qualifie != 0;
    }
    void fillData_DonneesTour(rInscriptionInput &row, const TInscription &e) override
    {
        row.tour = tourValues(e, selectHeaderIdentifiants.tour.current);
    }
    int vstListeEdited_UpdateValueInscription(enumInputUpdateType t, int nValue, TInscription &e) override
    {
        const int tour = selectHeaderIdentifiants.tour.current;
        const int base = tour == TOUR_FINALE ? TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERFS
                         : tour == TOUR_DEMI ? TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PERFS
                                             : TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS;
        const int exaequo = tour == TOUR_FINALE ? TYPE_RESULTAT_COMMON_EXAEQUO_FINALE
                            : tour == TOUR_DEMI ? TYPE_RESULTAT_COMMON_EXAEQUO_DEMI
                                                : TYPE_RESULTAT_COMMON_EXAEQUO_SERIE;
        const int qualifie = tour == TOUR_FINALE ? TYPE_RESULTAT_COMMON_QUALIFIE_FINALE
                             : tour == TOUR_DEMI ? TYPE_RESULTAT_COMMON_QUALIFIE_DEMI
                                                 : TYPE_RESULTAT_COMMON_QUALIFIE_SERIE;
        return vstListeEdited_UpdateValueInscriptionType(t, tourValues(e, tour), base + 1, base, base + 2, base + 3,
                                                         base + 4, base + 5, EMPTY_INT_ID, exaequo, qualifie, nValue);
    }
    bool vstListeEditing_ExistFinalPerfs(const rInscriptionInput &row) override
    {
        TInscription *e = getInscription(row);
        return e && TInscription::haveTourValues(tourValues(*e, TOUR_FINALE));
    }
    bool vstListeEditing_ExistDemiFinalPerfs(const rInscriptionInput &row) override
    {
        TInscription *e = getInscription(row);
        return e && TInscription::haveTourValues(tourValues(*e, TOUR_DEMI));
    }
    bool vstListeEditing_AuthorizedUpdatePerfWithOtherTourPerf() override { return authorizeOtherTours; }
    void vstListeEditing_RemoveResultatsOthersToursForInscription(TInscription &e, int nTour) override
    {
        removed << nTour;
        TInscription::clearTourValues(tourValues(e, nTour));
        const int base = nTour == TOUR_FINALE ? TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERFS
                                              : TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PERFS;
        deleteResultatIntervalle(e.data.eleve.numec_eleve, e.data.structure.numec, e.data.competition.id,
                                 e.data.epreuve.id, base, base + 5);
    }
    int vstListeEdited_CalculatePerformancePoints(const rInscriptionInput &row, const QString &) override
    {
        return byPoints ? row.tour.performance / 100 : 0;
    }
    bool recalculatePlaceByPerformancesOnly() override { return !byPoints; }
    bool recalculatePlaceByPointsAndPerformances_SortCotation(const rInscriptionInput &) override
    {
        return higherIsBetter;
    }
    int MenuEtatActionWithNode_getCotation(int) override { return cotationEtat; }
};
