#pragma once
// How many places of each competition and event the press results keep, for
// individuals, relays and teams; kinds without relays or individuals show only
// what they print.

#include "ui/fBaseNoResize.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

class TFormPresseConfiguration : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormPresseConfiguration(QWidget *parent = nullptr);

    static void display();

    void FormShow() override;
    // Stores the three counts and closes with OK.
    void btnCloseClick();

    QLabel *Label1;
    QWidget *PanelEquipe;
    QWidget *PanelRelais;
    QWidget *PanelIndividuel;
    QSpinBox *UpDownEquipe; // the edit and its up-down control
    QSpinBox *UpDownRelais;
    QSpinBox *UpDownIndividuel;
    QPushButton *btnClose;
};
