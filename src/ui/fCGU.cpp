/*
 * Shows the terms of use and has them accepted. Both displayAndCheck calls pass a lookup and a
 * write to askAndRecord, which opens the window only when the lookup finds no acceptance and
 * writes one once the user accepts. In the window the accept button follows the check box, while
 * the zoom buttons and Ctrl+wheel change FZoom, which ApplyZoom then turns into a font size.
 * FormShow loads the page and puts the zoom back to 100.
 */
#include "ui/fCGU.h"

#include "core/DataModSGBD.h"
#include "core/aCguUtilisateurs.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

constexpr int ZOOM_STEP = 20;
constexpr int ZOOM_MAX = 1000;
constexpr int ZOOM_MIN = 10;

} // namespace

TFormCGU::TFormCGU(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Validation des CGU"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    btnZoomMoins = new QPushButton(QStringLiteral("Zoom -"), this);
    btnZoomPlus = new QPushButton(QStringLiteral("Zoom +"), this);
    top->addWidget(btnZoomMoins);
    top->addWidget(btnZoomPlus);
    top->addStretch();
    layout->addLayout(top);
    WebBrowser = new QTextBrowser(this);
    WebBrowser->setOpenExternalLinks(true);
    // Wheel events of a scroll area arrive at its viewport, so the filter has to sit there and not
    // on the browser itself.
    WebBrowser->viewport()->installEventFilter(this);
    // pointSizeF is not positive for a font sized in pixels; 10 then serves as the base that each
    // zoom is computed from.
    FBasePointSize = WebBrowser->font().pointSizeF() > 0 ? WebBrowser->font().pointSizeF() : 10;
    layout->addWidget(WebBrowser, 1);
    auto *bottom = new QHBoxLayout;
    chbxReadCgu = new QCheckBox(QStringLiteral("J'ai pris connaissance des CGU"), this);
    btnCancel = new QPushButton(QStringLiteral("Annuler"), this);
    btnAccept = new QPushButton(QStringLiteral("Accepter"), this);
    btnAccept->setEnabled(false);
    bottom->addWidget(chbxReadCgu);
    bottom->addStretch();
    bottom->addWidget(btnCancel);
    bottom->addWidget(btnAccept);
    layout->addLayout(bottom);
    resize(860, 640);

    connect(chbxReadCgu, &QCheckBox::toggled, this, [this] { chbxReadCguClick(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnZoomPlus, &QPushButton::clicked, this, [this] {
        IncZoom();
        ApplyZoom();
    });
    connect(btnZoomMoins, &QPushButton::clicked, this, [this] {
        DecZoom();
        ApplyZoom();
    });
}

QString TFormCGU::cguPageRelativePath()
{
    return QStringLiteral("Cgu/obrix_acceptation_CGU_V2_1_20190912_Arenov.html");
}

QUrl TFormCGU::cguPageUrl()
{
    const QString installed = GetCommonAppDataDirectoryRessources() + cguPageRelativePath();
    // isFile also turns down a folder of that name; the built-in copy is used then.
    if (QFileInfo(installed).isFile())
        return QUrl::fromLocalFile(installed);
    return QUrl(QStringLiteral("qrc:/") + cguPageRelativePath());
}

void TFormCGU::FormShow()
{
    TFormBaseNoResize::FormShow();
    WebBrowser->setSource(cguPageUrl());
    // Both values are reset together, otherwise the next ApplyZoom would compare with the zoom of
    // an earlier showing.
    FZoom = 100;
    FLastZoom = 100;
    QFont f = WebBrowser->font();
    f.setPointSizeF(FBasePointSize);
    WebBrowser->setFont(f);
}

void TFormCGU::chbxReadCguClick()
{
    btnAccept->setEnabled(chbxReadCgu->isChecked());
}

void TFormCGU::IncZoom()
{
    FZoom = std::min(FZoom + ZOOM_STEP, ZOOM_MAX);
}

void TFormCGU::DecZoom()
{
    // From 20 a step down stops at 10 instead of 0, which would leave the font without a size; the
    // next step up gives 30.
    FZoom = std::max(FZoom - ZOOM_STEP, ZOOM_MIN);
}

void TFormCGU::ApplyZoom()
{
    if (FZoom == FLastZoom)
        return;
    FLastZoom = FZoom;
    ++zoomCommandCount;
    QFont f = WebBrowser->font();
    // Computed from the base size and not from the current one, so steps do not compound: a base
    // of 10 points at zoom 120 gives 12.
    f.setPointSizeF(FBasePointSize * FZoom / 100.0);
    WebBrowser->setFont(f);
}

void TFormCGU::setReadOnly()
{
    chbxReadCgu->hide();
    btnCancel->hide();
    // Enabled directly, since the hidden check box can no longer do it.
    btnAccept->setEnabled(true);
    btnAccept->setText(QStringLiteral("Fermer"));
}

bool TFormCGU::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && watched == WebBrowser->viewport()) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (!wheel->modifiers().testFlag(Qt::ControlModifier))
            return false; // plain scrolling
        // A purely sideways wheel has a vertical delta of 0: the zoom stays, ApplyZoom returns
        // early, and the event is still consumed.
        const int delta = wheel->angleDelta().y();
        if (delta > 0)
            IncZoom();
        else if (delta < 0)
            DecZoom();
        ApplyZoom();
        return true;
    }
    return TFormBaseNoResize::eventFilter(watched, event);
}

bool TFormCGU::askAndRecord(const std::function<bool()> &alreadyAccepted, const std::function<void()> &record)
{
    try {
        // When the lookup fails the terms count as not accepted: false is returned and the window
        // is not opened.
        if (alreadyAccepted())
            return true;
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("TFormCGU"), e);
        return false;
    }
    auto form = createForm<TFormCGU>();
    if (form->ShowModal() != mrOk)
        return false;
    try {
        record();
    } catch (const std::exception &e) {
        // accepted all the same; the terms will be asked again next time
        showSqlError(QStringLiteral("TFormCGU"), e);
    }
    return true;
}

bool TFormCGU::displayAndCheckCGUForVersion(const QString &sVersion)
{
    return askAndRecord([&] { return existCguEntriesForVersion(sVersion); },
                        [&] { insertCguEntriesForVersion(sVersion); });
}

bool TFormCGU::displayAndCheckCGUForUser(const QString &sUser, const QString &sVersion)
{
    return askAndRecord([&] { return existCguEntriesForUserAndVersion(sUser, sVersion); },
                        [&] { insertCguEntriesForUserAndVersion(sUser, sVersion); });
}
