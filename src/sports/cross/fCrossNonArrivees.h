#pragma once
// The runners of one race who have not crossed the finish line: viewed from
// the results, or picked (and given a state, or removed) from the finish line.

#include "sports/cross/rules/rgCrossNonArrivees.h"
#include "ui/fListBaseTools.h"

class QLabel;
class QMenu;
class QPushButton;

struct rFormCrossNonArriveesSelect {
    int dossard = -9999;
    QString numec = EMPTY_VALUE;
};

class TFormCrossNonArrivees : public TFormListBaseTools {
    Q_OBJECT
public:
    enum { COL_DOSSARD = 0, COL_ELEVE, COL_CATEGORIE, COL_ASSOCIATION, COL_ETAT };

    TFormCrossNonArrivees(TInscriptions &inscriptions, TFinishers &finishers, int nCompetitionId, int nEpreuveId,
                          int nJourneeNumero, bool bSelection, QWidget *parent = nullptr);

    // Viewing only: no pick, no state menu.
    static void display(TInscriptions &inscriptions, TFinishers &finishers, int nCompetitionId, int nEpreuveId,
                        int nJourneeNumero);
    // The runner picked, or bib -9999 and the no-text marker when the window is closed otherwise.
    static rFormCrossNonArriveesSelect select(TInscriptions &inscriptions, TFinishers &finishers, int nCompetitionId,
                                              int nEpreuveId, int nJourneeNumero);

    void FillData();

    TRgCrossNonArrivees rules;
    rFormCrossNonArriveesSelect resultat;
    QLabel *lblMessage;
    TVirtualStringTree *vstListe;
    QPushButton *btnSelectionner;
    QPushButton *btnFermer;
    QMenu *PopupMenu;

private:
    void remplit();
    int focusedRow() const;
    void selectionner();
    void definirEtat(int nEtat);
    void supprimerSansPerformance();
    bool FSelection;
};
