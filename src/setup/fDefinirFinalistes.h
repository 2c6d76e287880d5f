#pragma once
// The qualifiers of the next rounds for the bulk command: finals A and B in
// swimming, semi-final and final elsewhere.

#include "ui/fBaseNoResize.h"

class QLabel;
class QPushButton;
class QSpinBox;

class TFormDefinirFinalistes : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormDefinirFinalistes(QWidget *parent = nullptr);
    void FormCreate() override;

    int getNombreFinale() const;     // final A in swimming
    int getNombreDemiFinale() const; // final B in swimming

    QLabel *lblHaut;
    QSpinBox *edtHaut;
    QLabel *lblBas;
    QSpinBox *edtBas;
    QPushButton *btnValider;
    QPushButton *btnAnnuler;
};
