#include "core/uTools.h"
#include "ui/fWaitBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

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

} // namespace
