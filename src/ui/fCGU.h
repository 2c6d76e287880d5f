#pragma once
// The terms of use ("CGU") of the program version: the page, zoomable, and
// the acceptance, recorded per user and version. Nobody uses the program
// before somebody accepted the terms of its version; every platform user
// accepts them once per version at login.

#include "ui/fBaseNoResize.h"

#include <QUrl>

#include <functional>

class QCheckBox;
class QPushButton;
class QTextBrowser;

class TFormCGU : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormCGU(QWidget *parent = nullptr);

    // True when anybody already accepted that version, or accepts it now
    // (recorded for the user "Application").
    static bool displayAndCheckCGUForVersion(const QString &sVersion);
    // The same for one user.
    static bool displayAndCheckCGUForUser(const QString &sUser, const QString &sVersion);

    // The page of the installation; the copy built into the program when the
    // installation lacks it.
    static QString cguPageRelativePath();
    static QUrl cguPageUrl();

    void FormShow() override;
    void chbxReadCguClick();
    void IncZoom();
    void DecZoom();
    // Applies FZoom to the page when it changed since the last time.
    void ApplyZoom();
    // Reading only: no check box, no "Annuler", "Fermer" closes.
    void setReadOnly();

    int FZoom = 100;
    int FLastZoom = 100;
    int zoomCommandCount = 0; // zooms applied to the page

    QTextBrowser *WebBrowser;
    QPushButton *btnZoomMoins;
    QPushButton *btnZoomPlus;
    QCheckBox *chbxReadCgu;
    QPushButton *btnCancel;
    QPushButton *btnAccept;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool askAndRecord(const std::function<bool()> &alreadyAccepted, const std::function<void()> &record);
    qreal FBasePointSize = 10;
};
