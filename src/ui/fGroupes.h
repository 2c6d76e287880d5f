/*
 * Declares a modal, one-column list of the event groups, filled before it is shown.
 */
#pragma once
// The groups of events, shown.

#include "model/uGroupes.h"
#include "ui/fListBaseTools.h"

class TFormGroupes : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormGroupes(QWidget *parent = nullptr);
    static void display();
    void fill();
    TVirtualStringTree *vstListe;
};
