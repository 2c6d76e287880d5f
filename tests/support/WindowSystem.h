#pragma once
// What a user does to a window, delivered as the display server delivers it: through the window
// system, where a modal window above blocks it as it blocks the user (a widget's own event, sent
// straight to it, would pass where the user's click does not).

#include <Qt>

class QWidget;

// A left click in the middle of the widget.
void clickThroughWindowSystem(QWidget *widget);
// A key pressed and released in the widget's window.
void keyThroughWindowSystem(QWidget *window, Qt::Key key);
// The close button of the window's title bar; true when the window accepted to close.
bool closeThroughWindowSystem(QWidget *window);
// The same as the display server brings it: queued, for the event loop to deliver.
void closeThroughWindowSystemQueued(QWidget *window);
