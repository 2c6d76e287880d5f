// The report engine on small templates: reading, layout (groups, hook,
// children, stretch, page breaks, page numbers, appended parts), the output
// read back by programs that did not write it (pdftotext, zbarimg), and the
// preview window.

#include "platform/MemDataset.h"
#include "platform/widgets/GuardedApplication.h"
#include "printing/engine/ReportEngine.h"
#include "printing/engine/ReportPreview.h"

#include "support/DiskFull.h"
#include "support/ModalScript.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>

// gtest finds a printer through the argument's own namespace. QString lives in the global one, so
// this function must stay outside the anonymous namespace below; moved into it, it would no longer
// be found and a failed comparison would list the string character by character instead of showing
// it in quotes.
void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The page argument is the opening tag alone; the closing tags are added here. A test that needs
// another sheet size passes its own tag, for example one with width, height and margins, and the
// default leaves these to the engine. The text is encoded as UTF-8 to agree with the XML
// declaration, which matters for the accented texts in the templates.
QByteArray reportXml(const QString &bands, const QString &page = QStringLiteral("<page>"))
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report>\n") + page + bands +
            QStringLiteral("</page>\n</report>\n"))
        .toUtf8();
}

// gtest builds a new fixture for each test, so rows, hook, logs and temporary folder are not
// carried from one test to the next. Within a test they do stay: rows are kept until data.clear(),
// and messages pile up in logs, which is why tests running several cases clear them between two
// preparations.
class ReportEngineTest : public ::testing::Test {
protected:
    // The order counts: the fields are defined before the index that names one of them, and the
    // data set is registered before a test loads a template. Templates reach the rows only through
    // the registered name, so the bands in this file all write frxDBDatasetData.
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        data.setFieldDefs({{QStringLiteral("GROUPE_X"), fkString, 200},
                           {QStringLiteral("GROUPE"), fkString, 200},
                           {QStringLiteral("NOM"), fkString, 200},
                           {QStringLiteral("PHOTO"), fkGraphic, 0}});
        // Group headers react to a change of GROUPE_X between neighbouring rows. The index brings
        // the rows of one key together whatever order a test appends them in; without it the keys
        // B, A, B would open three groups instead of two.
        data.setIndexFieldNames(QStringLiteral("GROUPE_X"));
        report.registerDataSet(QStringLiteral("frxDBDatasetData"), &data);
        // Messages of the engine are collected so that tests can count them and look for the name
        // at fault.
        report.onDebugLog = [this](const QString &l) { logs << l; };
    }

    // The file is closed, and so flushed, when f goes out of scope on return; the caller can read
    // it back at once through the path it gets. EXPECT is used because a gtest ASSERT can only
    // stand in a function returning void. An existing file of the same name is overwritten.
    QString write(const QString &name, const QByteArray &content)
    {
        QString path = FDir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }

    // The template's file name is part of what is tested: the engine's messages begin with it, so
    // expectations elsewhere spell out essai.fr3, the default here. Every template lies in the
    // temporary folder, next to the pictures some of them name.
    bool load(const QByteArray &xml, const QString &name = QStringLiteral("essai.fr3"))
    {
        return report.loadFromFile(write(name, xml));
    }

    // PHOTO is left unset. Some templates rely on this and group on PHOTO: having the same value
    // in each row, it yields one outer group around all of them. A test that wants a picture sets
    // the field itself afterwards.
    void addRow(const QString &groupeX, const QString &groupe, const QString &nom)
    {
        data.append();
        data.setValue(QStringLiteral("GROUPE_X"), groupeX);
        data.setValue(QStringLiteral("GROUPE"), groupe);
        data.setValue(QStringLiteral("NOM"), nom);
        data.post();
    }

    // The texts of all the prepared pages in one list, in the order they were laid out, with page
    // headers and footers included. Tests that care where a sheet ends use pageTexts() instead.
    QStringList texts() const { return report.preparedPages().texts(); }

    // Runs an outside program to its end and returns what it wrote to its standard output; what it
    // writes to its error output is not returned. A program that cannot be started, or takes
    // longer than sixty seconds, fails the test here with its name, before the caller's comparison
    // fails on an empty text.
    QString run(const QString &program, const QStringList &args)
    {
        QProcess p;
        p.start(program, args);
        EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QTemporaryDir FDir;
    // Declared before the report, hence destroyed after it: the report was handed this object's
    // address in SetUp().
    TMemDataset data;
    TfrxReport report;
    QStringList logs;
};

// The template shared by most tests: a one-centimetre row with a half-centimetre child band,
// inside one group, between page header and page footer. Two tests change a copy of it by
// replacing exact fragments, the group's condition and the opening of its band. Respelling those
// here would make the replacements find nothing, and the tests would run on the unchanged
// template.
const QString GROUPS = QStringLiteral(R"(
<band kind="pageHeader" name="PageHeader1" height="1">
  <memo name="MemoEntete" width="10" height="1">Liste</memo>
</band>
<band kind="groupHeader" name="GroupHeaderGroupe" height="1" condition="frxDBDatasetData.GROUPE_X">
  <memo name="MemoGroupe" width="10" height="1">G:[frxDBDatasetData."GROUPE"]</memo>
</band>
<band kind="masterData" name="MasterData1" height="1" dataset="frxDBDatasetData" child="ChildNote">
  <memo name="MemoNom" width="10" height="1">[frxDBDatasetData."NOM"]</memo>
</band>
<band kind="child" name="ChildNote" height="0.5">
  <memo name="MemoNote" width="10" height="0.5">note [frxDBDatasetData."NOM"]</memo>
</band>
<band kind="groupFooter" name="GroupFooter1" group="GroupHeaderGroupe" height="1">
  <memo name="MemoFin" width="10" height="1">fin [frxDBDatasetData."GROUPE"]</memo>
</band>
<band kind="pageFooter" name="PageFooter1" height="1">
  <memo name="MemoPage" width="10" height="1">Page [Page#] / [TotalPages#]</memo>
</band>
)");

} // namespace

TEST_F(ReportEngineTest, MalformedTemplatesAreRefusedWithTheirNameAndLine)
{
    // Each case pairs a broken template with a piece the message must hold, so that someone
    // repairing a template learns what to look for: the element missing or not known, the
    // attribute, or the value refused. For the kind "middle" it is that very word, for a height of
    // "x" it is the attribute's name.
    const struct {
        const char *xml;
        const char *reason;
    } cases[] = {
        {"<report><page><band kind=\"masterData\" dataset=\"x\" height=\"1\">", "ligne"}, // cut short
        {"<rapport/>", "<report>"},
        {"<report></report>", "aucune page"},
        {"<report><page><band kind=\"middle\"/></page></report>", "middle"},
        {"<report><page><band kind=\"masterData\" height=\"1\"/></page></report>", "dataset"},
        {"<report><page><band kind=\"pageHeader\" height=\"x\"/></page></report>", "height"},
        {"<report><page><band kind=\"pageHeader\" height=\"1\"><memo colour=\"red\"/></band></page></report>",
         "colour"},
        {"<report><page><band kind=\"pageHeader\" height=\"1\"><table/></band></page></report>", "<table>"},
        {"<report><page><band kind=\"pageHeader\" height=\"1\"><picture>pas une image</picture></band></page>"
         "</report>",
         "image"},
    };
    // The same file name serves every case, and the report object is reused too: a refused
    // template must leave none loaded, whatever came before. After the refusal prepareReport()
    // still answers true and yields zero pages, so callers have to look at the result of the load.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.xml);
        EXPECT_FALSE(load(QByteArray(c.xml), QStringLiteral("mauvais.fr3")));
        EXPECT_FALSE(report.hasTemplate());
        EXPECT_TRUE(report.lastError().startsWith(QStringLiteral("Modèle d'impression illisible : ")));
        EXPECT_TRUE(report.lastError().contains(QStringLiteral("mauvais.fr3")));
        EXPECT_TRUE(report.lastError().contains(QString::fromUtf8(c.reason))) << report.lastError().toStdString();
        // nothing to prepare: no page, no crash
        EXPECT_TRUE(report.prepareReport());
        EXPECT_EQ(report.preparedPages().pageCount(), 0);
    }
    // A file that does not exist takes the same way out as a malformed one: the load returns false
    // and the message names the file.
    EXPECT_FALSE(report.loadFromFile(FDir.filePath(QStringLiteral("absent.fr3"))));
    EXPECT_TRUE(report.lastError().contains(QStringLiteral("absent.fr3")));
}

TEST_F(ReportEngineTest, ComponentsAreFoundByNameInTheirOrder)
{
    ASSERT_TRUE(load(reportXml(GROUPS))) << report.lastError().toStdString();
    QStringList names;
    // The visit gives a band first, then the objects inside it, then the next band, as written in
    // the template. The names are gathered in the order of the calls, so the comparison checks
    // that order as well as the set.
    report.forEachComponent([&](TReportComponent &c) { names << c.name; });
    EXPECT_EQ(names,
              QStringList({"PageHeader1", "MemoEntete", "GroupHeaderGroupe", "MemoGroupe", "MasterData1", "MemoNom",
                           "ChildNote", "MemoNote", "GroupFooter1", "MemoFin", "PageFooter1", "MemoPage"}));
    // The lookup ignores case: the template spells it MemoNom. The conversions that follow answer
    // null when the component is of another kind, so a caller can test and use the result in one
    // step.
    ASSERT_NE(report.findComponent(QStringLiteral("memonom")), nullptr);
    EXPECT_NE(report.findComponent(QStringLiteral("MemoNom"))->asMemo(), nullptr);
    EXPECT_EQ(report.findComponent(QStringLiteral("MemoNom"))->asBand(), nullptr);
    EXPECT_EQ(report.findComponent(QStringLiteral("Absent")), nullptr);
    // The attributes of a band are read through asBand(); the pointer belongs to the report and is
    // only looked at here.
    const TReportBand *band = report.findComponent(QStringLiteral("MasterData1"))->asBand();
    ASSERT_NE(band, nullptr);
    EXPECT_DOUBLE_EQ(band->height, 10.0); // centimetres in the file, millimetres inside
}

