#pragma once
// The login window: the user's login and password for the online platform,
// the login choices of the workstation, then the terms of use of this
// program version for that user.
//
// The login may come from the login remembered on this computer for this
// system user, or from "auto_connect.ini" in the database folder. That file
// holds a password in clear: it is read only when it belongs to the user
// running the program and nobody else may read or change it.

#include "ui/fBaseNoResize.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// What "auto_connect.ini" gives for the platform profile in force.
struct recAutoConnect {
    bool used = false; // the file was read
    QString section;
    QString login;
    QString password;
    QString refusal; // why an existing file was not read (French), empty otherwise
};

class TFormConnexion : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormConnexion(QWidget *parent = nullptr);

    // True when the window closed on a successful connection.
    static bool display();

    void FormCreate() override;
    void btnConnecterClick();
    // Enter in either edit: connects when both are filled, otherwise moves the focus.
    void edtLoginKeyDown(int key);
    void chbxDisplayClick();
    void btnCloseClick();
    static void newUserConnected();

    // "AUTO_CONNECT_" and the suffix of a platform profile.
    static QString autoConnectSection(const QString &tsServeur);
    static QString autoConnectFileName();
    // Reads the file for that profile (see above); never logs the password.
    static recAutoConnect readAutoConnect(const QString &fileName, const QString &tsServeur);

    QLineEdit *edtLogin;
    QLineEdit *edtPassword;
    QCheckBox *chbxDisplay;
    QCheckBox *chbxSaveLogin;
    QCheckBox *CheckBoxStructure;
    QPushButton *btnConnecter;
    QPushButton *btnClose;
};
