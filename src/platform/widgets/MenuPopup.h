#pragma once
// A menu dropped from a button: under it when the menu fits on the button's
// screen, above it otherwise, as a push button's own menu opens.

#include <QPoint>
#include <QRect>
#include <QSize>

class QMenu;
class QWidget;

// Where the menu's top left corner goes: `button` and `available` in screen coordinates.
QPoint menuPositionForButton(const QSize &menu, const QRect &button, const QRect &available);

// Pops the menu up at that place on the button's screen.
void popupMenuAtButton(QMenu *menu, QWidget *button);
