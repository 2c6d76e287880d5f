#include "platform/InterruptionPoints.h"

namespace {
std::function<void(const QString &)> gHook;
}

void interruptionPoint(const char *name)
{
    if (gHook)
        gHook(QString::fromLatin1(name));
}

void setInterruptionHook(std::function<void(const QString &)> hook)
{
    gHook = std::move(hook);
}
