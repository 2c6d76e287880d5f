/*
 * Computes a menu's place as plain geometry, apart from the code that finds the button's screen
 * and pops the menu up.
 */
#include "platform/widgets/MenuPopup.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QPoint menuPositionForButton(const QSize &menu, const QRect &button, const QRect &available)
{
    // bottom() is the last row inside the button. On a screen of rows 0 to 1079, a button at 1040
    // that is 30 high gives y = 1070; a menu 200 high would end past 1080, so it opens at 840.
    int y = button.bottom() + 1;
    // a button near the screen's bottom edge (the windows' command rows) opens upwards
    if (y + menu.height() > available.bottom() + 1 && button.top() - menu.height() >= available.top())
        y = button.top() - menu.height();
    int x = button.left();
    if (x + menu.width() > available.right() + 1)
        x = available.right() + 1 - menu.width();
    // The left edge wins when the menu is wider than the screen.
    return {std::max(x, available.left()), y};
}

void popupMenuAtButton(QMenu *menu, QWidget *button)
{
    if (!menu || !button)
        return;
    const QRect global(button->mapToGlobal(QPoint(0, 0)), button->size());
    const QScreen *screen = QGuiApplication::screenAt(global.center());
    if (!screen)
        screen = button->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(global.topLeft(), QSize(1 << 16, 1 << 16));
    menu->popup(menuPositionForButton(menu->sizeHint(), global, available));
}

QAction *addNamedAction(QMenu *menu, const char *name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}
