/*
 * Exercises the CSV import and export of competition values against a test database. The fixture
 * builds a championship with two competition/event pairs, writes a CSV file, runs the static
 * methods of TCompetitionImport on it, then compares both the French report lines and the rows
 * stored in COMPETITIONS_PARAMETRES. A championship has to be set up through kind() before an
 * import or a template, because names in the file are matched against its pairs. File dialogs are
 * replaced through the shared fileChoice() hooks, which have to be reset after a test.
 */
#include "exchange/cCompetitionImport.h"

#include "core/aCompetitionsParametres.h"
#include "exchange/uFileChoice.h"
#include "platform/TIniFile.h"
#include "rules/uEpreuvesParametres.h"
#include "support/DiskFull.h"
#include "support/Fuzz.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"

#include <QDir>
#include <QFile>

#include <utility>

namespace {

// Kept as raw Windows-1252 bytes, since the header has to match exactly: \xE9 is the single byte
// for é. The escape ends there because the next letter, t, is not a hexadecimal digit; a letter
// from a to f would be swallowed into it.
const QByteArray kHeader6 =
    "Comp\xE9tition;Epreuve;Valeur du record;Minima territoire;Susceptible national;Minima national";
// The shorter header accepted for cs_AthleIndoorTriathlon_BM, where a line carries a record but no
// minima.
const QByteArray kHeader3 = "Comp\xE9tition;Epreuve;Valeur du record";

class CompetitionImportTest : public TInscriptionsTest {
protected:
    // Creates pairs 1/11 and 2/12, the ids that the stored rows are checked against. The second
    // competition name contains a semicolon on purpose, so its lines only parse when the name is
    // quoted.
    void kind(eChampionnatSports k)
    {
        championnat(k);
        epreuve(1, QStringLiteral("100 NL"), 11, QStringLiteral("Nage libre"));
        paire(1, 11, CAT_B, GENRE_F);
        epreuve(2, QStringLiteral("Relais; mixte"), 12, QStringLiteral("4x50"));
        paire(2, 12, CAT_B, GENRE_F);
    }
    void TearDown() override
    {
        // The hooks outlive a test, and a lambda installed there may hold references to locals of
        // the finished test body, so they are cleared before anything else can call them.
        fileChoice() = {};
        QDir(folder()).removeRecursively();
        TInscriptionsTest::TearDown();
    }
    static QString folder() { return QDir(testDataFolder()).filePath(QStringLiteral("csv")); }
    // Replaces the previous import.csv, as WriteOnly truncates the file. The QFile destructor
    // closes and flushes it on return, so the import that follows sees the whole content.
    static QString write(const QByteArray &content)
    {
        QDir().mkpath(folder());
        const QString name = QDir(folder()).filePath(QStringLiteral("import.csv"));
        QFile f(name);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return name;
    }
    // Returns one string per row with the columns joined by a bar, such as
    // "1|11|RECORDS_VALUE|5012". The sort on the first three columns makes the order independent
    // of the order of insertion: the MINIMA keys come before RECORDS_VALUE.
    static QStringList stored()
    {
        return queryRows(QStringLiteral("SELECT COMPETITIONS_ID, EPREUVES_ID, CLE, VALEUR FROM COMPETITIONS_PARAMETRES"
                                        " ORDER BY 1, 2, 3"));
    }
    // Builds the eight lines that open a report once the file is being read. HeadersAndLineShapes
    // skips exactly these with mid(8) and value(8), so adding or removing a line here means
    // changing those indexes too.
    QStringList head(const QString &file, const QString &mode) const
    {
        return {QStringLiteral("Championnat : Championnat"),
                mode,
                QStringLiteral(" "),
                QStringLiteral("Récupération des compétitions du championnat"),
                QStringLiteral("   - Le championnat contient 2 compétitions/épreuves"),
                QStringLiteral(" "),
                QStringLiteral("Fichier d'import : ") + file,
                QStringLiteral(" ")};
    }
};

// An unknown pair or a wrong value makes the import return false, yet the lines around it are
// still handled and stored. Names are case-sensitive, so "100 nl" is unknown although "100 NL"
// exists. The reported "Ligne" counts data lines without the header: "100 nl" sits on the second
// line after it and is given as 2.
TEST_F(CompetitionImportTest, ReportOfAFileWithGoodUnknownAndWrongLines)
{
    kind(cs_NatationElite);
    // The third line gives 12,5, which is refused because of the decimal comma. The fourth names
    // the same pair with its second field quoted as well, and its values are the ones expected in
    // the table.
    const QString file = write(kHeader6 + "\r\n100 NL;Nage libre;5012;6000;5500;5100\r\n"
                                          "100 nl;Nage libre;1;2;3;4\r\n"
                                          "\"Relais; mixte\";4x50;12,5;0;0;0\r\n"
                                          "\"Relais; mixte\";\"4x50\";20000;21000;20500;20100\r\n");
    QStringList feedback;
    EXPECT_FALSE(TCompetitionImport::import(file, feedback));
    QStringList expected = head(file, QStringLiteral("   - Gestion des Records et Minimas"));
    expected << QStringLiteral("Compétition/Epreuve : 100 NL/Nage libre") << QStringLiteral("    Record : 5012")
             << QStringLiteral("    Minima territoire : 6000")
             << QStringLiteral("    Minima suceptible national : 5500") << QStringLiteral("    Minima national : 5100")
             << QStringLiteral(" ") << QStringLiteral("Compétition/Epreuve : 100 nl/Nage libre")
             << QStringLiteral("    ERREUR : Compétition/Epreuve inconnue dans le championnat !!")
             << QStringLiteral("    Lu     : 100 nl;Nage libre;1;2;3;4") << QStringLiteral("    Ligne  : 2")
             << QStringLiteral(" ") << QStringLiteral("Compétition/Epreuve : Relais; mixte/4x50")
             << QStringLiteral("    ERREUR : Valeur incorrecte : 12,5") << QStringLiteral("    Ligne  : 3")
             << QStringLiteral(" ") << QStringLiteral("Compétition/Epreuve : Relais; mixte/4x50")
             << QStringLiteral("    Record : 20000") << QStringLiteral("    Minima territoire : 21000")
             << QStringLiteral("    Minima suceptible national : 20500")
             << QStringLiteral("    Minima national : 20100") << QStringLiteral(" ");
    EXPECT_EQ(feedback, expected);
    // Two good lines with four values each give eight rows; nothing is stored for the unknown
    // pair.
    EXPECT_EQ(stored(),
              (QStringList{
                  QStringLiteral("1|11|MINIMA_NATIONAL|5100"), QStringLiteral("1|11|MINIMA_SUCEPTIBLE_NATIONAL|5500"),
                  QStringLiteral("1|11|MINIMA_TERRITOIRE|6000"), QStringLiteral("1|11|RECORDS_VALUE|5012"),
                  QStringLiteral("2|12|MINIMA_NATIONAL|20100"), QStringLiteral("2|12|MINIMA_SUCEPTIBLE_NATIONAL|20500"),
                  QStringLiteral("2|12|MINIMA_TERRITOIRE|21000"), QStringLiteral("2|12|RECORDS_VALUE|20000")}));
}

TEST_F(CompetitionImportTest, HeadersAndLineShapes)
{
    // An empty tail does not mean an empty report is expected. For a failing case with no row
    // written, the loop then checks only that the first line after the head is the header error;
    // in the other cases with an empty tail, it checks just the result and the row count.
    struct Case {
        const char *what;
        eChampionnatSports kind;
        QByteArray content;
        bool ok;
        QStringList tail; // the lines after the report head
        int written;      // rows of COMPETITIONS_PARAMETRES
    };
    const QString errHeader = QStringLiteral("ERREUR : En-têtes de colonne incorrectes");
    // The last two cases show which lines end the import. After a line of five fields, the valid
    // line below it is not stored, hence 0 rows. After a blank line, the first pair's four values
    // stay but the second pair's are not read, hence 4 rows and not 8.
    const Case cases[] = {
        {"header alone", cs_NatationElite, kHeader6, true, {}, 0},
        {"header alone with its line break", cs_NatationElite, kHeader6 + "\r\n", true, {}, 0},
        {"header in another case",
         cs_NatationElite,
         kHeader6.toLower() + "\r\n",
         false,
         {errHeader, QStringLiteral("    Attendu : ") + fromWindows1252(kHeader6),
          QStringLiteral("    Lu      : ") + fromWindows1252(kHeader6.toLower()), QStringLiteral(" ")},
         0},
        {"header with a blank", cs_NatationElite, kHeader6 + " \r\n", false, {}, 0},
        {"header with a byte-order mark", cs_NatationElite, "\xEF\xBB\xBF" + kHeader6 + "\r\n", false, {}, 0},
        {"three columns where six are due", cs_NatationElite, kHeader3 + "\r\n", false, {}, 0},
        {"six columns in a BM triathlon", cs_AthleIndoorTriathlon_BM, kHeader6 + "\r\n", false, {}, 0},
        {"three columns in a BM triathlon",
         cs_AthleIndoorTriathlon_BM,
         kHeader3 + "\r\n100 NL;Nage libre;990\r\n",
         true,
         {QStringLiteral("Compétition/Epreuve : 100 NL/Nage libre"), QStringLiteral("    Record : 990"),
          QStringLiteral(" ")},
         1},
        {"five fields",
         cs_NatationElite,
         kHeader6 + "\r\n100 NL;Nage libre;1;2;3\r\n100 NL;Nage libre;1;2;3;4\r\n",
         false,
         {QStringLiteral("ERREUR : Ligne incorrecte (manque des données)"),
          QStringLiteral("    Lu    : 100 NL;Nage libre;1;2;3"), QStringLiteral("    Ligne : 1"), QStringLiteral(" ")},
         0},
        {"a blank line in the middle stops",
         cs_NatationElite,
         kHeader6 + "\n100 NL;Nage libre;1;2;3;4\n\n\"Relais; mixte\";4x50;1;2;3;4\n",
         false,
         {},
         4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty table, or rows from an earlier one would add to the count. The
        // framework has already called SetUp once and will call TearDown after the loop, so the
        // pair is run in this order to keep the calls balanced.
        TearDown();
        SetUp();
        kind(c.kind);
        const QString file = write(c.content);
        QStringList feedback;
        EXPECT_EQ(TCompetitionImport::import(file, feedback), c.ok);
        if (!c.tail.isEmpty()) {
            EXPECT_EQ(feedback.mid(8), c.tail);
        } else if (!c.ok && c.written == 0) {
            EXPECT_EQ(feedback.value(8), errHeader);
        }
        EXPECT_EQ(stored().size(), c.written);
    }
}

// Only the record of pair 1/11 is set here; the remaining numbers are whatever TEpreuvesParametres
// returns for the championship, so the expected lines are built from it instead of being written
// out.
TEST_F(CompetitionImportTest, TemplateHoldsTheValuesInForce)
{
    kind(cs_NatationElite);
    setCompetitionParametre(S, 1, 11, QStringLiteral("RECORDS_VALUE"), QStringLiteral("5012"));
    QDir().mkpath(folder());
    QString written, error;
    ASSERT_TRUE(TCompetitionImport::writeTemplate(QDir(folder()).filePath(QStringLiteral("modele")), &error, &written))
        << error.toStdString();
    EXPECT_TRUE(written.endsWith(QStringLiteral("modele.csv")));
    QFile f(written);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file ends with a line break, so the split yields a last empty string, which the expected
    // list includes.
    const QStringList lines = fromWindows1252(f.readAll()).split(QStringLiteral("\r\n"));
    TEpreuvesParametres parametres;
    parametres.initialiseCurrentChampionnat();
    const auto v = parametres.getParametres(2, 12);
    EXPECT_EQ(lines,
              (QStringList{QString::fromUtf8("Compétition;Epreuve;Valeur du record;Minima territoire;Susceptible "
                                             "national;Minima national"),
                           QStringLiteral("100 NL;Nage libre;5012;%1;%2;%3")
                               .arg(parametres.getParametres(1, 11).minima.territoire)
                               .arg(parametres.getParametres(1, 11).minima.susceptible_national)
                               .arg(parametres.getParametres(1, 11).minima.national),
                           QStringLiteral("\"Relais; mixte\";4x50;%1;%2;%3;%4")
                               .arg(v.records.value)
                               .arg(v.minima.territoire)
                               .arg(v.minima.susceptible_national)
                               .arg(v.minima.national),
                           QString()}));
    // the template reads back as it was written
    QStringList feedback;
    EXPECT_TRUE(TCompetitionImport::import(written, feedback));
    EXPECT_TRUE(feedback.contains(QStringLiteral("    Record : 5012")));
    // an extension ".csv" in any case stays
    ASSERT_TRUE(TCompetitionImport::writeTemplate(QDir(folder()).filePath(QStringLiteral("M.CSV")), &error, &written));
    EXPECT_TRUE(written.endsWith(QStringLiteral("M.CSV")));

    // the dialog cancelled: nothing written, handled
    EXPECT_TRUE(TCompetitionImport::generateEmptyFile());
    // no file chosen for the import: the report says so
    EXPECT_FALSE(TCompetitionImport::loadAndImport());
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.last().contains(
        QStringLiteral("Aucun fichier sélectionné, l'import ne peut pas s'effectuer !")));
}

// Inside quotes a semicolon belongs to the field and a doubled quote stands for one quote, so
// "d""e" becomes d"e. A trailing separator opens one more empty field, making four here, and an
// empty line gives one empty field, not an empty list.
TEST(CompetitionImportSplit, QuotedFieldsKeepTheirSeparators)
{
    EXPECT_EQ(TCompetitionImport::splitLine(QStringLiteral("a;\"b;c\";\"d\"\"e\";")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b;c"), QStringLiteral("d\"e"), QString()}));
    EXPECT_EQ(TCompetitionImport::splitLine(QString()), QStringList{QString()});
}

