// The points-table prints: every row of full tables but the last, in table
// then points order, the thresholds as they read on screen, the line colours
// read back from the page image, and a missing template.

#include "core/uDisplayValueTools.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "sports/athletics_indoor/dmAthleIndoorCotations.h"
#include "sports/athletics_indoor/rules/IndoorTablesFixture.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "support/InscriptionsFixture.h"

#include "IndoorPrintsSupport.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthleCotations.h"
#include "support/SportKinds.h"

#include <QFile>

namespace {

// The tables' file paths and their caches outlive a test, so both are put back around each one. A
// test starts on the shipped tables and may switch a family to its own file with useFile before it
// calls prepareCotations.
class AthleIndoorCotationsPrintTest : public TInscriptionsTest {
protected:
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        installShippedReports();
        registerAthleIndoorCotationsTables(sportHooks());
        resetAthleIndoorTablesFichiers();
    }
    void TearDown() override
    {
        // Previews are closed first, while what they show still exists. The paths are reset before
        // the caches are freed, so the next load reads the shipped files.
        closePreviews();
        resetAthleIndoorTablesFichiers();
        for (eAthleCotationsFamille f : {acf_Indoor, acf_IndoorTriathlon})
            getAthleCotationsTables(f)->freeCache();
        TInscriptionsTest::TearDown();
    }
    static void useFile(eAthleCotationsFamille famille, const QString &text)
    {
        // The family's number is in the name, so the files of two families can stand side by side
        // in one test.
        const QString path = QDir(testDataFolder()).filePath(QStringLiteral("tables_%1.txt").arg(int(famille)));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        athleIndoorTablesFichier(famille) = path;
        // Tables already loaded would otherwise go on answering from the former file.
        getAthleCotationsTables(famille)->freeCache();
    }
};

// Multiples of 10 are yellow, the other multiples of 5 orange, the rest white. Zero is the
// exception, white although it divides by 10, while -10 and -5 follow the rule.
TEST(AthleIndoorCotationsColours, EveryFifthLineIsColoured)
{
    const QColor jaune(255, 255, 153), orange(255, 204, 153), blanc(255, 255, 255);
    const struct {
        int points;
        QColor couleur;
    } cases[] = {{50, jaune}, {40, jaune}, {10, jaune}, {45, orange}, {35, orange}, {5, orange},
                 {49, blanc}, {1, blanc},  {0, blanc},  {-10, jaune}, {-5, orange}};
    for (const auto &c : cases)
        EXPECT_EQ(athleIndoorCotationLineColor(c.points), c.couleur) << c.points;
}

