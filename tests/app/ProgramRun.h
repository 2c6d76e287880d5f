#pragma once
// The programs the start-up tests run in processes of their own: the test
// programs' peers beside them, the built programs above, each in a data
// folder given to it.

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <functional>

// A peer program beside the test program.
inline QString testProgram(const char *name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

// A program of the build, above the test programs.
inline QString builtProgram(const char *name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../") + QLatin1String(name);
}

inline QProcessEnvironment environmentFor(const QString &dataFolder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ARENOV_DATA"), dataFolder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // what Qt keeps of its own (a file dialog's state) stays with the program's data, out of the home
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dataFolder + QStringLiteral("/.config"));
    return env;
}

// Waits for `p`, and kills it when it has not ended in time: no test leaves
// a process behind for the next ones.
inline bool endOrKill(QProcess &p, int timeoutMs)
{
    if (p.waitForFinished(timeoutMs))
        return true;
    p.kill();
    p.waitForFinished(10000);
    return false;
}

// Waits until the program has written a line holding `text` on its standard error, its own sign
// that it got there; false when it ended or timeoutMs passed first. What it wrote goes to `err`.
inline bool waitForErrorLine(QProcess &p, const QString &text, int timeoutMs, QByteArray &err)
{
    p.setReadChannel(QProcess::StandardError);
    const QDeadlineTimer deadline(timeoutMs);
    while (!QString::fromUtf8(err).contains(text)) {
        if (p.state() != QProcess::Running || deadline.hasExpired())
            return false;
        if (p.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1))))
            err += p.readAllStandardError();
    }
    return true;
}

// Waits until `reached` answers true (a file the program makes, for instance) or the program ends,
// at most timeoutMs; true when reached.
inline bool waitUntilReached(QProcess &p, const std::function<bool()> &reached, int timeoutMs)
{
    const bool ended = QTest::qWaitFor([&] { return reached() || p.state() != QProcess::Running; }, timeoutMs);
    return ended && reached();
}

struct TProgramRun {
    bool ended = false; // of itself, in time
    bool crashed = false;
    int exitCode = -1;
    QString out, err;
};

inline void startProgram(QProcess &p, const QString &program, const QStringList &args, const QString &dataFolder)
{
    p.setProcessEnvironment(environmentFor(dataFolder));
    p.start(program, args);
    p.closeWriteChannel();
}

inline TProgramRun finishProgram(QProcess &p, int timeoutMs)
{
    TProgramRun r;
    r.ended = endOrKill(p, timeoutMs);
    r.crashed = p.exitStatus() == QProcess::CrashExit;
    r.exitCode = r.crashed ? -1 : p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

inline TProgramRun runProgram(const QString &program, const QStringList &args, const QString &dataFolder, int timeoutMs)
{
    QProcess p;
    startProgram(p, program, args, dataFolder);
    return finishProgram(p, timeoutMs);
}

// The SHA-256 of a file's bytes; empty when it cannot be read.
inline QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

// The file system's immutable attribute: a file with it on that even root cannot write. False when it cannot be set.
inline bool makeImmutable(const QString &path, bool on)
{
    return QProcess::execute(QStringLiteral("chattr"), {on ? QStringLiteral("+i") : QStringLiteral("-i"), path}) == 0;
}
