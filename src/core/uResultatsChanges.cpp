#include "core/uResultatsChanges.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>

namespace {

std::function<void()> &resultatsObserver()
{
    static std::function<void()> observer;
    return observer;
}

std::atomic<bool> gResultatsPosted{false};
thread_local int tResultatsScopes = 0;
thread_local bool tResultatsPending = false;

void deliverResultatsChanged();

// One call queued on the user-interface thread however many changes come before it runs.
void postResultatsChanged()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || gResultatsPosted.exchange(true))
        return;
    QMetaObject::invokeMethod(app, &deliverResultatsChanged, Qt::QueuedConnection);
}

void deliverResultatsChanged()
{
    gResultatsPosted = false;
    // a write of this thread still open: what it changed is not committed yet
    if (tResultatsScopes > 0) {
        tResultatsPending = true;
        return;
    }
    if (const std::function<void()> observer = resultatsObserver())
        observer();
}

} // namespace

void notifyResultatsChanged()
{
    if (tResultatsScopes > 0)
        tResultatsPending = true;
    else
        postResultatsChanged();
}

void setResultatsObserver(std::function<void()> observer)
{
    resultatsObserver() = std::move(observer);
}

TResultatsWriteScope::TResultatsWriteScope()
{
    ++tResultatsScopes;
}

TResultatsWriteScope::~TResultatsWriteScope()
{
    if (--tResultatsScopes > 0 || !tResultatsPending)
        return;
    tResultatsPending = false;
    postResultatsChanged();
}
