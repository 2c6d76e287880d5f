#pragma once
// The sexes: shown, or one chosen for a student.

#include "model/uBusinessClass.h"
#include "model/uGenres.h"
#include "ui/fListBaseTools.h"

class QPushButton;

class TFormGenres : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormGenres(QWidget *parent = nullptr);

    static void display();
    // The chosen sex's identifier and label; identifier -9999 when none was chosen.
    static rIdValue select();

    bool bSelectMode = false;
    rIdValue selection;

    void fill();
    void setSelectMode(bool b);
    void btnSelectionnerClick();
    static QString cellText(const rGenre &genre, int column);

    TVirtualStringTree *vstListe;
    QPushButton *btnFermer;
    QPushButton *btnSelectionner;
};
