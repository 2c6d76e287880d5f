/*
 * Opens real message boxes and answers them from a timer. Because such a dialog blocks its caller,
 * whenDialogShown is armed before the call; its action then runs inside the dialog's event loop,
 * reads what is shown and clicks a button, and the blocked call returns the result. Tests that go
 * through MessageDlg or ShowMessage first hand over a local TMessageDlgService by address and take
 * it back before it goes out of scope.
 */
#include "ui/uMessageDlgTools.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// Runs the action on the modal dialog once it is shown.
void whenDialogShown(std::function<void(QMessageBox *)> action)
{
    // Allocated on the heap because this function returns at once, before the dialog exists. The
    // timer looks for an active modal QMessageBox every 10 ms.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action = std::move(action)] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // Stopped before the action, so that events processed by the action cannot start it
            // twice; one arming serves one dialog. The deletion is deferred because the running
            // closure belongs to the timer's connection.
            timer->stop();
            timer->deleteLater();
            action(box);
        }
    });
    timer->start();
}

// Clicks the button whose text equals the caption exactly, mnemonic mark included. When there is
// none, the test is marked as failed and the box is rejected, since leaving it open would block
// the caller for good.
void clickCaption(QMessageBox *box, const QString &caption)
{
    for (QAbstractButton *b : box->buttons())
        if (b->text() == caption) {
            b->click();
            return;
        }
    ADD_FAILURE() << "no button " << caption.toStdString();
    box->reject();
}

// Standard button kinds under captions of their own: the result follows the kind, so "Manuelle"
// answers mrNo.
const QList<TButtonInfo> heureDebut{ButtonInfo(mbYes, QStringLiteral("Immédiat")),
                                    ButtonInfo(mbNo, QStringLiteral("Manuelle")),
                                    ButtonInfo(mbCancel, QStringLiteral("Annuler"))};
const QString question = QStringLiteral("Comment souhaitez-vous définir l'heure de début ?");

TEST(MessageDlg, CustomCaptionsAnswerTheStandardResult)
{
    const struct {
        const char *caption;
        int expected;
    } cases[] = {{"Immédiat", mrYes}, {"Manuelle", mrNo}, {"Annuler", mrCancel}};
    for (const auto &c : cases) {
        QStringList captions;
        // The captures by reference hold because customMessageDlg returns only after the box has
        // been answered.
        whenDialogShown([&](QMessageBox *box) {
            for (QAbstractButton *b : box->buttons())
                captions << b->text();
            clickCaption(box, QString::fromUtf8(c.caption));
        });
        EXPECT_EQ(customMessageDlg(question, mtConfirmation, heureDebut, mbYes), c.expected) << c.caption;
        // Sorted because the order in which the box lists its buttons is not what is checked.
        captions.sort();
        EXPECT_EQ(captions,
                  (QStringList{QStringLiteral("Annuler"), QStringLiteral("Immédiat"), QStringLiteral("Manuelle")}));
    }
}

TEST(MessageDlg, EscapeAndDefaultFollowTheKinds)
{
    // Built but not shown, so its buttons can be examined without an event loop; the unique_ptr
    // destroys it.
    std::unique_ptr<QMessageBox> dlg(createMessageDlg(question, mtConfirmation, heureDebut));
    EXPECT_EQ(dlg->text(), question);
    EXPECT_EQ(dlg->icon(), QMessageBox::Question);
    // No default was named, so the cancel button serves both Escape and Enter.
    EXPECT_EQ(dlg->escapeButton(), FindDialogButton(dlg.get(), mbCancel));
    EXPECT_EQ(static_cast<QAbstractButton *>(dlg->defaultButton()), FindDialogButton(dlg.get(), mbCancel));
    // A kind the box does not have, or no box at all, gives a null button.
    EXPECT_EQ(FindDialogButton(dlg.get(), mbOK), nullptr);
    EXPECT_EQ(FindDialogButton(nullptr, mbOK), nullptr);
    EXPECT_EQ(modalResultOfDialog(dlg.get()), mrCancel); // not answered

    // Escape on a Yes/No question answers No
    whenDialogShown([](QMessageBox *box) { box->escapeButton()->click(); });
    EXPECT_EQ(
        customMessageDlg(QStringLiteral("Supprimer ?"), mtWarning,
                         {ButtonInfo(mbYes, QStringLiteral("Supprimer")), ButtonInfo(mbNo, QStringLiteral("Garder"))}),
        mrNo);
}

