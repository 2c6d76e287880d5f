/*
 * Gives the program one shared wait box: waitBox() answers the installed box, or gNull when there
 * is none, so callers need no null test. installEngineWaitBox ties that box to the database
 * engine's waits through an observer. Both that observer and TWaitBoxAside act on the
 * user-interface thread alone.
 */
#include "core/uWaitBox.h"

#include "core/uClock.h"
#include "platform/FbEngineWait.h"

#include <QCoreApplication>
#include <QThread>

namespace {
TNullWaitBox gNull;
IWaitBox *gBox = nullptr;
} // namespace

IWaitBox &waitBox()
{
    return gBox ? *gBox : gNull;
}

void setWaitBox(IWaitBox *box)
{
    gBox = box;
}

bool onUserInterfaceThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

TWaitBoxAside::TWaitBoxAside()
{
    if (!onUserInterfaceThread())
        return;
    // Kept so that the destructor steps back the very box stepped aside here; on another thread it
    // stays null and the destructor does nothing.
    FBox = &waitBox();
    FBox->stepAside();
}

TWaitBoxAside::~TWaitBoxAside()
{
    // a box replaced or freed meanwhile is not touched
    if (FBox && FBox == &waitBox())
        FBox->stepBack();
}

void installEngineWaitBox(std::function<void()> makeBox)
{
    // Both flags live in the lambda from call to call: `first` limits the choice to show a box to
    // the first call of a wait, and `shown` marks the display as this observer's own, to be
    // updated and hidden by it.
    fb::setEngineWaitObserver([makeBox = std::move(makeBox), shown = false, first = true](qint64 elapsedMs,
                                                                                          bool ended) mutable {
        // a worker's late call is not shown: the box belongs to the user-interface thread
        const QCoreApplication *app = QCoreApplication::instance();
        if (!app || QThread::currentThread() != app->thread())
            return;
        if (ended) {
            if (shown)
                waitBox().hideWaitingBox();
            shown = false;
            first = true;
            return;
        }
        // a box already shown by the work in progress keeps its own text and progress
        if (first && !waitBox().isVisible()) {
            if (makeBox)
                makeBox();
            waitBox().displayWaitingBox(QStringLiteral("Moteur de base de données"),
                                        QStringLiteral("Le moteur de base de données tarde à répondre, attente..."));
            shown = true;
        }
        first = false;
        if (shown)
            waitBox().setProgress(int(elapsedMs / 1000), fb::engineDeadline() / 1000);
        waitBox().processMessages();
    });
}

void TNullWaitBox::displayWaitingBox(const QString &sTitle, const QString &sMessage)
{
    original = sMessage;
    title = sTitle;
    message = sMessage;
    cancelVisible = false;
    ++nShowCount;
    processMessages();
}

void TNullWaitBox::updateWaitingBox(const QString &sMessage)
{
    message = sMessage;
    processMessages();
}

void TNullWaitBox::hideWaitingBox()
{
    // Displays nest: after two of them one hide leaves 1, still visible; a hide too many stays at
    // 0.
    nShowCount = nShowCount <= 1 ? 0 : nShowCount - 1;
}

void TNullWaitBox::setProgress(int pos, int max)
{
    position = pos;
    if (max != -1)
        maximum = max;
}

void TNullWaitBox::processMessages()
{
    ++processed;
    appClock().processMessages();
}
