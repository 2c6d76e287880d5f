#include "ui/uShellWindows.h"

#include "core/uDialogService.h"
#include "core/uWaitBox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>

TShellWindows &shellWindows()
{
    static TShellWindows windows;
    return windows;
}

QString featureUnavailableMessage()
{
    return QStringLiteral("Cette fonctionnalité n'est pas disponible dans cette version d'Arenov.");
}

void TShellWindows::run(const std::function<void()> &entry)
{
    if (entry)
        entry();
    else
        MessageDlg(featureUnavailableMessage(), mtInformation, {mbOK});
}

TShellActions &shellActions()
{
    static TShellActions actions;
    return actions;
}

QString shellGetOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    const TWaitBoxAside aside;
    if (shellActions().getOpenFileName)
        return shellActions().getOpenFileName(parent, caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString shellGetSaveFileName(QWidget *parent, const QString &caption, const QString &fileName, const QString &filter)
{
    const TWaitBoxAside aside;
    if (shellActions().getSaveFileName)
        return shellActions().getSaveFileName(parent, caption, fileName, filter);
    return QFileDialog::getSaveFileName(parent, caption, fileName, filter);
}

bool shellOpenUrl(const QUrl &url)
{
    if (shellActions().openUrl)
        return shellActions().openUrl(url);
    return QDesktopServices::openUrl(url);
}

void shellTerminate()
{
    if (shellActions().terminate)
        shellActions().terminate();
    else
        // every loop ends, a modal window's included: quit() would ask each window to close first, and
        // one that refuses (the wait box of a work in progress) would leave the program running unseen
        QCoreApplication::exit(0);
}
