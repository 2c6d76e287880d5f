#pragma once
// A duration from the race's start (an arrival time), typed as the grids read a time to the
// second: "12:40" is 12 min 40 s, "75:00" 75 min, "1:05:30" an hour, 5 min and 30 s, 1240 the
// grids' digits. What the grids would refuse, and a duration outside the race (from 1 s to the
// time since its start), is refused with their message, the dialog left open on the text, selected.

#include "model/uSaisieMarque.h"
#include "ui/fBaseNoResize.h"

class QLabel;
class QPushButton;
class TSaisieMarqueEdit;

struct resultFormDuree {
    int duree_en_seconde = 0;
    int modalResult = 0; // 1 saved, 2 otherwise
};

class TFormDuree : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormDuree(QWidget *parent = nullptr);

    static resultFormDuree edit(int nDureeEnSecondes, int nMaximum);

    // The reading of a duration up to nMaximum seconds.
    static TSaisieMarque saisieDuree(int nMaximum);

    void setDuree(int nSecondes);
    void setMaximum(int nSecondes);
    // The duration typed, in seconds; 0 when the text is refused (its message shown).
    int lireDuree();

    TSaisieMarqueEdit *EditDuree;
    QLabel *lblIndication;
    QPushButton *btnFermer;
    QPushButton *btnEnregistrer;

private:
    int FDuree = 0; // read by the last save
};
