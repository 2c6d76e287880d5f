#pragma once
// Window tests of the main window: its registries emptied (sport dispatch,
// shell windows), no current championship, the first instance slot, and the
// shell's outside effects (ending the program, opening a file) recorded
// instead of done. Restored when it goes.

#include "core/uMutexTools.h"
#include "model/uChampionnats.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"

#include <QList>
#include <QUrl>

struct TMainWindowShell {
    int terminated = 0;
    QList<QUrl> opened;

    TMainWindowShell()
    {
        reset();
        shellActions().terminate = [this] { ++terminated; };
        shellActions().openUrl = [this](const QUrl &u) {
            opened << u;
            return true;
        };
    }
    ~TMainWindowShell() { reset(); }
    TMainWindowShell(const TMainWindowShell &) = delete;
    TMainWindowShell &operator=(const TMainWindowShell &) = delete;

    static void reset()
    {
        sportDispatch().clear();
        shellWindows() = TShellWindows();
        shellActions() = TShellActions();
        resetCurrentChampionnat();
        igMutexForMultiLaunch = recMutex();
    }
};
