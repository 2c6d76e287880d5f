#include "ui/fBaseDatamatrix.h"

#include "core/uClock.h"
#include "core/uDialogService.h"

#include <QKeyEvent>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcScanner, "arenov.scanner", QtInfoMsg)

namespace {

// The character a key press gives: its text when it is one printable
// character, else the character of its key code (digits, letters and the
// punctuation of bib codes); none for keys that type nothing.
QChar scannedChar(const QKeyEvent &key)
{
    const QString text = key.text();
    if (text.size() == 1 && text.at(0).isPrint())
        return text.at(0);
    const int code = key.key();
    if (code == Qt::Key_Slash)
        return QLatin1Char('/');
    if (code == Qt::Key_Semicolon)
        return QLatin1Char(';');
    if (code >= Qt::Key_Space && code <= Qt::Key_AsciiTilde)
        return QChar(code);
    return {};
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TFormBaseDatamatrix::TFormBaseDatamatrix(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("FormBaseDatamatrix"));
    TimerRAZDM = new QTimer(this);
    TimerRAZDM->setInterval(SCAN_RESET_MS);
    TimerRAZDM->setSingleShot(false);
    connect(TimerRAZDM, &QTimer::timeout, this, [this] { TimerRAZDMTimer(); });
}

TFormBaseDatamatrix::~TFormBaseDatamatrix() = default;

void TFormBaseDatamatrix::FormCreate()
{
    TFormListBaseTools::FormCreate();
    FDataMatrix = std::make_unique<TDataMatrix>(dmNone);
    dmType = dmNone;
}

bool TFormBaseDatamatrix::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        // once per key, at the control that receives it first (as the base does)
        QWidget *first = focusWidget() ? focusWidget() : this;
        if (w->window() == this && w == first && FormShortCut(*static_cast<QKeyEvent *>(event)))
            return true;
    }
    return TFormListBaseTools::eventFilter(watched, event);
}

bool TFormBaseDatamatrix::FormShortCut(const QKeyEvent &key)
{
    TimerRAZDM->stop();
    const int code = key.key();
    if (code == Qt::Key_Shift)
        qCDebug(lcScanner) << "Shift";
    else
        qCDebug(lcScanner).noquote() << QStringLiteral("Détecté : ") + key.text() + QLatin1Char('/') +
                                            QString::number(code);
    const qint64 now = appClock().tickCount();
    if (dwLastInput == 0)
        dwLastInput = now;

    if (code == Qt::Key_Shift) {
        if (!IsScanningDM) {
            TimerRAZDM->start();
            // a scan measures its gaps from its own Shift, not from a key typed long before
            dwLastInput = now;
        }
        IsScanningDM = true;
        return false;
    }

    if (isEnter(code)) {
        if (!IsScanningDM)
            return false;
        IsScanningDM = false;
        finishScan();
        FCurrentDataMatrix.clear();
        dwLastInput = 0;
        return true;
    }

    TimerRAZDM->start();
    if (now - dwLastInput > SCAN_KEY_GAP_MS)
        IsScanningDM = false;
    bool swallowed = false;
    if (IsScanningDM) {
        const QChar c = scannedChar(key);
        if (!c.isNull())
            FCurrentDataMatrix.append(c);
        swallowed = true;
    } else {
        TimerRAZDM->stop();
        FCurrentDataMatrix.clear();
        dmType = dmNone;
    }
    dwLastInput = now;
    return swallowed;
}

void TFormBaseDatamatrix::finishScan()
{
    const QString text = FCurrentDataMatrix;
    if (FOnScanData) {
        FOnScanData(text);
        return;
    }
    if (!FDataMatrix)
        FDataMatrix = std::make_unique<TDataMatrix>(dmNone);
    FDataMatrix->CheckDataMatrix(text);
    if (FDataMatrix->DMInfo().Error) {
        if (FOnScanError)
            FOnScanError(text);
        else
            MessageDlg(QStringLiteral("Le DataMatrix n'a pas été reconnu : \"") + text + QLatin1Char('"'), mtWarning,
                       {mbOK});
        return;
    }
    if (FDataMatrix->DMInfo().isDossard) {
        dmType = dmDossard;
        if (FOnScanDossard)
            FOnScanDossard(*FDataMatrix);
    }
}

void TFormBaseDatamatrix::resetScan()
{
    TimerRAZDM->stop();
    FCurrentDataMatrix.clear();
    dwLastInput = 0;
    dmType = dmNone;
}

void TFormBaseDatamatrix::TimerRAZDMTimer()
{
    qCDebug(lcScanner) << "RAZ";
    // the scan ends with it: a key typed later, or an Enter that validates an
    // edit, is the user's and not the tail of a forgotten burst
    IsScanningDM = false;
    resetScan();
}
