#pragma once
// Named points in the long file operations (database creation, upgrade,
// backup copy, a file's save, the hand-over copy) where a process may be
// stopped by a power cut or a kill, and between the reads of an export.
// Tests install a hook that ends the process at a chosen point, to prove that
// the next start recovers from what was left, or that acts there (another
// post commits). Without a hook a point does nothing.

#include <QString>

#include <functional>

void interruptionPoint(const char *name);
void setInterruptionHook(std::function<void(const QString &name)> hook);
