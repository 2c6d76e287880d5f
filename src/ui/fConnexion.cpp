/*
 * Asks for login and password, connects the user to the platform and has the terms of use
 * accepted. FormCreate prefills the fields from the remembered login, then from the auto-connect
 * file when readAutoConnect takes it. btnConnecterClick works in a fixed order: it stores the
 * options, asks the platform for the profile, refreshes the main window, remembers the login if
 * wanted and checks the terms. display returns true only once the terms are accepted; if they are
 * not, the connection is undone.
 */
#include "ui/fConnexion.h"

#include "core/DataModSGBD.h"
#include "core/aLogs.h"
#include "core/aParametres.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"
#include "core/uWaitBox.h"
#include "exchange/uPlatformClient.h"
#include "platform/TIniFile.h"
#include "ui/fCGU.h"
#include "ui/fMain.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <unistd.h>

namespace {

const QString kAutoConnectFile = QStringLiteral("auto_connect.ini");

// FormCreate compares the stored text with "1", so other values read back as unchecked.
QString boolSetting(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// A refusal of the file goes to the log table and the debug log; the
// password is never part of it.
void logAutoConnectRefusal(const QString &reason)
{
    const QString line = QStringLiteral("Connexion automatique : ") + reason;
    // Written before the database is tried, so the debug log has the line even if addLogs fails.
    TFormBase::addDebugMemo(line);
    try {
        addLogs(line);
    } catch (const std::exception &e) {
        // the log is a trace: a failed write does not stop the login window
        logIgnoredError(QStringLiteral("logAutoConnectRefusal"), QStringLiteral("ligne non écrite dans LOGS"), e);
    }
}

} // namespace

TFormConnexion::TFormConnexion(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Connexion"));
    auto *layout = new QVBoxLayout(this);
    edtLogin = new QLineEdit(this);
    edtLogin->setPlaceholderText(QStringLiteral("Login"));
    edtPassword = new QLineEdit(this);
    edtPassword->setPlaceholderText(QStringLiteral("Mot de passe"));
    edtPassword->setEchoMode(QLineEdit::Password);
    chbxDisplay = new QCheckBox(QStringLiteral("Afficher"), this);
    auto *password = new QHBoxLayout;
    password->addWidget(edtPassword, 1);
    password->addWidget(chbxDisplay);
    layout->addWidget(edtLogin);
    layout->addLayout(password);
    chbxSaveLogin = new QCheckBox(QStringLiteral("Mémoriser l'identifiant \"Login\" de connexion"), this);
    CheckBoxStructure = new QCheckBox(QStringLiteral("Ouvrir l'écran des structures lors de la connexion"), this);
    layout->addWidget(chbxSaveLogin);
    layout->addWidget(CheckBoxStructure);
    btnConnecter = new QPushButton(QStringLiteral("Connecter..."), this);
    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    addButtonBar(layout, {}, {btnConnecter, btnClose});
    setMinimumWidth(420);

    connect(btnConnecter, &QPushButton::clicked, this, [this] { btnConnecterClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(chbxDisplay, &QCheckBox::clicked, this, [this] { chbxDisplayClick(); });
    connect(edtLogin, &QLineEdit::returnPressed, this, [this] { edtLoginKeyDown(Qt::Key_Return); });
    connect(edtPassword, &QLineEdit::returnPressed, this, [this] { edtLoginKeyDown(Qt::Key_Return); });
}

bool TFormConnexion::display()
{
    auto form = createForm<TFormConnexion>();
    return form->ShowModal() == mrOk;
}

QString TFormConnexion::autoConnectSection(const QString &tsServeur)
{
    // One section per server lets one file hold a login for each: a suffix of TEST would give
    // AUTO_CONNECT_TEST.
    return QStringLiteral("AUTO_CONNECT_") + getServeurSuffixeAutoConnect(tsServeur);
}

QString TFormConnexion::autoConnectFileName()
{
    return findPathIgnoringCase(GetCommonAppDataDirectoryBdd(), kAutoConnectFile);
}

// Three outcomes: a missing file gives used false and no refusal, a rejected one gives used false
// with the reason, and an accepted one gives used true with the values. The file is parsed only
// after the checks have passed.
recAutoConnect TFormConnexion::readAutoConnect(const QString &fileName, const QString &tsServeur)
{
    recAutoConnect r;
    r.section = autoConnectSection(tsServeur);
    const QFileInfo info(fileName);
    if (!info.exists())
        return r;
    const QString name = info.fileName();
    if (!info.isFile()) {
        r.refusal = name + QStringLiteral(" n'est pas un fichier, il est ignoré.");
    } else if (info.ownerId() != uint(::getuid())) {
        r.refusal = name + QStringLiteral(" n'appartient pas à l'utilisateur qui lance le programme, il est ignoré.");
    } else if (info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther)) {
        // A single read or write bit for group or others is enough: mode 0640 ends here, 0600 goes
        // on.
        r.refusal = name + QStringLiteral(
                               " contient un mot de passe mais d'autres utilisateurs peuvent le lire ou le modifier, "
                               "il est ignoré (droits attendus : lecture et écriture pour son propriétaire seul).");
    } else {
        // Opening the file once here yields the system's own reason for a failure, which goes into
        // the refusal.
        QFile f(fileName);
        if (!f.open(QIODevice::ReadOnly))
            r.refusal =
                name + QStringLiteral(" ne peut pas être lu (") + f.errorString() + QStringLiteral("), il est ignoré.");
    }
    if (!r.refusal.isEmpty())
        return r;
    const TIniFile ini(fileName);
    r.used = true;
    // A section or key that the file lacks gives an empty text.
    r.login = ini.readString(r.section, QStringLiteral("LOGIN"), QString());
    r.password = ini.readString(r.section, QStringLiteral("PWD"), QString());
    return r;
}

void TFormConnexion::FormCreate()
{
    // A second call must not overwrite what has been typed since the first.
    if (isCreated())
        return;
    TFormBaseNoResize::FormCreate();
    // a remembered login only for the computer and system user that remembered it
    if (getParametre(PARAM_CONNECT_PC_NAME) == getLocalComputerName() &&
        getParametre(PARAM_CONNECT_PC_USERNAME) == getLocalComputerUserName()) {
        // Only the login is filled in; the password has to be typed unless the file below supplies
        // it.
        edtLogin->setText(getParametre(PARAM_CONNECT_LOGIN));
    } else {
        edtLogin->clear();
        edtPassword->clear();
    }
    // Read after the remembered login, so an accepted file replaces it.
    const recAutoConnect autoConnect = readAutoConnect(autoConnectFileName(), igSession.ts_serveur);
    if (autoConnect.used) {
        edtLogin->setText(autoConnect.login);
        edtPassword->setText(autoConnect.password);
    } else if (!autoConnect.refusal.isEmpty()) {
        logAutoConnectRefusal(autoConnect.refusal);
    }
    CheckBoxStructure->setChecked(getParametre(PARAM_OPEN_STRUCTURE_ON_CONNECT) == QStringLiteral("1"));
    chbxSaveLogin->setChecked(getParametre(PARAM_SAVE_IDS_ON_CONNECT) == QStringLiteral("1"));
}

void TFormConnexion::btnConnecterClick()
{
    const QString login = edtLogin->text();
    const QString password = edtPassword->text();
    if (!IsCorrectMandatoryString(login) || !IsCorrectMandatoryString(password)) {
        MessageDlg(QStringLiteral("Login ou mot de passe non renseigné !"), mtWarning, {mbOK});
        return;
    }
    const bool save = chbxSaveLogin->isChecked();
    try {
        // Both options are stored before the login attempt and stay stored if it fails. If they
        // cannot be written, no attempt is made.
        setParametre(PARAM_OPEN_STRUCTURE_ON_CONNECT, boolSetting(CheckBoxStructure->isChecked()));
        setParametre(PARAM_SAVE_IDS_ON_CONNECT, boolSetting(save));
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("btnConnecterClick"), e);
        return;
    }
    // the remembered login changes only once the platform has accepted the new
    // one: a mistyped password must not make the workstation forget it
    if (!platformClient().sw_GetProfil(login, password))
        return;
    newUserConnected();
    if (save) {
        // The user is already connected here, so a failed write shows its message and the login
        // goes on.
        try {
            // The password parameter is emptied; what is remembered is the login with its computer
            // and system user, the three values FormCreate reads back.
            setParametre(PARAM_CONNECT_PASSWORD, QString());
            setParametre(PARAM_CONNECT_LOGIN, login);
            setParametre(PARAM_CONNECT_PC_NAME, getLocalComputerName());
            setParametre(PARAM_CONNECT_PC_USERNAME, getLocalComputerUserName());
        } catch (const std::exception &e) {
            showSqlError(QStringLiteral("btnConnecterClick"), e);
        }
    }
    // Also false when the acceptances cannot be read, so a database error at this point
    // disconnects the user just as a refusal does.
    if (TFormCGU::displayAndCheckCGUForUser(login, GetAppVersionStr())) {
        setModalResult(mrOk);
        return;
    }
    // Has to come before the refresh, which would otherwise run with the user still connected.
    igUtilisateur.disconnect();
    // the main window showed the user a moment ago: it must not go on doing so
    newUserConnected();
    MessageDlg(
        QStringLiteral("Vous ne pouvez pas utiliser l'application en mode connecté, si vous ne validez pas les CGU !"),
        mtWarning, {mbOK});
    setModalResult(mrCancel);
}

void TFormConnexion::edtLoginKeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    // Enter connects once both fields have text; otherwise it moves to the empty one, login first.
    // With a login and no password, the focus goes to the password.
    if (!edtLogin->text().isEmpty() && !edtPassword->text().isEmpty())
        btnConnecterClick();
    else if (edtLogin->text().isEmpty())
        edtLogin->setFocus();
    else
        edtPassword->setFocus();
}

void TFormConnexion::chbxDisplayClick()
{
    edtPassword->setEchoMode(chbxDisplay->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

void TFormConnexion::btnCloseClick()
{
    // A waiting box must not stay on screen after the window has closed.
    hideWaitingBox();
    setModalResult(mrCancel);
}

void TFormConnexion::newUserConnected()
{
    // Runs twice when the terms are not accepted: after connecting and again after disconnecting.
    refreshFormMain();
}
