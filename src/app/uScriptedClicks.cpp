#include "app/uScriptedClicks.h"
#include "platform/widgets/GuardedApplication.h"

#include "ui/uExceptionBoundary.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

bool matches(const QString &step, const QString &objectName, const QString &text)
{
    return step == objectName || (!text.isEmpty() && commandCaption(step) == commandCaption(text));
}

// The step's button or item in a window on screen (menus included, open or not); true when clicked.
bool clickStep(const QString &step)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || isBlockedByModalWindow(top))
            continue;
        for (QAbstractButton *b : top->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->isEnabled() && matches(step, b->objectName(), b->text())) {
                b->click();
                return true;
            }
        for (QAction *a : top->findChildren<QAction *>())
            if (a->isEnabled() && !a->menu() && matches(step, a->objectName(), a->text())) {
                a->trigger();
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
        // a click that opens a modal window returns when it closes: the step is taken off first, and
        // the next ones are taken meanwhile from the window's own loop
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
