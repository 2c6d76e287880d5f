#include "core/uDebugLog.h"

#include "core/uSession.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

#include <map>

namespace {

std::map<int, TDebugLogListener> &listeners()
{
    static std::map<int, TDebugLogListener> l;
    return l;
}

int gNextId = 1;

} // namespace

bool isDebugLogActive()
{
    return igSession.mode_debug || igSession.mode_developpement;
}

namespace {

void deliver(const QString &line)
{
    // a listener may unregister itself while being called
    const auto copy = listeners();
    for (const auto &[id, fn] : copy)
        if (fn)
            fn(line);
}

} // namespace

void addDebugMemoLog(const QString &sLog)
{
    if (!isDebugLogActive())
        return;
    const QString line =
        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral(" : ") + sLog;
    // listeners are windows: a line written by a worker thread reaches them on the user-interface thread
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(
            app, [line] { deliver(line); }, Qt::QueuedConnection);
        return;
    }
    deliver(line);
}

int addDebugLogListener(TDebugLogListener listener)
{
    const int id = gNextId++;
    listeners().emplace(id, std::move(listener));
    return id;
}

void removeDebugLogListener(int id)
{
    listeners().erase(id);
}
