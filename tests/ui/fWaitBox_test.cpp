#include "core/uTools.h"
#include "exchange/uFileChoice.h"
#include "support/ModalScript.h"
#include "support/WindowSystem.h"
#include "ui/fImport.h"
#include "ui/fWaitBox.h"
#include "ui/uMessageDlgTools.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

class WaitBoxFixture : public ::testing::Test {
protected:
    void SetUp() override { box = createFormWaitBox(); }
    void TearDown() override { freeFormWaitBox(); }
    TFormWaitBox *box = nullptr;
};

TEST_F(WaitBoxFixture, RegistersAsTheSharedBox)
{
    EXPECT_EQ(&waitBox(), static_cast<IWaitBox *>(box));
    freeFormWaitBox();
    EXPECT_NE(&waitBox(), static_cast<IWaitBox *>(box));
    EXPECT_EQ(FormWaitBox, nullptr);
    box = createFormWaitBox();
    EXPECT_EQ(&waitBox(), static_cast<IWaitBox *>(box));
}

TEST_F(WaitBoxFixture, DisplaysNestUntilTheOutermostHide)
{
    box->displayWaitingBox(QStringLiteral("Chargement"), QStringLiteral("Élèves"));
    box->displayWaitingBox(QStringLiteral("Inscriptions"), QStringLiteral("Lecture"));
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->QWidget::isVisible());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Arenov - ") + GetAppVersionStr() + QStringLiteral(" - Inscriptions"));
    EXPECT_EQ(box->Label1->text(), QStringLiteral("Lecture"));
    EXPECT_EQ(box->originalMessage(), QStringLiteral("Lecture"));

    box->updateWaitingBox(QStringLiteral("Lecture\r\n10 / 20"));
    EXPECT_EQ(box->Label1->text(), QStringLiteral("Lecture\r\n10 / 20"));
    EXPECT_EQ(box->originalMessage(), QStringLiteral("Lecture"));

    box->hideWaitingBox();
    EXPECT_TRUE(box->QWidget::isVisible());
    EXPECT_EQ(box->Label1->text(), QStringLiteral("Lecture\r\n10 / 20")); // the inner texts stay
    box->hideWaitingBox();
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->QWidget::isVisible());
    box->hideWaitingBox(); // one hide too many
    EXPECT_EQ(box->showCount(), 0);
    box->displayWaitingBox(QStringLiteral("T"), QStringLiteral("M"));
    EXPECT_EQ(box->showCount(), 1);
    box->hideWaitingBox();
}

TEST(WaitBoxCaption, NamesTheProgramOnce)
{
    const QString app = QStringLiteral("Arenov - ") + GetAppVersionStr();
    struct {
        QString title;
        QString caption;
    } cases[] = {
        {QStringLiteral("Chargement"), app + QStringLiteral(" - Chargement")},
        // the start-up's own title already names the program
        {app + QStringLiteral(", "), app},
        {app + QStringLiteral(" - Import"), app + QStringLiteral(" - Import")},
        {QString(), app + QStringLiteral(" - ")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TFormWaitBox::captionFor(c.title), c.caption) << c.title.toStdString();
}

TEST_F(WaitBoxFixture, TheUserCannotCloseABusyOrLockedBox)
{
    box->displayWaitingBox(QStringLiteral("T"), QStringLiteral("M"));
    EXPECT_FALSE(box->close());
    EXPECT_TRUE(box->QWidget::isVisible());
    box->hideWaitingBox();
    box->show();
    box->setLocked(true);
    EXPECT_FALSE(box->close());
    box->setLocked(false);
    EXPECT_TRUE(box->close());
}

TEST_F(WaitBoxFixture, CancelIsCalledOnce)
{
    QStringList reasons;
    box->displayWaitingBox(QStringLiteral("T"), QStringLiteral("M"));
    EXPECT_TRUE(box->buttonCancel->isHidden());
    box->activateCancelButton();
    EXPECT_FALSE(box->buttonCancel->isHidden());
    box->buttonCancel->click(); // no callback yet: only disables
    EXPECT_FALSE(box->buttonCancel->isEnabled());
    box->displayWaitingBox(QStringLiteral("T"), QStringLiteral("M"));
    EXPECT_TRUE(box->buttonCancel->isHidden());
    EXPECT_TRUE(box->buttonCancel->isEnabled());
    box->setOnCancelCallback([&](const QString &reason) { reasons << reason; });
    box->activateCancelButton();
    box->buttonCancel->click();
    box->buttonCancel->click();
    box->buttonCancelClick();
    EXPECT_EQ(reasons, QStringList{QStringLiteral("Annulation par l'utilisateur")});
    EXPECT_TRUE(box->isVisible()); // the owner decides when to stop
    box->hideWaitingBox();
    box->hideWaitingBox();
}

TEST_F(WaitBoxFixture, ProgressBarStaysOnceShown)
{
    box->displayWaitingBox(QStringLiteral("T"), QStringLiteral("M"));
    EXPECT_TRUE(box->pb->isHidden());
    box->setProgress(5, 10);
    EXPECT_FALSE(box->pb->isHidden());
    EXPECT_EQ(box->pb->maximum(), 10);
    box->setProgress(7, -1);
    EXPECT_EQ(box->pb->maximum(), 10);
    EXPECT_EQ(box->pb->value(), 7);
    box->hideWaitingBox();
    box->displayWaitingBox(QStringLiteral("T"), QStringLiteral("M"));
    EXPECT_FALSE(box->pb->isHidden());
    box->hideWaitingBox();
}

void postClick(QWidget *w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QCoreApplication::postEvent(
        w, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        w, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

TEST_F(WaitBoxFixture, ServingTheQueueRunsTimersButNoInputToOtherWindows)
{
    QWidget other;
    auto *button = new QPushButton(QStringLiteral("Fermer"), &other);
    auto *edit = new QLineEdit(&other);
    edit->move(0, 40);
    other.show();
    int otherClicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++otherClicks; });
    int cancels = 0;
    box->setOnCancelCallback([&](const QString &) { ++cancels; });
    box->displayWaitingBox(QStringLiteral("T"), QStringLiteral("M"));
    box->activateCancelButton();

    bool timerRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });
    postClick(button);
    QCoreApplication::postEvent(edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    postClick(box->buttonCancel);
    box->processMessages();
    EXPECT_TRUE(timerRan);
    EXPECT_EQ(otherClicks, 0);
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(cancels, 1);

    box->hideWaitingBox();
    // outside a long operation the other window works again
    postClick(button);
    QApplication::processEvents();
    EXPECT_EQ(otherClicks, 1);
}

