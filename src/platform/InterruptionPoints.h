#pragma once
// Named points in the long file operations (database creation, upgrade,
// backup copy, a file's save, the hand-over copy, each commit of a
// transaction) where a process may be stopped by a power cut or a kill, and
// between the reads of an export. Tests install a hook that ends the process
// at a chosen point, to prove that the next start recovers from what was
// left, or that acts there (another post commits). Without a hook a point
// does nothing. Points may be reached from any thread.

#include <QString>

#include <functional>

void interruptionPoint(const char *name);
void setInterruptionHook(std::function<void(const QString &name)> hook);

// A hook that stops the process dead (SIGKILL, as a power cut or a killed
// program) the nth time it reaches `point`.
void killAtInterruptionPoint(const QString &point, int nth);
// The same from $ARENOV_INTERRUPTION ("POINT" or "POINT:N"), for the tests that
// stop a tool at a known point; nothing when it is not set.
void killAtInterruptionPointFromEnvironment();
