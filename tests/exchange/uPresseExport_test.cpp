// The press workbook: its lines byte for byte, its rows read back by an XML
// reader (order, title rows, members rows, "N.C", duplicates left out, texts
// XML reserves or cannot hold), the proposed name, and a save that is
// cancelled or fails.

#include "core/uClock.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "exchange/uPresseExport.h"
#include "model/uChampionnats.h"
#include "rules/uPresse.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Month, day, hour, minute and second are all below ten, so a missing leading zero would show: the
// stamp must read 20260603090507.
const QDateTime NOW(QDate(2026, 6, 3), QTime(9, 5, 7));

// Appends an item with a fixed club, town and performance and returns it, so that a caller can set
// the rarer fields. The reference survives later calls: a growing vector moves the unique_ptrs,
// not the items they own.
TPresseItem &add(std::vector<std::unique_ptr<TPresseItem>> &list, const QString &competition, const QString &epreuve,
                 int place, const QString &nom, const QString &prenom = QString())
{
    auto item = std::make_unique<TPresseItem>();
    item->inscription.competition.libelle = competition;
    item->inscription.epreuve.libelle = epreuve;
    // An item without an event gets id 0, as the team result below does.
    item->inscription.epreuve.id = epreuve.isEmpty() ? 0 : 11;
    item->place = place;
    item->nom = nom;
    item->prenom = prenom;
    item->nom_as = QStringLiteral("AS Brest");
    item->ville = QStringLiteral("Brest");
    item->performance_formatee = QStringLiteral("31\"00");
    list.push_back(std::move(item));
    return *list.back();
}

