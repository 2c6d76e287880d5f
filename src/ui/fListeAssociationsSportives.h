#pragma once
// The associations taking part in a championship and, where its kind ranks them in types
// (outdoor athletics), the sub-championship each competes in, changed by a double-click
// and written at once.

#include "core/uChampionnatSports.h"
#include "model/uAssociations.h"
#include "ui/fListBaseTools.h"

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;

class TFormListeAssociationsSportives : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormListeAssociationsSportives(QWidget *parent = nullptr);

    static void display(const QString &sStructureNumec, int nChampionnatId);

    QString sStructureNumec;
    int nChampionnatId = 0;
    eChampionnatSports kind = cs_None;

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override
    {
        return avecTypes() ? TIntegerArray{20, 40, 20, 20} : TIntegerArray{25, 50, 25, 0};
    }
    // The kind gives its associations a sub-championship type.
    bool avecTypes() const;

    // The text of a type in a championship of that kind ("Aucun" for 0 in a kind without types).
    static QString typeText(eChampionnatSports kind, int nType);
    // The type after this one: 0, 1, 2, 0 in the younger class, 0, 3, 4, 0 otherwise.
    static int nextType(eChampionnatSports kind, int nType);

    void fill();
    void EditFilterChange();
    // Gives the row that type and writes it; false when the write failed (told to the user).
    bool setType(PVirtualNode node, int nType);
    void toggleType(PVirtualNode node);
    // The focused row's type to every visible row with another type.
    void MnuAffecterToutesClick();
    // The focused row's type to every visible row of type 0.
    void MnuAffecterSansTypeClick();
    // Every visible row to type 0.
    void MnuSupprimerTousClick();
    static int compare(const rChampionnatAssociation &a, const rChampionnatAssociation &b, int column);

    QLineEdit *EditFilter;
    TVirtualStringTree *vstListe;
    QPushButton *btnFermer;
    QMenu *PopupMenu;
    QAction *MnuAffecterToutes;
    QAction *MnuAffecterSansType;
    QAction *MnuSupprimerTous;

private:
    void applyToVisible(const std::function<bool(const rChampionnatAssociation &)> &changes, int nType);
};
