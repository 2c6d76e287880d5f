/*
 * Gives the core one replaceable clock: appClock() hands out the clock last given to setClock(),
 * or the real one when that is null.
 */
#include "core/uClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {

class TRealClock : public IClock {
public:
    TRealClock() { FTimer.start(); }
    qint64 tickCount() override { return FTimer.elapsed(); }
    void sleep(int ms) override { QThread::msleep(ulong(ms)); }
    void processMessages() override
    {
        // Events are served only on the application's own thread; without an application this does
        // nothing.
        if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QElapsedTimer FTimer;
};

TRealClock gReal;
IClock *gClock = nullptr;

} // namespace

IClock &appClock()
{
    return gClock ? *gClock : gReal;
}

void setClock(IClock *c)
{
    gClock = c;
}
