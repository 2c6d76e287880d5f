/*
 * Checks who receives debug lines, when, and on which thread. Delivery depends on the mode flags
 * of the global igSession, so each test resets the session at both ends. Listeners capture local
 * variables by reference and must be removed before the test returns.
 */
#include "core/uDebugLog.h"
#include "core/uSession.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace {

TEST(DebugLog, LinesReachListenersOnlyInDebugOrDevelopmentMode)
{
    resetSession();
    QStringList lines;
    const int id = addDebugLogListener([&](const QString &l) { lines << l; });
    addDebugMemoLog(QStringLiteral("ignoré"));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_FALSE(isDebugLogActive());

    igSession.mode_developpement = true;
    addDebugMemoLog(QStringLiteral("développement"));
    // Development mode goes off before debug mode comes on, which shows that either flag is enough
    // alone.
    igSession.mode_developpement = false;
    igSession.mode_debug = true;
    addDebugMemoLog(QStringLiteral("debug"));
    ASSERT_EQ(lines.size(), 2);
    const QRegularExpression dated(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d : debug$"));
    EXPECT_TRUE(dated.match(lines.at(1)).hasMatch()) << qPrintable(lines.at(1));

    removeDebugLogListener(id);
    addDebugMemoLog(QStringLiteral("après"));
    EXPECT_EQ(lines.size(), 2);
    resetSession();
}

TEST(DebugLog, AListenerMayRemoveItselfWhileCalled)
{
    resetSession();
    igSession.mode_debug = true;
    int calls = 0;
    // Declared ahead of the listener, which captures it by reference and so sees the number
    // assigned once registration returns.
    int id = 0;
    id = addDebugLogListener([&](const QString &) {
        ++calls;
        removeDebugLogListener(id);
    });
    addDebugMemoLog(QStringLiteral("a"));
    addDebugMemoLog(QStringLiteral("b"));
    EXPECT_EQ(calls, 1);
    resetSession();
}

TEST(DebugLog, LinesOfAWorkerThreadArriveOnTheUserInterfaceThread)
{
    resetSession();
    igSession.mode_debug = true;
    QList<QThread *> callers;
    QStringList lines;
    const int id = addDebugLogListener([&](const QString &l) {
        callers << QThread::currentThread();
        lines << l;
    });
    QThread *worker = QThread::create([] { addDebugMemoLog(QStringLiteral("du travailleur")); });
    worker->start();
    // The thread must have ended before it is deleted. Waiting does not run the event loop, so the
    // line is still pending at the next check.
    worker->wait();
    delete worker;
    EXPECT_TRUE(lines.isEmpty()) << "nothing is called on the worker";
    // Runs the pending events of this thread, which delivers the line.
    QCoreApplication::processEvents();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral(" : du travailleur")));
    EXPECT_EQ(callers.first(), QCoreApplication::instance()->thread());
    removeDebugLogListener(id);
    resetSession();
}

} // namespace
