#include "core/uWaitBox.h"
#include "platform/FbEngineWait.h"

#include <atomic>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

namespace {

// A box that tells the engine call when the wait has served it.
class TServedWaitBox : public TNullWaitBox {
public:
    std::shared_ptr<std::atomic<bool>> served = std::make_shared<std::atomic<bool>>(false);
    void processMessages() override
    {
        TNullWaitBox::processMessages();
        *served = true;
        served->notify_all();
    }
};

// An engine call that keeps the program waiting shows the box, unless the work
// in progress already shows its own (that one keeps its text and progress) or
// the call is a worker's (the box belongs to the user-interface thread).
TEST(EngineWaitBoxTest, LateEngineCallShowsTheBoxOnlyWhenNoneIsShown)
{
    struct Case {
        const char *name;
        bool callerBox;
        bool fromWorker;
    };
    const Case cases[] = {{"aucune fenêtre d'attente", false, false},
                          {"fenêtre de la sauvegarde", true, false},
                          {"appel d'un fil de travail", false, true}};
    // the calls end on the test's own sign: a deadline far past it
    const int deadline = fb::engineDeadline();
    fb::setEngineDeadline(600000);
    fb::setEngineLateDelay(50);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TServedWaitBox box;
        setWaitBox(&box);
        int made = 0;
        installEngineWaitBox([&made] { ++made; });
        if (c.callerBox) {
            box.displayWaitingBox(QStringLiteral("Sauvegarde"), QStringLiteral("Copie de la base..."));
            box.setProgress(3, 10);
        }
        *box.served = false;
        if (c.fromWorker) {
            // late until the worker's wait has been told so, after the box's own observer: nothing there to
            // wait for
            auto late = std::make_shared<std::atomic<bool>>(false);
            fb::TEngineWaitObserver boxObserver = fb::setEngineWaitObserver({});
            fb::setEngineWaitObserver([boxObserver, late](qint64 elapsedMs, bool ended) {
                boxObserver(elapsedMs, ended);
                if (!ended) {
                    *late = true;
                    late->notify_all();
                }
            });
            std::thread worker([late] { fb::runEngineCall([late] { late->wait(false); }); });
            worker.join();
        } else {
            // late until the wait has served the box
            fb::runEngineCall([served = box.served] { served->wait(false); });
        }
        if (c.fromWorker) {
            EXPECT_EQ(made, 0);
            EXPECT_EQ(box.nShowCount, 0);
            EXPECT_EQ(box.processed, 0) << "nor served from the worker";
        } else if (c.callerBox) {
            EXPECT_EQ(made, 0);
            EXPECT_EQ(box.title, QStringLiteral("Sauvegarde"));
            EXPECT_EQ(box.message, QStringLiteral("Copie de la base..."));
            EXPECT_EQ(box.position, 3);
            EXPECT_EQ(box.maximum, 10);
            EXPECT_EQ(box.nShowCount, 1) << "still shown for the work in progress";
        } else {
            EXPECT_EQ(made, 1);
            EXPECT_EQ(box.title, QStringLiteral("Moteur de base de données"));
            EXPECT_EQ(box.message, QStringLiteral("Le moteur de base de données tarde à répondre, attente..."));
            EXPECT_EQ(box.maximum, 600) << "the progress runs to the deadline, in seconds";
            EXPECT_EQ(box.nShowCount, 0) << "hidden once the engine has answered";
        }
        if (!c.fromWorker) {
            EXPECT_GT(box.processed, 0) << "the windows are served while waiting";
        }
        fb::setEngineWaitObserver({});
        setWaitBox(nullptr);
    }
    fb::setEngineLateDelay(1000);
    fb::setEngineDeadline(deadline);
}

} // namespace
