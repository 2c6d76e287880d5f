#pragma once
// The cross-country championship's configuration: how teams are made, their
// size and how many runners count, and the sponsor logos of the prints and
// of the bibs, all stored at once.

#include "ui/fBaseNoResize.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TFrameSponsors;
class TFrameSponsorsDossards;

class TFormCrossConfiguration : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormCrossConfiguration(QWidget *parent = nullptr);

    QRadioButton *rbtnAuto;
    QRadioButton *rbtnEquipe;
    QRadioButton *rbtnEquipeAuto;
    QRadioButton *rbtnEquipeNone;
    QSpinBox *UpDownNbParEquipe;
    QSpinBox *UpDownNbParEquipePourCalcul;
    QTabWidget *PageControl;
    TFrameSponsors *FrameSponsors;
    TFrameSponsorsDossards *FrameSponsorsDossards;
    QPushButton *btnSave;
    QPushButton *btnClose;

    void FormCreate() override;
    // False when nothing was stored (the reason shown).
    bool btnSaveClick();
    // The mode of the checked button.
    QString typeEquipe() const;

    static void display();
};