// A work started from a modal window (the championships list, the participants...) shows the box above it: the
// user's click on "Annuler", Esc and the title bar's close button reach the box through the window system, past the
// modal window's block, and cancel the work once; without a cancel offered they leave the box as it is.
TEST_F(WaitBoxFixture, ABoxAboveAModalWindowTakesTheUsersCancel)
{
    const struct {
        const char *name;
        std::function<void(TFormWaitBox *)> gesture;
    } gestures[] = {
        {"Annuler", [](TFormWaitBox *b) { clickThroughWindowSystem(b->buttonCancel); }},
        {"Esc", [](TFormWaitBox *b) { keyThroughWindowSystem(b, Qt::Key_Escape); }},
        {"title bar", [](TFormWaitBox *b) { closeThroughWindowSystem(b); }},
    };
    for (const auto &g : gestures)
        for (const bool offered : {true, false}) {
            SCOPED_TRACE(std::string(g.name) + (offered ? " offered" : " not offered"));
            QStringList reasons;
            bool shown = false;
            ModalScript script({[&](QWidget *w) {
                box->setOnCancelCallback([&](const QString &reason) { reasons << reason; });
                box->displayWaitingBox(QStringLiteral("Appel serveur"), QStringLiteral("Récupération de la page 1/1"));
                if (offered)
                    box->activateCancelButton();
                shown = box->QWidget::isVisible();
                box->processMessages();
                g.gesture(box);
                g.gesture(box);
                box->processMessages();
                EXPECT_TRUE(box->QWidget::isVisible()) << "the work decides when it ends";
                box->hideWaitingBox();
                box->setOnCancelCallback({});
                static_cast<QDialog *>(w)->reject();
            }});
            QDialog liste;
            liste.setWindowTitle(QStringLiteral("Liste des championnats"));
            liste.exec();
            EXPECT_TRUE(shown);
            EXPECT_EQ(reasons, offered ? QStringList{QStringLiteral("Annulation par l'utilisateur")} : QStringList{});
        }
}

// The title bar's close comes while a request's wait serves no user input: the window system keeps it queued, and
// the box's next turn of the queue delivers it, not the next event that happens to come.
TEST_F(WaitBoxFixture, ACloseThatCameDuringAWaitIsDeliveredAtTheBoxsNextTurn)
{
    QStringList reasons;
    box->setOnCancelCallback([&](const QString &reason) { reasons << reason; });
    box->displayWaitingBox(QStringLiteral("Appel serveur"),
                           QStringLiteral("Récupération du contenu du championnat..."));
    box->activateCancelButton();
    closeThroughWindowSystemQueued(box);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); // the request's wait
    EXPECT_TRUE(reasons.isEmpty());
    box->processMessages();
    EXPECT_EQ(reasons, QStringList{QStringLiteral("Annulation par l'utilisateur")});
    box->hideWaitingBox();
    box->setOnCancelCallback({});
}

