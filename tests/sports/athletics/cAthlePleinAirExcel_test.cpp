// The athletics workbook: its lines byte for byte for ordinary values, its
// rows read back by an XML reader for each kind (rounds written, states,
// winds, texts XML reserves or cannot hold), and a save that is cancelled
// or fails.

#include "core/uClock.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "exchange/uFileChoice.h"
#include "rules/rgListHeaderInput.h"
#include "rules/uTourSerieParametres.h"
#include "sports/athletics/cAthlePleinAirExcel.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// A fixed instant whose hour, minute and second have one digit each, so the stamp 20260603090507
// also proves the zero padding.
const QDateTime NOW(QDate(2026, 6, 3), QTime(9, 5, 7));
// Attributes are looked up by this namespace and not by the "ss:" prefix, as an XML reader
// resolves them.
const QString SS = QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet");
// what the observations say of a hand time of 12" 50 or 12" 40, written 0.20 s slower
const QString MANUEL_1250 = QStringLiteral("Temps manuel : 12\" 50 majoré de 0\" 20");
const QString MANUEL_1240 = QStringLiteral("Temps manuel : 12\" 40 majoré de 0\" 20");

// Row 0 is the header, so data rows start at index 1 and a sheet without results has exactly one
// row.
struct TSheet {
    QString worksheet;
    QList<QStringList> rows; // the header first
};

// The workbook read by an XML reader: the worksheet's name and its rows of cells.
TSheet readSheet(const QByteArray &bytes)
{
    TSheet sheet;
    QXmlStreamReader xml(bytes);
    bool workbook = false;
    // Malformed XML also makes atEnd() true, so the loop ends and the error is reported by the
    // check after it; the sheet then holds what was read up to there.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("Workbook"))
            workbook = xml.namespaceUri() == SS;
        else if (xml.name() == QLatin1String("Worksheet"))
            sheet.worksheet = xml.attributes().value(SS, QStringLiteral("Name")).toString();
        else if (xml.name() == QLatin1String("Row"))
            sheet.rows << QStringList();
        else if (xml.name() == QLatin1String("Data")) {
            // Numbers such as the rank are expected as text cells too.
            EXPECT_EQ(xml.attributes().value(SS, QStringLiteral("Type")), QLatin1String("String"));
            // Needs a Row to have been opened, since last() on an empty list is invalid.
            // readElementText() moves on to the end of the Data element, so the loop resumes after
            // it.
            sheet.rows.last() << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(workbook);
    return sheet;
}

// Entries live in l and heat winds in parametres; sheet() passes both to the exporter with NOW and
// reads the bytes back. A test therefore fills an entry with entree(), adds winds with vent() if
// it needs them, then calls sheet().
class AthleExcelTest : public ::testing::Test, public TInscriptionsMemory {
protected:
    TTourSerieParametres parametres;

    void SetUp() override { kind(cs_AthlePleinAir_CJ); }
    // An outdoor 100 m entry with its licence, school and birth date.
    rInscription &entree(const QString &numec)
    {
        // The ids 1 and 2 are the ones vent() uses to reach the parameters; change them together
        // or the heat's wind is no longer found.
        rInscription &r = add(numec, QStringLiteral("G"), 1, 2);
        r.competition.libelle = QStringLiteral("CJG");
        r.epreuve.libelle = QStringLiteral("100M");
        r.groupes = QStringLiteral("VITESSE");
        // E1 gives the licence LE1, which the golden row expects.
        r.eleve.licence.numero = QStringLiteral("L") + numec;
        r.eleve.etablissement = {QStringLiteral("0290001A"), QStringLiteral("Collège Kerichen"),
                                 QStringLiteral("Brest"), QString(), 0};
        r.eleve.date_naissance = TDateTime::fromDate(QDate(2010, 2, 1));
        return r;
    }
    void vent(int nTour, int nSerie, const QString &sValue)
    {
        // Stores the wind on the heat and not on the entry: the export finds it only when the
        // entry's heat number in that round equals nSerie.
        parametres.getCompetition(1, 2, 1)->getTour(nTour)->getSerie(nSerie)->initialise(TSP_KEY_VENT, sValue);
    }
    TSheet sheet(enumExportAthle k) { return readSheet(exportAthleExcelWorkbook(*l, &parametres, k, NOW)); }
};

TEST_F(AthleExcelTest, OrdinaryValuesGiveTheGoldenText)
{
    rInscription &r = entree(QStringLiteral("E1"));
    // Empties the round first, so that only the three values set below can reach the row.
    r.tours.serie = {};
    r.tours.serie.performance = 1250;
    r.tours.serie.serie = 2;
    r.tours.serie.place = 1;
    // The version is filled in from the running program, so a new version number does not break
    // the comparison.
    QString expected = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                      "<?mso-application progid=\"Excel.Sheet\"?>\r\n"
                                      "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                                      "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
                                      "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                                      "xmlns:html=\"http://www.w3.org/TR/REC-html40\">\r\n"
                                      "<DocumentProperties xmlns=\"urn:schemas-microsoft-com:office:office\">\r\n"
                                      "<Author>OBRIX - ARENOV</Author>\r\n"
                                      "<Created>20260603090507</Created>\r\n"
                                      "<Version>%1</Version>\r\n"
                                      "</DocumentProperties>\r\n"
                                      " <Worksheet ss:Name=\"OBRIX - ATHLE PLEIN AIR\">\r\n"
                                      "  <Table>\r\n")
                           .arg(GetAppVersionStr());
    // One column for each of the 16 header cells below.
    for (int i = 0; i < 16; ++i)
        expected += QStringLiteral("   <Column ss:Width=\"100\"/>\r\n");
    // Cells go in as they are, without escaping, so the values given must already be in XML form,
    // such as 12&quot; 70.
    const auto row = [&expected](const QStringList &cells) {
        expected += QStringLiteral("   <Row>\r\n");
        for (const QString &c : cells)
            expected +=
                QStringLiteral("    <Cell><Data ss:Type=\"String\">") + c + QStringLiteral("</Data></Cell>\r\n");
        expected += QStringLiteral("   </Row>\r\n");
    };
    row({"Licence N°", "Nom", "Prénom", "Etab", "Nom Etab", "Ville", "Cat", "Genre", "Né(e)", "Tour", "Epr", "Gr", "Rg",
         "Perf", "Aeq", "Obs"});
    // a hand time: the time ranked, the one typed beside it
    row({"LE1", "NOME1", "PE1", "0290001A", "Collège Kerichen", "Brest", "B", "G", "01/02/2010", "1", "100M", "2", "1",
         "12&quot; 70", "0", "Temps manuel : 12&quot; 50 majoré de 0&quot; 20"});
    expected += QStringLiteral("  </Table>\r\n </Worksheet>\r\n</Workbook>\r\n");
    // Compares bytes, so the UTF-8 mark at the start, the indentation and the CRLF line ends all
    // count.
    EXPECT_EQ(exportAthleExcelWorkbook(*l, &parametres, ea_PleinAir, NOW), "\xEF\xBB\xBF" + expected.toUtf8());
    EXPECT_EQ(exportAthleExcelFileName(ea_PleinAir, NOW), QStringLiteral("ATHLE_PLEIN_AIR_EXPORT_20260603090507.XLS"));
}

