#pragma once
// A machine-wide slot held through a kernel lock on a file (flock): the
// kernel drops the lock when the holder dies, even on kill -9, so a crash
// never leaves a slot taken. The lock file itself may stay behind; only
// the lock counts.

#include <QString>

class TSlotLock {
public:
    TSlotLock() = default;
    ~TSlotLock();
    TSlotLock(const TSlotLock &) = delete;
    TSlotLock &operator=(const TSlotLock &) = delete;

    enum class Result { Taken, Busy, Failed };
    // Creates the file when needed and takes its lock without waiting. The
    // path may also name a folder, locked as a whole.
    Result tryAcquire(const QString &path);
    // The same, waiting at most timeoutMs for another holder to let it go.
    Result acquire(const QString &path, int timeoutMs);
    void release();
    bool isHeld() const { return FFd >= 0; }
    int handle() const { return FFd; }
    QString path() const { return FPath; }
    int lastError() const { return FError; } // errno of the last failure, 0 after success
    QString errorString() const;

    // True when another open file (this process or another) holds the lock of `path`.
    static bool isBusy(const QString &path);

private:
    int FFd = -1;
    int FError = 0;
    QString FPath;
};
