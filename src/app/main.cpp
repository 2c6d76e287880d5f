// The program's entry.

#include "app/uSports.h"
#include "app/uStartUp.h"
#include "core/DataModSGBD.h"
#include "core/aPurgeDatabase.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uWaitBox.h"
#include "exchange/uCotationsWebService.h"
#include "platform/FbEngineWait.h"
#include "platform/TSignalQuit.h"
#include "rules/rgCompetitionsParametres.h"
#include "setup/uParticipantsServices.h"
#include "setup/uSetupWindows.h"
#include "ui/fImport.h"
#include "ui/fMain.h"
#include "ui/fWaitBox.h"
#include "ui/uMessageDlgTools.h"
#include "ui/uPresseTools.h"
#include "ui/uReferenceWindows.h"

#include <QApplication>
#include <QTimer>

// The engine ends in a few tenths of a second; longer, one of its locks was
// left taken by a killed program and it would wait for ever.
constexpr int kEngineShutdownMs = 15000;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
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
    installEngineWaitBox([] { createFormWaitBox(); });
    // the rounds-mode default of athletics events lives in the rules layer
    installCompetitionParametreDefaults();
    registerExchangeWindows();
    // the common rules and uploads of every kind, then each sport's
    registerProgramSports();
    registerReferenceWindows();
    registerSetupWindows();
    registerPresseWindows();
    // after the other set-up services: the participants answers wrap them
    registerParticipantsWindows();
    installCotationsWebService();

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
    setDialogService(nullptr);
    return fb::endEngine(code, kEngineShutdownMs);
}
