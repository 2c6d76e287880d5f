#pragma once
// The sports associations: shown, filtered, one or several chosen, and the
// way to the students of an association.

#include "model/uAssociations.h"
#include "model/uBusinessClass.h"
#include "ui/fListBaseTools.h"

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;

class TFormAssociations : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormAssociations(QWidget *parent = nullptr);

    static void display();
    // The chosen association's numec, name and acronym; the no-text marker as
    // numec when none was chosen.
    static rNumecValue select();
    // Adds the numec of each marked association, in list order, to the list;
    // true when confirmed.
    static bool multiselect(QStringList &numecs);

    enum eMode { ma_Display, ma_Select, ma_MultiSelect };
    eMode mode = ma_Display;
    rNumecValue selection;

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {20, 40, 20, 20}; }

    void setMode(eMode m);
    void fill();
    void EditFilterChange();
    void toggleMark(PVirtualNode node);
    QStringList markedNumecs() const;
    void btnSelectionnerClick();
    void VoirListeElevesClick();
    static QString cellText(const rAssociation &a, int column);
    static int compare(const rAssociation &a, const rAssociation &b, int column);

    QLineEdit *EditFilter;
    TVirtualStringTree *vstListe;
    QPushButton *btnFermer;
    QPushButton *btnSelectionner;
    QMenu *PopupMenu;
    QAction *MnuVoirListeEleves;
};
