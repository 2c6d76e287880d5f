/*
 * Takes an exclusive flock on a file or folder without blocking and keeps its descriptor open for
 * as long as the slot is held. Waiting is built on top by repeating that attempt, and a static
 * probe tests a path through a descriptor of its own. A new attempt first gives up the slot this
 * object holds, even when the path is the same.
 */
#include "platform/TSlotLock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

int openLockFile(const QString &path)
{
    const QByteArray p = QFile::encodeName(path);
    // Close-on-exec: a program started from here (restart, tools) must not inherit the slot.
    // A folder is locked through a read-only handle on it.
    int fd = QFileInfo(path).isDir() ? ::open(p.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                                     : ::open(p.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd == 0) {
        // fd 0 would read as "no handle"
        const int other = ::fcntl(fd, F_DUPFD_CLOEXEC, 1);
        ::close(fd);
        fd = other;
    }
    return fd;
}

} // namespace

TSlotLock::~TSlotLock()
{
    release();
}

TSlotLock::Result TSlotLock::tryAcquire(const QString &path)
{
    release();
    FPath = path;
    const int fd = openLockFile(path);
    if (fd < 0) {
        FError = errno;
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close(), which may overwrite errno; the choice between Busy and Failed
        // rests on it.
        FError = errno;
        ::close(fd);
        return FError == EWOULDBLOCK ? Result::Busy : Result::Failed;
    }
    FFd = fd;
    FError = 0;
    return Result::Taken;
}

TSlotLock::Result TSlotLock::acquire(const QString &path, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const Result r = tryAcquire(path);
        if (r != Result::Busy || waited.elapsed() >= timeoutMs)
            return r;
        // The time is checked only after an attempt, so a timeout of 0 still makes one. With 120
        // ms the attempts fall at about 0, 50, 100 and 150 ms.
        QThread::msleep(50);
    }
}

void TSlotLock::release()
{
    if (FFd >= 0) {
        ::flock(FFd, LOCK_UN);
        ::close(FFd);
        FFd = -1;
    }
}

QString TSlotLock::errorString() const
{
    return QString::fromLocal8Bit(std::strerror(FError));
}

bool TSlotLock::isBusy(const QString &path)
{
    if (!QFile::exists(path))
        return false;
    const QByteArray p = QFile::encodeName(path);
    const int fd = ::open(p.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool busy = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        busy = errno == EWOULDBLOCK;
    else
        ::flock(fd, LOCK_UN);
    ::close(fd);
    return busy;
}