// A failed export has to leave an existing file byte for byte as it was, and tell the user in a
// single message.
TEST_F(CompetitionImportTest, TemplateOnAFullDiskKeepsTheOldFile)
{
    kind(cs_NatationElite);
    QDir().mkpath(folder());
    const QString file = QDir(folder()).filePath(QStringLiteral("modele.csv"));
    ASSERT_TRUE(writeOldFile(file));
    // Stands in for the save dialog and returns the chosen path directly. It captures file by
    // reference, which holds because generateEmptyFile() runs while file is still in scope.
    fileChoice().save = [&](const QString &, const QString &, const QString &) { return file; };
    // Declared after the old file has been written, so that the simulated limit of 20 applies to
    // the template and not to the preparation.
    TDiskFillsAfter disk(20);
    TCompetitionImport::generateEmptyFile();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().startsWith(QStringLiteral("Le fichier modèle ne peut pas être écrit : ") +
                                                    diskFullMessage(file, 20)))
        << dialogs.messages.front().toStdString();
    EXPECT_EQ(fileBytes(file), kAncienFichier);
}

// The size alone has to cause the refusal: the file starts with a valid header, which would import
// without error at its normal length. The second size is 1,048,577 bytes, barely over 1 Mo; the
// message rounds up to 1,1 so that it never reads "1 Mo, 1 Mo au plus".
TEST_F(CompetitionImportTest, AFileFarLargerThanAChampionshipsIsNotRead)
{
    kind(cs_NatationElite);
    const QString file = write(kHeader6 + "\r\n");
    // sparse files; one byte above the limit is above it in the message too
    for (const auto &[size, sizes] : {std::pair{qint64(1) << 30, "1024 Mo, 1 Mo au plus"},
                                      std::pair{(qint64(1) << 20) + 1, "1,1 Mo, 1 Mo au plus"}}) {
        {
            // ReadWrite keeps the header already in the file, where WriteOnly would truncate it.
            // The inner braces close the file before the import opens it.
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.resize(size));
        }
        QStringList feedback;
        EXPECT_FALSE(TCompetitionImport::import(file, feedback));
        EXPECT_TRUE(
            feedback.contains(QStringLiteral("ERREUR : Le fichier %1 est trop volumineux (%2) : il n'a pas été lu.")
                                  .arg(QDir::toNativeSeparators(file), QString::fromUtf8(sizes))))
            << feedback.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_TRUE(stored().isEmpty());
}

