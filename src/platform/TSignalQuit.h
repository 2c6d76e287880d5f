#pragma once
// Ends the program cleanly on SIGTERM, SIGINT or SIGHUP (a system shutdown,
// Ctrl+C in a terminal): the signal is turned into a call on the event loop,
// so windows close and the database is detached as on a normal exit.

#include <functional>

void installSignalQuit(std::function<void()> onSignal);
// The database client installs handlers of its own when it starts (they shut
// the engine down under the running program): takes the signals back. Does
// nothing when installSignalQuit was not called.
void reclaimSignalQuit();
// True once SIGTERM, SIGINT or SIGHUP came after installSignalQuit: long
// waits outside the event loop (the connection retries) stop on it.
bool signalQuitRequested();
