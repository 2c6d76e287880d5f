#pragma once
// The programs the start-up tests run in processes of their own: the test
// programs' peers beside them, the built programs above, each in a data
// folder given to it.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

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
