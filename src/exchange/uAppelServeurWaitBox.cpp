/*
 * Tracks user cancellation of nested platform operations on the user-interface thread: a depth
 * counter bounds the outermost one, and the wait box's button sets a flag that
 * appelsServeurAnnules reports.
 */
#include "exchange/uAppelServeurWaitBox.h"

#include "core/uWaitBox.h"

#include <atomic>

namespace {

// The user-interface thread's operations only: a worker has its own cancel.
int gAppelsProfondeur = 0;
bool gAppelsRappel = false; // the box's cancel is the operation's
std::atomic<bool> gAppelsAnnules{false};

} // namespace

TAppelsServeur::TAppelsServeur()
{
    if (!onUserInterfaceThread())
        return;
    // A nested scope must keep a cancel already made.
    if (gAppelsProfondeur++ == 0)
        gAppelsAnnules = false;
}

TAppelsServeur::~TAppelsServeur()
{
    if (!onUserInterfaceThread())
        return;
    // With no cancel offered here, a callback set by other code stays.
    if (--gAppelsProfondeur == 0 && gAppelsRappel) {
        waitBox().setOnCancelCallback({});
        gAppelsRappel = false;
    }
}

bool appelsServeurAnnules()
{
    return onUserInterfaceThread() && gAppelsProfondeur > 0 && gAppelsAnnules;
}

void proposerAnnulationAppels()
{
    if (!onUserInterfaceThread() || gAppelsProfondeur == 0)
        return;
    waitBox().setOnCancelCallback([](const QString &) { gAppelsAnnules = true; });
    gAppelsRappel = true;
    waitBox().activateCancelButton();
}
