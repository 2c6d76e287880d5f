/*
 * Downloads a file while a small window shows its progress. The caller sets URL and Destination
 * before calling DownloadUpdate, which blocks until the transfer ends and returns its outcome.
 * FDownloading is the state shared by the methods: while it is set, reject and closeEvent refuse
 * to close the window.
 */
#include "ui/fUpdate.h"

#include "core/uDialogService.h"
#include "core/uNetworkTools.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TFormUpdate::TFormUpdate(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("Mise à jour"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Téléchargement de la mise à jour en cours..."), this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
    setMinimumWidth(380);
}

bool TFormUpdate::DownloadUpdate()
{
    // Lets pending painting happen before the blocking call; user input stays queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    FDownloading = true;
    bool bResult = false;
    try {
        bResult = DownloadFile(URL, Destination, false, [this](int position, int maximum) {
            // The maximum comes first because QProgressBar ignores a value outside its range: with
            // the initial 100, a position of 5000 would be dropped.
            ProgressBar1->setMaximum(maximum);
            ProgressBar1->setValue(position);
        });
    } catch (const std::exception &e) {
        MessageDlg(QStringLiteral("Impossible de télécharger la mise à jour...") + QString::fromUtf8(e.what()), mtError,
                   {mbOK});
    }
    // Cleared before the modal result is set, since the closing guards refuse while it is true.
    FDownloading = false;
    setModalResult(mrOk);
    return bResult;
}

void TFormUpdate::reject()
{
    if (!FDownloading)
        TFormBaseNoResize::reject();
}

void TFormUpdate::closeEvent(QCloseEvent *event)
{
    if (FDownloading)
        event->ignore();
    else
        TFormBaseNoResize::closeEvent(event);
}
