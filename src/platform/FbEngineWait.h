#pragma once
// Bounded waits on the embedded engine.
//
// The engine shares memory regions (lock table, trace, user mapping) with
// every process of its lock folder, each guarded by a process-shared lock
// that does not outlive its holder cleanly: a process killed while it holds
// one leaves it taken, and every other process of the folder then waits on it
// for ever, until all of them have ended (the next process to open the region
// builds it anew). So the calls that meet those regions first (attach, create,
// detach) wait at most engineDeadline(); past it they raise EFbEngineBlocked
// and leave the call behind on its thread, and the process ends through
// endEngine(), which then skips the engine's own exit handlers (they would
// wait for ever too).

#include "platform/FbClient.h"

#include <QList>
#include <QString>

#include <functional>

namespace fb {

class EFbEngineBlocked : public EFbError {
public:
    EFbEngineBlocked(const QString &message, bool interrupted);
    // A signal asking the program to stop ended the wait, not the deadline.
    bool interrupted() const { return FInterrupted; }

private:
    bool FInterrupted;
};

// 60 s unless set (a creation on a loaded machine can take ten); tests shorten it.
void setEngineDeadline(int ms);
int engineDeadline();

// Told, on the waiting thread, every tenth of a second once a call is late
// (has waited for a second), and once more with ended = true when such a wait
// is over (answered or given up): a window can say why nothing happens.
// Answers the observer it replaces.
using TEngineWaitObserver = std::function<void(qint64 elapsedMs, bool ended)>;
TEngineWaitObserver setEngineWaitObserver(TEngineWaitObserver observer);
// When a call is late: 1000 ms unless set; tests shorten it.
void setEngineLateDelay(int ms);

// Runs `call` on a thread of its own and waits for it at most engineDeadline(),
// or until a signal asks the program to stop. `call` must own everything it
// uses: it may outlive the wait. Raises again what `call` raised, or
// EFbEngineBlocked.
void runEngineCall(const std::function<void()> &call);

// True once a call was left behind: the engine cannot be shut down any more.
bool engineCallAbandoned();

// The other processes that have files of the engine's lock folder mapped:
// those that keep a blocked region alive.
struct TEngineUser {
    qint64 pid = 0;
    QString program;
};
QList<TEngineUser> lockFolderUsers();
QList<TEngineUser> lockFolderUsers(const QString &folder);
// The lock folder of this process (set by setupEmbeddedEnvironment), empty before.
QString engineLockFolder();

// Shuts the engine down, waiting at most timeoutMs, and returns `code`; when
// it cannot end (a call was left behind, or its shutdown does not come back)
// the process leaves at once through std::_Exit(code).
int endEngine(int code, int timeoutMs);

} // namespace fb
