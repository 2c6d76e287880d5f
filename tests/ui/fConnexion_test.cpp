/*
 * Tests the login window: what it fills in when created, what connecting does, and what remains in
 * the parameters, the logs and the main window's status bar. The fields come from remembered
 * parameters and from auto_connect.ini, so tests prepare both before creating the form. A
 * connection goes from the fields to the platform client, on to igUtilisateur and, if the user has
 * not accepted the current version's terms, to the terms window. ConnexionTest installs a fake
 * client and a scripted dialog service through global setters; ConnexionPlatformTest runs the same
 * window against standIn().
 */
#include "support/ModalScript.h"
#include "support/StandIn.h"
#include "support/TestDatabase.h"

#include "core/DataModSGBD.h"
#include "core/aCguUtilisateurs.h"
#include "core/aParametres.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"
#include "exchange/uPlatformClient.h"
#include "platform/widgets/StatusBar.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "ui/fCGU.h"
#include "ui/fConnexion.h"
#include "ui/fMain.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Answers the profile call from the test; a success connects the user.
class TFakeClient : public IPlatformClient {
public:
    bool answer = true;
    QStringList logins;
    bool sw_GetProfil(const QString &sLogin, const QString &) override
    {
        // Recorded before the answer is given, so refused attempts count too, and an empty list
        // proves that the form stopped before calling.
        logins << sLogin;
        if (answer) {
            // The caller gets just a bool back, so the user's data travels through the shared
            // igUtilisateur; the status bar's "Martin Jeanne" comes from these names.
            igUtilisateur.data.numec = QStringLiteral("U42");
            igUtilisateur.data.email = sLogin;
            igUtilisateur.data.nom = QStringLiteral("Martin");
            igUtilisateur.data.prenom = QStringLiteral("Jeanne");
        }
        return answer;
    }
    eVersionCheck sw_Get_AvailableVersionApplication(QString &, bool) override { return vc_AJour; }
};

class ConnexionTest : public TDatabaseTest {
protected:
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        setDialogService(&dialogs);
        setPlatformClient(&client);
        resetUtilisateur();
        // The path can hold a file or, after the folder case, a directory. QFile::remove does not
        // delete a directory, hence the second call.
        QFile::remove(autoConnect());
        QDir(autoConnect()).removeRecursively();
    }
    // The fixture's members are destroyed after TearDown, so both global pointers are cleared
    // here; the base class, set up first, is torn down last.
    void TearDown() override
    {
        QFile::remove(autoConnect());
        QDir(autoConnect()).removeRecursively();
        resetUtilisateur();
        setPlatformClient(nullptr);
        setDialogService(nullptr);
        TDatabaseTest::TearDown();
    }
    static QString autoConnect() { return GetCommonAppDataDirectoryBdd() + QStringLiteral("auto_connect.ini"); }
    // Permissions are set explicitly after closing, because those of a newly created file depend
    // on the process umask and could let the group or others read it. A failed ASSERT ends this
    // helper, not the test that called it.
    static void writeAutoConnect(const QByteArray &content,
                                 QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner)
    {
        QFile f(autoConnect());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        ASSERT_TRUE(QFile::setPermissions(autoConnect(), permissions));
    }
    // The form takes its initial values from the parameters, the file and igSession.ts_serveur at
    // creation, so set them before calling this.
    std::unique_ptr<TFormConnexion> create() { return TFormBase::createForm<TFormConnexion>(); }
    // Without this row a successful login opens the terms window, which needs a ModalScript to
    // close it.
    static void acceptTermsFor(const QString &user) { insertCguEntriesForUserAndVersion(user, GetAppVersionStr()); }

    TScriptedDialogService dialogs;
    TFakeClient client;
};

const QByteArray kProdOnly = "[AUTO_CONNECT_PROD]\nLOGIN=jeanne@exemple.fr\nPWD=secret-123\n";

