// The press print: the rows of the three lists in the shipped template, read
// back from a PDF; the height of a row that carries members; the event
// header hidden for team rows; no line, and a missing template.

#include "core/uSession.h"
#include "demo/uDemoDatabase.h"
#include "printing/dmPresse.h"
#include "rules/uPresse.h"
#include "sports/swimming/rules/uNatationDemo.h"
#include "support/ChampionnatTest.h"
#include "support/PdfText.h"

#include <QApplication>
#include <QFile>
#include <QPrintPreviewDialog>
#include <gtest/gtest.h>

namespace {

// Works on the application's top-level windows, so it also closes previews that the test holds no
// pointer to.
void closePressePreviews()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w))
            w->close();
    QApplication::processEvents();
}

// A closed dialog can still be among the top-level widgets until it is destroyed, so only visible
// previews count as open.
int openPressePreviews()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w) && w->isVisible())
            ++n;
    return n;
}

// The tests fill presse through add() and give it to a TDataModulePresse of their own, so no
// prepared pages are carried over from one test to another.
class dmPresseTest : public TChampionnatTest {
protected:
    TPresse presse;

    // The championship is selected last because it is looked up in the demo database built just
    // before. A failed assertion here stops the test before its body runs.
    void SetUp() override
    {
        TChampionnatTest::SetUp();
        buildDemoDatabase(5);
        installShippedReports();
        ASSERT_TRUE(
            igCurrentChampionnat.setSelectedChampionnat(DEMO_NATATION_CHAMPIONNAT, demoDatabase().structureNumec));
    }
    void TearDown() override
    {
        closePressePreviews();
        TChampionnatTest::TearDown();
    }
    // The caller picks the list: individuals, relays or teams. Association, town and performance
    // get fixed values, which a test can replace through the returned reference. The item lives on
    // the heap behind a unique_ptr, so that reference stays valid when the vector grows.
    TPresseItem &add(std::vector<std::unique_ptr<TPresseItem>> &list, const QString &competition,
                     const QString &epreuve, int place, const QString &nom, const QString &prenom = QString())
    {
        auto item = std::make_unique<TPresseItem>();
        item->inscription.competition.libelle = competition;
        item->inscription.epreuve.libelle = epreuve;
        item->place = place;
        item->nom = nom;
        item->prenom = prenom;
        item->nom_as = QStringLiteral("AS Brest");
        item->ville = QStringLiteral("Brest");
        item->performance_formatee = QStringLiteral("1' 02\" 30");
        // After the move item is null, so the reference must be taken from the list.
        list.push_back(std::move(item));
        return *list.back();
    }
    // The top (mm) of every printed text equal to the one given.
    QList<double> tops(const TDataModulePresse &m, const QString &text)
    {
        // The whole text must match, not a part of it. The size of the result therefore tells how
        // many times a line was printed, and an empty result means that it was not printed as
        // such.
        QList<double> out;
        for (const TPreparedPage &page : m.report.preparedPages().pages)
            for (const TPreparedItem &item : page.items)
                if (item.type == TPreparedItem::piText && item.text == text)
                    out << item.rect.top();
        return out;
    }
};

TEST_F(dmPresseTest, IndividualsRelaysAndTeamsInThePdf)
{
    add(presse.list.individuel, QStringLiteral("Benjamines"), QStringLiteral("50 m NL"), 1, QStringLiteral("QUÉRÉ"),
        QStringLiteral("Zoé"));
    // An unranked line has place 0 and the flag set; it prints "N.C" instead of a place. It has no
    // first name, and the expected "NOËL - AS Brest - Brest" shows that no extra space is left
    // behind.
    add(presse.list.individuel, QStringLiteral("Benjamines"), QStringLiteral("50 m NL"), 0, QStringLiteral("NOËL"))
        .non_classee = true;
    add(presse.list.relais, QStringLiteral("Benjamines"), QStringLiteral("4x50 m NL"), 1, QStringLiteral("Brest 1"))
        .membres = QStringLiteral("QUÉRÉ Zoé - NOËL Léa");
    // A team line has no event, so that label is empty, and its performance is in points.
    add(presse.list.equipe, QStringLiteral("Equipes BM"), QString(), 1, QStringLiteral("ASB Equipe 1"))
        .performance_formatee = QStringLiteral("850pts");
    TDataModulePresse m;
    ASSERT_NE(m.print(presse), nullptr);
    EXPECT_EQ(openPressePreviews(), 1);
    // Reading the text back from a PDF checks what is really drawn, accents included, and not just
    // the prepared items.
    const QString out = pdfTextOf(m.report.preparedPages(), QStringLiteral("presse"));
    for (const char *expected :
         {"Benjamines", "50 m NL", "QUÉRÉ Zoé - AS Brest - Brest", "N.C", "NOËL - AS Brest - Brest", "4x50 m NL",
          "Brest 1 - AS Brest - Brest", "QUÉRÉ Zoé - NOËL Léa", "Equipes BM", "ASB Equipe 1 - AS Brest - Brest",
          "850pts", "1' 02\" 30"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(expected))) << expected << "\n" << out.toStdString();
    // the unranked line comes first in its event; teams come after individuals and relays
    EXPECT_LT(out.indexOf(QStringLiteral("N.C")), out.indexOf(QStringLiteral("QUÉRÉ Zoé - AS")));
    // indexOf() gives -1 for a text that is missing, which would pass as "comes before". The
    // containment checks above are what give these comparisons their meaning.
    EXPECT_LT(out.indexOf(QStringLiteral("Brest 1 - AS")), out.indexOf(QStringLiteral("ASB Equipe 1")));
}

