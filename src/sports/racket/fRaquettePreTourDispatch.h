#pragma once
// Who of one racket day plays the pre-round: the entries with a pre-round
// index, their pool, rank and order, and the computation of the indices.
// The draw dispatch's list, read only, on the pre-round index.

#include "sports/racket/fRaquetteTableauxDispatch.h"
#include "sports/racket/rules/uRaquettesInscription.h"

class TFormRaquettesPreTourDispatch : public TFormRaquetteTableauxDispatch {
    Q_OBJECT
public:
    explicit TFormRaquettesPreTourDispatch(QWidget *parent = nullptr);
    static void display();

    QPushButton *btnCalcul;

    bool canEditDataFromResultats() override { return true; }
    recIntervalleResultats cleanResultatsIntervalle() override { return cleanIntervalleResultats_PreTourDispatch(); }

    // Refused once the draw holds results; asks before replacing indices.
    void btnCalculClick();

protected:
    int indiceLigne(const rInscription &d) const override { return raquettesOf(d).pre_tour.indice; }
    bool isLigne(const rInscription &d) const override { return raquettesOf(d).pre_tour.indice > 0; }
    bool isColonnesPoules() const override { return true; }
};

extern TFormRaquettesPreTourDispatch *igFormRaquettesPreTourDispatch;