TEST_F(ReportEngineTest, GroupsFollowTheKeyOrderWithHeadersChildrenAndFooters)
{
    ASSERT_TRUE(load(reportXml(GROUPS))) << report.lastError().toStdString();
    // appended out of order: the index keeps the rows sorted, stable within a key
    addRow(QStringLiteral("B"), QStringLiteral("Beta"), QStringLiteral("b1"));
    addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a1"));
    addRow(QStringLiteral("B"), QStringLiteral("Beta"), QStringLiteral("b2"));
    addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a2"));
    ASSERT_TRUE(report.prepareReport());
    // The rows come as a1, a2, b1, b2, each followed at once by its child band. "fin Alpha" shows
    // that a footer takes its fields from its own group: it prints after a2 and before b1,
    // although it takes the change to Beta to know that the group has ended.
    EXPECT_EQ(texts(), QStringList({"Liste", "G:Alpha", "a1", "note a1", "a2", "note a2", "fin Alpha", "G:Beta", "b1",
                                    "note b1", "b2", "note b2", "fin Beta", "Page 1 / 1"}));
}

TEST_F(ReportEngineTest, TheHookChangesOnePrintOfAComponent)
{
    ASSERT_TRUE(load(reportXml(GROUPS))) << report.lastError().toStdString();
    addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a1"));
    addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("caché"));
    addRow(QStringLiteral("B"), QStringLiteral("Beta"), QStringLiteral("b1"));
    QStringList seen;
    // The hook is called before a component is printed, with the data set standing on the row
    // concerned, so it can decide from the field values. For a group footer that row still belongs
    // to the group being closed, which is what the test on GROUPE_X below depends on.
    report.onBeforePrint = [&](TReportComponent &c) {
        seen << c.name;
        const QString nom = data.asString(QStringLiteral("NOM"));
        if (c.name == QLatin1String("MasterData1") && nom == QStringLiteral("caché"))
            c.visible = false; // its child goes with it
        // Set both ways at each call: shown for Alpha's footer, hidden for Beta's. The expected
        // texts therefore hold "fin Alpha" but no "fin Beta".
        if (c.name == QLatin1String("GroupFooter1"))
            c.visible = data.asString(QStringLiteral("GROUPE_X")) != QLatin1String("B");
        // The text given here is the one printed, in place of the template's. The band's note for
        // a1 becomes "remplacé a1", which also shows that the hook runs before the text is worked
        // out.
        if (auto *m = c.asMemo(); m && m->name == QLatin1String("MemoNote")) {
            m->text = QStringLiteral("remplacé ") + nom;
            m->font.bold = true;
            m->frame.top = false;
        }
    };
    ASSERT_TRUE(report.prepareReport());
    EXPECT_EQ(texts(), QStringList({"Liste", "G:Alpha", "a1", "remplacé a1", "fin Alpha", "G:Beta", "b1", "remplacé b1",
                                    "Page 1 / 1"}));
    // a hidden band's objects are not offered to the hook
    EXPECT_EQ(seen.count(QStringLiteral("MasterData1")), 3);
    // Three rows were offered as bands but only two as memos: the row named "caché" was hidden at
    // its band, so its memo was passed over.
    EXPECT_EQ(seen.count(QStringLiteral("MemoNom")), 2);
    // the change lasts one print only: the template keeps its text
    EXPECT_EQ(report.findComponent(QStringLiteral("MemoNote"))->asMemo()->text,
              QStringLiteral("note [frxDBDatasetData.\"NOM\"]"));
    // The prepared item carries its own font. The loop looks for the replaced text of the first
    // row; if no item has it, bold stays false and the test fails as well.
    bool bold = false;
    for (const auto &item : report.preparedPages().pages[0].items)
        if (item.text == QStringLiteral("remplacé a1"))
            bold = item.font.bold();
    EXPECT_TRUE(bold);
}

