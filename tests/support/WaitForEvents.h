#pragma once
// A test clock's sleep in the user-interface loops that wait for a worker: the thread's events
// are served as soon as one comes (a queued signal of the worker), at most ms later, rather
// than after a fixed time.

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>

inline void serveEventsWithin(int ms)
{
    QTimer bound; // wakes the wait when no event comes
    bound.setSingleShot(true);
    bound.start(ms);
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->processEvents(QEventLoop::WaitForMoreEvents);
}
