#pragma once
// The "Debug Log" window: the traces of debug and development mode.

#include "ui/fListBaseTools.h"

class QPlainTextEdit;
class QPushButton;

class TFormDebugLog : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormDebugLog(QWidget *parent = nullptr);
    ~TFormDebugLog() override;

    void FormShow() override;
    void appendLine(const QString &line);
    void ClearClick();

    QPlainTextEdit *Memo1;
    QPushButton *Button1;
    QPushButton *Button2;

private:
    int FListenerId = 0;
};

// The instance made when the program is loaded (nullptr before and after).
extern TFormDebugLog *FormDebugLog2;
TFormDebugLog *createFormDebugLog();
void freeFormDebugLog();