TEST_F(ReportEngineTest, PagesBreakWithHeaderAndFooterAndCountThemselves)
{
    // page of 10 cm: 8 cm of body less 1 cm header and 1 cm footer = 6 rows of 1 cm
    const QString bands = QStringLiteral(R"(
<band kind="reportTitle" name="Titre" height="1"><memo name="MemoTitre" width="5" height="1">Titre</memo></band>
<band kind="pageHeader" name="Entete" height="1"><memo name="MemoEntete" width="5" height="1">Entête</memo></band>
<band kind="masterData" name="Data" height="1" dataset="frxDBDatasetData">
  <memo name="MemoNom" width="5" height="1">[frxDBDatasetData."NOM"]</memo>
</band>
<band kind="reportSummary" name="Resume" height="1"><memo name="MemoFin" width="5" height="1">Fin</memo></band>
<band kind="pageFooter" name="Pied" height="1">
  <memo name="MemoPage" width="5" height="1">Page [Page#] sur [TotalPages#]</memo>
</band>)");
    // Sizes are in centimetres, as in the bands: a sheet 10 high with margins of 1 leaves 8 for
    // the body. Several tests below use this small sheet so that the rows per page can be counted
    // by hand.
    ASSERT_TRUE(load(reportXml(bands, QStringLiteral("<page width=\"10\" height=\"10\" margins=\"1 1 1 1\">"))))
        << report.lastError().toStdString();
    // Numbers padded to two digits, L01 to L12, make the expected lists easy to compare by eye.
    // All rows have the same key, so they keep the order in which they are appended.
    for (int i = 1; i <= 12; ++i)
        addRow(QStringLiteral("A"), {}, QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')));
    ASSERT_TRUE(report.prepareReport());
    const TPreparedReport &p = report.preparedPages();
    // Counted out in centimetres: title, header, five rows and footer make 8; then header, six
    // rows and footer make 8; the last sheet has header, one row, summary and footer, 4 in all.
    // The title stands above the page header and only on the first sheet.
    ASSERT_EQ(p.pageCount(), 3);
    // first page: title, header, 5 rows; then 6 rows; then the summary
    EXPECT_EQ(p.pageTexts(0), QStringList({"Titre", "Entête", "L01", "L02", "L03", "L04", "L05", "Page 1 sur 3"}));
    EXPECT_EQ(p.pageTexts(1), QStringList({"Entête", "L06", "L07", "L08", "L09", "L10", "L11", "Page 2 sur 3"}));
    EXPECT_EQ(p.pageTexts(2), QStringList({"Entête", "L12", "Fin", "Page 3 sur 3"}));
    // the footer sits at the bottom margin, whatever the page holds
    for (const auto &page : p.pages)
        for (const auto &item : page.items)
            if (item.withPageNumbers) {
                // Positions are in millimetres from the top of the sheet: 100 less the margin of
                // 10 gives 90, and the text's rectangle ends a quarter of a millimetre above that.
                // withPageNumbers picks out the footer's memo, the only one here with page
                // numbers. The third sheet is the telling one, being half empty.
                EXPECT_NEAR(item.rect.bottom(), 90.0 - 0.25, 1e-6);
            }
}

TEST_F(ReportEngineTest, ChildrenThatNameEachOtherStop)
{
    const QString bands = QStringLiteral(R"(
<band kind="masterData" name="Data" height="0.5" dataset="frxDBDatasetData" child="Un">
  <memo name="MemoNom" width="5" height="0.5">[frxDBDatasetData."NOM"]</memo>
</band>
<band kind="child" name="Un" height="0.5" child="Deux"><memo name="M1" width="5" height="0.5">un</memo></band>
<band kind="child" name="Deux" height="0.5" child="Un"><memo name="M2" width="5" height="0.5">deux</memo></band>)");
    // The circle is accepted when the template is loaded; it is the layout that has to end it.
    // Without a bound on the chain, preparing a single row would not return.
    ASSERT_TRUE(load(reportXml(bands))) << report.lastError().toStdString();
    addRow(QStringLiteral("A"), {}, QStringLiteral("x"));
    ASSERT_TRUE(report.prepareReport());
    const QStringList t = texts();
    EXPECT_EQ(t.first(), QStringLiteral("x"));
    // The chain goes round twice in these four texts. The count below shows where it is cut: eight
    // children are four rounds of "un" and "deux", after which the report goes on as usual.
    EXPECT_EQ(t.mid(1, 4), QStringList({"un", "deux", "un", "deux"}));
    EXPECT_EQ(t.size(), 9); // the row and eight children
}

TEST_F(ReportEngineTest, AGroupHeaderNeverStaysAloneAtTheFootOfAPage)
{
    const QString bands = QStringLiteral(R"(
<band kind="groupHeader" name="Groupe" height="1" condition="frxDBDatasetData.GROUPE_X">
  <memo name="MemoGroupe" width="5" height="1">G:[frxDBDatasetData."GROUPE"]</memo>
</band>
<band kind="masterData" name="Data" height="1" dataset="frxDBDatasetData">
  <memo name="MemoNom" width="5" height="1">[frxDBDatasetData."NOM"]</memo>
</band>)");
    // 8 cm of body: Alpha takes 7, Beta's header and first row need 2
    ASSERT_TRUE(load(reportXml(bands, QStringLiteral("<page width=\"10\" height=\"10\" margins=\"1 1 1 1\">"))))
        << report.lastError().toStdString();
    // Alpha's header and six rows take 7 of the 8 cm. The centimetre left would hold Beta's header
    // by itself, so a check of the header's own height alone would print it there; the layout has
    // to ask for header and first row together, 2 cm.
    for (int i = 1; i <= 6; ++i)
        addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a%1").arg(i));
    addRow(QStringLiteral("B"), QStringLiteral("Beta"), QStringLiteral("b1"));
    ASSERT_TRUE(report.prepareReport());
    ASSERT_EQ(report.preparedPages().pageCount(), 2);
    // The first sheet ends with a6, leaving its last centimetre empty, and the second starts with
    // Beta's header.
    EXPECT_EQ(report.preparedPages().pageTexts(0).last(), QStringLiteral("a6"));
    EXPECT_EQ(report.preparedPages().pageTexts(1), QStringList({"G:Beta", "b1"}));
}

// A group running onto the next sheet: the headers marked to be printed again
// head it there, outer first, and those not marked do not.
TEST_F(ReportEngineTest, AGroupRunningOntoTheNextPageHasItsReprintedHeadersAgain)
{
    // Two nested groups that differ in one attribute. The outer one groups on PHOTO, which no row
    // sets, so it opens once for the whole report; only the inner one carries reprint.
    const QString bands = QStringLiteral(R"(
<band kind="groupHeader" name="Tous" height="1" condition="frxDBDatasetData.PHOTO">
  <memo name="MemoTous" width="5" height="1">Tous</memo>
</band>
<band kind="groupHeader" name="Groupe" height="1" condition="frxDBDatasetData.GROUPE_X" reprint="true">
  <memo name="MemoGroupe" width="5" height="1">G:[frxDBDatasetData."GROUPE"]</memo>
</band>
<band kind="masterData" name="Data" height="1" dataset="frxDBDatasetData">
  <memo name="MemoNom" width="5" height="1">[frxDBDatasetData."NOM"]</memo>
</band>
<band kind="groupFooter" name="Fin" group="Groupe" height="1">
  <memo name="MemoFin" width="5" height="1">fin [frxDBDatasetData."GROUPE"]</memo>
</band>)");
    // 8 cm of body: "Tous", Alpha's header and six rows fill the first sheet
    ASSERT_TRUE(load(reportXml(bands, QStringLiteral("<page width=\"10\" height=\"10\" margins=\"1 1 1 1\">"))))
        << report.lastError().toStdString();
    // With a1 to a6 the first sheet is full, and a7 and a8 go over. The second sheet then holds
    // the reprinted header, two rows, Alpha's footer and the whole of Beta, 7 cm of the 8.
    for (int i = 1; i <= 8; ++i)
        addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a%1").arg(i));
    addRow(QStringLiteral("B"), QStringLiteral("Beta"), QStringLiteral("b1"));
    ASSERT_TRUE(report.prepareReport());
    const TPreparedReport &p = report.preparedPages();
    ASSERT_EQ(p.pageCount(), 2);
    EXPECT_EQ(p.pageTexts(0), QStringList({"Tous", "G:Alpha", "a1", "a2", "a3", "a4", "a5", "a6"}));
    // Only "G:Alpha" comes back at the top. "Tous" is still open too but is not marked for it, and
    // Beta's header appears once because its group starts on this sheet.
    EXPECT_EQ(p.pageTexts(1), QStringList({"G:Alpha", "a7", "a8", "fin Alpha", "G:Beta", "b1", "fin Beta"}));
    EXPECT_EQ(p.dataRows, 9) << "a header printed again is no row";

    // a group footer alone on the next sheet is headed by its group too
    data.clear();
    // Two headers and six rows fill the sheet exactly, so only Alpha's footer is left for the next
    // one. A reprint triggered by rows alone would leave that footer without its heading.
    for (int i = 1; i <= 6; ++i)
        addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a%1").arg(i));
    ASSERT_TRUE(report.prepareReport());
    ASSERT_EQ(report.preparedPages().pageCount(), 2);
    EXPECT_EQ(report.preparedPages().pageTexts(1), QStringList({"G:Alpha", "fin Alpha"}));

    // rows kept together by the widows go over under their header too
    QString gardees = bands;
    // The attribute is added to a copy, since the first template was already used as it stood. The
    // fragment must match the band's text above to the letter, or the test would run without
    // widows and end up with a7 alone.
    gardees.replace(QStringLiteral("dataset=\"frxDBDatasetData\">"),
                    QStringLiteral("dataset=\"frxDBDatasetData\" widows=\"2\">"));
    ASSERT_TRUE(load(reportXml(gardees, QStringLiteral("<page width=\"10\" height=\"10\" margins=\"1 1 1 1\">"))))
        << report.lastError().toStdString();
    data.clear();
    // Six rows would fit under the two headers, leaving a7 alone. With widows at 2, a6 goes over
    // with it, and the reprinted header is placed above the pair.
    for (int i = 1; i <= 7; ++i)
        addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a%1").arg(i));
    ASSERT_TRUE(report.prepareReport());
    ASSERT_EQ(report.preparedPages().pageCount(), 2);
    EXPECT_EQ(report.preparedPages().pageTexts(1), QStringList({"G:Alpha", "a6", "a7", "fin Alpha"}));
}

// A sheet a group runs onto without the heading its group started under is reported, naming the template, the sheet
// and the header: a header not printed again, or one the hook hides there though it showed at the group's start. A
// header without text, or hidden where its group started, is no heading the sheet lacks.
TEST_F(ReportEngineTest, ASheetWithoutTheHeadingItsGroupStartedUnderIsReported)
{
    // The %1 in both headers takes the same text, so the two are either marked for reprinting
    // together or not at all. "Vide" has no memo: where neither is printed again, only "Groupe"
    // may be reported.
    const QString bands = QStringLiteral(R"(
<band kind="groupHeader" name="Vide" height="0.5" condition="frxDBDatasetData.PHOTO"%1>
</band>
<band kind="groupHeader" name="Groupe" height="1" condition="frxDBDatasetData.GROUPE_X"%1>
  <memo name="MemoGroupe" width="5" height="1">G:[frxDBDatasetData."GROUPE"]</memo>
</band>
<band kind="masterData" name="Data" height="1" dataset="frxDBDatasetData">
  <memo name="MemoNom" width="5" height="1">[frxDBDatasetData."NOM"]</memo>
</band>)");
    const QString page = QStringLiteral("<page width=\"10\" height=\"10\" margins=\"1 1 1 1\">");
    // 8 cm of body: the two headers and six rows fill the first sheet, Alpha's last three rows go over
    for (int i = 1; i <= 9; ++i)
        addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a%1").arg(i));
    // The hook of a case is kept in a std::function because the third one has a state: n counts
    // how often "Groupe" is offered. The first time, where the group starts, it stays visible; the
    // second, at the top of the next sheet, it is hidden. An empty function means that nothing is
    // hidden.
    const struct {
        const char *name;
        QString reprint;
        std::function<bool(const TReportComponent &)> cache; // hidden by the hook
        QStringList unheaded;
    } cas[] = {
        {"not printed again",
         QString(),
         {},
         {QStringLiteral("essai.fr3, page 2 : « Groupe » n'est pas répété en haut "
                         "de la feuille")}},
        {"printed again", QStringLiteral(" reprint=\"true\""), {}, {}},
        {"hidden where it would print again",
         QStringLiteral(" reprint=\"true\""),
         [n = 0](const TReportComponent &c) mutable { return c.name == QLatin1String("Groupe") && ++n > 1; },
         {QStringLiteral("essai.fr3, page 2 : « Groupe » n'est pas répété en haut de la feuille")}},
        {"hidden everywhere",
         QString(),
         [](const TReportComponent &c) { return c.name == QLatin1String("Groupe"); },
         {}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.name);
        // The report is reused for all cases while the rows stay as they are; each case starts
        // from a cleared report and its own variant of the template.
        report.clear();
        ASSERT_TRUE(load(reportXml(bands.arg(c.reprint), page))) << report.lastError().toStdString();
        // A working copy for this round: the counter inside the third case then starts at zero,
        // whatever the table's own copy has been through.
        auto cache = c.cache;
        report.onBeforePrint = [&cache](TReportComponent &comp) {
            // The function is tested before the call because calling an empty std::function
            // throws.
            if (cache && cache(comp))
                comp.visible = false;
        };
        ASSERT_TRUE(report.prepareReport());
        // Checked for each case, since only a group that runs over can lack a heading. Hiding
        // "Groupe" everywhere frees a centimetre: 0.5 for "Vide" and seven rows make 7.5, so two
        // rows still go over.
        ASSERT_EQ(report.preparedPages().pageCount(), 2);
        EXPECT_EQ(report.preparedPages().unheaded, c.unheaded);
        // The hook refers to the local cache, which ends with this round of the loop. It is taken
        // off before that, so that no later preparation calls it through a dead reference.
        report.onBeforePrint = nullptr;
    }
}

// With widows="2" the last row of a group never stands alone at the top of a
// sheet: the row before it goes over with it; a group of two whose header and
// rows do not fit starts the next sheet whole. Without the attribute a sheet
// fills up as before.
TEST_F(ReportEngineTest, WidowsKeepTheLastRowsOfAGroupTogether)
{
    // The place marked %1 receives either nothing or the widows attribute, so both layouts come
    // from the same bands and the same rows.
    const QString bands = QStringLiteral(R"(
<band kind="groupHeader" name="Groupe" height="1" condition="frxDBDatasetData.GROUPE_X">
  <memo name="MemoGroupe" width="5" height="1">G:[frxDBDatasetData."GROUPE"]</memo>
</band>
<band kind="masterData" name="Data" height="1" dataset="frxDBDatasetData"%1>
  <memo name="MemoNom" width="5" height="1">[frxDBDatasetData."NOM"]</memo>
</band>)");
    const QString page = QStringLiteral("<page width=\"10\" height=\"10\" margins=\"1 1 1 1\">");
    // Loads the template with the given attribute, prepares it over the rows present at that
    // moment and gives the texts sheet by sheet. Comparing whole vectors checks the number of
    // sheets and their contents at once. The expectations inside are EXPECT because the lambda
    // returns a value.
    const auto pages = [&](const QString &widows) {
        report.clear();
        EXPECT_TRUE(load(reportXml(bands.arg(widows), page))) << report.lastError().toStdString();
        EXPECT_TRUE(report.prepareReport());
        std::vector<QStringList> out;
        for (int i = 0; i < report.preparedPages().pageCount(); ++i)
            out.push_back(report.preparedPages().pageTexts(i));
        return out;
    };
    // 8 cm of body: the header and seven rows fill the first sheet, the eighth row is left over
    for (int i = 1; i <= 8; ++i)
        addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a%1").arg(i));
    EXPECT_EQ(pages(QString()),
              (std::vector<QStringList>{{"G:Alpha", "a1", "a2", "a3", "a4", "a5", "a6", "a7"}, {"a8"}}));
    EXPECT_EQ(pages(QStringLiteral(" widows=\"2\"")),
              (std::vector<QStringList>{{"G:Alpha", "a1", "a2", "a3", "a4", "a5", "a6"}, {"a7", "a8"}}));
    // Beta's header and its two rows do not fit under Alpha's five: Beta starts the next sheet
    data.clear();
    // Alpha takes 6 of the 8 cm. Beta's header and first row would fit in the 2 left, but b2 would
    // then stand alone on the next sheet, and taking b1 over with it would leave the header
    // without a row. All three bands need 3 cm, so the group moves as a whole.
    for (int i = 1; i <= 5; ++i)
        addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a%1").arg(i));
    addRow(QStringLiteral("B"), QStringLiteral("Beta"), QStringLiteral("b1"));
    addRow(QStringLiteral("B"), QStringLiteral("Beta"), QStringLiteral("b2"));
    EXPECT_EQ(pages(QStringLiteral(" widows=\"2\"")),
              (std::vector<QStringList>{{"G:Alpha", "a1", "a2", "a3", "a4", "a5"}, {"G:Beta", "b1", "b2"}}));
    // a group that fits prints as it comes
    data.clear();
    // A header and three rows take 4 of the 8 cm. The rule only acts at the end of a sheet, so the
    // attribute must change nothing here.
    for (int i = 1; i <= 3; ++i)
        addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a%1").arg(i));
    EXPECT_EQ(pages(QStringLiteral(" widows=\"2\"")), (std::vector<QStringList>{{"G:Alpha", "a1", "a2", "a3"}}));
    // a count that is no whole number from 1 to 100 is refused
    report.clear();
    // Zero is refused while the template is being read, and the message names the attribute, so
    // the mistake shows before any report is laid out.
    EXPECT_FALSE(load(reportXml(bands.arg(QStringLiteral(" widows=\"0\"")), page)));
    EXPECT_TRUE(report.lastError().contains(QStringLiteral("widows"))) << report.lastError().toStdString();
}

// A group's header goes over with its first row when that row, grown by its text, does not fit under it: the
// header never stands alone at the foot of a sheet, its rows headless on the next.
TEST_F(ReportEngineTest, AHeaderGoesOverWithAFirstRowGrownByItsText)
{
    // The memo is only 2 cm wide and stretches, so the height of a row depends on its text. The
    // declared height of 1 cm is not enough to decide whether a header and its first row fit.
    const QString bands = QStringLiteral(R"(
<band kind="groupHeader" name="Groupe" height="1" condition="frxDBDatasetData.GROUPE_X">
  <memo name="MemoGroupe" width="5" height="1">G:[frxDBDatasetData."GROUPE"]</memo>
</band>
<band kind="masterData" name="Data" height="1" dataset="frxDBDatasetData">
  <memo name="MemoNom" width="2" height="1" stretch="true">[frxDBDatasetData."NOM"]</memo>
</band>)");
    // 8 cm of body: Alpha's header and five rows take 6; Beta's header and a row of one line would fit in the 2 left
    ASSERT_TRUE(load(reportXml(bands, QStringLiteral("<page width=\"10\" height=\"10\" margins=\"1 1 1 1\">"))))
        << report.lastError().toStdString();
    for (int i = 1; i <= 5; ++i)
        addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a%1").arg(i));
    // By declared heights Beta would need just the 2 cm that are left. Wrapped in a narrow box,
    // this text makes its row higher than 1 cm, so the row must be measured with its text before
    // the header is placed.
    addRow(QStringLiteral("B"), QStringLiteral("Beta"), QStringLiteral("un texte bien plus long sur plusieurs lignes"));
    ASSERT_TRUE(report.prepareReport());
    const TPreparedReport &p = report.preparedPages();
    ASSERT_EQ(p.pageCount(), 2);
    EXPECT_EQ(p.pageTexts(0).last(), QStringLiteral("a5"));
    // The header opens the second sheet, above the row it belongs to. The last text of the first
    // sheet, checked before this, shows that no copy of it was left behind there.
    EXPECT_EQ(p.pageTexts(1).first(), QStringLiteral("G:Beta"));

    // a short first row still fits there
    data.clear();
    // The counterpart: with a text of one line, 6 and 2 cm fill the sheet exactly and everything
    // stays on one page. A layout that moved the header over in any case of doubt would fail here.
    for (int i = 1; i <= 5; ++i)
        addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a%1").arg(i));
    addRow(QStringLiteral("B"), QStringLiteral("Beta"), QStringLiteral("b1"));
    ASSERT_TRUE(report.prepareReport());
    EXPECT_EQ(report.preparedPages().pageCount(), 1);

    // the row is measured as laid out, not reported: a box its hook widens to the text is no overflow, and the
    // hook sees each row once
    const QString etroite = QStringLiteral(R"(
<band kind="groupHeader" name="Groupe" height="1" condition="frxDBDatasetData.GROUPE_X">
  <memo name="MemoGroupe" width="5" height="1">G:[frxDBDatasetData."GROUPE"]</memo>
</band>
<band kind="masterData" name="Data" height="1" dataset="frxDBDatasetData">
  <memo name="MemoNom" width="1" height="1" wrap="false">[frxDBDatasetData."NOM"]</memo>
</band>)");
    ASSERT_TRUE(load(reportXml(etroite, QStringLiteral("<page width=\"10\" height=\"10\" margins=\"1 1 1 1\">"))))
        << report.lastError().toStdString();
    data.clear();
    addRow(QStringLiteral("B"), QStringLiteral("Beta"), QStringLiteral("un nom bien trop long pour un centimètre"));
    // The first row is measured ahead to place the group's header, then printed. A hook that
    // counts or adds up rows would go wrong if both steps called it, so the calls for the band are
    // counted.
    int lignes = 0;
    report.onBeforePrint = [&](TReportComponent &c) {
        if (c.name == QLatin1String("Data"))
            ++lignes;
        // Sizes are in millimetres once the template is loaded: 80 is the full width between the
        // margins, against the 10 the template gives. The change counts for the check of fit too,
        // which has to look at the box as the hook left it.
        if (auto *m = c.asMemo(); m && m->name == QLatin1String("MemoNom"))
            m->rect.setWidth(80);
    };
    ASSERT_TRUE(report.prepareReport());
    EXPECT_TRUE(report.preparedPages().overflows.isEmpty())
        << report.preparedPages().overflows.join(u'\n').toStdString();
    EXPECT_EQ(lignes, 1);
}

TEST_F(ReportEngineTest, AGroupCanStartANewPageUnlessTheHookSaysOtherwise)
{
    // Works on a copy, so the template used by the other tests keeps its group without page
    // breaks.
    QString bands = GROUPS;
    bands.replace(QStringLiteral("condition=\"frxDBDatasetData.GROUPE_X\""),
                  QStringLiteral("condition=\"frxDBDatasetData.GROUPE_X\" new-page=\"true\""));
    ASSERT_TRUE(load(reportXml(bands))) << report.lastError().toStdString();
    addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a1"));
    addRow(QStringLiteral("B"), QStringLiteral("Beta"), QStringLiteral("b1"));
    addRow(QStringLiteral("C"), QStringLiteral("Gamma"), QStringLiteral("c1"));
    ASSERT_TRUE(report.prepareReport());
    EXPECT_EQ(report.preparedPages().pageCount(), 3); // the first group stays on the first page
    // Index 1, since the page header "Liste" comes first on every sheet.
    EXPECT_EQ(report.preparedPages().pageTexts(1).at(1), QStringLiteral("G:Beta"));

    // startNewPage is read after the hook has run, so a caller can turn the breaks off without
    // another template. All three groups then share one sheet.
    report.onBeforePrint = [](TReportComponent &c) {
        if (auto *b = c.asBand(); b && b->name == QLatin1String("GroupHeaderGroupe"))
            b->startNewPage = false;
    };
    ASSERT_TRUE(report.prepareReport());
    EXPECT_EQ(report.preparedPages().pageCount(), 1);
}

TEST_F(ReportEngineTest, UnderAnOuterGroupTheFirstNewPageGroupStaysOnTheFirstPage)
{
    // The outer header is already on the sheet when the first group with new-page arrives. A
    // layout that broke the page whenever something had been printed would leave "Tous" alone on
    // the first sheet and use three pages.
    QString bands = GROUPS;
    bands.replace(QStringLiteral("condition=\"frxDBDatasetData.GROUPE_X\""),
                  QStringLiteral("condition=\"frxDBDatasetData.GROUPE_X\" new-page=\"true\""));
    // an outer group (one value for every row) printed before the first new-page group
    bands.replace(QStringLiteral("<band kind=\"groupHeader\" name=\"GroupHeaderGroupe\""),
                  QStringLiteral("<band kind=\"groupHeader\" name=\"GroupHeaderTous\" height=\"1\" "
                                 "condition=\"frxDBDatasetData.PHOTO\"><memo name=\"MemoTous\" width=\"10\" "
                                 "height=\"1\">Tous</memo></band>\n"
                                 "<band kind=\"groupHeader\" name=\"GroupHeaderGroupe\""));
    ASSERT_TRUE(load(reportXml(bands))) << report.lastError().toStdString();
    addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a1"));
    addRow(QStringLiteral("B"), QStringLiteral("Beta"), QStringLiteral("b1"));
    ASSERT_TRUE(report.prepareReport());
    // Two groups, two sheets: Alpha stays under the outer header and only Beta causes a break.
    ASSERT_EQ(report.preparedPages().pageCount(), 2);
    EXPECT_TRUE(report.preparedPages().pageTexts(0).contains(QStringLiteral("a1")));
    EXPECT_TRUE(report.preparedPages().pageTexts(1).contains(QStringLiteral("b1")));
}

TEST_F(ReportEngineTest, ATextThatDoesNotFitIsReportedUnlessItsOneLineShrinks)
{
    const QString longText = QStringLiteral("un texte bien trop long pour sa case");
    // For each box and text the table says whether the text is reported as not fitting and whether
    // its font is made smaller. The two are separate: a wrapped text is reported but keeps its
    // size, one line is made smaller and not reported, and the box of 0.4 cm gives both, being too
    // narrow even for the smallest size allowed. The 108 point case is limited by height, since
    // that is 38 mm of type for a box of 14.
    const struct {
        const char *attributes;
        QString text;
        bool reported;
        bool shrunk;
    } cases[] = {
        {R"(width="3" height="0.6")", QStringLiteral("court"), false, false},
        {R"(width="3" height="0.6")", QStringLiteral("court\r\n"), false, false}, // no empty line below
        {R"(width="3" height="0.6")", longText, true, false}, // wrapped onto lines the box cannot hold
        {R"(width="3" height="0.6" stretch="true")", longText, false, false},
        {R"(width="3" height="0.6" wrap="false")", longText, false, true},
        {R"(width="3" height="1.4" size="108" wrap="false")", QStringLiteral("1001"), false, true}, // a bib
        {R"(width="0.4" height="0.6" wrap="false")", longText, true, true}, // no size left that reads
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.attributes);
        // The band is 2 cm high, more than any of the boxes, so a text is judged by its memo's box
        // and not by the end of the band.
        const QString bands =
            QStringLiteral(R"(<band kind="masterData" name="Data" height="2" dataset="frxDBDatasetData">
  <memo name="MemoNom" %1>[frxDBDatasetData."NOM"]</memo></band>)")
                .arg(QLatin1String(c.attributes));
        ASSERT_TRUE(load(reportXml(bands))) << report.lastError().toStdString();
        data.clear();
        addRow(QStringLiteral("A"), {}, c.text);
        // Loading and earlier cases may have left messages; cleared here, the list can hold only
        // what this preparation says.
        logs.clear();
        ASSERT_TRUE(report.prepareReport());
        const TPreparedReport &p = report.preparedPages();
        EXPECT_EQ(p.overflows.size(), c.reported ? 1 : 0) << p.overflows.join(QLatin1Char('\n')).toStdString();
        if (c.reported) {
            // The report must let someone find the place: it names the template's file and the
            // memo in quotes. The same event is also sent to the debug log, once.
            EXPECT_TRUE(p.overflows.first().contains(QStringLiteral("essai.fr3 : ")));
            EXPECT_TRUE(p.overflows.first().contains(QStringLiteral("\"MemoNom\"")));
            EXPECT_EQ(logs.size(), 1);
        }
        // Looks for the first text among the prepared items, which can be of other types as well.
        // The assertion after it keeps the test from reading past the end when there is none.
        const auto text = std::find_if(p.pages[0].items.begin(), p.pages[0].items.end(),
                                       [](const TPreparedItem &i) { return i.type == TPreparedItem::piText; });
        ASSERT_NE(text, p.pages[0].items.end());
        // The size to compare with is the one asked for: 108 where the attributes give it,
        // otherwise 10, the size a memo has without the attribute. Only a smaller size counts as
        // shrunk.
        const double asked = QString::fromLatin1(c.attributes).contains(QStringLiteral("108")) ? 108 : 10;
        EXPECT_EQ(text->font.pointSizeF() < asked, c.shrunk) << text->font.pointSizeF();
    }
}

TEST_F(ReportEngineTest, AStretchingMemoGrowsItsBand)
{
    const QString bands = QStringLiteral(R"(
<band kind="masterData" name="Data" height="0.6" dataset="frxDBDatasetData">
  <memo name="MemoNom" width="3" height="0.6" stretch="true" frame="all">[frxDBDatasetData."NOM"]</memo>
  <memo name="MemoFixe" left="3" width="3" height="0.6">fixe</memo>
</band>)");
    ASSERT_TRUE(load(reportXml(bands))) << report.lastError().toStdString();
    // The keys A, B and C keep the rows in the order short, long, short, which the index would
    // otherwise be free to change. The distances between rows below depend on it.
    addRow(QStringLiteral("A"), {}, QStringLiteral("court"));
    addRow(QStringLiteral("B"), {}, QStringLiteral("un texte bien plus long qui ne tient pas sur une seule ligne"));
    addRow(QStringLiteral("C"), {}, QStringLiteral("après"));
    ASSERT_TRUE(report.prepareReport());
    QVector<double> tops;
    // The memo "fixe" does not stretch and starts at the top of each band, so its positions give
    // the tops of the three rows without depending on the text that grows.
    for (const auto &item : report.preparedPages().pages[0].items)
        if (item.type == TPreparedItem::piText && item.text == QLatin1String("fixe"))
            tops << item.rect.top();
    ASSERT_EQ(tops.size(), 3);
    // The first row has one line and keeps its declared 0.6 cm, which is 6 mm. The next distance
    // is the height of the grown row.
    EXPECT_NEAR(tops[1] - tops[0], 6.0, 1e-6);
    EXPECT_GT(tops[2] - tops[1], 12.0); // the long text took several lines
    // the grown row keeps under its last line the room a row of one line has under it, so that its
    // text does not touch the next row's
    QVector<QRectF> noms;
    QStringList textes;
    for (const auto &item : report.preparedPages().pages[0].items)
        if (item.type == TPreparedItem::piText && item.source == QLatin1String("MemoNom")) {
            // inked is the area the letters cover, as opposed to rect, the box. Only the former
            // can show that the last line of one row stays clear of the first line of the next.
            noms << item.inked;
            // the lines are cut as measured: a finer device, rounding the letters otherwise, draws as many
            EXPECT_FALSE(item.flags & Qt::TextWordWrap);
            textes << item.text;
        }
    ASSERT_EQ(noms.size(), 3);
    // The gap after the grown row is compared with the gap after a row of one line, so the check
    // holds for whatever line height the font has.
    EXPECT_NEAR(noms[2].top() - noms[1].bottom(), noms[1].top() - noms[0].bottom(), 0.05);
    // Two line breaks at least, that is three lines or more, put into the text by the layout
    // itself. With the breaks turned back into spaces the original sentence must come out, so none
    // of it is lost or doubled.
    EXPECT_GE(textes[1].count(QLatin1Char('\n')), 2) << textes[1].toStdString();
    EXPECT_EQ(QString(textes[1]).replace(QLatin1Char('\n'), QLatin1Char(' ')),
              QStringLiteral("un texte bien plus long qui ne tient pas sur une seule ligne"));
}

TEST_F(ReportEngineTest, AStretchingMemoPushesTheRowsBelowItAndTextsOverOneAnotherAreReported)
{
    // a form: label and value on a line, the lines one under the other; the values stretch
    const QString bands = QStringLiteral(R"(
<band kind="masterData" name="Data" height="1.4" dataset="frxDBDatasetData">
  <memo name="MemoLibNom" width="2" height="0.6">Nom :</memo>
  <memo name="MemoNom" left="2" width="3" height="0.6" stretch="true">[frxDBDatasetData."NOM"]</memo>
  <memo name="MemoLibGroupe" top="0.7" width="2" height="0.6">Groupe :</memo>
  <memo name="MemoGroupe" left="2" top="0.7" width="3" height="0.6">[frxDBDatasetData."GROUPE"]</memo>
  <line name="LineFin" top="1.35" width="5"/>
</band>
<band kind="pageFooter" name="Pied" height="1">
  <memo name="MemoA" width="6" height="0.6">premier texte assez long</memo>
  <memo name="MemoB" left="3" width="4" height="0.6">second texte</memo>
</band>)");
    ASSERT_TRUE(load(reportXml(bands))) << report.lastError().toStdString();
    addRow(QStringLiteral("A"), QStringLiteral("Alpha"),
           QStringLiteral("un nom bien plus long qui ne tient pas sur une seule ligne"));
    ASSERT_TRUE(report.prepareReport());
    const TPreparedReport &p = report.preparedPages();
    // Keyed by the memo's name, which is enough because a single row is printed and each memo thus
    // appears once. The ink is kept rather than the box, as it is the visible texts that must not
    // meet.
    std::map<QString, QRectF> at;
    double line = 0;
    for (const auto &item : p.pages[0].items) {
        if (item.type == TPreparedItem::piText)
            at[item.source] = item.inked;
        else if (item.type == TPreparedItem::piLine)
            line = item.rect.top();
    }
    // the second line moved down, its label with it, and the band's last line under them
    EXPECT_GE(at[QStringLiteral("MemoGroupe")].top(), at[QStringLiteral("MemoNom")].bottom());
    // The label does not stretch and holds no long text, yet it has to move by the same amount as
    // the value beside it, or the two would no longer read as one line.
    EXPECT_NEAR(at[QStringLiteral("MemoLibGroupe")].top(), at[QStringLiteral("MemoGroupe")].top(), 0.01);
    EXPECT_GT(line, at[QStringLiteral("MemoGroupe")].bottom());
    // the footer's two texts run over one another: reported, with the template, page and memos
    ASSERT_EQ(p.overlaps.size(), 1) << p.overlaps.join(QLatin1Char('\n')).toStdString();
    // MemoA runs from 0 to 6 cm and MemoB starts at 3, at the same height. The message is compared
    // in full, so its form is fixed: file, page, then each memo's name with its text.
    EXPECT_EQ(p.overlaps.first(),
              QStringLiteral("essai.fr3, page 1 : MemoA « premier texte assez long » / MemoB « second texte »"));
    // a word wider than a stretching memo stays whole past its box: reported as not fitting
    data.clear();
    // There is no space to break at, so growing downwards cannot help, and the memo has a width of
    // only 3 cm.
    addRow(QStringLiteral("A"), {}, QStringLiteral("Anticonstitutionnellement"));
    ASSERT_TRUE(report.prepareReport());
    EXPECT_EQ(report.preparedPages().overflows.size(), 1);
}

TEST_F(ReportEngineTest, RowsPrintedAreCounted)
{
    ASSERT_TRUE(load(reportXml(GROUPS))) << report.lastError().toStdString();
    // Prepared before any row exists: the page bands are printed all the same. A caller who wants
    // to know whether there is anything to print therefore needs dataRows, as the number of pages
    // does not tell.
    ASSERT_TRUE(report.prepareReport());
    // the page header and footer alone: a page without a row
    EXPECT_EQ(report.preparedPages().pageCount(), 1);
    EXPECT_EQ(report.preparedPages().dataRows, 0);
    addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a1"));
    addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a2"));
    // Passing false adds to the page prepared just before. That page brought no rows, so the count
    // is 0 and 2.
    ASSERT_TRUE(report.prepareReport(false));
    EXPECT_EQ(report.preparedPages().dataRows, 2);
}

TEST_F(ReportEngineTest, AppendedPartsShareThePagesAndTheirNumbering)
{
    report.clear();
    // Without a template this yields no page and still succeeds. It empties the result, and each
    // part that follows is then loaded and prepared with false, which adds its pages at the end.
    ASSERT_TRUE(report.prepareReport(true)); // empty: the start of a composite report
    EXPECT_EQ(report.preparedPages().pageCount(), 0);
    ASSERT_TRUE(load(reportXml(GROUPS), QStringLiteral("un.fr3")));
    addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a1"));
    ASSERT_TRUE(report.prepareReport(false));
    const QString second = QStringLiteral(R"(
<band kind="masterData" name="Data" height="1" dataset="frxDBDatasetData">
  <memo name="MemoNom" width="5" height="1">deux [frxDBDatasetData."NOM"]</memo>
</band>
<band kind="pageFooter" name="Pied" height="1"><memo name="MemoPage" width="5" height="1">[Page#]/[TotalPages#]</memo></band>)");
    // Loading the second template replaces the first but leaves the prepared pages alone. The rows
    // are unchanged as well, so a1 is printed by both parts.
    ASSERT_TRUE(load(reportXml(second), QStringLiteral("deux.fr3")));
    ASSERT_TRUE(report.prepareReport(false));
    const TPreparedReport &p = report.preparedPages();
    ASSERT_EQ(p.pageCount(), 2);
    // The first part was complete when there was only one page, yet it says "1 / 2": the total can
    // only be filled in once the last part has been added. The second part goes on counting and
    // gives "2/2".
    EXPECT_TRUE(p.pageTexts(0).contains(QStringLiteral("Page 1 / 2")));
    EXPECT_EQ(p.pageTexts(1), QStringList({"deux a1", "2/2"}));
    // preparing afresh drops what was there
    ASSERT_TRUE(report.prepareReport(true));
    // Only the template loaded last is laid out again; the pages of un.fr3 are gone.
    EXPECT_EQ(report.preparedPages().pageCount(), 1);
}

TEST_F(ReportEngineTest, UnknownReferencesPrintEmptyAndAreLoggedOnce)
{
    // One memo with four kinds of brackets: a field the data set lacks, a data set that is not
    // registered, a text that is no reference, and a bracket left open. The first two print as
    // nothing, giving "abc", while the last two are kept as written. The second band names a data
    // set nobody registered.
    const QString bands = QStringLiteral(R"(
<band kind="masterData" name="Data" height="1" dataset="frxDBDatasetData">
  <memo name="M1" width="9" height="1">a[frxDBDatasetData."INCONNU"]b[Absent."NOM"]c [pas une référence] [Date</memo>
</band>
<band kind="masterData" name="Data2" height="1" dataset="SansDonnees">
  <memo name="M2" width="9" height="1">jamais</memo>
</band>)");
    ASSERT_TRUE(load(reportXml(bands))) << report.lastError().toStdString();
    // Two rows, so that each unknown name is met twice: a message per print would give five
    // messages, not three.
    addRow(QStringLiteral("A"), {}, QStringLiteral("x"));
    addRow(QStringLiteral("B"), {}, QStringLiteral("y"));
    ASSERT_TRUE(report.prepareReport());
    EXPECT_EQ(texts(), QStringList({"abc [pas une référence] [Date", "abc [pas une référence] [Date"}));
    ASSERT_EQ(logs.size(), 3) << logs.join(QLatin1Char('\n')).toStdString();
    // The messages come in the order the names are met: the field, then the data set in the memo,
    // and last the band's own data set.
    EXPECT_TRUE(logs[0].contains(QStringLiteral("INCONNU")));
    EXPECT_TRUE(logs[1].contains(QStringLiteral("Absent")));
    EXPECT_TRUE(logs[2].contains(QStringLiteral("SansDonnees")));
}

TEST_F(ReportEngineTest, PicturesComeFromTheTemplateAFieldOrAFileAndABadFileChangesNothing)
{
    // Plain colours let a single pixel tell which picture was drawn.
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(20, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    red.save(FDir.filePath(QStringLiteral("rouge.png")));
    blue.save(FDir.filePath(QStringLiteral("bleu.jpg")), "JPG");
    // The content is still JPEG, only the name says PNG. A reader that trusted the extension would
    // fail on it, so the format has to be found from the content.
    QFile::copy(FDir.filePath(QStringLiteral("bleu.jpg")), FDir.filePath(QStringLiteral("renomme.png")));
    // Begins like a PNG but holds no picture, so it passes a glance at the first bytes and fails
    // only when decoded.
    write(QStringLiteral("casse.png"), QByteArray("\x89PNG pas vraiment"));
    // The logo is named without a folder and must be found next to the template, which lies in the
    // same temporary folder. The photo is taken from a field of the row.
    const QString bands = QStringLiteral(R"(
<band kind="masterData" name="Data" height="1" dataset="frxDBDatasetData">
  <picture name="logo1" width="2" height="1" file="rouge.png"/>
  <picture name="Photo" left="3" width="2" height="1" field="frxDBDatasetData.PHOTO"/>
</band>)");
    ASSERT_TRUE(load(reportXml(bands))) << report.lastError().toStdString();
    ASSERT_FALSE(report.findComponent(QStringLiteral("logo1"))->asPicture()->image.isNull());
    const struct {
        const char *file; // what the hook loads into logo1
        QColor expected;
    } cases[] = {
        {"", Qt::red},             // the template's own
        {"bleu.jpg", Qt::blue},    // loaded
        {"renomme.png", Qt::blue}, // a JPEG under a PNG name
        {"casse.png", Qt::red},    // unreadable: the template's stays
        {"absent.png", Qt::red},   // missing
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        data.clear();
        addRow(QStringLiteral("A"), {}, {});
        data.setValue(QStringLiteral("PHOTO"), blue);
        // The hook is set anew in each round because it refers to that round's case. It touches
        // the logo alone; the photo from the field must come out the same whatever happens to the
        // file.
        report.onBeforePrint = [&](TReportComponent &comp) {
            if (auto *pic = comp.asPicture(); pic && pic->name == QLatin1String("logo1") && *c.file)
                pic->loadFromFile(FDir.filePath(QString::fromLatin1(c.file)));
        };
        ASSERT_TRUE(report.prepareReport());
        // Drawn at 72 dots per inch, so k turns millimetres into pixels, about 2.83 for each.
        const QImage page = renderPreparedPage(report.preparedPages(), 0, 72);
        const double k = 72 / 25.4;
        // The middle of the logo: 10 mm of margin and half of a box 20 wide and 10 high give the
        // point 20, 15 in millimetres, or pixel 57, 43. The photo starts 30 further right, which
        // makes its middle 50 mm from the edge.
        const QColor logo = page.pixelColor(qRound((10 + 10) * k), qRound((10 + 5) * k));
        const QColor photo = page.pixelColor(qRound((10 + 40) * k), qRound((10 + 5) * k));
        // The differences in red and in blue are added up; red taken for blue would give 510. The
        // allowance of 60 covers the small shifts of JPEG colours and of scaling.
        EXPECT_LT(qAbs(logo.red() - c.expected.red()) + qAbs(logo.blue() - c.expected.blue()), 60);
        EXPECT_GT(photo.blue(), 200);
        EXPECT_LT(photo.red(), 60);
    }
}

TEST_F(ReportEngineTest, ThePdfHoldsTheTextsAndTheBarcodeDecodes)
{
    const QString bands = QStringLiteral(R"(
<band kind="pageHeader" name="Entete" height="1.5"><memo name="MemoTitre" width="19" height="1" size="14" style="bold">Liste des engagés</memo></band>
<band kind="masterData" name="Data" height="3" dataset="frxDBDatasetData">
  <memo name="MemoNom" width="6" height="1">[frxDBDatasetData."NOM"]</memo>
  <barcode name="BarCode1" left="7" width="9" height="2.5">[frxDBDatasetData."GROUPE"]</barcode>
</band>)");
    ASSERT_TRUE(load(reportXml(bands))) << report.lastError().toStdString();
    // Leading zeros must survive, in the bars and in print. The second value has a small letter,
    // which plain Code 39 cannot write; the third row has none at all and must not stop the
    // preparation or the export.
    addRow(QStringLiteral("1"), QStringLiteral("0000000042"), QStringLiteral("Élodie Martin"));
    addRow(QStringLiteral("2"), QStringLiteral("Ab-12"), QStringLiteral("Jean Durand"));
    addRow(QStringLiteral("3"), QString(), QStringLiteral("Disqualifié, suffisant"));
    ASSERT_TRUE(report.prepareReport());
    const QString pdf = FDir.filePath(QStringLiteral("liste.pdf"));
    QString error;
    ASSERT_TRUE(exportPreparedReportToPdf(report.preparedPages(), pdf, &error)) << error.toStdString();
    // The dash sends the text to the standard output, where run() collects it.
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Liste des engagés"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Élodie Martin")));
    EXPECT_TRUE(text.contains(QStringLiteral("Jean Durand")));
    // No memo prints this field, so the digits found in the text come from the barcode, which
    // writes its value in clear as well as in bars.
    EXPECT_TRUE(text.contains(QStringLiteral("0000000042")));
    // "fi" and "ff" drawn as two letters, so a search finds the word
    EXPECT_TRUE(text.contains(QStringLiteral("Disqualifié, suffisant"))) << text.toStdString();

    // The decoder needs a picture, so the page is drawn at 300 dots per inch. With -singlefile the
    // name gets no page number and the result is simply page.png, the name read in the next step.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), pdf, FDir.filePath(QStringLiteral("page"))});
    const QString codes =
        run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), FDir.filePath(QStringLiteral("page.png"))});
    EXPECT_TRUE(codes.contains(QStringLiteral("CODE-39:0000000042"))) << codes.toStdString();
    // the decoder gives the plain symbols: "+B" is how extended Code 39 writes "b"
    EXPECT_TRUE(codes.contains(QStringLiteral("CODE-39:A+B-12"))) << codes.toStdString();
}

