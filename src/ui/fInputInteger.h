#pragma once
// A whole number chosen between bounds.

#include "ui/fBaseNoResize.h"

class QLabel;
class QPushButton;
class QSpinBox;

struct recInputIntegerResult {
    int value = 0;
    int modal = 0; // the dialog's modal result
};

class TFormInputInteger : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormInputInteger(QWidget *parent = nullptr);

    // value: the chosen number when validated, else nValue.
    static recInputIntegerResult input(int nValue, int nMin, int nMax, const QString &sCaption,
                                       const QString &sSubCaption);

    void setup(int nValue, int nMin, int nMax, const QString &sCaption, const QString &sSubCaption);
    void FormShow() override;

    QLabel *Label1;
    QLabel *Label2;
    QSpinBox *UpDown2; // the edit and its up-down control
    QPushButton *Button1;
    QPushButton *btnEnregistrer;
};
