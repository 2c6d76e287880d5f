#pragma once
// One heat and one lane typed by hand, for the entry and swim-sheet windows.

#include "ui/fBaseNoResize.h"

class QLabel;
class QPushButton;
class QSpinBox;

struct recInputSerieCouloir {
    int modalResult = 2; // 1 validated, 2 cancelled
    int serie = 0;
    int couloir = 0;
};

class TFormInputSerieCouloir : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormInputSerieCouloir(QWidget *parent = nullptr);
    void FormCreate() override;

    // Cancelled: modalResult 2 with the heat and lane given.
    static recInputSerieCouloir input(int nSerie, int nCouloir);

    QSpinBox *edtSerie;
    QLabel *lblCouloir;
    QSpinBox *edtCouloir;
    QPushButton *btnValider;
    QPushButton *btnFermer;
};
