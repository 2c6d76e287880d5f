#include "app/uScriptedClicks.h"
#include "platform/widgets/GuardedApplication.h"

#include "ui/uExceptionBoundary.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

bool matches(const QString &step, const QString &objectName, const QString &text)
{
    return step == objectName || (!text.isEmpty() && commandCaption(step) == commandCaption(text));
}

// The first row, children included, with a cell showing exactly that text.
QModelIndex findRow(const QAbstractItemModel *model, const QString &text, const QModelIndex &parent = {})
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column)
            if (model->index(row, column, parent).data(Qt::DisplayRole).toString().trimmed() == text)
                return model->index(row, 0, parent);
        const QModelIndex found = findRow(model, text, model->index(row, 0, parent));
        if (found.isValid())
            return found;
    }
    return {};
}

void sendMouse(QWidget *target, QEvent::Type type, const QPoint &pos)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Double-clicks, as a user does, the row of a list on screen that shows the text; true when found.
bool doubleClickRow(const QString &text)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || isBlockedByModalWindow(top))
            continue;
        for (QAbstractItemView *view : top->findChildren<QAbstractItemView *>()) {
            if (!view->isVisible() || !view->isEnabled() || !view->model())
                continue;
            const QModelIndex index = findRow(view->model(), text);
            if (!index.isValid())
                continue;
            view->scrollTo(index);
            view->setCurrentIndex(index);
            const QPoint centre = view->visualRect(index).center();
            QWidget *viewport = view->viewport();
            QMetaObject::invokeMethod(
                viewport,
                [viewport, centre] {
                    // the press first: a view answers a double click only on the row it was pressed on
                    sendMouse(viewport, QEvent::MouseButtonPress, centre);
                    sendMouse(viewport, QEvent::MouseButtonRelease, centre);
                    sendMouse(viewport, QEvent::MouseButtonDblClick, centre);
                    sendMouse(viewport, QEvent::MouseButtonRelease, centre);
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
        return doubleClickRow(step.mid(rowPrefix.size()).trimmed());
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
