#pragma once
// The list window that reads the keyboard-wedge 2-D code scanner. The scanner
// types its code as fast key presses, a Shift first and Enter last; keys that
// follow each other within 40 ms after a Shift are taken as a scan, kept from
// the focused control and handed to the window when Enter comes. A burst left
// unfinished is forgotten 500 ms after its last key.
//
// The characters are those the key presses produce (their text), so a scan
// reads the same whatever the keyboard layout; times come from the
// application clock.

#include "core/uDatamatrixClass.h"
#include "ui/fListBaseTools.h"

#include <functional>
#include <memory>

class QKeyEvent;
class QTimer;

// The kind of the last code read.
using dmDataMatrix = TDMType;

using TOnScanDattString = std::function<void(const QString &sText)>;
using TOnScanDossard = std::function<void(const TDataMatrix &dataMatrix)>;
using TOnScanError = std::function<void(const QString &sText)>;

class TFormBaseDatamatrix : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormBaseDatamatrix(QWidget *parent = nullptr);
    ~TFormBaseDatamatrix() override;

    // Largest gap between two keys of one scan, and the life of an unfinished scan.
    static constexpr int SCAN_KEY_GAP_MS = 40;
    static constexpr int SCAN_RESET_MS = 500;

    QTimer *TimerRAZDM;
    // When set, a finished scan is handed over as text and not decoded.
    TOnScanDattString FOnScanData;
    TOnScanDossard FOnScanDossard;
    TOnScanError FOnScanError;
    std::unique_ptr<TDataMatrix> FDataMatrix;
    dmDataMatrix dmType = dmNone;
    QString FCurrentDataMatrix;
    qint64 dwLastInput = 0;
    bool IsScanningDM = false;

    void FormCreate() override;
    // The key filter: true when the key belongs to a scan and is kept from the control.
    bool FormShortCut(const QKeyEvent &key);
    void TimerRAZDMTimer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finishScan();
    void resetScan();
};
