/*
 * Wraps event delivery in a catch-all that passes escaped exceptions to one handler shared by the
 * process. It also tells whether the active modal window shuts off a given window, by walking up
 * that window's parents.
 */
#include "platform/widgets/GuardedApplication.h"

#include <QThread>
#include <QWidget>

#include <utility>

namespace {

TGuardedApplication::TExceptionHandler &handler()
{
    // Made on first use, so a handler can be installed before the application object exists.
    static TGuardedApplication::TExceptionHandler h;
    return h;
}

} // namespace

TGuardedApplication::TGuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

TGuardedApplication::~TGuardedApplication() = default;

void TGuardedApplication::setExceptionHandler(TExceptionHandler h)
{
    handler() = std::move(h);
}

bool TGuardedApplication::hasExceptionHandler()
{
    return bool(handler());
}

bool TGuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // events of other threads keep Qt's own behaviour: the handler shows windows
        if (!handler() || QThread::currentThread() != thread())
            throw;
        // a copy: the handler may install another one while it runs
        const TExceptionHandler h = handler();
        // Runs inside the catch block, where current_exception() still refers to the caught error.
        // An exception thrown by the handler itself leaves notify().
        h(receiver, std::current_exception());
        return true;
    }
}

bool isBlockedByModalWindow(const QWidget *window)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    for (const QWidget *w = window; w; w = w->parentWidget())
        if (w == modal)
            return false;
    return true;
}
