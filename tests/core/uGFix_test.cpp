/*
 * Runs the Firebird command-line tools through the program's wrappers and checks what comes back.
 * A write mode set by gfix is read again through SQL on a new connection, while an absent tool or
 * database must end in an error text.
 */
#include "core/DataModSGBD.h"
#include "core/uGFix.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using GFixTest = TDatabaseTest;

TEST_F(GFixTest, WriteModeOfTheDatabaseInUse)
{
    ASSERT_FALSE(firebirdToolPath(QStringLiteral("gfix")).isEmpty()) << "firebird3.0-utils is needed";
    EXPECT_TRUE(getGFixPath().endsWith(QLatin1Char('/')));
    iAccessDB->openDB();
    const QString forced = QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE");
    // Each pass after the first flips the mode, so a call that changes nothing fails whatever mode
    // the database started in.
    for (bool async : {true, false, true}) {
        const TToolRun r = gfixSetWriteMode(databasePath(), async);
        ASSERT_EQ(r.exitCode, 0) << r.error.toStdString();
        // a new attachment reads the header again
        iAccessDB->closeDB();
        // Forced writes are the opposite of async: true expects 0, false expects 1, and the -1
        // passed here equals neither.
        EXPECT_EQ(iAccessDB->getQueryIntValue(forced, -1), async ? 0 : 1);
    }
}

TEST_F(GFixTest, ToolFailuresAreReported)
{
    const TToolRun absent = runFirebirdTool(QStringLiteral("outil-absent"), {});
    EXPECT_FALSE(absent.started);
    EXPECT_TRUE(absent.error.contains(QStringLiteral("introuvable")));
    // The tool is found this time and only the database is absent, so the failure shows in the
    // exit code.
    const TToolRun bad = gfixSetWriteMode(testDataFolder() + QStringLiteral("/absente.fdb"), true);
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_FALSE(bad.error.isEmpty());
    QString error;
    EXPECT_FALSE(startFirebirdTool(QStringLiteral("outil-absent"), {}, &error));
    EXPECT_FALSE(error.isEmpty());

    const TToolRun stat = gfix_display_stat();
    EXPECT_EQ(stat.exitCode, 0) << stat.error.toStdString();
    EXPECT_TRUE(stat.output.contains(QStringLiteral("Database header page information"))) << stat.output.toStdString();

    // a batch file left by an older version goes
    QFile bat(GetCommonAppDataDirectoryLogs() + QStringLiteral("gfix.bat"));
    ASSERT_TRUE(bat.open(QIODevice::WriteOnly));
    bat.close();
    gfix_delete_all_files();
    EXPECT_FALSE(bat.exists());
}

} // namespace
