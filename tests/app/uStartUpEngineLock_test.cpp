// A program killed while it held one of the engine's shared locks, and what the
// next starts make of it. Its own file: its cases run side by side, and it is
// the longest test of the start-up.

#include "app/ProgramRun.h"
#include "app/uStartUp.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A program killed while it held one of the engine's shared locks leaves
// every process of the same data folder waiting on it, until they have all
// ended. The next start waits for the engine a bounded time, then says why
// and which programs keep it blocked, and ends; a running program still ends
// at its exit unless its own work needs that lock; once they have all ended,
// the start after works. This test program never uses those engines itself;
// the cases run side by side, each in a data folder of its own.
TEST(RecoveryEngine, LockLeftTakenByAKilledProgramIsToldAndOutlived)
{
    const QString peer = testProgram("arenov_startup_peer");
    struct Case {
        const char *region;   // its file in the lock folder
        bool firstStart;      // the start that meets the lock is the one that creates its database
        eStartUpEnd end;      // of that start
        const char *opening;  // of its message
        bool holderEndsAlone; // the running program still ends at its exit (its work does not need the lock)
        QTemporaryDir data{};
        QProcess holder{};
        QProcess start{};
    };
    Case cases[] = {
        {"fb_lock_*", false, eStartUpEnd::ConnectionFailed, "Connexion à la base de donnée impossible !", false},
        {"fb12_trace", false, eStartUpEnd::ConnectionFailed, "Connexion à la base de donnée impossible !", true},
        {"fb_user_mapping", true, eStartUpEnd::MissingDatabase, "Impossible de créer la base de données", true},
    };
    // in each folder a program that made its database and runs on
    for (Case &c : cases) {
        c.holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        c.holder.setProcessEnvironment(environmentFor(c.data.path()));
        c.holder.start(peer, {QStringLiteral("120000"), QStringLiteral("1000"), QStringLiteral("--attendre")});
    }
    for (Case &c : cases) {
        SCOPED_TRACE(c.region);
        ASSERT_TRUE(c.holder.waitForStarted());
        QByteArray said;
        QElapsedTimer started;
        started.start();
        while (!said.contains("boucle") && c.holder.state() == QProcess::Running && started.elapsed() < 120000) {
            c.holder.waitForReadyRead(1000);
            said += c.holder.readAllStandardOutput();
        }
        ASSERT_TRUE(said.contains("boucle")) << said.constData();
    }
    // and another one, killed while it held the lock
    for (Case &c : cases) {
        SCOPED_TRACE(c.region);
        const QString lockFolder = c.data.filePath(QStringLiteral("Firebird/lock/"));
        const QStringList region = QDir(lockFolder).entryList({QLatin1String(c.region)}, QDir::Files);
        ASSERT_EQ(region.size(), 1) << QDir(lockFolder).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
        const TProgramRun killed =
            runProgram(testProgram("arenov_interrupt_peer"),
                       {QStringLiteral("engine-lock"), lockFolder + region.first()}, c.data.path(), 30000);
        if (killed.exitCode == 3)
            GTEST_SKIP() << "the engine's shared regions are not laid out as this test knows them";
        ASSERT_TRUE(killed.crashed) << "stopped dead holding the lock";
        if (c.firstStart) {
            QFile ini(c.data.filePath(QStringLiteral("BDD/bdd.ini")));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write("[BDD]\r\nPATH=autre\r\n");
        }
    }

    for (Case &c : cases)
        startProgram(c.start, peer, {QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("--retard=200")},
                     c.data.path());
    for (Case &c : cases) {
        SCOPED_TRACE(c.region);
        const TProgramRun blocked = finishProgram(c.start, 90000);
        EXPECT_TRUE(blocked.ended) << "not kept waiting for ever";
        EXPECT_EQ(blocked.exitCode, 1);
        EXPECT_TRUE(blocked.out.contains(QStringLiteral("fin %1 1").arg(int(c.end)))) << blocked.out.toStdString();
        EXPECT_TRUE(
            blocked.out.contains(QStringLiteral("attente : Le moteur de base de données tarde à répondre, attente...")))
            << blocked.out.toStdString();
        EXPECT_TRUE(blocked.err.contains(QString::fromUtf8(c.opening))) << blocked.err.toStdString();
        EXPECT_TRUE(blocked.err.contains(QStringLiteral("Le moteur de base de données ne répond pas depuis ")))
            << blocked.err.toStdString();
        EXPECT_TRUE(blocked.err.contains(QStringLiteral("(processus %1)").arg(c.holder.processId())))
            << "names the program that keeps it blocked";
    }

    // the running programs at their exit; one frozen on the lock is ended as a user would
    for (Case &c : cases)
        c.holder.closeWriteChannel();
    for (Case &c : cases) {
        SCOPED_TRACE(c.region);
        if (c.holderEndsAlone) {
            EXPECT_TRUE(endOrKill(c.holder, 60000)) << "ends at its exit";
            EXPECT_EQ(c.holder.exitCode(), 0);
        } else {
            endOrKill(c.holder, 0);
        }
    }

    // nobody holds the regions any more: the next start builds them anew
    for (Case &c : cases)
        startProgram(c.start, peer, {QStringLiteral("120000"), QStringLiteral("15000")}, c.data.path());
    for (Case &c : cases) {
        SCOPED_TRACE(c.region);
        const TProgramRun next = finishProgram(c.start, 240000);
        EXPECT_EQ(next.exitCode, 0) << next.err.toStdString();
        EXPECT_TRUE(next.out.contains(QStringLiteral("fin %1 0").arg(int(eStartUpEnd::MainLoopEnded))))
            << next.out.toStdString();
    }
}

// The engine's lock folder replaced by a file, on a database made before or at the first start: the start is refused
// at once in French, naming that folder and what to do, not the database file nor the engine's own words; once the
// file is gone, the next start makes the folder again and works.
TEST(EngineFolders, AStartTheEnginesFoldersRefuseSaysWhichAndWhatToDo)
{
    const QString peer = testProgram("arenov_startup_peer");
    const QStringList args{QStringLiteral("60000"), QStringLiteral("5000")};
    for (const bool premier : {false, true}) {
        SCOPED_TRACE(premier ? "first start" : "database made before");
        QTemporaryDir data;
        if (!premier) {
            const TProgramRun made = runProgram(peer, args, data.path(), 180000);
            ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
        }
        const QString lock = data.filePath(QStringLiteral("Firebird/lock"));
        QDir(lock).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(data.filePath(QStringLiteral("Firebird"))));
        QFile file(lock);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();

        const TProgramRun refused = runProgram(peer, args, data.path(), 180000);
        EXPECT_TRUE(refused.ended);
        EXPECT_EQ(refused.exitCode, 1);
        const QString pourquoi = QStringLiteral("le moteur de base de données ne peut pas démarrer : son dossier de "
                                                "travail %1 est un fichier, pas un dossier.\r\nSupprimez ou renommez "
                                                "ce fichier (le programme refait le dossier à son démarrage), puis "
                                                "relancez le programme.")
                                     .arg(lock);
        EXPECT_TRUE(refused.err.contains(pourquoi, Qt::CaseInsensitive)) << refused.err.toStdString();
        EXPECT_FALSE(refused.err.contains(QStringLiteral("Connexion à la base de donnée impossible")))
            << "the database file is not the cause";

        ASSERT_TRUE(QFile::remove(lock));
        const TProgramRun next = runProgram(peer, args, data.path(), 180000);
        EXPECT_EQ(next.exitCode, 0) << next.err.toStdString();
        EXPECT_TRUE(QFileInfo(lock).isDir());
    }
}

} // namespace
