/*
 * Shows debug log lines in a window as they are produced. The constructor registers a listener
 * that appends to the memo, and the destructor removes it. One shared instance is held by
 * FormDebugLog2, made on demand and freed explicitly.
 */
#include "ui/fDebugMemo.h"

#include "core/uDebugLog.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TFormDebugLog *FormDebugLog2 = nullptr;

TFormDebugLog::TFormDebugLog(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("Debug Log"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    auto *layout = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    // Replaces the editor's built-in context menu with the signal handled below, which offers only
    // "Clear".
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(Memo1, 1);
    Button1 = new QPushButton(QStringLiteral("Button1"), this);
    Button2 = new QPushButton(QStringLiteral("Button2"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(Memo1, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu menu(this);
        connect(menu.addAction(QStringLiteral("Clear")), &QAction::triggered, this, [this] { ClearClick(); });
        menu.exec(Memo1->mapToGlobal(at));
    });
    // Registered last, once Memo1 exists, because a line may arrive from then on. The id is kept
    // for the destructor.
    FListenerId = addDebugLogListener([this](const QString &line) { appendLine(line); });
}

TFormDebugLog::~TFormDebugLog()
{
    // The listener captures this window; left registered, it would write to a destroyed object at
    // the next line.
    removeDebugLogListener(FListenerId);
    if (FormDebugLog2 == this)
        FormDebugLog2 = nullptr;
}

void TFormDebugLog::appendLine(const QString &line)
{
    Memo1->appendPlainText(line);
}

void TFormDebugLog::ClearClick()
{
    Memo1->clear();
}

void TFormDebugLog::FormShow()
{
    TFormListBaseTools::FormShow();
    // Done after the base class's own handling, so this position prevails: the top left corner of
    // the screen area left free by the taskbar or similar bars.
    if (QScreen *s = screen())
        move(s->availableGeometry().topLeft());
}

TFormDebugLog *createFormDebugLog()
{
    // release() passes ownership from the smart pointer to the global, so the window lives until
    // freeFormDebugLog(). Further calls return the same instance.
    if (!FormDebugLog2)
        FormDebugLog2 = TFormBase::createForm<TFormDebugLog>().release();
    return FormDebugLog2;
}

void freeFormDebugLog()
{
    delete FormDebugLog2;
    FormDebugLog2 = nullptr;
}
