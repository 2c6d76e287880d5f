/*
 * Runs calls to the database engine on detached threads, so that the caller can stop waiting for
 * one that does not answer. runEngineCall() shares a TCallState with the thread and polls it in
 * short slices, checking the deadline, a quit signal and the late observer between them. Giving a
 * call up sets gAbandoned, which nothing here clears, and raises an error whose text may list the
 * processes found through /proc. endEngine() comes last and chooses by those flags between a
 * bounded shutdown and leaving at once.
 */
#include "platform/FbEngineWait.h"

#include "platform/TSignalQuit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <ibase.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace fb {

namespace {

std::atomic<int> gDeadlineMs{60000};
std::atomic<bool> gAbandoned{false};
// While this is false no call went through runEngineCall(), and endEngine() returns without
// shutting anything down.
std::atomic<bool> gEngineUsed{false};
std::mutex gObserverMutex;
TEngineWaitObserver gObserver;

// The observer only comes into play for a call that is late: an ordinary
// attachment answers well within a second.
std::atomic<int> gLateMs{1000};
// A signal gives a late call up only after this, so that the detachments of
// a program asked to stop still get their time.
constexpr qint64 kSignalGraceMs = 2000;
constexpr auto kSlice = std::chrono::milliseconds(100);

// Owned jointly by the waiter and the detached thread, so it lasts until the later of the two lets
// go. The mutex guards done and error.
struct TCallState {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::exception_ptr error;
};

std::shared_ptr<TCallState> startOnThread(const std::function<void()> &call)
{
    auto state = std::make_shared<TCallState>();
    std::thread([state, call] {
        // An exception leaving a thread's function would end the process, so it is carried to the
        // waiter instead.
        std::exception_ptr error;
        try {
            call();
        } catch (...) {
            error = std::current_exception();
        }
        std::lock_guard<std::mutex> g(state->m);
        state->error = error;
        state->done = true;
        state->cv.notify_all();
    }).detach();
    return state;
}

// The exe link gives the full file name but cannot be read for every process; comm then gives the
// kernel's short name, and ? stands when neither can be had.
QString programOf(qint64 pid)
{
    const QString proc = QStringLiteral("/proc/%1/").arg(pid);
    const QString exe = QFileInfo(proc + QStringLiteral("exe")).symLinkTarget();
    if (!exe.isEmpty())
        return QFileInfo(exe).fileName().remove(QStringLiteral(" (deleted)"));
    QFile comm(proc + QStringLiteral("comm"));
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(comm.readAll()).trimmed();
    return QStringLiteral("?");
}

QString blockedMessage(qint64 waitedMs)
{
    // Rounded to the nearest second: 60040 ms gives 60, 1500 ms gives 2.
    QString text =
        QStringLiteral(
            "Le moteur de base de données ne répond pas depuis %1 s.\r\n"
            "Un programme qui l'utilisait a sans doute été arrêté brutalement alors qu'il tenait l'un de "
            "ses verrous : le moteur reste bloqué tant qu'un des programmes qui le partagent reste ouvert.\r\n")
            .arg((waitedMs + 500) / 1000);
    const QList<TEngineUser> users = lockFolderUsers();
    if (users.isEmpty()) {
        text += QStringLiteral("Aucun autre programme ne l'utilise : relancez le programme.");
    } else {
        text += QStringLiteral("Programmes qui l'utilisent encore :\r\n");
        for (const TEngineUser &u : users)
            text += QStringLiteral(" - %1 (processus %2)\r\n").arg(u.program).arg(u.pid);
        text += QStringLiteral("Fermez-les (au besoin en redémarrant l'ordinateur), puis relancez le programme.");
    }
    return text + QStringLiteral("\r\nDossier des verrous du moteur : ") + engineLockFolder();
}

} // namespace

EFbEngineBlocked::EFbEngineBlocked(const QString &message, bool interrupted)
    : EFbError(message), FInterrupted(interrupted)
{
}

void setEngineDeadline(int ms)
{
    gDeadlineMs = ms;
}

int engineDeadline()
{
    return gDeadlineMs;
}

void setEngineLateDelay(int ms)
{
    gLateMs = ms;
}

