#pragma once
// The hub of a racket championship: every racket window opens from here, in
// the order of the day (pools, pre-round, draw), with the configuration.

#include "ui/fBaseNoResize.h"

class QGroupBox;
class QLabel;
class QPushButton;

class TFormRaquetteActions : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormRaquetteActions(QWidget *parent = nullptr);
    static void display();

    QGroupBox *GroupBox1;
    QPushButton *btnPouleAffectations;
    QPushButton *btnPouleRencontres;
    QPushButton *btnPouleClassement;
    QGroupBox *GroupBox2;
    QPushButton *btnPreTourRepartition;
    QPushButton *btnPreTour;
    QGroupBox *GroupBox3;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;
    QLabel *LabelChampionnat;
    QPushButton *btnConfiguration;
    QPushButton *btnCleanAllResultats;
    QPushButton *btnClose;

    void FormCreate() override;
    // Debug mode only: every racket input of the current championship, after a yes.
    void btnCleanAllResultatsClick();
};