TEST_F(ReportEngineTest, APdfThatCannotBeWrittenIsAFrenchError)
{
    ASSERT_TRUE(load(reportXml(GROUPS)));
    ASSERT_TRUE(report.prepareReport());
    // A folder under the target's name: the path exists but cannot be opened for writing as a
    // file. The other target lies in a folder that does not exist, and the export must not create
    // it.
    QDir(FDir.path()).mkdir(QStringLiteral("dossier.pdf"));
    for (const QString &target :
         {FDir.filePath(QStringLiteral("absent/liste.pdf")), FDir.filePath(QStringLiteral("dossier.pdf"))}) {
        SCOPED_TRACE(target.toStdString());
        QString error;
        EXPECT_FALSE(exportPreparedReportToPdf(report.preparedPages(), target, &error));
        // The message has to start with the full path as it was given, so the user can see which
        // file was meant.
        EXPECT_TRUE(error.startsWith(QStringLiteral("Impossible d'écrire le fichier ") + target))
            << error.toStdString();
    }
    EXPECT_FALSE(QFile::exists(FDir.filePath(QStringLiteral("absent/liste.pdf"))));
    // a disk that fills while the document is written: the old file stays
    const QString pdf = FDir.filePath(QStringLiteral("liste.pdf"));
    ASSERT_TRUE(writeOldFile(pdf));
    // Set up only after the old file has been written, so that its own bytes are not held back by
    // it.
    TDiskFillsAfter disk(256);
    QString error;
    EXPECT_FALSE(exportPreparedReportToPdf(report.preparedPages(), pdf, &error));
    EXPECT_TRUE(error.startsWith(diskFullMessage(pdf, 256))) << error.toStdString();
    // The export may not empty or overwrite the existing file before the new document is complete;
    // a failure halfway would otherwise cost the user both.
    EXPECT_EQ(fileBytes(pdf), kAncienFichier);
}