TEST(AutoConnect, SectionByPlatformProfile)
{
    // ts_prod_temp shares the section of ts_prod, while a name without a mapping of its own is
    // appended unchanged: ts_recette gives AUTO_CONNECT_ts_recette.
    const struct {
        const char *profile;
        const char *section;
    } cases[] = {
        {"ts_prod", "AUTO_CONNECT_PROD"}, {"ts_prod_temp", "AUTO_CONNECT_PROD"},     {"ts_dev", "AUTO_CONNECT_DEV"},
        {"ts_test", "AUTO_CONNECT_TEST"}, {"ts_recette", "AUTO_CONNECT_ts_recette"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TFormConnexion::autoConnectSection(QString::fromLatin1(c.profile)), QString::fromLatin1(c.section))
            << c.profile;
}

TEST_F(ConnexionTest, AutoConnectFileReadOnlyWhenPrivate)
{
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
    struct Case {
        const char *name;
        std::function<void()> make;
        const char *profile;
        // True when the file was accepted for reading, even if it gave no login: the missing
        // section and the malformed content both expect true with empty fields.
        bool used;
        QString login, password;
        // Separates a rejected file from an absent one: both leave used false, but a missing file
        // gives no refusal text.
        bool refused;
    };
    // The private file and its group or other variants have the same content, so the permission
    // bits alone decide, and group write access counts like read access. The malformed case passes
    // its length because its content starts with a zero byte, which would otherwise end the string
    // at once.
    const Case cases[] = {
        {"no file", [] {}, "ts_prod", false, {}, {}, false},
        {"private file", [&] { writeAutoConnect(kProdOnly, owner); }, "ts_prod", true,
         QStringLiteral("jeanne@exemple.fr"), QStringLiteral("secret-123"), false},
        {"read only by its owner", [&] { writeAutoConnect(kProdOnly, QFile::ReadOwner); }, "ts_prod_temp", true,
         QStringLiteral("jeanne@exemple.fr"), QStringLiteral("secret-123"), false},
        {"other profile's section only", [&] { writeAutoConnect(kProdOnly, owner); }, "ts_test", true, {}, {}, false},
        {"malformed",
         [&] { writeAutoConnect(QByteArray("\x00\xff[[AUTO_CONNECT_PROD\nLOGIN\n=x\n", 30), owner); },
         "ts_prod",
         true,
         {},
         {},
         false},
        {"readable by others",
         [&] { writeAutoConnect(kProdOnly, owner | QFile::ReadOther); },
         "ts_prod",
         false,
         {},
         {},
         true},
        {"readable by the group",
         [&] { writeAutoConnect(kProdOnly, owner | QFile::ReadGroup); },
         "ts_prod",
         false,
         {},
         {},
         true},
        {"writable by the group",
         [&] { writeAutoConnect(kProdOnly, owner | QFile::WriteGroup); },
         "ts_prod",
         false,
         {},
         {},
         true},
        {"a folder", [] { QDir().mkpath(autoConnect()); }, "ts_prod", false, {}, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A file left read-only by the previous case could not be reopened for writing by an
        // ordinary user, and a leftover folder would block the path too.
        QFile::remove(autoConnect());
        QDir(autoConnect()).removeRecursively();
        c.make();
        const recAutoConnect r = TFormConnexion::readAutoConnect(autoConnect(), QString::fromLatin1(c.profile));
        EXPECT_EQ(r.used, c.used);
        EXPECT_EQ(r.login, c.login);
        EXPECT_EQ(r.password, c.password);
        EXPECT_EQ(!r.refusal.isEmpty(), c.refused) << r.refusal.toStdString();
        EXPECT_FALSE(r.refusal.contains(QStringLiteral("secret-123")));
    }
}

TEST_F(ConnexionTest, AutoConnectFileOfAnotherUserIsIgnored)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    writeAutoConnect(kProdOnly);
    // chown leaves the owner-only read and write bits in place, so ownership is the sole ground
    // for the refusal.
    ASSERT_EQ(::chown(QFile::encodeName(autoConnect()).constData(), 65534, 65534), 0);
    const recAutoConnect r = TFormConnexion::readAutoConnect(autoConnect(), QStringLiteral("ts_prod"));
    EXPECT_FALSE(r.used);
    EXPECT_TRUE(r.refusal.contains(QStringLiteral("n'appartient pas")));
}

TEST_F(ConnexionTest, RefusedFileIsLoggedWithoutItsPassword)
{
    // Debug mode and the listener are set before create() because the refusal is reported while
    // the form is being built.
    igSession.mode_debug = true;
    QStringList debugLines;
    const int listener = addDebugLogListener([&](const QString &line) { debugLines << line; });
    writeAutoConnect(kProdOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    auto form = create();
    removeDebugLogListener(listener);
    EXPECT_TRUE(form->edtPassword->text().isEmpty());
    const QString logs = iAccessDB->getQueryStrListValue(QStringLiteral("SELECT DESCRIPTION FROM LOGS"), false);
    // Finding the file name proves that the refusal was logged; without it, the absence of the
    // password would prove nothing.
    EXPECT_TRUE(logs.contains(QStringLiteral("auto_connect.ini"))) << logs.toStdString();
    EXPECT_FALSE(logs.contains(QStringLiteral("secret-123")));
    EXPECT_TRUE(debugLines.join(QLatin1Char('\n')).contains(QStringLiteral("auto_connect.ini")));
    EXPECT_FALSE(debugLines.join(QLatin1Char('\n')).contains(QStringLiteral("secret-123")));
}

TEST_F(ConnexionTest, RememberedLoginOnlyForThisComputerAndUser)
{
    setParametre(PARAM_CONNECT_LOGIN, QStringLiteral("paul@exemple.fr"));
    // The login is offered when both the computer and the user name match the present ones. The
    // second part changes the user name alone, and the field stays empty.
    setParametre(PARAM_CONNECT_PC_NAME, getLocalComputerName());
    setParametre(PARAM_CONNECT_PC_USERNAME, getLocalComputerUserName());
    setParametre(PARAM_OPEN_STRUCTURE_ON_CONNECT, QStringLiteral("1"));
    auto form = create();
    EXPECT_EQ(form->edtLogin->text(), QStringLiteral("paul@exemple.fr"));
    EXPECT_TRUE(form->CheckBoxStructure->isChecked());
    EXPECT_FALSE(form->chbxSaveLogin->isChecked());

    setParametre(PARAM_CONNECT_PC_USERNAME, QStringLiteral("quelqu'un d'autre"));
    EXPECT_TRUE(create()->edtLogin->text().isEmpty());

    // the file of another platform profile empties what was remembered
    setParametre(PARAM_CONNECT_PC_USERNAME, getLocalComputerUserName());
    writeAutoConnect(kProdOnly);
    // The file takes precedence even when it has nothing for the profile: it lacks a section for
    // ts_test, so paul's remembered login gives way to empty fields, while ts_prod below gets the
    // file's values.
    igSession.ts_serveur = QStringLiteral("ts_test");
    form = create();
    EXPECT_TRUE(form->edtLogin->text().isEmpty());
    EXPECT_TRUE(form->edtPassword->text().isEmpty());
    igSession.ts_serveur = QStringLiteral("ts_prod");
    form = create();
    EXPECT_EQ(form->edtLogin->text(), QStringLiteral("jeanne@exemple.fr"));
    EXPECT_EQ(form->edtPassword->text(), QStringLiteral("secret-123"));
}

TEST_F(ConnexionTest, BlankLoginOrPasswordWritesNothing)
{
    auto form = create();
    // Three spaces count as a missing password. Both pairs lead to one message, hence the list of
    // two.
    for (const auto &[login, password] : {std::pair{"", "x"}, std::pair{"jeanne", "   "}}) {
        form->edtLogin->setText(QString::fromLatin1(login));
        form->edtPassword->setText(QString::fromLatin1(password));
        form->btnConnecterClick();
    }
    EXPECT_EQ(dialogs.messages, QStringList(2, QStringLiteral("Login ou mot de passe non renseigné !")));
    EXPECT_TRUE(client.logins.isEmpty());
    // The parameter must not even exist: blank fields stop the click before the box states are
    // saved, a step that a refused login does reach in the next test.
    EXPECT_FALSE(existParametre(PARAM_SAVE_IDS_ON_CONNECT));
}

TEST_F(ConnexionTest, FailedProfileCallKeepsTheRememberedLogin)
{
    setParametre(PARAM_CONNECT_LOGIN, QStringLiteral("ancien@exemple.fr"));
    setParametre(PARAM_CONNECT_PC_NAME, getLocalComputerName());
    setParametre(PARAM_CONNECT_PC_USERNAME, getLocalComputerUserName());
    client.answer = false;
    auto form = create();
    form->edtLogin->setText(QStringLiteral("jeanne@exemple.fr"));
    form->edtPassword->setText(QStringLiteral("mauvais"));
    // whether "Mémoriser" is ticked or not, a refused login forgets nothing
    for (const bool save : {false, true}) {
        form->chbxSaveLogin->setChecked(save);
        form->CheckBoxStructure->setChecked(save);
        form->btnConnecterClick();
        EXPECT_EQ(getParametre(PARAM_CONNECT_LOGIN), QStringLiteral("ancien@exemple.fr")) << save;
        EXPECT_EQ(getParametre(PARAM_CONNECT_PC_NAME), getLocalComputerName()) << save;
        // The two box states are saved even though the call fails, as "0" then "1"; the login and
        // computer name keep their earlier values.
        EXPECT_EQ(getParametre(PARAM_SAVE_IDS_ON_CONNECT), save ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(getParametre(PARAM_OPEN_STRUCTURE_ON_CONNECT), save ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(form->result(), 0) << "the window stays open";
        EXPECT_FALSE(igUtilisateur.userIsConnected(false));
    }
    EXPECT_EQ(client.logins.size(), 2);
    // the next window still offers it
    EXPECT_EQ(create()->edtLogin->text(), QStringLiteral("ancien@exemple.fr"));
}

TEST_F(ConnexionTest, ServiceAddressNotConfigured)
{
    // With no client installed the form falls back on the real one, which takes its address from
    // the environment. Both variables are removed so that settings of the machine running the test
    // cannot change the result.
    setPlatformClient(nullptr);
    qunsetenv("ARENOV_WS_URL");
    qunsetenv("ARENOV_WS_HOST_PROD");
    auto form = create();
    form->edtLogin->setText(QStringLiteral("jeanne@exemple.fr"));
    form->edtPassword->setText(QStringLiteral("secret"));
    form->btnConnecterClick();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("L'adresse du service web n'est pas configurée sur ce poste "
                                                           "(réglage ARENOV_WS_HOST_PROD).")});
    EXPECT_FALSE(igUtilisateur.userIsConnected(false));
    EXPECT_EQ(form->result(), 0) << "the window stays open";
}

TEST_F(ConnexionTest, SuccessRemembersLoginButNeverThePassword)
{
    acceptTermsFor(QStringLiteral("jeanne@exemple.fr"));
    // The main window has to exist before the login, because a successful one refreshes its status
    // bar.
    auto main = TFormBase::createForm<TFormMain>();
    auto form = create();
    form->edtLogin->setText(QStringLiteral("jeanne@exemple.fr"));
    form->edtPassword->setText(QStringLiteral("secret"));
    form->chbxSaveLogin->setChecked(true);
    form->btnConnecterClick();
    EXPECT_EQ(form->result(), mrOk);
    EXPECT_EQ(getParametre(PARAM_CONNECT_LOGIN), QStringLiteral("jeanne@exemple.fr"));
    EXPECT_EQ(getParametre(PARAM_CONNECT_PC_NAME), getLocalComputerName());
    EXPECT_EQ(getParametre(PARAM_CONNECT_PC_USERNAME), getLocalComputerUserName());
    EXPECT_TRUE(getParametre(PARAM_CONNECT_PASSWORD).isEmpty());
    EXPECT_EQ(main->findChild<TStatusBar *>(QStringLiteral("StatusBar1"))->PanelText(0),
              QStringLiteral("Martin Jeanne"))
        << "the main window was refreshed";
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ConnexionTest, TermsRefusedAtLoginDisconnects)
{
    auto main = TFormBase::createForm<TFormMain>();
    auto form = create();
    form->edtLogin->setText(QStringLiteral("paul@exemple.fr"));
    form->edtPassword->setText(QStringLiteral("secret"));
    // paul has no acceptance row, so the profile call first succeeds and connects him, then the
    // terms window opens inside btnConnecterClick(). The script must therefore exist before that
    // call.
    ModalScript script({[](QWidget *w) {
        auto *cgu = qobject_cast<TFormCGU *>(w);
        ASSERT_NE(cgu, nullptr);
        cgu->btnCancel->click();
    }});
    form->btnConnecterClick();
    EXPECT_EQ(script.remaining(), 0);
    // Unlike a refused password, which leaves the result at 0 and the window open, refused terms
    // close it with mrCancel and undo the connection the client had made.
    EXPECT_EQ(form->result(), mrCancel);
    EXPECT_FALSE(igUtilisateur.userIsConnected(false));
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral(
                  "Vous ne pouvez pas utiliser l'application en mode connecté, si vous ne validez pas les CGU !")});
    EXPECT_EQ(main->findChild<TStatusBar *>(QStringLiteral("StatusBar1"))->PanelText(0),
              QStringLiteral("Aucun utilisateur connecté"));
    EXPECT_FALSE(existCguEntriesForUserAndVersion(QStringLiteral("paul@exemple.fr"), GetAppVersionStr()));
}

