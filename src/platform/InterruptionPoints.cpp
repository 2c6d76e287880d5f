/*
 * Lets a hook run at named points of the program's work. setInterruptionHook() stores the hook
 * under a mutex and sets a flag; interruptionPoint() tests that flag first, then calls the hook on
 * the thread that reached the point. The kill functions install a hook that counts visits.
 */
#include "platform/InterruptionPoints.h"

#include <QStringList>

#include <atomic>
#include <csignal>
#include <memory>
#include <mutex>

#include <unistd.h>

namespace {

std::mutex gHookMutex;
std::shared_ptr<const std::function<void(const QString &)>> gHook;
// read without the mutex: a point costs nothing while no hook is installed
std::atomic<bool> gHookInstalled{false};

} // namespace

void interruptionPoint(const char *name)
{
    if (!gHookInstalled.load(std::memory_order_acquire))
        return;
    // Sharing ownership lets the hook run unlocked, so it may even replace itself.
    std::shared_ptr<const std::function<void(const QString &)>> hook;
    {
        std::lock_guard<std::mutex> g(gHookMutex);
        hook = gHook;
    }
    if (hook)
        (*hook)(QString::fromLatin1(name));
}

void setInterruptionHook(std::function<void(const QString &)> hook)
{
    std::lock_guard<std::mutex> g(gHookMutex);
    gHook = hook ? std::make_shared<const std::function<void(const QString &)>>(std::move(hook)) : nullptr;
    gHookInstalled.store(gHook != nullptr, std::memory_order_release);
}

void killAtInterruptionPoint(const QString &point, int nth)
{
    auto remaining = std::make_shared<std::atomic<int>>(nth);
    setInterruptionHook([point, remaining](const QString &reached) {
        // fetch_sub() gives the count before subtracting: with nth 2, the visits see 2, then 1,
        // which kills.
        if (reached == point && remaining->fetch_sub(1) == 1)
            ::kill(::getpid(), SIGKILL);
    });
}

void killAtInterruptionPointFromEnvironment()
{
    const QString value = qEnvironmentVariable("ARENOV_INTERRUPTION");
    if (value.isEmpty())
        return;
    const QStringList parts = value.split(QLatin1Char(':'));
    bool ok = true;
    const int nth = parts.size() > 1 ? parts.at(1).toInt(&ok) : 1;
    // A count that is zero, negative or not a number installs nothing.
    if (ok && nth > 0)
        killAtInterruptionPoint(parts.first(), nth);
}
