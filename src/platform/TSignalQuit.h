#pragma once
// Ends the program cleanly on SIGTERM, SIGINT or SIGHUP (a system shutdown,
// Ctrl+C in a terminal): the signal is turned into a call on the event loop,
// so windows close and the database is detached as on a normal exit.

#include <functional>

// Must run before the first database attachment: the engine only installs its
// own handlers where the program has none.
void installSignalQuit(std::function<void()> onSignal);
