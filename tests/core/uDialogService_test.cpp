// No message or question is ever under the wait box: whoever asks, through whichever way in to the
// dialog service, the box is out of sight while the user reads, and back on screen after while the
// work that holds it goes on.

#include "core/uDialogService.h"
#include "core/uWaitBox.h"

#include <QCoreApplication>

#include <functional>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Answers from the script and notes, at each message or question, whether the box was on screen.
class TBoxWatchingDialogs : public TScriptedDialogService {
public:
    QList<bool> boxShown;
    int messageDlg(const QString &message, TMsgDlgType type, const QList<TButtonInfo> &buttons) override
    {
        boxShown << waitBox().isShown();
        return TScriptedDialogService::messageDlg(message, type, buttons);
    }
    enumPerimetreAction choosePerimetre(const QString &sTitleCurrent, const QString &sTitleToutes,
                                        bool bCancelable) override
    {
        boxShown << waitBox().isShown();
        return TScriptedDialogService::choosePerimetre(sTitleCurrent, sTitleToutes, bCancelable);
    }
};

class DialogServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setWaitBox(&box);
        setDialogService(&dialogs);
    }
    void TearDown() override
    {
        setDialogService(nullptr);
        setWaitBox(nullptr);
    }
    TNullWaitBox box;
    TBoxWatchingDialogs dialogs;
};

TEST_F(DialogServiceTest, EveryWayInStepsTheBoxAsideAndBringsItBack)
{
    const struct {
        const char *name;
        std::function<void()> ask;
    } cases[] = {
        {"ShowMessage", [] { ShowMessage(QStringLiteral("Import terminé.")); }},
        {"ShowError", [] { ShowError(QStringLiteral("Erreur : impossible de déterminer le nombre d'inscrits")); }},
        {"question",
         [] {
             MessageDlg(QStringLiteral("Poursuivre ?"), mtConfirmation, {mbYes, mbNo}, mbNo);
         }},
        {"service itself",
         [] {
             dialogService().messageDlg(QStringLiteral("Choix"), mtCustom, {ButtonInfo(mbOK, QStringLiteral("Oui"))});
         }},
        {"scope question", [] { ChoosePerimetre(QStringLiteral("Ce tour"), QStringLiteral("Tous les tours"), true); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.boxShown.clear();
        {
            TWaitBoxOpen work(QStringLiteral("Récupération"), QStringLiteral("Récupération de la liste des inscrits"));
            ASSERT_TRUE(box.isShown());
            c.ask();
            EXPECT_TRUE(box.isShown()) << "the work goes on: the box is back";
            EXPECT_EQ(box.nShowCount, 1) << "the work still holds it";
        }
        EXPECT_EQ(dialogs.boxShown, QList<bool>{false});
        EXPECT_FALSE(box.isShown());
        // without a work in progress nothing comes on screen after the message either
        c.ask();
        EXPECT_FALSE(box.isShown());
        EXPECT_EQ(box.aside, 0);
    }
}

// A message asked while a message is shown (a question after an error, from the same work) and a
// work nested in another keep the box away until the last message closes.
TEST_F(DialogServiceTest, NestedMessagesAndWorksKeepTheBoxAwayUntilTheLastCloses)
{
    struct TNestingDialogs : public TBoxWatchingDialogs {
        bool nested = false;
        int messageDlg(const QString &message, TMsgDlgType type, const QList<TButtonInfo> &buttons) override
        {
            const int answer = TBoxWatchingDialogs::messageDlg(message, type, buttons);
            if (!nested) {
                nested = true;
                // a work started from the message's answer, and its own message
                TWaitBoxOpen inner(QStringLiteral("Sauvegarde"), QStringLiteral("Copie de la base..."));
                boxShown << waitBox().isShown();
                ShowMessage(QStringLiteral("Sauvegarde faite."));
            }
            return answer;
        }
    } nesting;
    setDialogService(&nesting);
    TWaitBoxOpen outer(QStringLiteral("Import"), QStringLiteral("Import des données"));
    ShowError(QStringLiteral("Erreur"));
    // the inner work's box shows while it runs with no message open; then its message hides it
    EXPECT_EQ(nesting.boxShown, (QList<bool>{false, false, false}));
    EXPECT_TRUE(box.isShown());
    EXPECT_EQ(box.nShowCount, 1);
}

// The box belongs to the user-interface thread: a worker's message does not touch it (the window
// layer shows that message on the user-interface thread, through its own way in).
TEST_F(DialogServiceTest, AWorkersMessageLeavesTheBoxAlone)
{
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    TWaitBoxOpen work(QStringLiteral("Import"), QStringLiteral("Import des élèves"));
    std::thread worker([] { ShowMessage(QStringLiteral("Élève refusé")); });
    worker.join();
    EXPECT_EQ(box.aside, 0);
    EXPECT_TRUE(box.isShown());
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Élève refusé")});
}

} // namespace