TEST_F(ReportEngineTest, ThePreviewIsANonModalSizeableFrenchWindowOverThePages)
{
    ASSERT_TRUE(load(reportXml(GROUPS)));
    addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a1"));
    ASSERT_TRUE(report.prepareReport());
    // The call returns at once, since the window is not modal. The window deletes itself when
    // closed, so the test keeps a plain pointer, closes it at the end and does not delete it.
    QPrintPreviewDialog *dlg = showReportPreview(report.preparedPages(), QStringLiteral("Prévisualisation"));
    ASSERT_NE(dlg, nullptr);
    // Lets the window's pending events run before its state is looked at.
    QApplication::processEvents();
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Prévisualisation"));
    EXPECT_FALSE(dlg->isModal());
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(dlg->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(dlg->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(dlg->testAttribute(Qt::WA_DeleteOnClose));
    auto *pages = dlg->findChild<TReportPreviewPages *>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->pages().pageCount(), 1);
    // The number of pages is checked twice: in the preview's own data above, and in Qt's widget
    // here, which knows it only through the printing it was shown.
    auto *widget = dlg->findChild<QPrintPreviewWidget *>();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->pageCount(), 1);
    // the preview keeps its own copy: preparing again does not touch it
    report.clear();
    // The cleared report now prepares zero pages. Had the preview kept a reference to the report's
    // pages, it would have lost its page here while still on screen.
    ASSERT_TRUE(report.prepareReport());
    EXPECT_EQ(pages->pages().pageCount(), 1);
    // Qt's French texts are in place
    bool french = false;
    // Either the text or the tool tip of one button is enough, as Qt may show a button as an icon
    // with the words in the tip only.
    for (QAction *a : dlg->findChild<QToolBar *>()->actions())
        french = french || a->text().contains(QStringLiteral("Imprimer")) ||
                 a->toolTip().contains(QStringLiteral("Imprimer"));
    EXPECT_TRUE(french);
    // The export button is found by its object name, not its label; the next test starts it
    // through the same name.
    EXPECT_NE(dlg->findChild<QAction *>(QStringLiteral("actionExportPdf")), nullptr);
    dlg->close();
    QApplication::processEvents();
}

