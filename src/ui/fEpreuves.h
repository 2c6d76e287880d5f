/*
 * Declares a modal list of the events, whose tree can be sorted by code or by name.
 */
#pragma once
// The events, shown.

#include "model/uEpreuves.h"
#include "ui/fListBaseTools.h"

class TFormEpreuves : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormEpreuves(QWidget *parent = nullptr);
    static void display();
    void fill();
    static int compare(const rEpreuve &a, const rEpreuve &b, int column);
    TVirtualStringTree *vstListe;
};