// Hostile variants of a valid file: each gets its report, and no value lands
// anywhere but on the championship's two competition-event pairs.
TEST_F(CompetitionImportTest, FuzzedFilesOnlyWriteKnownPairs)
{
    kind(cs_NatationElite);
    const QByteArray valid =
        kHeader6 + "\r\n100 NL;Nage libre;5012;6000;5500;5100\r\n\"Relais; mixte\";4x50;20000;21000;20500;20100\r\n";
    // Besides the valid text, the fuzzer receives substitutions aimed at the parser: a very long
    // number, a negative one, a huge name, bare carriage returns as line ends and surplus fields.
    TFuzz fuzz(valid, {{"5012", TFuzz::huge(40)},
                       {"6000", "-6000"},
                       {"Nage libre", TFuzz::huge(100000, 'x')},
                       {"\r\n", "\r"},
                       {";4x50;", ";4x50;;;;;;;;"}});
    for (int i = 0; i < 150; ++i) {
        const TFuzz::TVariant v = fuzz.next();
        SCOPED_TRACE(QStringLiteral("variante %1 : ").arg(i).toStdString() + v.describe().toStdString());
        QStringList feedback;
        // The result is ignored because a variant may still be a valid file. The table is not
        // emptied between rounds, so rows accumulate and the first failing trace points to the
        // variant that wrote the stray row.
        TCompetitionImport::import(write(v.data), feedback);
        EXPECT_FALSE(feedback.isEmpty());
        // The bar after the second id matters: without it, an id such as 110 would pass as 11.
        for (const QString &row : stored())
            EXPECT_TRUE(row.startsWith(QStringLiteral("1|11|")) || row.startsWith(QStringLiteral("2|12|")))
                << row.toStdString();
    }
}

} // namespace
