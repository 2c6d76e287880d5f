/*
 * Dates each debug line and hands it to the registered listeners. A line written on another thread
 * is queued to the user-interface thread, because the session flags and the listener map are read
 * without a lock. Whether the mode is active is tested at delivery, not when the line is written.
 */
#include "core/uDebugLog.h"

#include "core/uSession.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

#include <map>

namespace {

std::map<int, TDebugLogListener> &listeners()
{
    // Built at first use, so a listener can be registered whatever the order in which static
    // objects are initialised.
    static std::map<int, TDebugLogListener> l;
    return l;
}

int gNextId = 1;

// The session and the listeners belong to the user-interface thread.
bool onOtherThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    // Without an application object there is no thread to hand over to, and the line is delivered
    // directly.
    return app && QThread::currentThread() != app->thread();
}

void deliver(const QString &line)
{
    if (!isDebugLogActive() || listeners().empty())
        return;
    // a listener may unregister itself while being called
    const auto copy = listeners();
    for (const auto &[id, fn] : copy)
        if (fn)
            fn(line);
}

} // namespace

bool isDebugLogActive()
{
    return igSession.mode_debug || igSession.mode_developpement;
}

void addDebugMemoLog(const QString &sLog)
{
    // Dated before any queueing, so the line bears the time of the event and not that of its
    // display.
    const QString line =
        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral(" : ") + sLog;
    if (onOtherThread()) {
        // handed over to the user-interface thread, which delivers it when it serves its messages
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [line] { deliver(line); }, Qt::QueuedConnection);
        return;
    }
    deliver(line);
}

int addDebugLogListener(TDebugLogListener listener)
{
    // Ids only go up, so a removed listener's id does not come to designate a later one.
    const int id = gNextId++;
    listeners().emplace(id, std::move(listener));
    return id;
}

void removeDebugLogListener(int id)
{
    listeners().erase(id);
}

void logIgnoredError(const QString &sWhere, const QString &sFallback, const std::exception &e)
{
    addDebugMemoLog(QStringLiteral("Erreur ignorée dans %1 : %2 (%3)")
                        .arg(sWhere, sFallback, QString::fromUtf8(e.what()).simplified()));
}

void logIgnoredError(const QString &sWhere, const QString &sFallback)
{
    addDebugMemoLog(QStringLiteral("Erreur ignorée dans %1 : %2").arg(sWhere, sFallback));
}