// The export proposes a file of the name given in the documents folder, not the folder's own name.
TEST_F(ReportEngineTest, ThePdfExportProposesTheFileNameGiven)
{
    ASSERT_TRUE(load(reportXml(GROUPS)));
    addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a1"));
    ASSERT_TRUE(report.prepareReport());
    // The name comes without an extension and gets .pdf; where none is given, "impression" takes
    // its place.
    for (const auto &[nom, attendu] :
         {std::pair{QStringLiteral("athle_plein_resultats"), QStringLiteral("athle_plein_resultats.pdf")},
          std::pair{QString(), QStringLiteral("impression.pdf")}}) {
        // A guarded pointer, because the window deletes itself on closing and would otherwise
        // leave a dangling address.
        QPointer<QPrintPreviewDialog> dlg =
            showReportPreview(report.preparedPages(), QStringLiteral("Prévisualisation"), nullptr, nom);
        ASSERT_FALSE(dlg.isNull());
        QStringList proposes;
        // trigger() below opens a modal file dialog and does not come back until it closes, so the
        // step that answers it has to be ready beforehand. It reads the proposed name first and
        // then cancels, so no file is written.
        ModalScript script({[&](QWidget *w) {
            auto *files = modalWindow<QFileDialog>(w);
            if (!files)
                return;
            proposes = files->selectedFiles();
            files->reject();
        }});
        dlg->findChild<QAction *>(QStringLiteral("actionExportPdf"))->trigger();
        // No step left over means that a modal window did open. The count of names after it shows
        // that it was a file dialog with exactly one proposal, which the next line reads.
        EXPECT_EQ(script.remaining(), 0);
        ASSERT_EQ(proposes.size(), 1);
        // Only the name is compared: the folder depends on the machine running the test.
        EXPECT_EQ(QFileInfo(proposes.first()).fileName(), attendu);
        dlg->close();
        QApplication::processEvents();
    }
}

