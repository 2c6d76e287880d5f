#include "app/uStartUpServices.h"

#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "printing/dmTools.h"
#include "printing/engine/ReportPreview.h"
#include "rules/aCotations.h"
#include "ui/fCGU.h"
#include "ui/fDebugMemo.h"
#include "ui/fDisplayMemo.h"
#include "ui/fMain.h"
#include "ui/fWaitBox.h"
#include "ui/uMessageDlgTools.h"
#include "ui/uVisualStyle.h"

#include <QApplication>
#include <QProcess>

bool TQtProcessLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

void TAppChampionnatSelection::setSelectedChampionnat(const QString &structureNumec, int championnatId)
{
    igCurrentChampionnat.setSelectedChampionnat(championnatId, structureNumec);
}

bool TAppTermsOfUseCheck::checkCgu(const QString &version)
{
    return TFormCGU::displayAndCheckCGUForVersion(version);
}

TAppDataModules::~TAppDataModules()
{
    setFeedbacksViewer({});
    freeFormDebugLog();
    freeFormWaitBox();
}

void TAppDataModules::createDataModules()
{
    // the templates shipped with this version that the report folder lacks; Qt's dialogs in French
    installShippedReports();
    installFrenchTranslation();
    createFormWaitBox();
    createFormDebugLog();
    installDisplayMemoAsFeedbacksViewer();
}

void TAppDataModules::cotationsStartUpExchange()
{
    check_and_upload_cotations_online();
}

TQtStartUpShell::TQtStartUpShell() = default;
TQtStartUpShell::~TQtStartUpShell() = default;

void TQtStartUpShell::setApplicationTitle(const QString &title)
{
    FTitle = title;
    ::setApplicationTitle(title);
}

void TQtStartUpShell::applyVisualStyle()
{
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        ::applyVisualStyle(*app);
}

void TQtStartUpShell::createMainWindow()
{
    FMainWindow = TFormBase::createForm<TFormMain>();
    // the program is its main window: closed, it ends, whatever other window is left (a wait box, a
    // window hidden by a command); exit ends every loop at once, which a refusing window cannot stop
    QObject::connect(FMainWindow.get(), &TFormMain::closed, [] { QCoreApplication::exit(0); });
    FMainWindow->show();
}

int TQtStartUpShell::runMessageLoop()
{
    if (!FMainWindow)
        return 0;
    // only the main window's closing ends the loop: not the last window closed while it is hidden
    QApplication::setQuitOnLastWindowClosed(false);
    return QApplication::exec();
}
