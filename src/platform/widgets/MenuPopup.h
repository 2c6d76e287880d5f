#pragma once
// A menu dropped from a button: under it when the menu fits on the button's
// screen, above it otherwise, as a push button's own menu opens.

#include <QPoint>
#include <QRect>
#include <QSize>

class QAction;
class QMenu;
class QString;
class QWidget;

// Where the menu's top left corner goes: `button` and `available` in screen coordinates.
QPoint menuPositionForButton(const QSize &menu, const QRect &button, const QRect &available);

// Pops the menu up at that place on the button's screen.
void popupMenuAtButton(QMenu *menu, QWidget *button);

// Adds an item named `name` (its object name, by which tests and hidden commands find it).
QAction *addNamedAction(QMenu *menu, const char *name, const QString &caption);
