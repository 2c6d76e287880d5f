/*
 * Checks that each running copy of the application takes one numbered slot, held through a lock
 * file, and that the lowest free number wins. Holding slot 0 makes a copy the main one, which
 * alone gets past the access check. createMutexForMultiLaunch leaves its outcome in the global
 * igMutexForMultiLaunch, which the tests read, and set by hand for the access check. Since that
 * state is shared, a test that takes a slot in this process releases it before going on. The last
 * two tests work as a pair, one being run by the other in a child process.
 */
#include "core/uDialogService.h"
#include "core/uMutexTools.h"
#include "platform/TSlotLock.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Wiping the folder first keeps lock files of an earlier run from being found by the next one.
// Give each test its own name, so that slots taken in one are not seen by another.
QString slotFolder(const char *name)
{
    QString dir = testDataFolder() + QStringLiteral("/slots-") + QLatin1String(name);
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    return dir;
}

TEST(InstanceSlots, FirstFreeSlotAndSilentFullHouse)
{
    const QString dir = slotFolder("full");
    // A null entry means that this test does not hold the slot; resetting an entry gives the slot
    // back.
    std::array<std::unique_ptr<TSlotLock>, MUTEX_SLOT_COUNT> others;
    // slots 0 and 2 held elsewhere: we get 1
    for (int i : {0, 2}) {
        others[i] = std::make_unique<TSlotLock>();
        ASSERT_EQ(others[i]->tryAcquire(mutexSlotPath(i, dir)), TSlotLock::Result::Taken);
    }
    ASSERT_TRUE(createMutexForMultiLaunch(dir));
    EXPECT_EQ(igMutexForMultiLaunch.indice, 1);
    EXPECT_EQ(igMutexForMultiLaunch.error, 0);
    EXPECT_NE(igMutexForMultiLaunch.handle, 0u);
    EXPECT_EQ(mutexIndiceToStr(), QStringLiteral("SECONDAIRE"));
    EXPECT_TRUE(otherInstanceRunning(dir));
    releaseMutexForMultiLaunch();

    // Slot 1 was released just above, so it is taken here with the others. Slots 0 and 2 are
    // skipped because their entries are already set.
    for (int i = 0; i < MUTEX_SLOT_COUNT; ++i) {
        if (!others[i]) {
            others[i] = std::make_unique<TSlotLock>();
            ASSERT_EQ(others[i]->tryAcquire(mutexSlotPath(i, dir)), TSlotLock::Result::Taken);
        }
    }
    EXPECT_FALSE(createMutexForMultiLaunch(dir));
    // With no slot left the index reads 5 and the handle 0. EWOULDBLOCK is what tells a full house
    // from a real failure, which the next test checks from the other side.
    EXPECT_EQ(igMutexForMultiLaunch.indice, 5);
    EXPECT_EQ(igMutexForMultiLaunch.error, EWOULDBLOCK);
    EXPECT_EQ(igMutexForMultiLaunch.handle, 0u);

    // a lock file left behind by a crash holds nothing
    for (auto &o : others)
        o.reset();
    // The lock file outlives its lock, so its presence alone says nothing about a running copy.
    EXPECT_TRUE(QFile::exists(mutexSlotPath(0, dir)));
    EXPECT_FALSE(otherInstanceRunning(dir));
    ASSERT_TRUE(createMutexForMultiLaunch(dir));
    EXPECT_EQ(igMutexForMultiLaunch.indice, 0);
    EXPECT_EQ(mutexIndiceToStr(), QStringLiteral("PRINCIPAL"));
    EXPECT_FALSE(otherInstanceRunning(dir)) << "our own slot does not count";
    releaseMutexForMultiLaunch();
}

TEST(InstanceSlots, UnusableFolderIsAnErrorNotAFullHouse)
{
    // A plain file stands where the folder should be, so no lock file can be created beneath it.
    const QString file = testDataFolder() + QStringLiteral("/not-a-folder");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(createMutexForMultiLaunch(file));
    EXPECT_NE(igMutexForMultiLaunch.error, 0);
    EXPECT_NE(igMutexForMultiLaunch.error, EWOULDBLOCK);
}

TEST(InstanceSlots, OnlyTheMainInstanceConnectsAndImports)
{
    TScriptedDialogService dialogs;
    setDialogService(&dialogs);
    // The index is set by hand and no lock is taken: the access check depends on the number alone.
    igMutexForMultiLaunch.indice = 0;
    EXPECT_TRUE(mutexHaveAccess(maa_Connexion));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    igMutexForMultiLaunch.indice = 3;
    EXPECT_FALSE(mutexHaveAccess(maa_Import));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.first(),
              QStringLiteral("La configuration de l'application ne permet pas d'accéder à cette fonctionnalité !\n"
                             "Vous devez être sur l'application PRINCIPALE\n"
                             "Alors que vous êtes sur une application SECONDAIRE"));
    igMutexForMultiLaunch.indice = 0;
    // The service lives on this test's stack, so the global pointer must be cleared before the
    // function returns.
    setDialogService(nullptr);
}

// Run by the test below in a child process: takes a slot, says so, waits to be killed (or for its
// parent to go: its standard input closes).
TEST(InstanceSlots, ChildHoldsASlot)
{
    const QByteArray dir = qgetenv("ARENOV_SLOT_CHILD_DIR");
    // In an ordinary run the variable is unset; without this exit the test would block on its
    // standard input.
    if (dir.isEmpty())
        GTEST_SKIP() << "child mode only";
    ASSERT_TRUE(createMutexForMultiLaunch(QString::fromLocal8Bit(dir)));
    std::printf("HELD %d\n", igMutexForMultiLaunch.indice);
    // Output to a pipe is held back in a buffer; without the flush the parent would wait for a
    // line that never leaves the child.
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
}

TEST(InstanceSlots, KilledInstanceFreesItsSlot)
{
    const QString dir = slotFolder("kill");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ARENOV_SLOT_CHILD_DIR"), dir);
    child.setProcessEnvironment(env);
    // The child is this same test program, filtered down to the one test that takes a slot.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=InstanceSlots.ChildHoldsASlot")});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray out;
    // The text may arrive in pieces, so it is gathered until the word shows up. The loop also ends
    // when nothing comes for two minutes or the child stops, and the assertion below then prints
    // what was read.
    while (!out.contains("HELD") && child.waitForReadyRead(120000))
        out += child.readAllStandardOutput();
    ASSERT_TRUE(out.contains("HELD 0")) << out.constData();

    EXPECT_TRUE(otherInstanceRunning(dir));
    ASSERT_TRUE(createMutexForMultiLaunch(dir));
    EXPECT_EQ(igMutexForMultiLaunch.indice, 1) << "slot 0 belongs to the other process";
    releaseMutexForMultiLaunch();

    child.kill(); // SIGKILL: no clean-up in the child
    // The system drops the lock when the process ends, so the end must be awaited before the slot
    // is looked at again.
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    EXPECT_FALSE(otherInstanceRunning(dir));
    ASSERT_TRUE(createMutexForMultiLaunch(dir));
    EXPECT_EQ(igMutexForMultiLaunch.indice, 0) << "the killed process's slot is free again";
    releaseMutexForMultiLaunch();
}

} // namespace