// Opened from a modal window, the preview belongs to it (a window of its own would stay out of reach
// behind it until it closes), and it opens wide enough to show its print and export buttons.
TEST_F(ReportEngineTest, ThePreviewOpensInFrontOfTheModalWindowWithEveryButtonShown)
{
    ASSERT_TRUE(load(reportXml(GROUPS)));
    addRow(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a1"));
    ASSERT_TRUE(report.prepareReport());
    QDialog owner;
    owner.setWindowTitle(QStringLiteral("Liste des participants"));
    QPointer<QPrintPreviewDialog> dlg;
    // A timer of zero fires once exec() below has started its event loop, that is while the owner
    // really is modal. Shown before that, the preview would not meet the situation tested.
    QTimer::singleShot(0, &owner, [&] {
        // No parent is passed: the preview has to find the open modal window by itself.
        dlg = showReportPreview(report.preparedPages(), QStringLiteral("Prévisualisation"));
        QApplication::processEvents();
        EXPECT_EQ(dlg->parentWidget(), &owner);
        EXPECT_FALSE(isBlockedByModalWindow(dlg)) << "reachable while the modal window is open";
        auto *bar = dlg->findChild<QToolBar *>();
        EXPECT_NE(bar, nullptr);
        for (QAction *a : bar ? bar->actions() : QList<QAction *>()) {
            // Separators and hidden actions have no button to look for.
            if (a->isSeparator() || !a->isVisible())
                continue;
            QWidget *button = bar->widgetForAction(a);
            EXPECT_TRUE(button && button->isVisible()) << a->text().toStdString() << " is not shown";
            if (button) {
                // The button's lower right corner is translated into the window's coordinates. If
                // the window opened too narrow, the toolbar would put its last buttons away behind
                // an arrow, and they would be missing here or lie outside.
                EXPECT_TRUE(dlg->rect().contains(button->mapTo(dlg.data(), button->rect().bottomRight())))
                    << a->text().toStdString();
            }
        }
        // Ends the exec() below. The checks above are EXPECT for this reason too: an ASSERT would
        // leave the lambda early, the owner would stay open and the test would hang.
        owner.reject();
    });
    owner.exec();
    ASSERT_FALSE(dlg.isNull());
    // Closed while the owner, its parent, still exists; the owner is destroyed only at the end of
    // the test.
    dlg->close();
    QApplication::processEvents();
}

TEST_F(ReportEngineTest, ThePdfDrawsEachTextAsWideAsTheLayoutMeasuredIt)
{
    // the gymnastics results' association column: a text just wider than its line, wrapped as measured
    // rather than drawn wider and cut at the edge; beside it texts kept on one line, aligned, too long
    const QString bands = QStringLiteral(R"(
<band kind="masterData" name="Data" height="1.6" dataset="frxDBDatasetData">
  <memo stretch="true" name="MemoAssociation" left="7.9" top="0.1" width="5.60" height="0.5" size="8">[frxDBDatasetData."NOM"]</memo>
  <memo name="MemoNote" left="13.60" top="0.1" width="2.20" height="0.5" size="9" align="center" wrap="false" fill="#FFFFFF">16.48</memo>
  <memo name="MemoSerre" left="16" top="0.1" width="5.30" height="0.5" size="8" wrap="false">[frxDBDatasetData."NOM"]</memo>
  <memo name="MemoDroite" left="21.5" top="0.1" width="6" height="0.5" size="8" align="right">Émile-Zola (Rennes)</memo>
  <memo name="MemoDeuxLignes" top="0.8" width="5.60" height="0.8" size="8">[frxDBDatasetData."NOM"]</memo>
  <memo stretch="true" name="MemoMot" left="7.9" top="0.8" width="1.2" height="0.5" size="8">Anticonstitutionnellement</memo>
</band>)");
    ASSERT_TRUE(load(reportXml(bands, QStringLiteral(R"(<page orientation="landscape">)"))))
        << report.lastError().toStdString();
    // The same name fills three memos: one that stretches, one kept on a single line and one of
    // fixed height with room for two lines. Each has to be drawn as it was measured.
    addRow(QStringLiteral("1"), {}, QStringLiteral("AS EZ - Association sportive Émile-Zola (Rennes)"));
    ASSERT_TRUE(report.prepareReport());
    const TPreparedReport &p = report.preparedPages();
    // only the word wider than its whole line is reported
    ASSERT_EQ(p.overflows.size(), 1) << p.overflows.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(p.overflows.first().contains(QStringLiteral("\"MemoMot\""))) << p.overflows.first().toStdString();
    const QString pdf = FDir.filePath(QStringLiteral("gym.pdf"));
    ASSERT_TRUE(exportPreparedReportToPdf(p, pdf));

    // the words as the PDF draws them, in mm
    struct TWord {
        // Turned into millimetres from the top left of the sheet, the unit and origin of the
        // prepared items, so the two can be compared directly.
        QRectF at;
        QString text;
    };
    std::vector<TWord> words;
    // Takes the four edges and the text of each word from the list pdftotext writes with -bbox.
    static const QRegularExpression wordRe(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    for (auto m = wordRe.globalMatch(boxes); m.hasNext();) {
        const auto w = m.next();
        // The boxes come in points, 72 to the inch, and are multiplied by 0.353 to give
        // millimetres.
        const double k = 25.4 / 72;
        words.push_back({QRectF(QPointF(w.captured(1).toDouble() * k, w.captured(2).toDouble() * k),
                                QPointF(w.captured(3).toDouble() * k, w.captured(4).toDouble() * k)),
                         w.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&"))});
    }
    ASSERT_FALSE(words.empty()) << boxes.toStdString();

    int checked = 0;
    for (const TPreparedItem &item : p.pages[0].items) {
        if (item.type != TPreparedItem::piText)
            continue;
        SCOPED_TRACE(item.source.toStdString());
        // the item's words, line by line (a line's words share their top)
        std::map<long, QStringList> lines;
        double right = 0;
        // A word belongs to an item if its left edge and its middle height lie in the item's box.
        // Its right edge is not asked for on purpose: a word drawn too wide must still be counted,
        // as that is the very thing the checks below look for.
        for (const TWord &w : words)
            if (w.at.left() > item.rect.left() - 0.1 && w.at.left() < item.rect.right() &&
                w.at.center().y() > item.rect.top() && w.at.center().y() < item.rect.bottom()) {
                // The key is the top in tenths of a millimetre, so words of one line fall together
                // despite tiny differences, and the map hands the lines back from top to bottom.
                lines[std::lround(w.at.top() * 10)] << w.text;
                right = std::max(right, w.at.right());
            }
        QStringList drawn;
        for (const auto &l : lines)
            drawn << l.second.join(QLatin1Char(' '));
        // drawn whole (a line may break after a hyphen), ending where the layout measured it
        const auto letters = [](QString t) { return t.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); };
        EXPECT_EQ(letters(drawn.join(QString())), letters(item.text));
        EXPECT_NEAR(right, item.inked.right(), 0.05) << item.text.toStdString();
        if (item.source == QLatin1String("MemoMot")) {
            // The one word that cannot be broken sticks out by more than a millimetre, and is
            // drawn whole rather than cut. It is left out of the count below.
            EXPECT_GT(right, item.rect.right() + 1);
            continue;
        }
        EXPECT_LE(right, item.rect.right() + 0.05) << item.text.toStdString();
        // The name is slightly too wide for 5.6 cm, so exactly two lines are expected in the
        // stretching memo and in the one of fixed height.
        if (item.source == QLatin1String("MemoAssociation") || item.source == QLatin1String("MemoDeuxLignes")) {
            EXPECT_EQ(drawn.size(), 2) << drawn.join(QLatin1Char('|')).toStdString();
        }
        if (item.text.contains(QLatin1Char('\n'))) {
            EXPECT_EQ(drawn, item.text.split(QLatin1Char('\n'))); // the lines cut where measured
        }
        ++checked;
    }
    // Six memos less the long word. The count makes sure that the loop really compared them and
    // did not pass because some were missing.
    EXPECT_EQ(checked, 5);
}
