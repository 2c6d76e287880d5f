#pragma once
// The scope question: the current item, all of them, an optional wider
// choice, or cancel.

#include "core/uDialogService.h"
#include "ui/fBaseNoResize.h"

class QLabel;
class QPushButton;
class QRadioButton;

class TFormCurrentOrAll : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormCurrentOrAll(QWidget *parent = nullptr);

    static enumPerimetreAction display();
    static enumPerimetreAction displayWith(const QString &sTitleCurrent, const QString &sTitleToutes, bool bCancelable);
    static enumPerimetreAction displayWithEx(const QString &sTitle, const QString &sTitleCurrent,
                                             const QString &sTitleToutes, bool bCancelable);
    // Each text given (not empty) replaces the designed one; the extra
    // choice shows only with its text; "Annuler" hides when not cancellable.
    static enumPerimetreAction displayWithPlusEx(const QString &sTitle, const QString &sTitleCurrent,
                                                 const QString &sTitlePlus, const QString &sTitleToutes,
                                                 bool bCancelable);

    // The team a print covers, from the focused row's team (bRow false: no
    // row): that team's id, or -9999 for every team. False when cancelled or
    // refused.
    static bool selectEquipe(bool bRow, int nEquipeId, const QString &sEquipeNom, int &nResult);

    void setup(const QString &sTitle, const QString &sTitleCurrent, const QString &sTitlePlus,
               const QString &sTitleToutes, bool bCancelable);
    // The answer for the modal result the window closed with.
    enumPerimetreAction answer(int modalResult) const;
    enumPerimetreAction checkedChoice() const;

    QLabel *LabelTitle;
    QRadioButton *rBtnAll;
    QRadioButton *rbtnCurrent;
    QRadioButton *rBtnPlus;
    QPushButton *Button1;
    QPushButton *btnSelectionner;

private:
    bool FCancelable = true;
};