// The same checks run on both modules through their common base, with generated tables whose
// thresholds cellule() can give again for comparison.
TEST_F(AthleIndoorCotationsPrintTest, EveryRowButTheLastOfFullTablesInTableThenPointsOrder)
{
    const struct {
        eChampionnatSports kind;
        eAthleCotationsFamille famille;
        TDataModuleAthleIndoorCotationsBase &module;
        const std::vector<eAthleIndoorTriathlonEpreuve> &colonnes;
        int pointsMin;
        QStringList tables;    // in the file's order
        QStringList categorie; // CATEGORY_X in print order
        int champs;
    } familles[] = {
        {cs_AthleIndoor, acf_Indoor, DataModuleAthleIndoorCotations(), COLONNES_INDOOR, 1, {"JG", "CG"}, {}, 15},
        {cs_AthleIndoorTriathlon_BM,
         acf_IndoorTriathlon,
         DataModuleAthleIndoorTriaCotations(),
         COLONNES_TRIATHLON,
         2,
         {"MG", "BF"},
         {},
         12},
    };
    for (const auto &f : familles) {
        SCOPED_TRACE(int(f.famille));
        championnat(f.kind);
        QString text;
        for (const QString &t : f.tables)
            text += fichierComplet(t, f.colonnes, f.pointsMin);
        useFile(f.famille, text);
        ASSERT_TRUE(f.module.prepareCotations());
        const TMemDataset &ds = f.module.ClientDataSetData;
        EXPECT_EQ(ds.fields().size(), f.champs);
        const std::vector<TRow> rows = rowsOf(ds);
        // The row of pointsMin itself is not printed: 50 - 1 gives 49 indoor rows, from 50 down to
        // 2 points, and 50 - 2 gives 48 triathlon rows, from 50 down to 3.
        const int parTable = 50 - f.pointsMin; // down to pointsMin + 1
        ASSERT_EQ(int(rows.size()), 2 * parTable);
        // the second table of the file sorts first
        for (int i = 0; i < int(rows.size()); ++i) {
            const TRow &r = rows[i];
            // With 49 rows a table, i = 48 is 2 points and i = 49 starts again at 50. The table
            // index runs backwards, 1 then 0, because the file lists its tables in reverse of the
            // print order.
            const int points = 50 - i % parTable;
            const QString table = f.tables[1 - i / parTable];
            EXPECT_EQ(r.value("POINT"), QString::number(points)) << i;
            // Grows as the points fall, from 49 for 50 points to 97 for 2, and keeps two digits,
            // so sorting it as text puts the highest points first.
            EXPECT_EQ(r.value("POINT_X"), QString::number(99 - points)) << i;
            EXPECT_EQ(r.value("TITLE"), QStringLiteral("Synthèse"));
            // The triathlon's category need not contain the table's code; for that family the
            // order is checked by the comparison after the loop.
            EXPECT_TRUE(r.value("CATEGORY_X").contains(table) || f.famille == acf_IndoorTriathlon) << i;
            EXPECT_EQ(r.value("PERF_50M"), convertIntegerToDisplayChrono(cellule(aite_50m, points))) << i;
            EXPECT_EQ(r.value("PERF_POIDS"), athleIndoorTriathlonEpreuveConvertIntegerToDisplayEpreuveEnum(
                                                 cellule(aite_poids, points), aite_poids))
                << i;
        }
        EXPECT_LT(rows.front().value("CATEGORY_X"), rows.back().value("CATEGORY_X"));
    }
}

TEST_F(AthleIndoorCotationsPrintTest, ShippedTriathlonCellsAndTheirPrint)
{
    championnat(cs_AthleIndoorTriathlon_BM);
    TDataModuleAthleIndoorTriaCotations &m = DataModuleAthleIndoorTriaCotations();
    ASSERT_TRUE(m.prepareCotations());
    const std::vector<TRow> rows = rowsOf(m.ClientDataSetData);
    // Four tables of 48 rows, 50 down to 3 points, so they start at rows 0, 48, 96 and 144, and
    // row 143 is the third table's last.
    ASSERT_EQ(rows.size(), 4u * 48u);
    // the tables print BF, BG, MF, MG, whatever their order in the file
    const QStringList titres = columnOf(rows, "TITLE");
    EXPECT_EQ(titres[0], QStringLiteral("Benjamines"));
    EXPECT_EQ(titres[48], QStringLiteral("Benjamins"));
    EXPECT_EQ(titres[96], QStringLiteral("Minimes Filles"));
    EXPECT_EQ(titres[144], QStringLiteral("Minimes Garçons"));
    EXPECT_EQ(rows[143].value("POINT"), QStringLiteral("3"));
    const TRow &mf50 = rows[96];
    EXPECT_EQ(mf50.value("PERF_50M"), QStringLiteral("6\" 42"));
    EXPECT_EQ(mf50.value("PERF_1000M"), QStringLiteral("2' 50\" 65"));
    EXPECT_EQ(mf50.value("PERF_HT"), QStringLiteral("1,80 m"));
    for (int points : {28, 26, 24, 22, 20}) {
        // A row's index is the table's start plus 50 minus its points: 28 points is row 96 + 22 =
        // 118. At these points the run has no text at all, while the height reads as a zero
        // distance.
        EXPECT_EQ(rows[96 + 50 - points].value("PERF_HT"), QStringLiteral("0,00 m")) << points;
        EXPECT_EQ(rows[96 + 50 - points].value("PERF_50M"), QString()) << points;
    }
    EXPECT_FALSE(m.ClientDataSetData.hasField(QStringLiteral("PERF_60M")));

    m.report.prepareReport(true);
    EXPECT_TRUE(m.report.preparedPages().overflows.isEmpty())
        << m.report.preparedPages().overflows.join(u'\n').toStdString();
    const QString texte = preparedPdfText(m.report, QStringLiteral("cotations"));
    for (const char *t : {"Benjamines", "Minimes Garçons", "6\" 42", "2' 50\" 65", "1,80 m", "0,00 m"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(t))) << t;
}

