/*
 * Declares a window whose labels and role list are loaded by FillData when FormCreate runs, so
 * display only creates and shows it.
 */
#pragma once
// The profile of the connected user.

#include "ui/fBaseNoResize.h"

class QLabel;
class QListWidget;
class QPushButton;

class TFormUtilisateur : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormUtilisateur(QWidget *parent = nullptr);

    static void display();
    void FormCreate() override;
    void FillData();

    QLabel *lblNumec;
    QLabel *lblNom;
    QLabel *lblPrenom;
    QLabel *lblEmail;
    QListWidget *lbRoles;
    QPushButton *btnClose;
};
