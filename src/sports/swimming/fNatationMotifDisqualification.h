#pragma once
// Asks why a swimmer or relay is disqualified; answers the reason code
// (NATATION_ETAT_MOTIF_*), 0 when none is given.

#include "ui/fBaseNoResize.h"

class QLabel;
class QPushButton;
class QRadioButton;

class TFormNatationMotifDisqualification : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormNatationMotifDisqualification(QWidget *parent = nullptr);

    static int display();
    // The checked reason; 0 for "AUCUN MOTIF" or none checked.
    int checkedMotif() const;

    QLabel *lblTitle;
    QRadioButton *rbAucun;
    QRadioButton *rbVirageIncorrect;
    QRadioButton *rbDepartAnticipe;
    QRadioButton *rbNageIncorrecte;
    QRadioButton *rbAutre;
    QPushButton *btnAll;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