TEST_F(AthleIndoorCotationsPrintTest, LineColoursOnThePage)
{
    championnat(cs_AthleIndoor);
    // A single table, so the first page starts at 50 points and the bands come in a known order.
    useFile(acf_Indoor, fichierComplet(QStringLiteral("CG"), COLONNES_INDOOR, 1));
    TDataModuleAthleIndoorCotations &m = DataModuleAthleIndoorCotations();
    ASSERT_TRUE(m.prepareCotations());
    m.report.prepareReport(true);
    // Called for the PDF it leaves on disk, not for its text; the next line opens the file by the
    // same name.
    preparedPdfText(m.report, QStringLiteral("couleurs"));
    const QImage page = preparedPdfFirstPage(QStringLiteral("couleurs"));
    ASSERT_FALSE(page.isNull());
    // down a column near the right edge of the last cell, where no text stands:
    // each line's colour once, in the order the lines print
    const QColor jaune(255, 255, 153), orange(255, 204, 153), blanc(255, 255, 255);
    // 1.2 cm from the right edge, in pixels at the image's 72 dpi: 1.2 * 72 / 2.54 is 34.
    const int x = page.width() - int(1.2 * 72 / 2.54);
    QString bandes;
    int lignesJaunes = 0;
    for (int y = 0; y < page.height(); ++y) {
        const QColor c = page.pixelColor(x, y);
        // Exact matches only: pixels of another colour, such as a rule between lines, get a null
        // letter and are skipped, so they do not split a band.
        const QChar k = c == jaune ? u'J' : c == orange ? u'O' : c == blanc ? u'B' : QChar();
        if (k.isNull())
            continue;
        // Neighbouring lines of one colour merge into one letter: 50 is J, 49 to 46 one B, 45 O,
        // 44 to 41 B, 40 J, and so on to 30, which gives the pattern below and its three yellows.
        // White margins may add a B before it, hence contains.
        if (bandes.isEmpty() || bandes.back() != k) {
            bandes += k;
            lignesJaunes += k == u'J' ? 1 : 0;
        }
    }
    // 50 yellow, 49 to 46 white, 45 orange ... on the first page
    EXPECT_TRUE(bandes.contains(QStringLiteral("JBOBJBOBJ"))) << bandes.toStdString();
    EXPECT_GE(lignesJaunes, 3);
}

// The lines are prepared before the template goes, so the failure comes from printing alone, and
// the data set must still hold the same count after the message.
TEST_F(AthleIndoorCotationsPrintTest, AMissingTemplateShowsItsMessageAndLeavesTheLines)
{
    championnat(cs_AthleIndoor);
    TDataModuleAthleIndoorCotations &m = DataModuleAthleIndoorCotations();
    ASSERT_TRUE(m.prepareCotations());
    const int lignes = m.ClientDataSetData.recordCount();
    // Asserted so that the test does not go on with a template that was never there or is still in
    // place; SetUp installs the templates again for the next test.
    ASSERT_TRUE(QFile::remove(GetCommonAppDataDirectoryReport() + ATHLE_INDOOR_COTATIONS_PRINT_FILENAME));
    m.printCotations(S, CHAMPIONNAT);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.front(),
              QStringLiteral("Impossible de charger le rapport d'impression.\r\nOpération annulée"));
    EXPECT_EQ(m.ClientDataSetData.recordCount(), lignes);
}

} // namespace
