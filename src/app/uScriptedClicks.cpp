#include "app/uScriptedClicks.h"
#include "platform/widgets/GuardedApplication.h"

#include "platform/widgets/VirtualTrees.h"
#include "ui/fWaitBox.h"
#include "ui/uExceptionBoundary.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

// A window a user can act on now: shown, not under a modal window, and, while the wait box is on
// screen, the box alone (a long operation takes no other input).
bool reachable(const QWidget *top)
{
    if (!top->isVisible() || isBlockedByModalWindow(top))
        return false;
    return !FormWaitBox || !FormWaitBox->QWidget::isVisible() || top == FormWaitBox;
}

bool matches(const QString &step, const QString &objectName, const QString &text)
{
    return step == objectName || (!text.isEmpty() && commandCaption(step) == commandCaption(text));
}

// The first node, children included, with a shown cell reading exactly that text (a line break
// read as a space), and its column.
std::pair<PVirtualNode, int> findNode(TVirtualStringTree *tree, const QString &text)
{
    const int columns = tree->ColumnCount();
    for (PVirtualNode node = tree->GetFirst(); node; node = tree->GetNext(node))
        for (int column = columns == 0 ? NoColumn : 0; column < std::max(columns, 1); ++column)
            if ((column == NoColumn || tree->ColumnVisible(column)) &&
                tree->OnGetText(tree, node, column).simplified() == text)
                return {node, column};
    return {nullptr, NoColumn};
}

// Double-clicks the row of a list on screen that shows the text, as its window answers a user's
// double click, or only makes it the focused row (a click); true when found.
bool clickRow(const QString &text, bool bDouble)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!reachable(top))
            continue;
        QList<TVirtualStringTree *> trees = top->findChildren<TVirtualStringTree *>();
        if (auto *self = qobject_cast<TVirtualStringTree *>(top))
            trees.prepend(self);
        for (TVirtualStringTree *tree : trees) {
            if (!tree->isVisible() || !tree->isEnabled() || !tree->OnGetText || (bDouble && !tree->OnNodeDblClick))
                continue;
            const auto [node, column] = findNode(tree, text);
            if (!node)
                continue;
            tree->SetFocusedNode(node);
            tree->ScrollIntoView(node, false);
            if (!bDouble)
                return true;
            // queued: the double click may open a modal window, and the steps go on inside it
            QMetaObject::invokeMethod(
                tree,
                [tree, node, column] {
                    if (tree->OnNodeDblClick)
                        tree->OnNodeDblClick(tree, node, column);
                },
                Qt::QueuedConnection);
            return true;
        }
    }
    return false;
}

// A title bar a user can act on: a window's as above, or, while the wait box offers its cancel button, any
// window's not under a modal one (its closing then cancels the work, or ends the program).
bool titleBarReachable(const QWidget *top)
{
    if (reachable(top))
        return true;
    return top->isVisible() && !isBlockedByModalWindow(top) && FormWaitBox && FormWaitBox->cancelOffered();
}

// Closes the window on screen whose title holds the text as its title-bar button does: through the
// window system's close request. True when one was found.
bool closeWindow(const QString &title)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!titleBarReachable(top) || !top->windowTitle().contains(title) || !top->windowHandle())
            continue;
        QWindow *window = top->windowHandle();
        // queued: closing may end the program, and the steps' timer must not be inside it
        QMetaObject::invokeMethod(
            window, [window] { window->close(); }, Qt::QueuedConnection);
        return true;
    }
    return false;
}

// Types the text in the text box of the modal window on screen (the one with the focus, else its
// first) and presses Enter, as a user answers a file or folder chooser. True when one was found.
bool typeText(const QString &text)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !reachable(modal))
        return false;
    auto *edit = qobject_cast<QLineEdit *>(modal->focusWidget());
    if (!edit || !edit->isVisible())
        for (QLineEdit *e : modal->findChildren<QLineEdit *>())
            if (e->isVisible() && e->isEnabled()) {
                edit = e;
                break;
            }
    if (!edit)
        return false;
    edit->setFocus();
    edit->setText(text);
    QCoreApplication::postEvent(edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    QCoreApplication::postEvent(edit, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
    return true;
}

// The step's button or item in a window on screen (menus included, open or not); true when clicked.
// "dblclick:TEXT" double-clicks the row of a list that shows TEXT, "ligne:TEXT" makes it the focused row;
// "fermer:TEXT" closes the window whose title holds TEXT; "saisir:TEXT" types TEXT in the modal
// window's text box and presses Enter.
bool clickStep(const QString &step)
{
    static const QString doublePrefix = QStringLiteral("dblclick:");
    static const QString rowPrefix = QStringLiteral("ligne:");
    static const QString closePrefix = QStringLiteral("fermer:");
    static const QString typePrefix = QStringLiteral("saisir:");
    if (step.startsWith(typePrefix))
        return typeText(step.mid(typePrefix.size()));
    if (step.startsWith(doublePrefix))
        return clickRow(step.mid(doublePrefix.size()).simplified(), true);
    if (step.startsWith(rowPrefix))
        return clickRow(step.mid(rowPrefix.size()).simplified(), false);
    if (step.startsWith(closePrefix))
        return closeWindow(step.mid(closePrefix.size()).trimmed());
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!reachable(top))
            continue;
        for (QAbstractButton *b : top->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->isEnabled() && matches(step, b->objectName(), b->text())) {
                QMetaObject::invokeMethod(b, &QAbstractButton::click, Qt::QueuedConnection);
                return true;
            }
        for (QAction *a : top->findChildren<QAction *>())
            if (a->isEnabled() && !a->menu() && matches(step, a->objectName(), a->text())) {
                QMetaObject::invokeMethod(a, &QAction::trigger, Qt::QueuedConnection);
                return true;
            }
    }
    return false;
}

} // namespace

void startScriptedClicks(const QString &path)
{
    auto steps = std::make_shared<QStringList>(path.split(QLatin1Char('>'), Qt::SkipEmptyParts));
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(300);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, steps] {
        if (steps->isEmpty()) {
            timer->deleteLater();
            return;
        }
        // a click that opens a modal window returns when it closes: the click is queued, so that this
        // timer, which does not fire again while its own handler runs, takes the next steps
        // meanwhile from the window's own loop
        const QString step = steps->takeFirst().trimmed();
        if (clickStep(step))
            std::fprintf(stderr, "ARENOV_CLICKS : %s\n", qPrintable(step));
        else
            steps->prepend(step);
    });
    timer->start();
}

void startScriptedClicksFromEnvironment()
{
    const QString path = qEnvironmentVariable("ARENOV_CLICKS");
    // the steps after "||" are the restarted program's: they go to its environment, not to this run
    const qsizetype restart = path.indexOf(QLatin1String("||"));
    if (restart >= 0)
        qputenv("ARENOV_CLICKS", path.mid(restart + 2).toUtf8());
    else
        qunsetenv("ARENOV_CLICKS");
    const QString steps = restart >= 0 ? path.left(restart) : path;
    if (!steps.isEmpty())
        startScriptedClicks(steps);
}
