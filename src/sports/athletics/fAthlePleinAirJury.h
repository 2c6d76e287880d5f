#pragma once
// Who holds each jury and organisation role of an outdoor championship: one
// value per role, stored as each edit ends, on four pages; printed as one list.

#include "sports/athletics/rules/aAthlePleinAirJury.h"
#include "ui/fBase.h"

class QPushButton;
class QTabWidget;

class TFormAthlePleinAirJury : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAthlePleinAirJury(QWidget *parent = nullptr);

    QTabWidget *PageControlMain;
    TVirtualStringTree *vstListeGeneral;
    TVirtualStringTree *vstListeCourses;
    TVirtualStringTree *vstListeConcours;
    TVirtualStringTree *vstListeResponsables;
    QPushButton *btnPrint;
    QPushButton *Button1;

    void FormCreate() override;
    void fillData();
    // Stores the row's value at once; after Enter the next row is edited.
    void vstListeEdited(TVirtualStringTree *tree, PVirtualNode node, int column);
    void btnPrintClick();

    static void display();

private:
    TVirtualStringTree *newListe(const QString &page);
};
