#pragma once
// A duration in hours, minutes and seconds (an arrival time seen from the start).

#include "ui/fBaseNoResize.h"

class QPushButton;
class QSpinBox;

struct resultFormDuree {
    int duree_en_seconde = 0;
    int modalResult = 0; // 1 saved, 2 otherwise
};

class TFormDuree : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormDuree(QWidget *parent = nullptr);

    static resultFormDuree edit(int nDureeEnSecondes);

    void setDuree(int nSecondes);
    int duree() const;

    QSpinBox *EditHeures;
    QSpinBox *EditMinutes;
    QSpinBox *EditSecondes;
    QPushButton *btnFermer;
    QPushButton *btnEnregistrer;
};
