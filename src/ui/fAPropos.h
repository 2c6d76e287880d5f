#pragma once
// The about box: program and database versions, the MAC address and the
// stored server profiles. Shift + click on "Serveurs" switches debug mode on
// for the rest of the run.

#include "ui/fBaseNoResize.h"

class QLabel;
class QPushButton;

class TFormAPropos : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormAPropos(QWidget *parent = nullptr);

    static void display();
    void FormCreate() override;
    void Label4MouseUp(Qt::KeyboardModifiers shift);

    QLabel *lblAppVersion;
    QLabel *lblBddVersion;
    QLabel *lblMacAdresse2;
    QLabel *Label4;
    QLabel *lblZenthaServeur;
    QLabel *lblTessorServeur;
    QPushButton *btnClose;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
