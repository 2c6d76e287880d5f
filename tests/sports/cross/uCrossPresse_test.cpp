// The press results of the demonstration cross-country championship end to
// end: its kind's rows registered by cross-country, written as a workbook
// and read back by an XML reader.

#include "core/uDialogService.h"
#include "demo/uDemoDatabase.h"
#include "model/uChampionnats.h"
#include "model/uSportHooks.h"
#include "rules/rgInscriptionsHooks.h"
#include "sports/cross/rules/rgCross.h"
#include "sports/cross/rules/uCrossDemo.h"
#include "support/ChampionnatTest.h"
#include "support/SportsLectures.h"
#include "ui/uPresseTools.h"
#include "ui/uShellWindows.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Builds the demonstration database and registers the entry, sport and press rules for each test.
// The hooks and the shell actions are global, so TearDown has to empty them again.
class CrossPresse : public TChampionnatTest {
protected:
    void SetUp() override
    {
        TChampionnatTest::SetUp();
        rDemoOptions options;
        options.eleves = 40;
        buildDemoDatabase(options);
        registerInscriptionsRules(sportHooks());
        registerSportsRules(sportHooks());
        registerCrossPresse(sportHooks());
    }
    void TearDown() override
    {
        sportHooks().clear();
        // The test's function refers to its local path, which is gone by now.
        shellActions().getSaveFileName = nullptr;
        TChampionnatTest::TearDown();
    }
};

TEST_F(CrossPresse, TheDemonstrationRacesGiveTheirPlacesAndTeams)
{
    const rDemoDatabase &d = demoDatabase();
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_CROSS_CHAMPIONNAT, d.structureNumec));
    // Set after the championship is selected, since the parameters go to the current one. Two
    // counted runners are enough to rank a team.
    igCurrentChampionnat.setParams(QStringLiteral("CROSS_RESULTATS_EQUIPE"), QStringLiteral("FORMEE"));
    igCurrentChampionnat.setParams(QStringLiteral("CROSS_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL"), QStringLiteral("2"));
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("presse.xls"));
    // Answers the question for a file name with a path in the temporary folder, so no window is
    // needed.
    shellActions().getSaveFileName = [&](QWidget *, const QString &, const QString &, const QString &) {
        return target;
    };
    presse_PrintOrExport(nullptr, false);
    // Compares the whole list, so an extra message fails the test as well.
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Export terminé")})
        << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QStringList cells;
    // The workbook is XML, and the text of its Data elements is collected as one flat list of
    // cells. Reading also ends at an error, hence the check after the loop.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("Data"))
            cells << xml.readElementText();
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // each placed race's title, its first places, and team rows with their points
    EXPECT_TRUE(cells.contains(QStringLiteral("Benjamins - Cross")));
    EXPECT_TRUE(cells.contains(QStringLiteral("1")));
    // Team points are written with the ending " pts"; without a ranked team the filtered list
    // would be empty.
    EXPECT_FALSE(cells.filter(QStringLiteral(" pts")).isEmpty()) << cells.join(QLatin1Char('|')).toStdString();
}

} // namespace
