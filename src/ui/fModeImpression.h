#pragma once
// The layout of a print: one list, or grouped by sports association.

#include "ui/fBaseNoResize.h"

class QLabel;
class QPushButton;
class QRadioButton;

enum rModeImpression { mi_None = 0, mi_Global = 1, mi_Association = 2 };

class TFormModeImpression : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormModeImpression(QWidget *parent = nullptr);

    // mi_None unless "Imprimer..." closes the dialog.
    static rModeImpression select();
    rModeImpression answer(int modalResult) const;

    QLabel *lblTitle;
    QRadioButton *rbtnGeneral;
    QRadioButton *rbtnEtablissement;
    QPushButton *Button1;
    QPushButton *btnAll;
};