// The rows of the workbook as cells joined by "|", read by an XML reader.
QStringList readRows(const QByteArray &bytes)
{
    QStringList rows;
    // A real reader is used rather than a text search: a bare "&" or a control character in the
    // workbook would stop it with an error, which hasError reports after the loop.
    QXmlStreamReader xml(bytes);
    QStringList cells;
    while (!xml.atEnd()) {
        xml.readNext();
        // A row's start empties the cell list and its end joins it. Each Data element adds one
        // cell even when its text is empty, which is why a title row reads "Benjamines - 50 m
        // NL||": three cells, two of them empty.
        if (xml.isStartElement() && xml.name() == QLatin1String("Row"))
            cells.clear();
        else if (xml.isStartElement() && xml.name() == QLatin1String("Data"))
            cells << xml.readElementText();
        else if (xml.isEndElement() && xml.name() == QLatin1String("Row"))
            rows << cells.join(QLatin1Char('|'));
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return rows;
}

TEST(PresseWorkbook, LinesAndRows)
{
    TPresse presse;
    // given out of order: the rows are sorted by competition, event, place, name
    add(presse.list.individuel, QStringLiteral("Benjamines"), QStringLiteral("50 m NL"), 2, QStringLiteral("DUPONT"),
        QStringLiteral("Léa"));
    // The name holds the characters XML reserves, which must come back unchanged. The first name
    // ends with U+0001, which XML 1.0 cannot hold even escaped: it is dropped and "Zoé" remains.
    add(presse.list.individuel, QStringLiteral("Benjamines"), QStringLiteral("50 m NL"), 1,
        QStringLiteral("MARTIN & <FILS> \"2\""), QStringLiteral("Zoé\x01"));
    // the same competition, event, place, priority and name once more: left out
    add(presse.list.individuel, QStringLiteral("Benjamines"), QStringLiteral("50 m NL"), 2, QStringLiteral("Dupont"),
        QStringLiteral("LÉA"));
    // Place 0 sorts before place 1, so this unplaced swimmer opens the event's rows, shown as
    // "N.C" instead of 0.
    add(presse.list.individuel, QStringLiteral("Benjamines"), QStringLiteral("50 m NL"), 0, QStringLiteral("NOEL"))
        .non_classee = true;
    TPresseItem &relais = add(presse.list.relais, QStringLiteral("Benjamines"), QStringLiteral("4x50 m NL"), 1,
                              QStringLiteral("Brest 1"));
    // Long enough to show that the members' row is written whole, without a cut.
    relais.membres = QString(200, QLatin1Char('m'));
    // Without an event, the title row is made of the competition and its description: "Equipes BM
    // - Finale".
    TPresseItem &equipe = add(presse.list.equipe, QStringLiteral("Equipes BM"), QString(), 1, QStringLiteral("ASB 1"));
    equipe.membres = QStringLiteral("A - B");
    equipe.inscription.competition.description = QStringLiteral("Finale");

    const QByteArray bytes = presseWorkbook(presse, NOW, QStringLiteral("Natation"));
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Skips the three bytes of the UTF-8 byte order mark checked just above.
    const QString text = QString::fromUtf8(bytes.mid(3));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</Workbook>\r\n")));
    // Finds a line feed that no carriage return precedes. The split on "\r\n" below relies on
    // there being none.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // The version comes from GetAppVersionStr, so a new release does not break the comparison; the
    // creation stamp is NOW written without separators.
    const QStringList head{
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral("<?mso-application progid=\"Excel.Sheet\"?>"),
        QStringLiteral("<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                       "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
                       "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                       "xmlns:html=\"http://www.w3.org/TR/REC-html40\">"),
        QStringLiteral("<DocumentProperties xmlns=\"urn:schemas-microsoft-com:office:office\">"),
        QStringLiteral("<Author>OBRIX - ARENOV - PRESSE</Author>"), QStringLiteral("<Created>20260603090507</Created>"),
        QStringLiteral("<Version>") + GetAppVersionStr() + QStringLiteral("</Version>"),
        QStringLiteral("</DocumentProperties>"), QStringLiteral(" <Worksheet ss:Name=\"OBRIX - Natation\">"),
        QStringLiteral("  <Table>"),
        // one width per column, under the attribute spreadsheet programs read
        QStringLiteral("   <Column ss:Width=\"60\"/>"), QStringLiteral("   <Column ss:Width=\"380\"/>"),
        QStringLiteral("   <Column ss:Width=\"110\"/>"), QStringLiteral("   <Row>")};
    EXPECT_EQ(lines.mid(0, head.size()), head);
    // Checked in the raw text because readRows drops the cell's type: "N.C" must be declared a
    // String.
    EXPECT_TRUE(lines.contains(QStringLiteral("    <Cell><Data ss:Type=\"String\">N.C</Data></Cell>")));

    // The relays follow the individual results although "4x50" sorts before "50" as text: each
    // list is sorted by itself, then written in turn. The second Dupont differs from the first in
    // case alone ("LÉA", "Léa"), so it is left out and the first spelling stays.
    const QStringList expected{QStringLiteral("Benjamines - 50 m NL||"),
                               QStringLiteral("N.C|NOEL - AS Brest - Brest|31\"00"),
                               QStringLiteral("1|MARTIN & <FILS> \"2\" Zoé - AS Brest - Brest|31\"00"),
                               QStringLiteral("2|DUPONT Léa - AS Brest - Brest|31\"00"),
                               QStringLiteral("Benjamines - 4x50 m NL||"),
                               QStringLiteral("1|Brest 1 - AS Brest - Brest|31\"00"),
                               QStringLiteral("|") + QString(200, QLatin1Char('m')) + QStringLiteral("|"),
                               QStringLiteral("Equipes BM - Finale||"),
                               QStringLiteral("1|ASB 1 - AS Brest - Brest|31\"00"),
                               QStringLiteral("|A - B|")};
    EXPECT_EQ(readRows(bytes), expected);
}

// The sheet is named after the championship's sport, as a spreadsheet program accepts a sheet's name.
TEST(PresseWorkbook, TheSheetIsNamedAfterTheSport)
{
    // "OBRIX - " takes 8 characters. With the 29 of "Triathlon athlétique en salle" that makes 37,
    // over the limit of 31, so the prefix goes and the sport fits. The next sport is too long even
    // alone and is cut at 31, which leaves a trailing space. The characters / [ ] become "-", and
    // an empty sport gives "Presse".
    const struct {
        const char *sport, *feuille;
    } cases[] = {
        {"Natation", "OBRIX - Natation"},
        {"Athlétisme", "OBRIX - Athlétisme"},
        {"Gymnastique", "OBRIX - Gymnastique"},
        // 31 characters at most: the sport alone
        {"Triathlon athlétique en salle", "Triathlon athlétique en salle"},
        {"Un sport au nom bien trop long pour un onglet", "Un sport au nom bien trop long "},
        {"VTT / Trial [x]", "OBRIX - VTT - Trial -x-"},
        {"", "OBRIX - Presse"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(presseWorksheetName(QString::fromUtf8(c.sport)), QString::fromUtf8(c.feuille)) << c.sport;
        EXPECT_LE(presseWorksheetName(QString::fromUtf8(c.sport)).size(), 31);
    }
    // read back by an XML reader
    QXmlStreamReader xml(presseWorkbook(TPresse(), NOW, QStringLiteral("Natation")));
    QString feuille;
    // The attribute is looked up by its namespace, not by the text "ss:", as a spreadsheet program
    // would resolve it.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Worksheet"))
            feuille = xml.attributes()
                          .value(QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet"), QStringLiteral("Name"))
                          .toString();
    EXPECT_EQ(feuille, QStringLiteral("OBRIX - Natation"));
}

TEST(PresseWorkbook, NoLineGivesAnEmptyTable)
{
    TPresse presse;
    const QByteArray bytes = presseWorkbook(presse, NOW, QStringLiteral("Natation"));
    EXPECT_TRUE(readRows(bytes).isEmpty());
    // The last Column is followed at once by the end of the table: the widths are still written,
    // and no Row element is.
    EXPECT_TRUE(QString::fromUtf8(bytes).contains(QStringLiteral("\"/>\r\n  </Table>\r\n </Worksheet>\r\n")));
}

// The export takes its dialogs, its time and its sport from globals. The fixture points them at
// its own members, so the proposed name, the message and the bytes can be predicted.
class PresseWorkbookSave : public ::testing::Test {
protected:
    TScriptedDialogService dialogs;
    TFakeClock clock;
    void SetUp() override
    {
        testDataFolder();
        setDialogService(&dialogs);
        clock.dateTime = NOW;
        setClock(&clock);
        igCurrentChampionnat.data.sport.nom = QStringLiteral("Gymnastique");
    }
    // The globals point at members of this fixture, so they are released before it is destroyed;
    // the sport's name is cleared so that it does not reach the next test.
    void TearDown() override
    {
        setClock(nullptr);
        setDialogService(nullptr);
        igCurrentChampionnat.data.sport.nom.clear();
    }
};

TEST_F(PresseWorkbookSave, ProposedInTheTemporaryFilesThenWrittenWhole)
{
    TPresse presse;
    add(presse.list.individuel, QStringLiteral("C"), QStringLiteral("E"), 1, QStringLiteral("NOM"));
    QTemporaryDir dir;
    QString proposed;
    const QString target = dir.filePath(QStringLiteral("presse.xls"));
    // The callback stands for the user's choice: it receives the proposed path and returns
    // another, so the file must appear at the returned path.
    ASSERT_TRUE(exportResultatsPresseExcelWithXml(presse, [&](const QString &p) {
        proposed = p;
        return target;
    }));
    EXPECT_EQ(proposed,
              GetCommonAppDataDirectoryTempFiles() + QStringLiteral("RESULTAT_PRESSE_EXPORT_20260603090507.XLS"));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes equal a workbook built directly with NOW and "Gymnastique", which shows that the
    // export used the installed clock and the current championship's sport.
    EXPECT_EQ(f.readAll(), presseWorkbook(presse, NOW, QStringLiteral("Gymnastique")));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Export terminé")});
}

// A name chosen without the workbook's extension is saved with ".xls"; one that has it is kept.
TEST_F(PresseWorkbookSave, ANameWithoutTheWorkbooksExtensionGetsXls)
{
    TPresse presse;
    const struct {
        const char *chosen;
        const char *written;
    } cases[] = {
        {"presse", "presse.xls"},
        {"Journée du 12.05", "Journée du 12.05.xls"}, // a dot is no extension
        {"presse.XLS", "presse.XLS"},
        {"presse.xml", "presse.xml"},
    };
    // A fresh folder per case lets the listing be compared whole: one file, under the expected
    // name. In "Journée du 12.05" the ending "05" is kept and ".xls" added after it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        QTemporaryDir dir;
        ASSERT_TRUE(exportResultatsPresseExcelWithXml(
            presse, [&](const QString &) { return dir.filePath(QString::fromUtf8(c.chosen)); }));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QString::fromUtf8(c.written)});
    }
}

TEST_F(PresseWorkbookSave, CancelWritesAndSaysNothingAFailureIsTold)
{
    TPresse presse;
    // An empty path means that the user cancelled. The return value is false here as for a failure
    // below; what tells them apart is the message.
    EXPECT_FALSE(exportResultatsPresseExcelWithXml(presse, [](const QString &) { return QString(); }));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(QDir(GetCommonAppDataDirectoryTempFiles()).entryList(QDir::Files).isEmpty());

    // a file that cannot be written (a folder holds its name): told, nothing left behind
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("presse.xls"));
    // A folder under the target's name blocks the write whatever rights the test runs with, unlike
    // a read-only file.
    ASSERT_TRUE(QDir().mkpath(target));
    EXPECT_FALSE(exportResultatsPresseExcelWithXml(presse, [&](const QString &) { return target; }));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().startsWith(QStringLiteral("Impossible d'écrire le fichier ")))
        << dialogs.messages.front().toStdString();
    // The listing covers files and folders, so a partial or temporary file left beside the target
    // would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"presse.xls"});
    EXPECT_TRUE(QFileInfo(target).isDir());
}

} // namespace
