#pragma once
// Who of one racket day plays the pre-round: the entries with a pre-round
// index, their pool, rank and order, and the computation of the indices.

#include "sports/racket/fSportsRaquettesBase.h"

enum {
    COL_CLASSEMENT = 0,
    COL_PARTICIPANTS,
    COL_ASSOCIATION,
    COL_POULE_NUMERO_PRETOUR,
    COL_POULE_CLASSEMENT,
    COL_POULE_ORDRE_PRETOUR
};

struct recRaquettePreTourDispatch {
    int indice = -9999;
    struct {
        int numero = -9999;
        int ordre = -9999;
        int classement = -9999;
    } poule;
    recRaquetteListeParticipant participant;
};

class TFormRaquettesPreTourDispatch : public TFormRaquettesBase {
    Q_OBJECT
public:
    explicit TFormRaquettesPreTourDispatch(QWidget *parent = nullptr);
    static void display();

    TVirtualStringTree *vstListe;
    QPushButton *btnCalcul;

    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {10, 30, 30, 10, 10, 10}; }
    void FormCreate() override;
    void FormShow() override;
    void btnCompetitionsChanged() override;
    bool canSelectCompetition_needTableau() override { return true; }
    recIntervalleResultats cleanResultatsIntervalle() override { return cleanIntervalleResultats_PreTourDispatch(); }
    void fillParticipants() override;

    // Refused once the draw holds results; asks before replacing indices.
    void btnCalculClick();

    static QString cellText(const recRaquettePreTourDispatch &row, int column);
    static int compare(const recRaquettePreTourDispatch &a, const recRaquettePreTourDispatch &b, int column);
};

extern TFormRaquettesPreTourDispatch *igFormRaquettesPreTourDispatch;
