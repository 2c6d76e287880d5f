// The press results of swimming championships end to end: the demonstration
// championships loaded from the database, their kind's rows registered by
// swimming, written as a workbook and read back by an XML reader.

#include "core/uDialogService.h"
#include "demo/uDemoDatabase.h"
#include "model/uSportHooks.h"
#include "sports/swimming/rules/rgNatationPresse.h"
#include "sports/swimming/rules/uNatationDemo.h"
#include "support/ChampionnatTest.h"
#include "ui/uPresseTools.h"
#include "ui/uShellWindows.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

class NatationPresse : public TChampionnatTest {
protected:
    void SetUp() override
    {
        TChampionnatTest::SetUp();
        rDemoOptions options;
        options.eleves = 40;
        buildDemoDatabase(options);
        registerNatationPresse(sportHooks());
    }
    void TearDown() override
    {
        sportHooks().presse.clear();
        shellActions().getSaveFileName = nullptr;
        TChampionnatTest::TearDown();
    }
    // Rows of the workbook as cells joined by "|".
    static QStringList rows(const QString &path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QStringList out, cells;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("Row"))
                cells.clear();
            else if (xml.isStartElement() && xml.name() == QLatin1String("Data"))
                cells << xml.readElementText();
            else if (xml.isEndElement() && xml.name() == QLatin1String("Row"))
                out << cells.join(QLatin1Char('|'));
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        return out;
    }
};

TEST_F(NatationPresse, TheDemonstrationChampionshipsGiveTheirRowsOrTheirReason)
{
    const rDemoDatabase &d = demoDatabase();
    struct {
        int championnat;
        bool ecrit;
        QString message;
        bool lignes = true;
    } cases[] = {
        {DEMO_NATATION_CHAMPIONNAT_PROMOTIONNEL, true, QStringLiteral("Export terminé")},
        // the Criterium's competitions are named by level, as its calculation reads them; its team
        // rows need the level's whole set of events, which the demo does not hold yet
        {DEMO_NATATION_CHAMPIONNAT, true, QStringLiteral("Export terminé"), false},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(c.championnat, d.structureNumec));
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("presse.xls"));
        shellActions().getSaveFileName = [&](QWidget *, const QString &, const QString &, const QString &) {
            return target;
        };
        dialogs.messages.clear();
        presse_PrintOrExport(nullptr, false);
        SCOPED_TRACE(c.championnat);
        EXPECT_EQ(dialogs.messages, QStringList{c.message}) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(QFile::exists(target), c.ecrit);
        if (!c.ecrit || !c.lignes)
            continue;
        const QStringList r = rows(target);
        // title rows of the competitions and events, then result rows with a place
        ASSERT_GT(r.size(), 2);
        EXPECT_TRUE(r.front().endsWith(QStringLiteral("||"))) << r.front().toStdString();
        EXPECT_FALSE(r.filter(QRegularExpression(QStringLiteral("^[0-9]+\\|.+ - .+ - .*\\|.+$"))).isEmpty())
            << r.join(QLatin1Char('\n')).toStdString();
        for (const QString &row : r)
            EXPECT_EQ(row.count(QLatin1Char('|')), 2) << row.toStdString();
        // the heats headed as the window and the prints name them
        EXPECT_FALSE(r.filter(QStringLiteral(" - SÉRIES - ")).isEmpty()) << r.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(r.filter(QStringLiteral("QUALIFICATION")).isEmpty());
    }
}

} // namespace
