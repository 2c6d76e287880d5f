#pragma once
// The SQL console of debug mode: runs the text of the memo once; the rows of
// a query are appended to the memo, one line each.

#include "ui/fBaseNoResize.h"

class QPlainTextEdit;
class QPushButton;

class TFormExecQuery : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormExecQuery(QWidget *parent = nullptr);

    static void display();
    void btnExecuteClick();
    // ", value, value..." for one row.
    static QString rowLine(const QVariantList &row);

    QPlainTextEdit *Memo1;
    QPushButton *btnExecute;
    QPushButton *btnClose;
};
