#include "core/uWaitBox.h"
#include "platform/FbEngineWait.h"

#include <QThread>

#include <gtest/gtest.h>

namespace {

// An engine call that keeps the program waiting shows the box, unless the work
// in progress already shows its own: that one keeps its text and progress.
TEST(EngineWaitBoxTest, LateEngineCallShowsTheBoxOnlyWhenNoneIsShown)
{
    struct Case {
        const char *name;
        bool callerBox;
    };
    const Case cases[] = {{"aucune fenêtre d'attente", false}, {"fenêtre de la sauvegarde", true}};
    fb::setEngineDeadline(20000);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TNullWaitBox box;
        setWaitBox(&box);
        int made = 0;
        installEngineWaitBox([&made] { ++made; });
        if (c.callerBox) {
            box.displayWaitingBox(QStringLiteral("Sauvegarde"), QStringLiteral("Copie de la base..."));
            box.setProgress(3, 10);
        }
        fb::runEngineCall([] { QThread::msleep(1400); });
        if (c.callerBox) {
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
            EXPECT_EQ(box.maximum, 20) << "the progress runs to the deadline, in seconds";
            EXPECT_EQ(box.nShowCount, 0) << "hidden once the engine has answered";
        }
        EXPECT_GT(box.processed, 0) << "the windows are served while waiting";
        fb::setEngineWaitObserver({});
        setWaitBox(nullptr);
    }
}

} // namespace