TEST_F(AthleExcelTest, RoundsStatesAndWindsOfEachKind)
{
    // One export to check: values fills a fresh entry, name identifies the case in failures, and
    // rows is what must come out. For the indoor and triathlon kinds rows holds the Tour cell
    // alone.
    struct TCase {
        const char *name;
        enumExportAthle kind;
        std::function<void(rInscription &)> values;
        QStringList rows; // Tour, Perf and Obs of each data row
    };
    // The heat number defaults to 1; it matters where a case also calls vent(), as both must name
    // the same heat.
    const auto perf = [](recInscriptionTourValues &t, int p, int serie = 1) {
        t.performance = p;
        t.serie = serie;
    };
    // Performances are in hundredths of a second: 1250 is 12" 50, and with the 0" 20 added for a
    // hand time Perf shows 12" 70 while Obs keeps the time typed. Likewise 1240 gives 12" 60.
    const QList<TCase> cases{
        {"series and final only",
         ea_PleinAir,
         [&](rInscription &r) {
             // The semi-final stays empty, so no row is written for round 2 and the rows go from 1
             // to 3.
             perf(r.tours.serie, 1250);
             perf(r.tours.finale, 1240);
         },
         {"1|12\" 70|" + MANUEL_1250, "3|12\" 60|" + MANUEL_1240}},
        {"a state without performance",
         ea_PleinAir,
         [](rInscription &r) { r.tours.serie.etat = PARTICIPANT_ETAT_ABANDON; },
         {"1||Etat : Abandon"}},
        {"a state with the heat's wind",
         ea_PleinAir,
         [&](rInscription &r) {
             r.tours.demi.etat = PARTICIPANT_ETAT_ABANDON;
             // Matches the heat 3 given to vent() below; the wind is then written after the state
             // although Perf is empty.
             r.tours.demi.serie = 3;
             vent(TOUR_DEMI, 3, QStringLiteral("+1,2"));
         },
         {"2||Etat : Abandon  / Vent : +1,2"}},
        {"the round's own wind first",
         ea_PleinAir,
         [&](rInscription &r) {
             perf(r.tours.serie, 1250, 1);
             r.tours.serie.anemometrie = QStringLiteral("-0,4");
             // The heat has a wind as well, +1,2, which must not appear because the round's own
             // -0,4 takes precedence.
             vent(TOUR_SERIE, 1, QStringLiteral("+1,2"));
         },
         {"1|12\" 70|Vent : -0,4  / " + MANUEL_1250}},
        // a round without a reading of its own, however the store says so: the heat's wind
        {"the no-text marker reads as no reading",
         ea_PleinAir,
         [&](rInscription &r) {
             perf(r.tours.finale, 1240, 2);
             r.tours.finale.anemometrie = EMPTY_VALUE;
             vent(TOUR_FINALE, 2, QStringLiteral("+0,8"));
         },
         {"3|12\" 60|Vent : +0,8  / " + MANUEL_1240}},
        {"the no-value number reads as no reading",
         ea_PleinAir,
         [&](rInscription &r) {
             perf(r.tours.finale, 1240, 2);
             r.tours.finale.anemometrie = QStringLiteral("-9999");
             vent(TOUR_FINALE, 2, QStringLiteral("+0,8"));
         },
         {"3|12\" 60|Vent : +0,8  / " + MANUEL_1240}},
        {"neither the round nor the heat: no wind",
         ea_PleinAir,
         [&](rInscription &r) {
             perf(r.tours.finale, 1240, 2);
             r.tours.finale.anemometrie = EMPTY_VALUE;
         },
         {"3|12\" 60|" + MANUEL_1240}},
        {"indoor: never a heat's wind",
         ea_Indoor,
         [&](rInscription &r) {
             // Replaces the group set by entree(), which the indoor rules do not know and which
             // would make the export fail.
             r.groupes = QStringLiteral("GROUPE I");
             perf(r.tours.serie, 1250, 1);
             perf(r.tours.demi, 1240, 1);
             perf(r.tours.finale, 1230, 1);
             vent(TOUR_SERIE, 1, QStringLiteral("+1,2"));
         },
         {"1", "2", "3"}},
        {"triathlon: the series only",
         ea_Triathlon,
         [&](rInscription &r) {
             r.groupes = QStringLiteral("GROUPE I");
             // All three rounds have a performance, yet only round 1 may be written for this kind.
             perf(r.tours.serie, 1250);
             perf(r.tours.demi, 1240);
             perf(r.tours.finale, 1230);
         },
         {"1"}},
        {"no result: the header only", ea_PleinAir, [](rInscription &) {}, {}},
    };
    for (const TCase &c : cases) {
        // Each case starts with a new list and new parameters; otherwise the entries and heat
        // winds of earlier cases would show up in its rows. The lambdas reach both through the
        // fixture, so they fill the new ones.
        l = TBusinessClass::createEmpty<TInscriptions>();
        parametres = TTourSerieParametres();
        rInscription &r = entree(QStringLiteral("E1"));
        c.values(r);
        const TSheet s = sheet(c.kind);
        ASSERT_FALSE(s.rows.isEmpty()) << c.name;
        QStringList got;
        for (qsizetype i = 1; i < s.rows.size(); ++i) {
            // Stops before the fixed indexes below are used: 9 is Tour, 13 is Perf and 15 is Obs.
            ASSERT_EQ(s.rows[i].size(), 16) << c.name;
            got << (c.kind == ea_PleinAir
                        ? QStringList{s.rows[i][9], s.rows[i][13], s.rows[i][15]}.join(QLatin1Char('|'))
                        : s.rows[i][9]);
            if (c.kind != ea_PleinAir) {
                EXPECT_FALSE(s.rows[i][15].contains(QStringLiteral("Vent"))) << c.name;
            }
        }
        EXPECT_EQ(got, c.rows) << c.name;
    }
    // The list still holds the entry of the last case, whose group is the one from entree(), so it
    // needs a known group before the two indoor exports.
    l->item(0)->data.groupes = QStringLiteral("GROUPE I");
    EXPECT_EQ(sheet(ea_Triathlon).worksheet, QStringLiteral("OBRIX - ATHLE INDOOR TRIATHLON"));
    EXPECT_EQ(sheet(ea_Indoor).worksheet, QStringLiteral("OBRIX - ATHLE INDOOR"));
}

