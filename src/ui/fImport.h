#pragma once
// The exchanges between a venue's central post and its satellites: the
// central database handed over as "OBRIX.SDB", a satellite taking it over
// at its next start, and the satellite results file written and read.

#include "ui/fBaseNoResize.h"

class QLabel;
class QPushButton;

class TFormImport : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormImport(QWidget *parent = nullptr);

    static void display();

    void Button2Click(); // hand the database over
    void Button3Click(); // take over a central database
    void Button4Click(); // read a satellite results file (Button6 too)
    void Button5Click(); // write a satellite results file

    QLabel *Label1;
    QPushButton *Button2;
    QPushButton *Button4;
    QLabel *Label2;
    QPushButton *Button3;
    QPushButton *Button6;
    QLabel *Label3;
    QLabel *LblChampionnat;
    QPushButton *Button5;
    QPushButton *Button1;
};

// The folder picker: the chosen folder, empty when cancelled.
QString selectFolder();

// The exchange window and the file choices of the exchanges, for the main window.
void registerExchangeWindows();