TEST(MessageDlg, QuestionThatEmptiesDataDefaultsToNo)
{
    // Must stay alive until setDialogService(nullptr). The checks below are EXPECT, which let the
    // test run on to that reset even when one fails.
    TMessageDlgService service;
    setDialogService(&service);
    // Enter presses the default button: twice Enter must not empty anything
    for (const auto &[defaultButton, expected] : {std::pair{mbNo, mrNo}, std::pair{mbYes, mrYes}}) {
        // Clicking the default button stands for pressing Enter: with mbNo marked the answer must
        // be mrNo, with mbYes marked it must be mrYes.
        whenDialogShown([](QMessageBox *box) { box->defaultButton()->click(); });
        EXPECT_EQ(MessageDlg(QStringLiteral("Vider la base ?"), mtWarning, {mbYes, mbNo}, defaultButton), expected);
    }
    setDialogService(nullptr);
}

// Enter on a question that marks no default gives the safe answer, never "Oui".
TEST(MessageDlg, AQuestionWithoutDefaultTakesTheSafeAnswer)
{
    const struct {
        QList<TMsgDlgBtn> buttons;
        TMsgDlgBtn marked; // mbHelp: none marked
        TMsgDlgBtn enter;
    } cases[] = {
        {{mbYes, mbNo}, mbHelp, mbNo},
        {{mbYes, mbNo, mbCancel}, mbHelp, mbCancel},
        {{mbOK, mbCancel}, mbHelp, mbCancel},
        {{mbRetry, mbCancel}, mbHelp, mbCancel},
        {{mbOK}, mbHelp, mbOK},
        {{mbYes, mbNo}, mbYes, mbYes}, // a default the caller chose stands
    };
    TMessageDlgService service;
    setDialogService(&service);
    for (const auto &c : cases) {
        whenDialogShown([](QMessageBox *box) { box->defaultButton()->click(); });
        // The default has to be left out of the call, not passed as some value, since its absence
        // is what is tested. For {mbYes, mbNo, mbCancel} the first form runs and Enter must give
        // the result of mbCancel.
        const int answer = c.marked == mbHelp
                               ? MessageDlg(QStringLiteral("Vider ?"), mtConfirmation, c.buttons)
                               : MessageDlg(QStringLiteral("Vider ?"), mtConfirmation, c.buttons, c.marked);
        EXPECT_EQ(answer, modalResultOf(c.enter)) << int(c.enter);
    }
    setDialogService(nullptr);
}

