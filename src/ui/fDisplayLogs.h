#pragma once
// The LOGS table of the database, newest first.

#include "ui/fListBaseTools.h"

class QPushButton;

struct rLog {
    TDateTime date_heure;
    QString description;
    int kind = 0;
};

class TFormListBaseTools1 : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormListBaseTools1(QWidget *parent = nullptr);

    static void display();
    // Reads the table again; an error leaves the list empty after its message.
    void fill();

    static QString cellText(const rLog &log, int column);
    static int compareLogs(const rLog &a, const rLog &b, int column);

    TVirtualStringTree *vstListe;
    QPushButton *btnClose;
};
