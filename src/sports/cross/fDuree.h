#pragma once
// A duration in hours, minutes and seconds (an arrival time seen from the start).
// It is typed from the minutes, as a race's duration is written: "12:40" is 12 min
// 40 s, a colon going on to the next box. A duration outside its range (from 1 s to
// the time since the race's start) is refused with what was read, the dialog left
// open on it.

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

    static resultFormDuree edit(int nDureeEnSecondes, int nMaximum);

    void setDuree(int nSecondes);
    int duree() const;
    void setMaximum(int nSecondes) { FMaximum = nSecondes; }
    // Why the duration shown is refused, and what to type; empty when it is within range.
    QString refus() const;

    QSpinBox *EditHeures;
    QSpinBox *EditMinutes;
    QSpinBox *EditSecondes;
    QPushButton *btnFermer;
    QPushButton *btnEnregistrer;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int FMaximum = 0;
};
