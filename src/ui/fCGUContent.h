#pragma once
// The terms-of-use acceptances recorded on this workstation.

#include "core/aCguUtilisateurs.h"
#include "ui/fBaseNoResize.h"

class QLineEdit;
class QPushButton;

class TFormCGUContent : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormCGUContent(QWidget *parent = nullptr);

    static void display();
    // Reads the acceptances again; a database error leaves the list empty after its message.
    void FillData();
    // Filters once the trimmed text is empty or longer than two characters.
    void EditFilterChange();
    void FilterRecords();
    void btnDisplayCGUClick();

    static QString cellText(const rCguUtilisateur &r, int column);
    static int compareCgu(const rCguUtilisateur &a, const rCguUtilisateur &b, int column);

    QLineEdit *EditFilter;
    TVirtualStringTree *vstListe;
    QPushButton *btnDisplayCGU;
    QPushButton *btnAccept;
};
