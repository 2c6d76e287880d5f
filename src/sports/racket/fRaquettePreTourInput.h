#pragma once
// The pre-round matches of one racket day, one row per match, with the
// set-score frame of the focused match: their generation, progress and prints.
// The pool matches' window without its pool column.

#include "sports/racket/fRaquettePoulesInput.h"

class TFormRaquettesPreTourInput : public TFormRaquettePouleInput {
    Q_OBJECT
public:
    explicit TFormRaquettesPreTourInput(QWidget *parent = nullptr);
    static void display();

    QPushButton *Button1;
    QPushButton *btnprintfeuillesmatchs;
    QAction *mnuPrintTableau;

    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {0, 10, 30, 10, 10, 30, 10}; }
    bool canSelectCompetition_needPoules() override { return false; }
    bool canSelectCompetition_needPoulesCompleted() override { return false; }
    bool canSelectCompetition_needTableau() override { return true; }
    recIntervalleResultats cleanResultatsIntervalle() override { return cleanIntervalleResultats_PreTourInput(); }
    void fillParticipants() override;

    // Refused once the draw holds results; asks before replacing matches that exist.
    // bDemander false: the offer of an empty list, nothing to replace.
    void calculatePreTourMatchs(bool bDemander);
    void Button1Click();
    void btnprintfeuillesmatchsClick();
    void btnPrintTableauClick();

protected:
    recInscriptionRaquetteMatch matchInscription(const rInscription &d, int nMatch) const override;
    void fillFrame(const recRaquettePouleMatch &row, TInscription *p1, TInscription *p2) override;
};

extern TFormRaquettesPreTourInput *igFormRaquettesPreTourInput;
