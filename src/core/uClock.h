#pragma once
// Time as the core sees it, replaceable in tests so that waits take no time.

#include <QDateTime>
#include <QtGlobal>

class IClock {
public:
    virtual ~IClock() = default;
    virtual qint64 tickCount() = 0; // milliseconds, monotonic
    virtual void sleep(int ms) = 0;
    virtual void processMessages() = 0; // serve the user-interface queue
    // The wall-clock time, for what is named or stamped after it.
    virtual QDateTime currentDateTime() { return QDateTime::currentDateTime(); }
};

IClock &appClock();
void setClock(IClock *c); // nullptr restores the real clock

// A clock whose sleeps only move its time forward.
class TFakeClock : public IClock {
public:
    qint64 now = 0;
    int sleeps = 0;
    QDateTime dateTime{QDate(2026, 11, 5), QTime(14, 30)}; // the wall clock at tick 0
    QDateTime currentDateTime() override { return dateTime.addMSecs(now); }
    qint64 tickCount() override { return now; }
    void sleep(int ms) override
    {
        now += ms;
        ++sleeps;
    }
    void processMessages() override {}
};
