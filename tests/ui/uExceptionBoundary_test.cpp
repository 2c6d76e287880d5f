/*
 * Drives the UI exception boundary with real widgets and a test database. The fixture installs the
 * boundary and a debug log listener around each test, then a handler that throws is reached
 * through a mouse click or through runCommand. What came out is read in the recorded dialog
 * messages, the LOGS rows and the captured debug lines. The wording of the headline is checked
 * apart, straight through failedActionHeadline.
 */
#include "support/TestDatabase.h"

#include "core/DataModSGBD.h"
#include "core/aGenres.h"
#include "core/aLogs.h"
#include "core/uDebugLog.h"
#include "core/uSession.h"
#include "platform/widgets/GuardedApplication.h"
#include "ui/uExceptionBoundary.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class ExceptionBoundaryTest : public TDialogDatabaseTest {
protected:
    void SetUp() override
    {
        TDialogDatabaseTest::SetUp();
        // Qt does not support exceptions leaving a handler under a plain QApplication. On failure
        // the test body is skipped, while TearDown still runs.
        ASSERT_NE(dynamic_cast<TGuardedApplication *>(QCoreApplication::instance()), nullptr);
        igSession.mode_debug = true;
        // The closure holds this, so it must be removed before the fixture is destroyed; TearDown
        // does it with the handle kept in listener.
        listener = addDebugLogListener([this](const QString &line) { debugLines << line; });
        installUiExceptionBoundary();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp, before the base class removes its own part.
        removeUiExceptionBoundary();
        removeDebugLogListener(listener);
        igSession.mode_debug = false;
        TDialogDatabaseTest::TearDown();
    }
    int listener = 0;
    QStringList debugLines;
};

// Ends the text of the box but not the LOGS description, which stops at the reason.
const QString kAnnule =
    QStringLiteral("\r\n\r\nCe qui était en cours a été annulé ; vous pouvez continuer à travailler.");

// A click whose handler fails half-way through its writes: the user reads which action failed and
// why, nothing of it is kept, LOGS and the debug log have it, and the window and the loop go on.
TEST_F(ExceptionBoundaryTest, FailedClickIsToldRolledBackAndTheProgramGoesOn)
{
    struct Case {
        const char *name;
        std::function<void()> fail;
        QString reason;
    };
    const Case cases[] = {
        {"standard exception", [] { throw std::runtime_error("Groupe inconnu \"COURSES\""); },
         QStringLiteral("Groupe inconnu \"COURSES\"")},
        {"anything else", [] { throw 42; }, QStringLiteral("erreur inconnue")},
    };
    // The cases write genres 91 and 92 under the same short name "E", so a row kept by the first
    // would also be found by the second.
    int id = 90;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.messages.clear();
        debugLines.clear();
        const int genre = ++id;
        QWidget window;
        window.setWindowTitle(QStringLiteral("Liste des participants"));
        auto *button = new QPushButton(QStringLiteral("&Enregistrer..."), &window);
        (new QVBoxLayout(&window))->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [&] {
            // The guard lives until c.fail() unwinds the handler, so the failure comes after a
            // successful insert in the same scope. A failed ASSERT_TRUE here would leave just the
            // handler; the missing message then stops the test below.
            TKeepTransactionOpen keep(*iAccessDB);
            ASSERT_TRUE(insertOrUpdateGenre(genre, QStringLiteral("Essai"), QStringLiteral("E")));
            c.fail();
        });
        window.show();
        QTest::mouseClick(button, Qt::LeftButton);

        ASSERT_EQ(dialogs.messages.size(), 1);
        // The caption "&Enregistrer..." is quoted without its mnemonic mark and its dots.
        EXPECT_EQ(dialogs.messages.first(),
                  QStringLiteral("L'action « Enregistrer » n'a pas abouti :\r\n") + c.reason + kAnnule);
        // 0 is the answer when no genre has this short name.
        EXPECT_EQ(getGenreId(QStringLiteral("E")), 0) << "the write of the failed action is rolled back";
        const QVector<recLogLine> logs = getLogs();
        ASSERT_FALSE(logs.isEmpty());
        // Same sentence as the box, but with the reason on the same line. On the second pass the
        // first row must already be the new one, so the latest entry is expected first.
        EXPECT_EQ(logs.first().description, QStringLiteral("L'action « Enregistrer » n'a pas abouti : ") + c.reason);
        ASSERT_EQ(debugLines.size(), 1);
        EXPECT_TRUE(debugLines.first().endsWith(logs.first().description));

        // the program keeps running: the window is still there and the loop serves what comes next
        EXPECT_TRUE(window.isVisible());
        // The zero timer fires only once events are processed again; 30000 ms is just the upper
        // limit, as the wait ends when served turns true.
        bool served = false;
        QTimer::singleShot(0, [&] { served = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return served; }, 30000));
    }
}

// The first line names the action the user took, else the window it belongs to.
TEST_F(ExceptionBoundaryTest, HeadlineNamesTheAction)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Liste des équipes"));
    auto *button = new QPushButton(QStringLiteral("&Fermer"), &window);
    // Without a caption the headline falls back to the title of the window holding the button.
    auto *untitled = new QPushButton(&window);
    QAction action(QStringLiteral("Imprimer les relais..."));
    // "&&" stands for a real ampersand, so one is kept, and the single character "…" is dropped
    // like three dots.
    QAction shortcut(QStringLiteral("Copier && coller…"));
    QObject plain;
    const struct {
        QObject *receiver;
        QString headline;
    } cases[] = {
        {button, QStringLiteral("L'action « Fermer » n'a pas abouti")},
        {&action, QStringLiteral("L'action « Imprimer les relais » n'a pas abouti")},
        {&shortcut, QStringLiteral("L'action « Copier & coller » n'a pas abouti")},
        {untitled, QStringLiteral("Une action de la fenêtre « Liste des équipes » n'a pas abouti")},
        {&plain, QStringLiteral("Une action n'a pas abouti")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(failedActionHeadline(c.receiver), c.headline);
    // runCommand catches the exception, reports it under the caption it was given and returns
    // false; a command that ends normally returns true.
    EXPECT_FALSE(runCommand(QStringLiteral("Liste des compétitions du championnat..."),
                            [] { throw std::runtime_error("panne"); }));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("L'action « Liste des compétitions du championnat » n'a "
                                                           "pas abouti :\r\npanne") +
                                            kAnnule});
    EXPECT_TRUE(runCommand(QStringLiteral("Rien"), [] {}));
}

} // namespace