TEST_F(ConnexionTest, EnterKeyAndPasswordDisplay)
{
    auto form = create();
    form->show();
    form->edtLogin->setText(QStringLiteral("jeanne"));
    form->edtPassword->clear();
    form->edtLogin->setFocus();
    form->edtLoginKeyDown(Qt::Key_Tab);
    EXPECT_EQ(form->focusWidget(), form->edtLogin) << "only Enter acts";
    // Return moves to what is still missing: the password here, then the login once it is cleared,
    // where the keypad's Key_Enter acts the same way. Neither case calls the client. With both
    // fields filled, the key starts the connection, even from the login field.
    form->edtLoginKeyDown(Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->edtPassword);
    form->edtLogin->clear();
    form->edtLoginKeyDown(Qt::Key_Enter);
    EXPECT_EQ(form->focusWidget(), form->edtLogin);
    EXPECT_TRUE(client.logins.isEmpty());
    acceptTermsFor(QStringLiteral("jeanne"));
    form->edtLogin->setText(QStringLiteral("jeanne"));
    form->edtPassword->setText(QStringLiteral("secret"));
    form->edtLoginKeyDown(Qt::Key_Return);
    EXPECT_EQ(client.logins, QStringList{QStringLiteral("jeanne")});

    EXPECT_EQ(form->edtPassword->echoMode(), QLineEdit::Password);
    form->chbxDisplay->click();
    EXPECT_EQ(form->edtPassword->echoMode(), QLineEdit::Normal);
    form->chbxDisplay->click();
    EXPECT_EQ(form->edtPassword->echoMode(), QLineEdit::Password);
}

