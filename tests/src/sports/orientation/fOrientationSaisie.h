#pragma once
// The orienteering entry window: the common grid of one race, the runners' times typed in it, and the
// race's ranking print.

#include "sports/orientation/rules/rgOrientationSaisie.h"
#include "ui/fListHeaderInputBase.h"

#include <functional>

class QPushButton;
class TInscriptions;

class TFormOrientationSaisie : public TFormListHeaderInputBase {
    Q_OBJECT
public:
    explicit TFormOrientationSaisie(QWidget *parent = nullptr);
    ~TFormOrientationSaisie() override;

    static void display();

    QPushButton *btnPrint;
    // The ranking print of a competition and event (-9999: all); tests record theirs.
    std::function<void(const TInscriptions &, int nCompetitionId, int nEpreuveId)> printClassement;

    TIntegerArray AutoResizeVstListeColumnsRatios() override;
    void initMenuCaptions() override;
    void btnPrintClick();
};
