#pragma once
// The download window of a new version's installer: a progress bar while it
// comes, and a window that cannot be closed until it is done.

#include "ui/fBaseNoResize.h"

class QLabel;
class QProgressBar;

class TFormUpdate : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormUpdate(QWidget *parent = nullptr);

    // Downloads URL into the data folder's "Update/" as Destination; a
    // failure is told to the user ("Impossible de télécharger la mise à
    // jour..." and the reason) and leaves an earlier file as it was.
    bool DownloadUpdate();
    bool isDownloading() const { return FDownloading; }

    bool CanCancelForm() override { return !FDownloading; }
    void reject() override;

    QString URL;
    QString Destination;
    QLabel *Label1;
    QProgressBar *ProgressBar1;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool FDownloading = false;
};
