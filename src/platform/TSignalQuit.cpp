/*
 * Turns SIGTERM, SIGINT and SIGHUP into a callback run by the Qt event loop: the handler sets a
 * flag and writes a byte to a pipe, whose read end wakes a socket notifier.
 */
#include "platform/TSignalQuit.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int gPipe[2] = {-1, -1};
volatile std::sig_atomic_t gQuitRequested = 0;

extern "C" void onSignal(int)
{
    // A handler may call very little; write() is allowed, and the non-blocking pipe keeps it from
    // waiting when full.
    gQuitRequested = 1;
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(gPipe[1], &c, 1);
}

} // namespace

void installSignalQuit(std::function<void()> callback)
{
    // Once the pipe exists, a further call returns and the first callback stays.
    if (gPipe[0] >= 0 || ::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, [cb = std::move(callback)] {
        char buf[16];
        while (::read(gPipe[0], buf, sizeof buf) > 0) {
        }
        if (cb)
            cb();
    });
    reclaimSignalQuit();
}

void reclaimSignalQuit()
{
    if (gPipe[0] < 0)
        return;
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        sigaction(s, &sa, nullptr);
}

bool signalQuitRequested()
{
    return gQuitRequested != 0;
}
