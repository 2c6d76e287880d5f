// Every database the program or its tool makes or opens commits to the disk
// before a commit counts: forced writes on, as the file's header says (gstat).

#include "app/ProgramRun.h"
#include "app/StartUpTest.h"
#include "core/uCreateDatabase.h"
#include "core/uGFix.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The header's attributes line, as gstat prints it ("Attributes		force write").
QString headerAttributes(const QString &file)
{
    const TToolRun r = runFirebirdTool(QStringLiteral("gstat"), {QStringLiteral("-h"), file});
    EXPECT_EQ(r.exitCode, 0) << r.error.toStdString();
    for (const QString &line : r.output.split(QLatin1Char('\n')))
        if (line.trimmed().startsWith(QLatin1String("Attributes")))
            return line.trimmed();
    ADD_FAILURE() << "no attributes line: " << r.output.toStdString();
    return {};
}

bool forcesWrites(const QString &file)
{
    return headerAttributes(file).contains(QLatin1String("force write"));
}

void switchForcedWritesOff(const QString &file)
{
    const TToolRun r = gfixSetWriteMode(file, true);
    ASSERT_EQ(r.exitCode, 0) << r.error.toStdString();
    ASSERT_FALSE(forcesWrites(file)) << headerAttributes(file).toStdString();
}

using ForcedWritesTest = StartUpTest;

TEST_F(ForcedWritesTest, EveryNewDatabaseForcesItsWrites)
{
    ASSERT_FALSE(firebirdToolPath(QStringLiteral("gstat")).isEmpty()) << "firebird3.0-utils is needed";
    // the program's first start
    QFile::remove(dbPath());
    ASSERT_TRUE(createFirstStartDatabase(dbPath()));
    EXPECT_TRUE(forcesWrites(dbPath())) << headerAttributes(dbPath()).toStdString();

    // the tool's creation and its demonstration in a new file
    const QString tool = builtProgram("arenov-db");
    ASSERT_TRUE(QFileInfo::exists(tool));
    QTemporaryDir data;
    for (const QStringList &command : {QStringList{QStringLiteral("create"), data.filePath(QStringLiteral("a.fdb"))},
                                       QStringList{QStringLiteral("demo"), data.filePath(QStringLiteral("b.fdb")),
                                                   QStringLiteral("--students"), QStringLiteral("4")}}) {
        SCOPED_TRACE(command.join(QLatin1Char(' ')).toStdString());
        const TProgramRun r = runProgram(tool, command, data.path(), 120000);
        ASSERT_TRUE(r.ended);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(forcesWrites(command.at(1))) << headerAttributes(command.at(1)).toStdString();
    }
}

// A file made before, or set asynchronous by hand, gets them at the next start
// of the program and when the tool writes a demonstration into it.
TEST_F(ForcedWritesTest, AnOpenedDatabaseWithoutThemGetsThem)
{
    switchForcedWritesOff(dbPath());
    env.setDatabaseWriteMode = nullptr; // the program's own
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(end, eStartUpEnd::MainLoopEnded);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(forcesWrites(dbPath())) << headerAttributes(dbPath()).toStdString();

    const QString tool = builtProgram("arenov-db");
    QTemporaryDir data;
    const QString file = data.filePath(QStringLiteral("ancienne.fdb"));
    ASSERT_TRUE(QFile::copy(dbPath(), file));
    switchForcedWritesOff(file);
    const TProgramRun r = runProgram(
        tool, {QStringLiteral("demo"), file, QStringLiteral("--students"), QStringLiteral("4")}, data.path(), 120000);
    ASSERT_TRUE(r.ended);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(forcesWrites(file)) << headerAttributes(file).toStdString();
}

} // namespace
