// The program's entry.

#include "app/uSports.h"
#include "app/uStartUp.h"
#include "core/DataModSGBD.h"
#include "core/aPurgeDatabase.h"
#include "core/uConstantes.h"
#include "core/uCreateDatabase.h"
#include "core/uDialogService.h"
#include "exchange/uCotationsWebService.h"
#include "platform/TSignalQuit.h"
#include "rules/rgCompetitionsParametres.h"
#include "rules/rgInscriptionsHooks.h"
#include "ui/fMain.h"
#include "ui/uMessageDlgTools.h"
#include "ui/uReferenceWindows.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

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
    // the rounds-mode default of athletics events lives in the rules layer
    installCompetitionParametreDefaults();
    // what the entry lists ask of the common rules while they load; the sports then add theirs
    registerInscriptionsRules(sportHooks());
    registerProgramSports();
    registerReferenceWindows();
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
    // First start: an empty database at the current version, as the installer ships it.
    env.createMissingDatabase = [](const QString &path) {
        try {
            createDatabaseFile(path);
            return true;
        } catch (const std::exception &e) {
            if (QFileInfo::exists(path))
                return true; // another instance, started at the same time, made it
            ShowError(QStringLiteral("Impossible de créer la base de données %1 :\n%2").arg(path, sqlErrorText(e)));
            return false;
        }
    };
    int code = 0;
    {
        TStartUp startUp(env);
        code = startUp.run(app.arguments().mid(1));
    }
    setOnNewUserDatabaseCleaned({});
    setDialogService(nullptr);
    return code;
}
