/*
 * Checks the banner helpers on a real panel and label, then the application-wide look and the
 * conditional colour. A helper writes the text and colours, shows the panel and starts the timer
 * if it is given one; hiding comes from the fixture's own connection to that timer. Successive
 * banners reuse one panel, so a later call has to replace what the earlier one left.
 */
#include "ui/uBannerHintTools.h"
#include "ui/uThemes.h"
#include "ui/uVisualStyle.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The window owns the panel and, through it, the label. The timer is declared last and is
// therefore destroyed first, so it cannot fire at a deleted panel.
struct BannerFixture : ::testing::Test {
    QWidget window;
    QFrame *panel = new QFrame(&window);
    QLabel *label = new QLabel(panel);
    QTimer timer;

    BannerFixture()
    {
        panel->setObjectName(QStringLiteral("pnlBanner"));
        panel->hide();
        timer.setSingleShot(true);
        timer.setInterval(2000);
        QObject::connect(&timer, &QTimer::timeout, panel, &QWidget::hide);
        // A child reports isVisible() only when its ancestors are shown too, so the panel checks
        // need the window on screen.
        window.show();
    }
};

TEST_F(BannerFixture, ShowsTextAndColours)
{
    setBannerHintSuccess(QStringLiteral("Performance enregistrée"), panel, &timer);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(label->text(), QStringLiteral("Performance enregistrée"));
    EXPECT_TRUE(panel->styleSheet().contains(QStringLiteral("rgb(55, 183, 0)")));
    EXPECT_TRUE(label->styleSheet().contains(QStringLiteral("rgb(255, 255, 255)")));
    EXPECT_TRUE(timer.isActive());
    // Style sheet colours reach the label's palette when it is polished, which is forced here
    // before the palette is read.
    label->ensurePolished();
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST_F(BannerFixture, SecondBannerReplacesTheFirstAndRestartsTheDelay)
{
    setBannerHintWarning(QStringLiteral("Attention"), panel, &timer);
    timer.setInterval(60000);
    setBannerHintError(QStringLiteral("Dossard inconnu"), panel, &timer);
    EXPECT_EQ(label->text(), QStringLiteral("Dossard inconnu"));
    EXPECT_TRUE(panel->styleSheet().contains(QStringLiteral("rgb(194, 59, 34)")));
    EXPECT_FALSE(panel->styleSheet().contains(QStringLiteral("rgb(255, 163, 48)")));
    EXPECT_TRUE(timer.isActive());
    EXPECT_GT(timer.remainingTime(), 2000); // restarted with the new delay
}

TEST_F(BannerFixture, TimerHidesItAndWithoutTimerItStays)
{
    timer.setInterval(1);
    QSignalSpy timeout(&timer, &QTimer::timeout);
    setBannerHintWarning(QStringLiteral("Attention"), panel, &timer);
    EXPECT_TRUE(panel->isVisible());
    ASSERT_TRUE(timeout.wait(60000));
    EXPECT_FALSE(panel->isVisible());

    setBannerHintWarning(QStringLiteral("Sans délai"), panel, nullptr);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(label->text(), QStringLiteral("Sans délai"));
}

TEST(VisualStyle, AppliesOneBlueLook)
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    applyVisualStyle(*app);
    EXPECT_EQ(app->styleSheet(), visualStyleSheet());
    EXPECT_FALSE(app->styleSheet().contains(QLatin1Char('@'))); // every colour filled in
    const QColor highlight = app->palette().color(QPalette::Highlight);
    EXPECT_GT(highlight.blue(), highlight.red());
    EXPECT_EQ(VISUAL_STYLE_NAME, QStringLiteral("Metropolis UI Blue"));
    // The style sheet belongs to the shared application object and would otherwise apply to the
    // widgets of later tests.
    app->setStyleSheet(QString());
}

} // namespace

TEST(Themes, TernaireColorPicksByCondition)
{
    EXPECT_EQ(TernaireColor(false, Qt::red, Qt::blue), QColor(Qt::blue));
    EXPECT_EQ(TernaireColor(true, Qt::red, Qt::blue), QColor(Qt::red));
}