TEngineWaitObserver setEngineWaitObserver(TEngineWaitObserver observer)
{
    std::lock_guard<std::mutex> g(gObserverMutex);
    std::swap(gObserver, observer);
    return observer;
}

void runEngineCall(const std::function<void()> &call)
{
    gEngineUsed = true;
    TEngineWaitObserver observer;
    {
        // Copied so that the observer runs without this lock; one installed meanwhile serves later
        // calls only.
        std::lock_guard<std::mutex> g(gObserverMutex);
        observer = gObserver;
    }
    const qint64 lateMs = gLateMs;
    QElapsedTimer timer;
    timer.start();
    const std::shared_ptr<TCallState> state = startOnThread(call);
    bool observed = false;
    bool interrupted = false;
    bool done = false;
    std::exception_ptr error;
    {
        std::unique_lock<std::mutex> l(state->m);
        while (!state->cv.wait_for(l, kSlice, [&] { return state->done; })) {
            const qint64 elapsed = timer.elapsed();
            // Read anew at each slice, so a deadline changed during the wait counts, unlike
            // lateMs. It is tested before the signal: when both apply, the error is not marked
            // interrupted.
            if (elapsed >= gDeadlineMs)
                break;
            if (elapsed >= kSignalGraceMs && signalQuitRequested()) {
                interrupted = true;
                break;
            }
            if (observer && elapsed >= lateMs) {
                // Unlocked while the observer runs, or the thread could not store its result;
                // wait_for() tests done first, so an answer given meanwhile is seen at once.
                l.unlock();
                observer(elapsed, false);
                observed = true;
                l.lock();
            }
        }
        done = state->done;
        error = state->error;
    }
    if (observed)
        observer(timer.elapsed(), true);
    if (!done) {
        // Set before raising, so that whoever catches the error and calls endEngine() gets the
        // immediate exit.
        gAbandoned = true;
        throw EFbEngineBlocked(interrupted ? QStringLiteral("L'arrêt du programme a été demandé pendant l'attente du "
                                                            "moteur de base de données.")
                                           : blockedMessage(timer.elapsed()),
                               interrupted);
    }
    if (error)
        std::rethrow_exception(error);
}

bool engineCallAbandoned()
{
    return gAbandoned;
}

QString engineLockFolder()
{
    const QString folder = qEnvironmentVariable("FIREBIRD_LOCK");
    if (folder.isEmpty())
        return {};
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? folder : canonical;
}

QList<TEngineUser> lockFolderUsers()
{
    return lockFolderUsers(engineLockFolder());
}

QList<TEngineUser> lockFolderUsers(const QString &lockFolder)
{
    QList<TEngineUser> users;
    QString folder = QFileInfo(lockFolder).canonicalFilePath();
    if (folder.isEmpty())
        folder = lockFolder;
    // An empty folder would leave a lone slash to search for, which nearly every process's maps
    // contain. The slash added to the folder keeps /run/fb from matching /run/fb2.
    if (folder.isEmpty())
        return users;
    // the maps list the files by their real path
    const QByteArray needle = QFile::encodeName(folder) + '/';
    const qint64 self = ::getpid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid || pid == self)
            continue;
        // A process that ended since the listing, or whose maps may not be read, is left out.
        QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
        if (!maps.open(QIODevice::ReadOnly) || !maps.readAll().contains(needle))
            continue;
        users.append({pid, programOf(pid)});
    }
    return users;
}

int endEngine(int code, int timeoutMs)
{
    bool ended = !gAbandoned;
    if (ended && gEngineUsed) {
        // The shutdown may hang too, so it gets its own thread; ended tells only that it came
        // back, not its status.
        const std::shared_ptr<TCallState> state = startOnThread([] { fb_shutdown(0, fb_shutrsn_app_stopped); });
        std::unique_lock<std::mutex> l(state->m);
        ended = state->cv.wait_for(l, std::chrono::milliseconds(timeoutMs), [&] { return state->done; });
    }
    if (!ended) {
        // _Exit() runs no exit handlers or destructors and may leave stdio buffers unwritten,
        // hence the flush first.
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

} // namespace fb
