#pragma once
// Time as the core sees it, replaceable in tests so that waits take no time.

#include <QtGlobal>

class IClock {
public:
    virtual ~IClock() = default;
    virtual qint64 tickCount() = 0; // milliseconds, monotonic
    virtual void sleep(int ms) = 0;
    virtual void processMessages() = 0; // serve the user-interface queue
};

IClock &appClock();
void setClock(IClock *c); // nullptr restores the real clock

// A clock whose sleeps only move its time forward.
class TFakeClock : public IClock {
public:
    qint64 now = 0;
    int sleeps = 0;
    qint64 tickCount() override { return now; }
    void sleep(int ms) override
    {
        now += ms;
        ++sleeps;
    }
    void processMessages() override {}
};
