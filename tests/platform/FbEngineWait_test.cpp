#include "platform/FbEngineWait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

struct TObserved {
    int waits = 0;
    int ends = 0;
    qint64 firstWaitMs = -1;
};

// An engine call is any work run on its own thread: these stand in for
// answers that come at once, late, with an error, or never. The last one
// leaves this program's engine abandoned, so it comes last.
TEST(FbEngineWaitTest, CallsWaitForTheEngineABoundedTime)
{
    TObserved seen;
    // set once a late call has been told
    auto told = std::make_shared<std::atomic<bool>>(false);
    fb::setEngineWaitObserver([&seen, told](qint64 elapsedMs, bool ended) {
        if (ended) {
            ++seen.ends;
            return;
        }
        if (seen.waits++ == 0)
            seen.firstWaitMs = elapsedMs;
        *told = true;
        told->notify_all();
    });
    fb::setEngineDeadline(5000);

    int answered = 0;
    QElapsedTimer took;
    took.start();
    fb::runEngineCall([&answered] { answered = 42; });
    EXPECT_EQ(answered, 42);
    // (a machine too busy to run it within the second makes it late)
    if (took.elapsed() < 1000) {
        EXPECT_EQ(seen.waits + seen.ends, 0) << "an answer at once is not a wait worth telling";
    }

    try {
        fb::runEngineCall([] { throw fb::EFbError(QStringLiteral("refusé"), -902, 335544344); });
        ADD_FAILURE() << "the call's error is raised again";
    } catch (const fb::EFbEngineBlocked &) {
        ADD_FAILURE() << "an error is not a blocked engine";
    } catch (const fb::EFbError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("refusé"));
        EXPECT_EQ(e.gdscode(), 335544344);
    }

    // late until the waiting thread has said so, however long a loaded machine takes to get there
    seen = {};
    fb::setEngineDeadline(600000);
    fb::runEngineCall([told] { told->wait(false); });
    fb::setEngineDeadline(5000);
    EXPECT_GE(seen.firstWaitMs, 1000) << "told from the first second on";
    EXPECT_GE(seen.waits, 1);
    EXPECT_EQ(seen.ends, 1) << "and told once that the wait is over";
    EXPECT_FALSE(fb::engineCallAbandoned());

    seen = {};
    fb::setEngineDeadline(1500);
    auto release = std::make_shared<std::atomic<bool>>(false);
    try {
        fb::runEngineCall([release] { release->wait(false); });
        ADD_FAILURE() << "a call past the deadline is given up";
    } catch (const fb::EFbEngineBlocked &e) {
        EXPECT_FALSE(e.interrupted());
        // the seconds waited: the deadline's 1.5 rounded, or more when the machine was slow to wake the wait
        static const QRegularExpression waited(
            QStringLiteral("^Le moteur de base de données ne répond pas depuis (\\d+) s\\."));
        const QRegularExpressionMatch m = waited.match(e.message());
        EXPECT_TRUE(m.hasMatch()) << e.message().toStdString();
        EXPECT_GE(m.captured(1).toInt(), 2);
    }
    EXPECT_EQ(seen.ends, 1);
    EXPECT_TRUE(fb::engineCallAbandoned()) << "the engine can no longer be shut down";
    *release = true;
    release->notify_all();
    fb::setEngineWaitObserver({});
}

// The programs that keep a blocked region alive are those that map files of
// the lock folder; this one is not counted.
TEST(FbEngineWaitTest, LockFolderUsersAreTheProcessesMappingItsFiles)
{
    QTemporaryDir lock;
    qputenv("FIREBIRD_LOCK", QFile::encodeName(lock.path()));
    const QByteArray region = QFile::encodeName(lock.filePath(QStringLiteral("fb_lock_test")));
    const int fd = ::open(region.constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 4096), 0);
    void *here = ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ASSERT_NE(here, MAP_FAILED);

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // the mapping is inherited; only system calls from here on
        const char c = 1;
        [[maybe_unused]] const ssize_t n = ::write(ready[1], &c, 1);
        for (;;)
            ::pause();
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);

    const QList<fb::TEngineUser> users = fb::lockFolderUsers();
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::munmap(here, 4096);
    ::close(fd);
    ::close(ready[0]);
    ::close(ready[1]);

    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users.first().pid, child);
    EXPECT_FALSE(users.first().program.isEmpty());
    EXPECT_TRUE(fb::lockFolderUsers().isEmpty()) << "gone with the process";
}

} // namespace
