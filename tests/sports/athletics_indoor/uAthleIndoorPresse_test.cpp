// The press results of the demonstration's second indoor championship end
// to end: loaded from the database, its kind's rows registered by the
// sport, printed and read back from a PDF.

#include "demo/uDemoDatabase.h"
#include "model/uSportHooks.h"
#include "printing/dmPresse.h"
#include "rules/uPresse.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorPresse.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "sports/athletics_indoor/rules/uAthleIndoorDemo.h"
#include "support/ChampionnatTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Fixture that builds the demonstration database on top of the base set-up and undoes the press
// registration after the test.
class AthleIndoorPresse : public TChampionnatTest {
protected:
    void SetUp() override
    {
        TChampionnatTest::SetUp();
        rDemoOptions options;
        // The option is set before the build because the test selects the championship with
        // challenges and looks for their headings in the print.
        demoOptions<rAthleIndoorDemoOptions>(options).challenges = true;
        buildDemoDatabase(options);
    }
    void TearDown() override
    {
        // The hooks are reached through a global accessor and outlive the fixture, so the press
        // rows a test registers would otherwise still be there for the next one.
        sportHooks().presse.clear();
        TChampionnatTest::TearDown();
    }
};

TEST_F(AthleIndoorPresse, TheDemonstrationChampionshipIsPrinted)
{
    registerAthleIndoorCotationsTables(sportHooks());
    registerAthleIndoorRules(sportHooks());
    const rDemoDatabase &d = demoDatabase();
    ASSERT_TRUE(
        igCurrentChampionnat.setSelectedChampionnat(DEMO_ATHLE_INDOOR_CHAMPIONNAT_CHALLENGES, d.structureNumec));
    installShippedReports();
    TPresse presse;
    presse_Preparer(presse, nullptr);
    // Both lists must hold something: front() is called on the individual one below.
    ASSERT_FALSE(presse.list.individuel.empty());
    ASSERT_FALSE(presse.list.equipe.empty());
    TDataModulePresse m;
    ASSERT_NE(m.print(presse), nullptr) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    const QString pdf = QDir(testDataFolder()).filePath(QStringLiteral("presse.pdf"));
    ASSERT_TRUE(exportPreparedReportToPdf(m.report.preparedPages(), pdf));
    QProcess text;
    // The "-" argument sends the text to standard output, and -layout keeps the printed columns. A
    // tool that cannot start makes waitForFinished return false, which ends the test.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    QFile::remove(pdf);
    const TPresseItem &premier = *presse.list.individuel.front();
    // Name and performance come from the prepared list, so the check follows the demonstration's
    // data.
    for (const QString &expected : {premier.nom + QLatin1Char(' ') + premier.prenom, premier.performance_formatee,
                                    QStringLiteral("CHALLENGES - COURSES"), QStringLiteral("Trophée des challenges")})
        EXPECT_TRUE(out.contains(expected)) << expected.toStdString() << "\n" << out.toStdString();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w))
            w->close();
}

} // namespace
