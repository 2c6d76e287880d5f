// The program's entry.

#include "app/uScriptedClicks.h"
#include "app/uSports.h"
#include "app/uStartUp.h"
#include "core/DataModSGBD.h"
#include "core/aPurgeDatabase.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uWaitBox.h"
#include "platform/FbEngineWait.h"
#include "platform/TSignalQuit.h"
#include "platform/widgets/GuardedApplication.h"
#include "ui/fMain.h"
#include "ui/fWaitBox.h"
#include "ui/uExceptionBoundary.h"
#include "ui/uMessageDlgTools.h"

#include <QApplication>
#include <QTimer>

// The engine ends in a few tenths of a second; longer, one of its locks was
// left taken by a killed program and it would wait for ever.
constexpr int kEngineShutdownMs = 15000;

int main(int argc, char **argv)
{
    TGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Arenov"));
    // A signal may come while the start-up is still running, before the main
    // loop exists: keep asking until a loop takes the request.
    auto *quitTimer = new QTimer(&app);
    quitTimer->setInterval(200);
    QObject::connect(quitTimer, &QTimer::timeout, [] { QApplication::exit(0); });
    installSignalQuit([quitTimer] {
        QApplication::exit(0);
        quitTimer->start();
    });
    TMessageDlgService dialogs;
    setDialogService(&dialogs);
    // a failure in a window is told and the program goes on
    installUiExceptionBoundary();
    installEngineWaitBox([] { createFormWaitBox(); });
    registerProgram();
    // the screenshot script's way to a window
    startScriptedClicksFromEnvironment();

    TQtStartUpShell shell;
    TAppDataModules modules;
    TAppChampionnatSelection selection;
    TAppTermsOfUseCheck terms;
    // after the reset for another user no championship is selected any more
    setOnNewUserDatabaseCleaned([&selection] {
        selection.setSelectedChampionnat(EMPTY_VALUE, EMPTY_INT_ID);
        refreshFormMain();
    });
    TStartUpEnvironment env;
    env.shell = &shell;
    env.modules = &modules;
    env.championnat = &selection;
    env.cgu = &terms;
    env.createMissingDatabase = createFirstStartDatabase;
    int code = 0;
    {
        TStartUp startUp(env);
        code = startUp.run(app.arguments().mid(1));
    }
    setOnNewUserDatabaseCleaned({});
    removeUiExceptionBoundary();
    setDialogService(nullptr);
    return fb::endEngine(code, kEngineShutdownMs);
}