// Names from the platform or a file may carry direction controls: a
// right-to-left override in a first name would print the fields after it
// backwards. They print without them, the fields in their order.
TEST_F(dmPresseTest, DirectionControlsOfANameTurnNothingAround)
{
    // rle and pdf form a pair, as do rli and pdi: the second ends what the first opened. Here pdf
    // is the "pop directional formatting" character, not a document. The rlo characters are left
    // open on purpose, since an override without an end would reach the text that follows.
    const QChar rlo(0x202E), rli(0x2067), pdi(0x2069), rle(0x202B), pdf(0x202C), rlm(0x200F);
    add(presse.list.individuel, QStringLiteral("Benjamines"), QStringLiteral("50 m NL"), 1,
        QStringLiteral("MARTIN") + rlm, QStringLiteral("Zoé") + rlo);
    add(presse.list.relais, QStringLiteral("Benjamines"), QStringLiteral("4x50 m NL"), 1,
        QStringLiteral("Brest ") + rle + QStringLiteral("1") + pdf)
        .membres = rli + QStringLiteral("MARTIN Zoé") + pdi + QStringLiteral(" - ") + rlo + QStringLiteral("NOËL Léa");
    TDataModulePresse m;
    // prepare() builds the pages without opening a preview, which is enough to inspect the items.
    ASSERT_TRUE(m.prepare(presse));
    for (const TPreparedPage &page : m.report.preparedPages().pages)
        for (const TPreparedItem &item : page.items)
            for (const QChar c : {rlo, rli, pdi, rle, pdf, rlm})
                EXPECT_FALSE(item.text.contains(c)) << item.text.toStdString();
    // The exact match proves that the controls were taken out without leaving a space or another
    // character in their place.
    EXPECT_EQ(tops(m, QStringLiteral("MARTIN Zoé - AS Brest - Brest")).size(), 1);
    const QString out = pdfTextOf(m.report.preparedPages(), QStringLiteral("presse"));
    for (const char *expected :
         {"MARTIN Zoé - AS Brest - Brest", "Brest 1 - AS Brest - Brest", "MARTIN Zoé - NOËL Léa"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(expected))) << expected << "\n" << out.toStdString();
}

TEST_F(dmPresseTest, ARowGrowsWithItsMembersAndTiedLinesAllPrint)
{
    // A row is 3 mm high; members add 2.5 mm a line and 0.5 mm once. A line holds 95 characters,
    // so 95 stay on one line (6 mm), 96 need two (8.5 mm) and 200 need three (11 mm). The last row
    // has nothing after it to measure against, so its height is not read.
    struct {
        int place;
        int membres;
        double hauteur; // mm from this row to the next
    } rows[] = {{1, 200, 3 + 3 * 2.5 + 0.5}, {2, 0, 3}, {3, 95, 3 + 2.5 + 0.5}, {4, 96, 3 + 2 * 2.5 + 0.5}, {5, 0, 0}};
    for (const auto &r : rows)
        add(presse.list.relais, QStringLiteral("Minimes"), QStringLiteral("4x50 m NL"), r.place,
            QStringLiteral("Relais %1").arg(r.place))
            .membres = QString(r.membres, QLatin1Char('m'));
    // two lines alike on every field print twice
    for (int i = 0; i < 2; ++i)
        add(presse.list.individuel, QStringLiteral("Minimes"), QStringLiteral("50 m dos"), 1, QStringLiteral("LE GALL"),
            QStringLiteral("Yann"));
    TDataModulePresse m;
    ASSERT_TRUE(m.prepare(presse));
    // Measures each row by the distance to the top of the next one, which is why the loop stops
    // one short of the end. The places 1 to 5 keep the names unique and the rows in table order.
    for (size_t i = 0; i + 1 < std::size(rows); ++i) {
        const auto top = tops(m, QStringLiteral("Relais %1 - AS Brest - Brest").arg(rows[i].place));
        const auto next = tops(m, QStringLiteral("Relais %1 - AS Brest - Brest").arg(rows[i + 1].place));
        ASSERT_EQ(top.size(), 1);
        ASSERT_EQ(next.size(), 1);
        EXPECT_NEAR(next.front() - top.front(), rows[i].hauteur, 0.01) << rows[i].membres;
    }
    EXPECT_EQ(tops(m, QStringLiteral("LE GALL Yann - AS Brest - Brest")).size(), 2);
    // The same line count asked directly: 200 characters at 95 a line give 3, and an empty text
    // gives 0, so such a row gets no extra height.
    EXPECT_EQ(TDataModulePresse::lignesMembres(QString(200, QLatin1Char('m'))), 3);
    EXPECT_EQ(TDataModulePresse::lignesMembres(QString()), 0);
}

