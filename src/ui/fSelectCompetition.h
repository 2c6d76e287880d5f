#pragma once
// One competition of the current championship, or all of them, chosen.

#include "ui/fListBaseToolsNoResize.h"

class QPushButton;

// A row: a competition of the current championship.
struct rSelectCompetition {
    int identifiant = 0;
    QString libelle;
};

class TFormSelectCompetition : public TFormListBaseToolsNoResize {
    Q_OBJECT
public:
    explicit TFormSelectCompetition(QWidget *parent = nullptr);

    // The chosen competition's identifier; -9999 for every competition; 0
    // when the window was closed or no row was focused.
    static int SelectCompetition();

    int nResult = 0;
    void fill();
    void btnSelectionnerClick();
    void btnToutesClick();

    TVirtualStringTree *vstListe;
    QPushButton *btnFermer;
    QPushButton *btnSelectionner;
    QPushButton *btnToutes;
};
