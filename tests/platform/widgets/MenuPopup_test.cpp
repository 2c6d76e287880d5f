// A menu dropped from a button stays on its screen: under the button when it
// fits, above it near the bottom edge, pulled left at the right edge.

#include "platform/widgets/MenuPopup.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(MenuPopupTest, UnderTheButtonWhenItFitsAboveItOtherwise)
{
    const QRect screen(0, 0, 1366, 768);
    const struct {
        const char *name;
        QRect button;
        QSize menu;
        QPoint expected;
    } cases[] = {
        {"room below", {100, 100, 120, 30}, {200, 150}, {100, 130}},
        {"bottom row of a window", {100, 720, 120, 30}, {200, 150}, {100, 570}},
        {"just fits below", {100, 588, 120, 30}, {200, 150}, {100, 618}},
        {"right edge", {1300, 100, 60, 30}, {200, 150}, {1166, 130}},
        {"fits neither way: below, as a push button does", {100, 300, 120, 30}, {200, 700}, {100, 330}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(menuPositionForButton(c.menu, c.button, screen), c.expected) << c.name;
}

// A window at the bottom of the screen: its button's menu opens above the button,
// whole on the screen, without covering the button.
TEST(MenuPopupTest, AMenuOfABottomButtonOpensAboveIt)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *button = new QPushButton(QStringLiteral("Impressions..."), &window);
    layout->addStretch();
    layout->addWidget(button);
    window.setGeometry(available.left() + 10, available.bottom() - 100, 300, 90);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QMenu menu;
    for (int i = 0; i < 6; ++i)
        menu.addAction(QStringLiteral("Imprimer les résultats %1...").arg(i));
    popupMenuAtButton(&menu, button);
    ASSERT_TRUE(menu.isVisible());
    const QRect shown = menu.geometry();
    const QRect buttonRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    EXPECT_TRUE(available.contains(shown)) << shown.y() << "+" << shown.height();
    EXPECT_LE(shown.bottom(), buttonRect.top()) << "the menu covers its button";
    menu.hide();
}

} // namespace