TEST_F(dmPresseTest, TeamRowsHaveNoEventHeader)
{
    // The empty event label is the case under test; the individual line below has one, for
    // contrast.
    add(presse.list.equipe, QStringLiteral("Equipes CJ"), QString(), 1, QStringLiteral("Equipe 1"));
    add(presse.list.individuel, QStringLiteral("Cadets"), QStringLiteral("100 m NL"), 1, QStringLiteral("KERMAREC"));
    TDataModulePresse m;
    ASSERT_TRUE(m.prepare(presse));
    int evenements = 0;
    for (const QString &t : m.report.preparedPages().texts())
        evenements += t == QLatin1String("100 m NL");
    EXPECT_EQ(evenements, 1);
    // the team row follows its competition header directly: nothing printed between
    const double compet = tops(m, QStringLiteral("Equipes CJ")).value(0, -1);
    // value(0, -1) gives -1 when the text was not printed, so a missing line does not stop the
    // program. If both were missing the difference would be 0, which still fails the check for 6.
    const double row = tops(m, QStringLiteral("Equipe 1 - AS Brest - Brest")).value(0, -1);
    EXPECT_NEAR(row - compet, 6.0, 0.01); // the competition header's height, minus its memo's top
}

TEST_F(dmPresseTest, NoLineGivesTheHeaderAlone)
{
    TDataModulePresse m;
    // An empty list is not an error: prepare() succeeds and gives one page, unlike a missing
    // template.
    ASSERT_TRUE(m.prepare(presse));
    ASSERT_EQ(m.report.preparedPages().pageCount(), 1);
    EXPECT_EQ(m.ClientDataSetMain.recordCount(), 0);
    // texts only in the page header (top margin 1 cm + 2.4 cm) and the footer (last 1 + 2.5 cm)
    int texts = 0;
    for (const TPreparedItem &item : m.report.preparedPages().pages.front().items) {
        if (item.type != TPreparedItem::piText)
            continue;
        ++texts;
        // In millimetres on a page 297 high: the header ends at 10 + 24 = 34 and the footer starts
        // at 297 - 35 = 262. A text between the two would belong to a list row.
        EXPECT_TRUE(item.rect.top() < 34 || item.rect.top() >= 297 - 35) << item.text.toStdString();
    }
    // Without this the test would pass on a blank page, since the loop would have checked nothing.
    EXPECT_GT(texts, 0);
}

TEST_F(dmPresseTest, AMissingTemplateIsToldAndNothingOpens)
{
    // The template was put there by SetUp, and asserting its removal makes sure that the right
    // file is gone.
    ASSERT_TRUE(QFile::remove(GetCommonAppDataDirectoryReport() + QStringLiteral("cc_presse.fr3")));
    // A line is added so that the failure can only come from the template and not from an empty
    // list.
    add(presse.list.individuel, QStringLiteral("C"), QStringLiteral("E"), 1, QStringLiteral("NOM"));
    TDataModulePresse m;
    EXPECT_EQ(m.print(presse), nullptr);
    EXPECT_EQ(openPressePreviews(), 0);
    // Asserted and not just expected, because front() below needs a message in the list.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.front(),
              QStringLiteral("Impossible de charger le rapport d'impression.\r\nOpération annulée"));
    EXPECT_EQ(m.report.preparedPages().pageCount(), 0);
}

} // namespace
