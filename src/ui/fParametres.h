/*
 * Declares a modal list of parameters that is loaded when the form is created.
 */
#pragma once
// The workstation settings, read only.

#include "model/uParametres.h"
#include "ui/fListBaseTools.h"

class QPushButton;

class TFormParametres : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormParametres(QWidget *parent = nullptr);

    static void display();
    void FormCreate() override;
    void fillData();

    bool AutoResizeVstListeColumns() override { return true; }
    // The same proportion as the starting widths set in the constructor: 200 of 500 is 40 %.
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {40, 60}; }

    TVirtualStringTree *vstListe;
    QPushButton *btnClose;
};
