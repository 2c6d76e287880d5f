#pragma once
// Window tests: acts on each modal window as it opens, one step per window,
// in order (a message box, a dialog of ours...).

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

class ModalScript {
public:
    using Step = std::function<void(QWidget *)>;
    explicit ModalScript(QList<Step> steps) : FSteps(std::move(steps))
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || w == FLast || !w->isVisible() || FSteps.isEmpty())
                return;
            FLast = w;
            FSteps.takeFirst()(w);
        });
        FTimer.start(5);
    }
    int remaining() const { return int(FSteps.size()); }

private:
    QList<Step> FSteps;
    QPointer<QWidget> FLast;
    QTimer FTimer;
};

// The modal window a step was given, as the window class expected (a failure otherwise).
template <class F> F *modalWindow(QWidget *w)
{
    auto *f = qobject_cast<F *>(w);
    EXPECT_TRUE(f) << "unexpected window " << (w ? w->metaObject()->className() : "none");
    return f;
}
