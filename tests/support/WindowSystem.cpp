/*
 * Each helper climbs from the widget to its top-level window and acts on that window's QWindow,
 * which must already exist, so the window has to be shown first.
 */
#include "support/WindowSystem.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

void clickThroughWindowSystem(QWidget *widget)
{
    QWidget *window = widget->window();
    // The click is sent to the window, so the widget's centre is mapped into the window's
    // coordinates.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
}

void keyThroughWindowSystem(QWidget *window, Qt::Key key)
{
    QTest::keyClick(window->window()->windowHandle(), key);
}

bool closeThroughWindowSystem(QWidget *window)
{
    // as the title bar's button: QWindow::close() would pass a modal window's block
    return QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window->window()->windowHandle());
}

void closeThroughWindowSystemQueued(QWidget *window)
{
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window->window()->windowHandle());
}
