#pragma once
// Copy of the database file to a chosen place, and paste of a chosen
// database file in place of the one in use, the program then starting again.
//
// Both first keep a copy "copie_<date_heure>_OBRIX.FDB" in the database
// folder, made consistently from the open database. The paste accepts only a
// file that opens as a database of this program at a version it can use,
// runs only when no other instance of the program is open, and stops when
// the safety copy could not be made.

#include "ui/fBaseNoResize.h"

#include <QDateTime>

#include <functional>

class QLabel;
class QPushButton;

class TFormCopieCollerBdd : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormCopieCollerBdd(QWidget *parent = nullptr);

    static void display();
    void FormShow() override;
    void btnCopierClick();
    void btnCollerClick();
    void btnOpenPathClick();

    // "copie_YYYYMMDD_HHmmss_OBRIX.FDB"
    static QString copyFileName(const QDateTime &when);
    // Copies the database in use into the database folder under that name;
    // fails when the name is taken. Empty on success, the error text otherwise.
    static QString makeLocalCopy(const QString &fileName);
    // Opens the file as a database (give it a copy: the engine may write to
    // it); empty when it is a database of this program at a version it can
    // use, the French reason otherwise.
    static QString checkDatabaseFile(const QString &fileName);

    // The time of the copies (the current time unless a test sets it).
    static std::function<QDateTime()> now;

    QLabel *LabelDataPath;
    QPushButton *btnOpenPath;
    QLabel *LabelCopier;
    QPushButton *btnCopier;
    QLabel *LabelColler;
    QPushButton *btnColler;
};