TEST_F(AthleExcelTest, ReservedCharactersReadBackAndOthersAreDropped)
{
    rInscription &r = entree(QStringLiteral("E1"));
    r.eleve.nom = QStringLiteral("D'Arc & <Fils> \"Aîné\"");
    // XML 1.0 cannot hold the control characters 1 and 1F even when escaped, so they are dropped
    // and the name reads back as "Joé".
    r.eleve.prenom = QStringLiteral("Jo\x01\x1Fé");
    // The sequence ]]> may not stand as such in XML text, so it reads back only if its > was
    // escaped.
    r.eleve.etablissement.nom = QStringLiteral("Lycée ]]> «Nord»");
    r.tours.serie.performance = 1250;
    const TSheet s = sheet(ea_PleinAir);
    EXPECT_EQ(s.worksheet, QStringLiteral("OBRIX - ATHLE PLEIN AIR"));
    ASSERT_EQ(s.rows.size(), 2);
    EXPECT_EQ(s.rows[0].size(), 16);
    EXPECT_EQ(s.rows[1][1], QStringLiteral("D'Arc & <Fils> \"Aîné\""));
    EXPECT_EQ(s.rows[1][2], QStringLiteral("Joé"));
    EXPECT_EQ(s.rows[1][4], QStringLiteral("Lycée ]]> «Nord»"));
}

