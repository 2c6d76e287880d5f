#pragma once
// The values one entry holds for each round (bib, level, places, tie
// priorities, performances, states, points, heats, lanes, orders of
// passage), read-only, for checking and support.

#include "model/uKindSetup.h"
#include "ui/fListBaseTools.h"

#include <QString>
#include <QVector>

class TInscription;
struct rInscription;

// A row: its label and its value in each round (the sport gives its rows, model/uKindSetup).
using rNodeTourValues = TValeursTourLigne;

class TFormDisplayTourValues : public TFormListBaseTools {
    Q_OBJECT
public:
    static constexpr int COL_DESC = 0;
    static constexpr int COL_SERIE = 1;
    static constexpr int COL_DEMI = 2;
    static constexpr int COL_FINALE = 3;

    explicit TFormDisplayTourValues(QWidget *parent = nullptr);

    static void display(const TInscription &inscription);
    // The rows of an entry for the current championship's kind, in display order.
    static QVector<rNodeTourValues> rowsOf(const rInscription &r);
    // A value cell as shown: the state's short text in the "Etat" row, empty for "0".
    static QString cellText(const rNodeTourValues &row, int column);

    void initWith(const TInscription &inscription);
    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {55, 15, 15, 15}; }

    TVirtualStringTree *vstListe;
};
