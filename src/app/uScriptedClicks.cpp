#include "app/uScriptedClicks.h"
#include "platform/widgets/GuardedApplication.h"

#include "platform/widgets/VirtualTrees.h"
#include "ui/uExceptionBoundary.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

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
// double click; true when found.
bool doubleClickRow(const QString &text)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || isBlockedByModalWindow(top))
            continue;
        QList<TVirtualStringTree *> trees = top->findChildren<TVirtualStringTree *>();
        if (auto *self = qobject_cast<TVirtualStringTree *>(top))
            trees.prepend(self);
        for (TVirtualStringTree *tree : trees) {
            if (!tree->isVisible() || !tree->isEnabled() || !tree->OnGetText || !tree->OnNodeDblClick)
                continue;
            const auto [node, column] = findNode(tree, text);
            if (!node)
                continue;
            tree->SetFocusedNode(node);
            tree->ScrollIntoView(node, false);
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

// The step's button or item in a window on screen (menus included, open or not); true when clicked.
// "dblclick:TEXT" double-clicks the row of a list that shows TEXT.
bool clickStep(const QString &step)
{
    static const QString rowPrefix = QStringLiteral("dblclick:");
    if (step.startsWith(rowPrefix))
        return doubleClickRow(step.mid(rowPrefix.size()).simplified());
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || isBlockedByModalWindow(top))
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
    if (!path.isEmpty())
        startScriptedClicks(path);
}