// Replaces the dialogs, the clock and the file chooser by scripted ones, so the whole save runs
// without a window. All three refer to members of this fixture, hence the tear-down resets them
// before the fixture is destroyed.
class AthleExcelSaveTest : public AthleExcelTest {
protected:
    TScriptedDialogService dialogs;
    TFakeClock clock;
    QTemporaryDir dir;
    QString proposed;
    QString answer;

    void SetUp() override
    {
        AthleExcelTest::SetUp();
        testDataFolder();
        setDialogService(&dialogs);
        // The save functions take no date, so the clock must be set to NOW for the file name and
        // the bytes to match the expected ones.
        clock.dateTime = NOW;
        setClock(&clock);
        // Notes the name proposed and returns the test's answer as the chosen path; an empty
        // answer stands for a cancelled dialog.
        fileChoice().save = [this](const QString &, const QString &sFileName, const QString &) {
            proposed = sFileName;
            return answer;
        };
        entree(QStringLiteral("E1")).tours.serie.performance = 1250;
    }
    void TearDown() override
    {
        fileChoice().save = nullptr;
        setClock(nullptr);
        setDialogService(nullptr);
    }
    QByteArray contents(const QString &path)
    {
        QFile f(path);
        // A file that cannot be opened gives empty bytes, which never equal a workbook.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(AthleExcelSaveTest, ChosenInASaveDialogThenWrittenWhole)
{
    answer = dir.filePath(QStringLiteral("athle.xls"));
    EXPECT_TRUE(exportAthlePleinAirExcelWithXml(*l, parametres));
    EXPECT_EQ(proposed,
              GetCommonAppDataDirectoryTempFiles() + QStringLiteral("ATHLE_PLEIN_AIR_EXPORT_20260603090507.XLS"));
    EXPECT_EQ(contents(answer), exportAthleExcelWorkbook(*l, &parametres, ea_PleinAir, NOW));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Export terminé")});
}

TEST_F(AthleExcelSaveTest, CancelledOrFailingWritesLeaveThePreviousFile)
{
    answer.clear();
    // Cancelling returns false like a failure, but without a message.
    EXPECT_FALSE(exportAthlePleinAirExcelWithXml(*l, parametres));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // an event group the indoor rules do not know: told, no file asked
    proposed.clear();
    // A usable path is ready, so the missing file and the empty proposed show that the export
    // stopped before the chooser was called.
    answer = dir.filePath(QStringLiteral("indoor.xls"));
    EXPECT_FALSE(exportAthleIndoorExcelWithXml(*l));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().startsWith(QStringLiteral("Impossible de préparer l'export Excel : ")));
    EXPECT_TRUE(proposed.isEmpty());
    EXPECT_FALSE(QFile::exists(answer));

    // a missing folder, then a name a folder holds: told, nothing written, nothing lost
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("athle.xls/kept"))));
    // The first target lies in a folder that does not exist; the second is the folder just made,
    // so neither can be opened as a file. The messages are cleared on each pass so that exactly
    // one is counted per target.
    for (const QString &target :
         {dir.filePath(QStringLiteral("absent/athle.xls")), dir.filePath(QStringLiteral("athle.xls"))}) {
        dialogs.messages.clear();
        answer = target;
        EXPECT_FALSE(exportAthlePleinAirExcelWithXml(*l, parametres)) << target.toStdString();
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages.front().startsWith(QStringLiteral("Impossible d'écrire le fichier ")));
    }
    // The failed save must not have created the missing folder.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("absent"))));
    // The folder's content shows that it was not removed or replaced to make room for the file.
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("athle.xls"))).exists(QStringLiteral("kept")));
}

} // namespace
