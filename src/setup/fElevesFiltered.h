#pragma once
// The students of a relay's association: those already entered in bold;
// the ticked ones entered through the hub and put into the relay.

#include "setup/uMembres.h"
#include "ui/fListBaseTools.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFormElevesFiltered : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormElevesFiltered(QWidget *parent = nullptr);

    // True when closed by "Sélectionner les élèves".
    bool display(const recElevesFiltered &filter);

    TElevesFilteredPicker picker;

    void fillData();
    void FilterRecords();
    void btnSelectionnerClick();

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {30, 10, 20, 30, 10}; }

    TVirtualStringTree *vstListe;
    QLabel *lblTitre;
    QLineEdit *EditFilter;
    QPushButton *btnFermer, *btnSelectionner;
};
