#pragma once
// The lines of the "Debug Log" window as the lower layers write them. The
// window layer registers a listener; until it does, lines go nowhere.
//
// Threads: addDebugMemoLog may be called from any thread (a worker's lines
// reach the listeners on the user-interface thread); the listeners are
// registered, removed and called on the user-interface thread only.

#include <QString>

#include <functional>

// Debug or development mode of the session: only then are lines kept.
// User-interface thread only (it reads the session).
bool isDebugLogActive();

// Appends "DD/MM/YYYY hh:mm:ss : " and the text to the debug log when the
// session is in debug or development mode; otherwise does nothing.
void addDebugMemoLog(const QString &sLog);

// A listener receives each dated line. Returns an id for removeDebugLogListener.
using TDebugLogListener = std::function<void(const QString &line)>;
int addDebugLogListener(TDebugLogListener listener);
void removeDebugLogListener(int id);
