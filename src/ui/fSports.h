#pragma once
// The platform's sports, with how many championships each has here.

#include "model/uSports.h"
#include "platform/widgets/VirtualTrees.h"
#include "ui/fBaseNoResize.h"

class TFormSports : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormSports(QWidget *parent = nullptr);
    static void display();
    void fill();
    static QString cellText(const rSport &s, int column);
    TVirtualStringTree *vstListe;
};
