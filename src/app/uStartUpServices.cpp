#include "uStartUpServices.h"

#include "fWaitBox.h"
#include "uChampionnats.h"
#include "uTools.h"
#include "uVisualStyle.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>

bool TQtProcessLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

void TAppChampionnatSelection::setSelectedChampionnat(const QString &structureNumec, int championnatId)
{
    igCurrentChampionnat.setSelectedChampionnat(championnatId, structureNumec);
}

TAppDataModules::~TAppDataModules()
{
    freeFormWaitBox();
}

void TAppDataModules::createDataModules()
{
    createFormWaitBox();
}

TQtStartUpShell::TQtStartUpShell() = default;
TQtStartUpShell::~TQtStartUpShell() = default;

void TQtStartUpShell::setApplicationTitle(const QString &title)
{
    FTitle = title;
    QApplication::setApplicationDisplayName(title);
}

void TQtStartUpShell::applyVisualStyle()
{
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        ::applyVisualStyle(*app);
}

void TQtStartUpShell::createMainWindow()
{
    FMainWindow = std::make_unique<QMainWindow>();
    FMainWindow->setWindowTitle(FTitle);
    FMainWindow->setCentralWidget(new QLabel(QStringLiteral("%1 %2").arg(FTitle, GetAppVersionStr())));
    FMainWindow->resize(800, 600);
    FMainWindow->show();
}

int TQtStartUpShell::runMessageLoop()
{
    if (!FMainWindow)
        return 0;
    return QApplication::exec();
}