// The real messages, questions and file choices of the program, each asked while a work holds the
// box: the box is out of sight while the window is open, on screen again after it.
class WaitBoxDialogsTest : public WaitBoxFixture {
protected:
    void SetUp() override
    {
        WaitBoxFixture::SetUp();
        setDialogService(&messages);
        registerExchangeWindows();
    }
    void TearDown() override
    {
        fileChoice() = {};
        setDialogService(nullptr);
        WaitBoxFixture::TearDown();
    }
    // Closes the modal window opened, noting whether the box was on screen meanwhile.
    ModalScript::Step closeNoting(QStringList &seen)
    {
        return [this, &seen](QWidget *w) {
            seen << QString::fromLatin1(w->metaObject()->className()) +
                        (box->QWidget::isVisible() ? QStringLiteral(" sous la boîte") : QString());
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            else
                w->close();
        };
    }
    TMessageDlgService messages;
};

TEST_F(WaitBoxDialogsTest, NoMessageQuestionOrFileChoiceIsUnderTheBox)
{
    const struct {
        const char *name;
        const char *window;
        std::function<void()> ask;
    } cases[] = {
        {"message", "QMessageBox", [] { ShowMessage(QStringLiteral("Import terminé.")); }},
        {"question", "QMessageBox",
         [] {
             MessageDlg(QStringLiteral("Poursuivre ?"), mtConfirmation, {mbYes, mbNo}, mbNo);
         }},
        {"scope question", "TFormCurrentOrAll",
         [] { ChoosePerimetre(QStringLiteral("Ce tour"), QStringLiteral("Tous les tours"), true); }},
        {"folder chooser", "QFileDialog", [] { selectFolder(); }},
        {"file to open", "QFileDialog",
         [] { chooseOpenFile(QStringLiteral("Importer"), QStringLiteral("Fichier XML (*.xml)")); }},
        {"file to save", "QFileDialog",
         [] { chooseSaveFile(QStringLiteral("Exporter"), QStringLiteral("export.xml"), QString()); }},
        // not through the service: the box sees the modal window come
        {"a modal window of ours", "QDialog",
         [] {
             QDialog d;
             d.setWindowTitle(QStringLiteral("Aperçu"));
             d.exec();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList seen;
        box->displayWaitingBox(QStringLiteral("Import depuis poste central"), QStringLiteral("Import des données"));
        ASSERT_TRUE(box->QWidget::isVisible());
        ModalScript script({closeNoting(seen)});
        c.ask();
        EXPECT_EQ(seen, QStringList{QString::fromLatin1(c.window)});
        EXPECT_TRUE(box->QWidget::isVisible()) << "the work goes on: the box is back";
        box->hideWaitingBox();
        EXPECT_FALSE(box->QWidget::isVisible());
    }
}

// A work run from a modal window opened during another work shows the box over that window; once
// it ends the box stays away until the window closes.
TEST_F(WaitBoxDialogsTest, AWorkInsideAWindowOpenedDuringAWorkShowsTheBoxOverIt)
{
    QList<bool> shown;
    box->displayWaitingBox(QStringLiteral("Participants"), QStringLiteral("Chargement des données"));
    ModalScript script({[&](QWidget *w) {
        shown << box->QWidget::isVisible();
        box->displayWaitingBox(QStringLiteral("Impression"), QStringLiteral("Préparation"));
        shown << box->QWidget::isVisible();
        box->hideWaitingBox();
        shown << box->QWidget::isVisible();
        static_cast<QDialog *>(w)->reject();
    }});
    QDialog chooser;
    chooser.exec();
    EXPECT_EQ(shown, (QList<bool>{false, true, false}));
    EXPECT_TRUE(box->QWidget::isVisible());
    box->hideWaitingBox();
}

// A message that comes while the box serves the queue (a worker's, queued to this thread) takes
// the user's clicks: the box keeps the input away from the other windows only while it is on screen.
TEST_F(WaitBoxDialogsTest, AMessageShownWhileTheBoxServesTheQueueTakesTheUsersClick)
{
    box->displayWaitingBox(QStringLiteral("Import"), QStringLiteral("Import des élèves"));
    bool clicked = false;
    ModalScript script({[&](QWidget *w) {
        auto *message = qobject_cast<QMessageBox *>(w);
        ASSERT_TRUE(message);
        QAbstractButton *ok = FindDialogButton(message, mbOK);
        ASSERT_TRUE(ok);
        QObject::connect(ok, &QAbstractButton::clicked, [&] { clicked = true; });
        postClick(ok);
    }});
    // a click dropped would leave the message open for ever
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            d->reject();
    });
    guard.start(60000);
    QTimer::singleShot(0, [] { ShowMessage(QStringLiteral("Élève refusé : licence inconnue.")); });
    box->processMessages();
    EXPECT_TRUE(clicked);
    box->hideWaitingBox();
}

} // namespace
