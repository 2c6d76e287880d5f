#include "core/uDebugLog.h"

#include "core/uSession.h"

#include <QDateTime>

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

void addDebugMemoLog(const QString &sLog)
{
    if (!isDebugLogActive() || listeners().empty())
        return;
    const QString line =
        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral(" : ") + sLog;
    // a listener may unregister itself while being called
    const auto copy = listeners();
    for (const auto &[id, fn] : copy)
        if (fn)
            fn(line);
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
