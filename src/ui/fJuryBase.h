#pragma once
// The jury window of a championship: one row per official, its label and
// its value, stored under its championship key as each edit ends (at most
// 250 characters), and printed without the rows left empty.

#include "ui/cEditors.h"
#include "ui/fListBaseTools.h"

#include <vector>

class QPushButton;

struct rJury {
    QString description;
    QString key;
    QString valeur;
};

class TJuryEditLink : public TCommonEditIntLink {
public:
    int column = 1;
    QString getValue() override;
    // A longer value is cut, and the user told.
    void setValue(const QString &s) override;
};

class TFormJuryBase : public TFormListBaseTools {
    Q_OBJECT
public:
    TFormJuryBase(std::vector<rJury> rows, QWidget *parent = nullptr);

    bool AutoResizeVstListeColumns() override { return true; }

    TVirtualStringTree *vstListe;
    QPushButton *btnPrint;
    QPushButton *btnClose;

    void FormCreate() override;
    void fillData();
    // Stores the row's value under its key of the current championship.
    void vstListeEdited(PVirtualNode node, int column);
    // The "label=value" items of the rows with a value, in row order.
    QStringList juryItems() const;
    virtual void btnPrintClick() = 0;

private:
    std::vector<rJury> FRows;
};
