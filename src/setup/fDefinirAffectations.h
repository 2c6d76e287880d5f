#pragma once
// The assignment mode, order and (when asked) distribution for the bulk command.

#include "ui/fBaseNoResize.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TFormDefinirAffectations : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormDefinirAffectations(QWidget *parent = nullptr);

    void ConfigureRepartition(bool bVisible);
    int getTri() const;             // 0 random, 1 alphabetical, 2 by performance
    int getSensDecroissant() const; // 1 from the last to the first
    int getRepartition() const;     // 0 balanced, 1 by level

    QComboBox *cbxTri;
    QRadioButton *rbtnFirstToLast;
    QRadioButton *rbtnLastToFirst;
    QLabel *lblRepartition;
    QComboBox *cbxRepartition;
    QPushButton *btnValider;
    QPushButton *btnAnnuler;
};
