#pragma once
// The results store changed: whoever shows what it holds (the main window's status line and menus) reads it
// again. The store's writers raise it; a change made within a write transaction of the thread (a batch, a
// keep-open sequence, a whole transaction) is told once the last of them is over, and the changes told before
// the event loop turns again come as one.

#include <functional>

// A value of the store written or deleted, or the database replaced. Any thread.
void notifyResultatsChanged();
// Called on the user-interface thread once per burst of changes; an empty function stops it.
void setResultatsObserver(std::function<void()> observer);

// Held by a write transaction of the thread while it is open: the changes meanwhile wait for its end.
class TResultatsWriteScope {
public:
    TResultatsWriteScope();
    ~TResultatsWriteScope();
    TResultatsWriteScope(const TResultatsWriteScope &) = delete;
    TResultatsWriteScope &operator=(const TResultatsWriteScope &) = delete;
};