// A list longer than the screen scrolls; its question stays in sight above the buttons.
TEST(MessageDlg, ALongListScrollsAndKeepsItsQuestionInSight)
{
    QStringList lignes;
    // The first arg fills both %1 and the second fills %2, so the first line carries 1, 1 and 2.
    for (int i = 1; i <= 200; ++i)
        lignes << QStringLiteral("Élève %1 — 100 NL — NATATION_FINALE_A_PERFS : poste central « %1 », poste satellite "
                                 "« %2 »")
                      .arg(i)
                      .arg(i + 1);
    const QString intro = QStringLiteral("200 valeurs ont été modifiées sur les deux postes :");
    const QString fin = QStringLiteral("Garder les valeurs du poste central ?");
    // Empty lines separate the introduction, the list and the question. The box is expected to cut
    // at the last one: the question goes to the informative text and the rest stays in the main
    // text.
    const QString message =
        intro + QStringLiteral("\r\n\r\n") + lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n") + fin;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Copied while the box is open, as its widgets are out of reach once customMessageDlg has
    // returned.
    struct {
        QString text, informative;
        bool scrolls = false;
        QSize size;
    } shown;
    whenDialogShown([&](QMessageBox *box) {
        shown = {box->text(), box->informativeText(),
                 box->findChild<QScrollArea *>(QStringLiteral("arenovMessageDefilant")) != nullptr, box->size()};
        clickCaption(box, QStringLiteral("Garder"));
    });
    EXPECT_EQ(
        customMessageDlg(message, mtConfirmation,
                         {ButtonInfo(mbNo, QStringLiteral("Garder")), ButtonInfo(mbYes, QStringLiteral("Prendre"))}),
        mrNo);
    EXPECT_TRUE(shown.scrolls);
    EXPECT_EQ(shown.text, intro + QStringLiteral("\r\n\r\n") + lignes.join(QStringLiteral("\r\n")));
    EXPECT_EQ(shown.informative, fin);
    // The limit is the available geometry, which leaves out space reserved by the desktop, such as
    // a task bar.
    EXPECT_LE(shown.size.height(), screen.height());
    EXPECT_LE(shown.size.width(), screen.width());

    // a short one stays a plain message
    whenDialogShown([&](QMessageBox *box) {
        // Both fields still hold the values of the long message, so they are overwritten here
        // before being checked again.
        shown.scrolls = box->findChild<QScrollArea *>(QStringLiteral("arenovMessageDefilant")) != nullptr;
        shown.text = box->text();
        clickCaption(box, QStringLiteral("OK"));
    });
    // Short enough to be shown whole: the question is not split off and stays in the main text.
    customMessageDlg(intro + QStringLiteral("\r\n\r\n") + fin, mtInformation, {ButtonInfo(mbOK, QStringLiteral("OK"))});
    EXPECT_FALSE(shown.scrolls);
    EXPECT_EQ(shown.text, intro + QStringLiteral("\r\n\r\n") + fin);
}

TEST(MessageDlg, ServiceShowsRealDialogsForTheLowerLayers)
{
    TMessageDlgService service;
    setDialogService(&service);
    QString shownText;
    whenDialogShown([&](QMessageBox *box) {
        shownText = box->text();
        // The caption comes from defaultCaption, so the click does not depend on how the standard
        // buttons are worded.
        clickCaption(box, defaultCaption(mbNo));
    });
    EXPECT_EQ(MessageDlg(QStringLiteral("Continuer ?"), mtConfirmation, {mbYes, mbNo}), mrNo);
    EXPECT_EQ(shownText, QStringLiteral("Continuer ?"));

    whenDialogShown([](QMessageBox *box) { clickCaption(box, QStringLiteral("OK")); });
    ShowMessage(QStringLiteral("Terminé"));
    setDialogService(nullptr);
}

TEST(MessageDlg, AWorkerThreadsMessageOpensOnTheInterfaceThread)
{
    TMessageDlgService service;
    setDialogService(&service);
    QThread *shownOn = nullptr;
    // The timer is created on the test's thread, so the action runs there, during the
    // processEvents loop below.
    whenDialogShown([&](QMessageBox *box) {
        shownOn = box->thread();
        clickCaption(box, defaultCaption(mbYes));
    });
    // Written by the worker and read by this thread, hence atomic. The answer is stored before
    // done, so it is final once the loop ends.
    std::atomic<int> answer{mrNone};
    std::atomic<bool> done{false};
    std::thread worker([&] {
        answer = MessageDlg(QStringLiteral("Erreur pendant l'import"), mtError, {mbYes, mbNo});
        done = true;
    });
    // The dialog opens on this thread, so events must be served while the worker waits in
    // MessageDlg; joining straight away would leave both threads waiting for each other.
    while (!done)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    worker.join();
    EXPECT_EQ(answer, mrYes);
    EXPECT_EQ(shownOn, QApplication::instance()->thread());
    setDialogService(nullptr);
}

} // namespace
