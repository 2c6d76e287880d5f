#pragma once
// The lines of the "Debug Log" window as the lower layers write them. The
// window layer registers a listener; until it does, lines go nowhere.
// Listeners are registered and removed on the user-interface thread.

#include <QString>

#include <exception>
#include <functional>

// Debug or development mode of the session: only then are lines kept.
// User-interface thread only (it reads the session).
bool isDebugLogActive();

// Appends "DD/MM/YYYY hh:mm:ss : " and the text to the debug log when the
// session is in debug or development mode; otherwise does nothing. Lines
// written on another thread reach the listeners through the user-interface
// thread's queue.
void addDebugMemoLog(const QString &sLog);

// A fault its caller answers with a fallback, in the debug log: where it was
// caught, what is done instead, and the exception's text when there is one.
void logIgnoredError(const QString &sWhere, const QString &sFallback, const std::exception &e);
void logIgnoredError(const QString &sWhere, const QString &sFallback);

// A listener receives each dated line, on the user-interface thread. Returns an id for removeDebugLogListener.
using TDebugLogListener = std::function<void(const QString &line)>;
int addDebugLogListener(TDebugLogListener listener);
void removeDebugLogListener(int id);
