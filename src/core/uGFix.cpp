/*
 * Finds the Firebird command line tools and runs them on the database with the program's own
 * Firebird settings. runFirebirdTool waits and returns the output and exit code, while
 * startFirebirdTool detaches the tool and reports only whether it started. Both go through
 * firebirdToolPath and toolEnvironment, and the gfix functions share writeModeArguments.
 */
#include "core/uGFix.h"

#include "core/DataModSGBD.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "platform/FbClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

QStringList toolNames(const QString &tool)
{
    // Debian names gstat "fbstat"
    if (tool == QLatin1String("gstat"))
        return {QStringLiteral("gstat"), QStringLiteral("fbstat")};
    return {tool};
}

QProcessEnvironment toolEnvironment()
{
    // Same embedded root and lock folder as the program: the tool and the
    // program then share the file safely.
    fb::setupEmbeddedEnvironment(GetCommonAppDataDirectory());
    // Copied after the setup above, so that the tool receives the values it has just put in place.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"FIREBIRD", "FIREBIRD_LOCK", "FIREBIRD_MSG"})
        if (qEnvironmentVariableIsSet(name))
            env.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
    env.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
    // A password inherited from the user's session is not handed to the tool.
    env.remove(QStringLiteral("ISC_PASSWORD"));
    return env;
}

QString databaseFile()
{
    return TFormDataModSGBD::getDatabasePathAndFileName();
}

QStringList writeModeArguments(const QString &file, bool async)
{
    // Each argument is passed separately and no shell is involved, so a path with spaces needs no
    // quotes. With sync, Firebird forces its writes to the disk; with async, the system may delay
    // them.
    return {QStringLiteral("-w"), async ? QStringLiteral("async") : QStringLiteral("sync"), QStringLiteral("-user"),
            QStringLiteral("SYSDBA"), file};
}

} // namespace

QString firebirdToolPath(const QString &tool)
{
    // Each name is tried on the PATH and then in the fixed folders before the next name: a gstat
    // in /opt/firebird/bin is preferred to an fbstat on the PATH.
    for (const QString &name : toolNames(tool)) {
        QString onPath = QStandardPaths::findExecutable(name);
        if (!onPath.isEmpty())
            return onPath;
        QString found = QStandardPaths::findExecutable(
            name, {QStringLiteral("/usr/bin"), QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0/bin"),
                   QStringLiteral("/opt/firebird/bin")});
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QString getGFixPath()
{
    const QString path = firebirdToolPath(QStringLiteral("gfix"));
    // The folder ends with a slash, ready for a tool name; an empty result means gfix was not
    // found.
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath() + QLatin1Char('/');
}

TToolRun runFirebirdTool(const QString &tool, const QStringList &arguments, int timeoutMs)
{
    TToolRun r;
    const QString program = firebirdToolPath(tool);
    if (program.isEmpty()) {
        r.error = QStringLiteral("L'outil Firebird \"%1\" est introuvable.").arg(tool);
        return r;
    }
    QProcess p;
    p.setProcessEnvironment(toolEnvironment());
    // Errors join the normal output in a single stream, so the failure message below can quote
    // them.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForStarted()) {
        r.error = QStringLiteral("Impossible de lancer %1 : %2").arg(program, p.errorString());
        return r;
    }
    // From here on, started stays true even if the tool times out or fails: callers must look at
    // error or exitCode as well.
    r.started = true;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        // Waits for the killed process to end, so that what it wrote until then can be collected.
        p.waitForFinished();
        r.output = QString::fromLocal8Bit(p.readAll());
        r.error = QStringLiteral("%1 ne s'est pas terminé à temps.").arg(QFileInfo(program).fileName());
        return r;
    }
    r.output = QString::fromLocal8Bit(p.readAll());
    // After a crash the exit code means nothing; -1 sends that case through the failure branch
    // below.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    if (r.exitCode != 0)
        r.error = QStringLiteral("%1 a échoué (code %2) : %3")
                      .arg(QFileInfo(program).fileName())
                      .arg(r.exitCode)
                      .arg(r.output.trimmed());
    return r;
}

bool startFirebirdTool(const QString &tool, const QStringList &arguments, QString *error)
{
    const QString program = firebirdToolPath(tool);
    if (program.isEmpty()) {
        // Here error may be null, for a caller who needs only the result.
        if (error)
            *error = QStringLiteral("L'outil Firebird \"%1\" est introuvable.").arg(tool);
        return false;
    }
    QProcess p;
    p.setProgram(program);
    p.setArguments(arguments);
    p.setProcessEnvironment(toolEnvironment());
    // Nobody reads a detached tool's output, and without this it would mix with the program's own.
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    if (!p.startDetached()) {
        if (error)
            *error = QStringLiteral("Impossible de lancer %1 : %2").arg(program, p.errorString());
        return false;
    }
    return true;
}

// True means gfix was launched, not that the mode has changed; gfixSetWriteMode waits for the
// outcome.
bool gfix_exec_async(QString *error)
{
    return startFirebirdTool(QStringLiteral("gfix"), writeModeArguments(databaseFile(), true), error);
}

bool gfix_exec_sync(QString *error)
{
    return startFirebirdTool(QStringLiteral("gfix"), writeModeArguments(databaseFile(), false), error);
}

TToolRun gfixSetWriteMode(const QString &file, bool async)
{
    return runFirebirdTool(QStringLiteral("gfix"), writeModeArguments(file, async));
}

TToolRun gfix_display_stat()
{
    // With -h, gstat reads only the header page, which holds the write mode among its attributes,
    // and does not analyse the tables.
    return runFirebirdTool(QStringLiteral("gstat"), {QStringLiteral("-h"), databaseFile()});
}

void gfix_delete_all_files()
{
    // The result is ignored, so an absent file is no error.
    QFile::remove(QDir(GetCommonAppDataDirectoryLogs()).filePath(QStringLiteral("gfix.bat")));
}
