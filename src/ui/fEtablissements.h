#pragma once
// The schools: shown, filtered, one chosen for a student, and the way to the
// students of a school.

#include "model/uBusinessClass.h"
#include "model/uEtablissements.h"
#include "ui/fListBaseTools.h"

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;

class TFormEtablissements : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormEtablissements(QWidget *parent = nullptr);

    static void display();
    // The chosen school's numec and name; the no-text marker as numec when none was chosen.
    static rNumecValue select();

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {20, 30, 20, 15, 15}; }

    bool bSelectMode = false;
    rNumecValue selection;

    void setSelectMode(bool b);
    void fill();
    void EditFilterChange();
    void btnSelectionnerClick();
    void VoirListeElevesClick();
    static QString cellText(const rEtablissement &e, int column);
    static QString elevesText(int nbEleves);
    static int compare(const rEtablissement &a, const rEtablissement &b, int column);

    QLineEdit *EditFilter;
    TVirtualStringTree *vstListe;
    QPushButton *btnFermer;
    QPushButton *btnActions;
    QPushButton *btnSelectionner;
    QMenu *PopupMenu;
    QAction *MnuVoirListeEleves;
};