// The window with the real client, against the stand-in platform.
class ConnexionPlatformTest : public TWebServiceTest {
protected:
    void SetUp() override
    {
        TWebServiceTest::SetUp();
        // No fake may stand between the form and the real client: with null, the profile call goes
        // through the web service, where standIn() answers it.
        setPlatformClient(nullptr);
        resetUtilisateur();
    }
    void TearDown() override
    {
        // igUtilisateur outlives the fixture, so a user connected by the test has to be cleared
        // for the next one.
        resetUtilisateur();
        TWebServiceTest::TearDown();
    }
};

TEST_F(ConnexionPlatformTest, LoginThroughTheWebService)
{
    insertCguEntriesForUserAndVersion(QStringLiteral("jeanne@exemple.fr"), GetAppVersionStr());
    auto main = TFormBase::createForm<TFormMain>();
    auto form = TFormBase::createForm<TFormConnexion>();
    form->edtLogin->setText(QStringLiteral("jeanne@exemple.fr"));
    form->edtPassword->setText(QStringLiteral("secret"));

    // The answer is prepared before the click because the login uses it during that call. The
    // expected message joins the name of the call, a line break and the server's text.
    standIn().answer(QStringLiteral("get_profil"), wsStatus(3, QStringLiteral("Mot de passe incorrect"), {}, 401));
    form->btnConnecterClick();
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("get_profil\r\nMessage du serveur : Mot de passe incorrect")});
    EXPECT_EQ(form->result(), 0) << "the window stays open";

    // This answer replaces the refusal for the same call, and the form, still open with its fields
    // unchanged, is used again.
    standIn().answer(QStringLiteral("get_profil"), wsStatus(0, {},
                                                            {{QStringLiteral("numec"), QStringLiteral("U42")},
                                                             {QStringLiteral("nom"), QStringLiteral("Martin")},
                                                             {QStringLiteral("prenom"), QStringLiteral("Jeanne")},
                                                             {QStringLiteral("sport_vtt_id"), 0}}));
    // Cleared so that the empty list below speaks for the second attempt alone.
    dialogs.messages.clear();
    form->btnConnecterClick();
    EXPECT_EQ(form->result(), mrOk);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(igUtilisateur.data.numec, QStringLiteral("U42"));
    // The profile sent 0 for sport_vtt_id, yet 60 is stored: a zero id is not written as it came.
    EXPECT_EQ(getParametre(PARAM_SPORT_VTT_ID), QStringLiteral("60"));
    EXPECT_EQ(main->findChild<TStatusBar *>(QStringLiteral("StatusBar1"))->PanelText(0),
              QStringLiteral("Martin Jeanne"));
}

} // namespace
