#pragma once
// The two small counter dialogs of the bulk commands: the relay sizes and
// the participants per group.

#include "ui/fBaseNoResize.h"

class QPushButton;
class QSpinBox;

class TFormDefinirMembresRelais : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormDefinirMembresRelais(QWidget *parent = nullptr);
    int getMembresMini() const;
    int getMembresMaxi() const;

    QSpinBox *edtMini;
    QSpinBox *edtMaxi;
    QPushButton *btnValider;
    QPushButton *btnAnnuler;
};

class TFormDefinirNombreParGroupe : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormDefinirNombreParGroupe(QWidget *parent = nullptr);
    int getNombreParticipantsParGroupe() const;

    QSpinBox *edtNombre;
    QPushButton *btnValider;
    QPushButton *btnAnnuler;
};
