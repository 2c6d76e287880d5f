// The students file: its columns, its encodings, the log of every line, what
// is written, and the numecs of the students it creates.

#include "core/DataModSGBD.h"
#include "core/uClock.h"
#include "core/uConstantes.h"
#include "core/uExternalText.h"
#include "model/uElevesImport.h"
#include "platform/FbClient.h"
#include "support/Fuzz.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

namespace {

// This row of dashes opens the block that the log gives a data line, and the block's title comes
// just after it. Tests lean on that: log.value(1) is the first title, and the hostile file test
// takes the next row of dashes as the end of a block.
const QString kTirets = QString(53, QLatin1Char('-'));
// Most data lines below follow this order of cells. "Numéro AS" is left out because it is
// optional; the test that needs it writes its own header.
const QString kHeader = QStringLiteral("Nom;Prénom;Date de naissance;Sexe;Code RNE;SIGLE AS;Catégorie");

// Runs imports against a few reference rows and reads the tables back with SQL. The ids inserted
// here come back in the expected rows: 1 for a boy, 2 for a girl, ETB1 for the school, AS1 for the
// association. A second association with the acronym ASAB would make the ordinary lines ambiguous,
// so tests that want one add it themselves.
class ElevesImportTest : public TDialogDatabaseTest {
protected:
    TFakeClock clock;

    void SetUp() override
    {
        // The inserts below go through iAccessDB, so the base fixture is set up first.
        TDialogDatabaseTest::SetUp();
        setClock(&clock); // 05/11/2026 14:30:00
        exec("INSERT INTO GENRES VALUES (1, 'Garçon', 'G')");
        exec("INSERT INTO GENRES VALUES (2, 'Fille', 'F')");
        // B and M are the codes that the category cells use. Z has no row, and the log test relies
        // on that.
        exec("INSERT INTO CATEGORIES VALUES (1, 'B', 'Benjamin')");
        exec("INSERT INTO CATEGORIES VALUES (2, 'M', 'Minime')");
        // The school is looked up by its last value, the RNE code, and the student stores the
        // first one, ETB1.
        exec("INSERT INTO ETABLISSEMENTS VALUES ('ETB1', 'Collège Anne de Bretagne', 'Rennes', '0350001A')");
        exec("INSERT INTO ASSOCIATIONS VALUES ('AS1', 'AS du collège', 'ASAB', 'Rennes')");
    }
    void TearDown() override
    {
        // The application's clock was given the address of a member of this fixture, so it is
        // taken back before the fixture is destroyed.
        setClock(nullptr);
        TDialogDatabaseTest::TearDown();
    }
    static void exec(const char *sql) { iAccessDB->execSQL(QString::fromUtf8(sql)); }
    // Turns each row into one string, its cells joined by "|", so that a whole result compares
    // with a QStringList. NULL is written out to tell it from an empty string: in "DUPONT||Léa"
    // the middle value is empty, not NULL. A value that holds "|" itself would blur the cells.
    static QStringList select(const QString &sql)
    {
        QStringList out;
        auto ds = iAccessDB->getQueryDataset(sql);
        for (const QVariantList r : ds->rows()) {
            QStringList cells;
            for (const QVariant &v : r)
                cells << (v.isNull() ? QStringLiteral("NULL") : v.toString());
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // An import into the structure S0001.
    static TElevesImport nouvelImport()
    {
        TElevesImport imp;
        imp.sStructureNumec = QStringLiteral("S0001");
        return imp;
    }
    // Hands back the log alone. The importer is dropped on return and its refus() with it, so a
    // test that looks at a refusal builds its own importer.
    static QStringList import(const QString &text, bool licences = false, bool references = false)
    {
        TElevesImport imp = nouvelImport();
        imp.bCreerLicences = licences;
        imp.bCreerReferences = references;
        return imp.importText(text);
    }
    // A file of the test's data folder that holds these bytes.
    static QString fichier(const char *name, const QByteArray &bytes)
    {
        // The caller can read the path at once, because f is closed and flushed when it goes out
        // of scope on return.
        const QString path = QDir(testDataFolder()).filePath(QString::fromLatin1(name));
        QFile f(path);
        // Loops write the same name again for their next case, so a shorter content must not keep
        // the tail of a longer one. EXPECT is used because ASSERT needs a function that returns
        // void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
    // Lets a loop import the same student again. The clock stands still, so the same line number
    // yields the same numec, and a student left over would be found as already present instead of
    // created. Rows that point to others go first: the category and structure links, then the
    // students, then the licences they refer to.
    static void sansEleves()
    {
        for (const char *sql : {"DELETE FROM ELEVES_CATEGORIES_SPORTS", "DELETE FROM STRUCTURES_ELEVES",
                                "DELETE FROM ELEVES", "DELETE FROM LICENCES"})
            exec(sql);
    }
    static QStringList lines(std::initializer_list<const char *> l)
    {
        QStringList out;
        for (const char *s : l)
            out << QString::fromUtf8(s);
        return out;
    }
};

// findColumn gives the index of the cell that equals the key, or -1. Case, accents, quotes and
// surrounding blanks do not count, and a run of blanks stands for one space. The functions are
// static and need no database, hence a plain TEST.
TEST(ElevesImportColumns, HeaderCellsFoundByKey)
{
    const struct {
        const char *header;
        const char *key;
        int expected;
    } cases[] = {
        {"Nom;Prénom", "Nom", 0},
        {"Nom;Prénom", "Prénom", 1},
        // a cell is its key whole: "PRENOM" holds "NOM" but is not it
        {"Prénom;Nom", "Nom", 1},
        {"PRENOM;NOM", "Prénom", 0},
        {" prénom ; nom ", "Nom", 1},
        {"Date  de\tnaissance", "Date de naissance", 0},
        {"\"Sigle AS\";Code RNE", "SIGLE AS", 0},
        {"NOM DE L'ELEVE;PRENOM DE L'ELEVE", "Nom", -1},
        {"Code RNE établissement", "Code RNE", -1},
        {"Nom;Prénom", "Catégorie", -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(
            TElevesImport::findColumn(TElevesImport::splitLine(QString::fromUtf8(c.header)), QString::fromUtf8(c.key)),
            c.expected)
            << c.header << " / " << c.key;
}

TEST(ElevesImportColumns, LinesAndNumecs)
{
    // Four cells come out: a ";" inside quotes does not split, a doubled quote stands for one, the
    // blanks around x are kept, and the separator at the end opens a last, empty cell.
    EXPECT_EQ(
        TElevesImport::splitLine(QStringLiteral("\"MARTIN; dit \"\"Max\"\"\";Hugo; x ;")),
        QStringList({QStringLiteral("MARTIN; dit \"Max\""), QStringLiteral("Hugo"), QStringLiteral(" x "), QString()}));
    for (const char *blank : {"", ";", ";;;;;;"})
        EXPECT_TRUE(TElevesImport::isBlankLine(QString::fromLatin1(blank))) << blank;
    // A single space is content, so this line is not blank although separators alone are.
    EXPECT_FALSE(TElevesImport::isBlankLine(QStringLiteral(" ;;")));
    const QDateTime at(QDate(2026, 11, 5), QTime(14, 30));
    EXPECT_EQ(TElevesImport::numecForLine(at, 2), QStringLiteral("20261105143000002"));
    EXPECT_EQ(TElevesImport::numecForLine(at, 1234), QStringLiteral("202611051430001234"));
}

TEST_F(ElevesImportTest, LogOfEveryLine)
{
    const QString text = kHeader + QStringLiteral("\r\n"
                                                  "DUPONT;Léa;05/03/2012;F;0350001A;ASAB;B\r\n"
                                                  ";;;;;;\r\n"
                                                  "\"MARTIN; dit Martin\";Hugo;31/02/2010;H;0350001A;ASAB;M\r\n"
                                                  "DURAND;Zoé;01/01/2011;X;9999999Z;XX;M\r\n"
                                                  "\r\n"
                                                  "DUPONT;Léa;05.03.2012;f;0350001A;ASAB;B,Z\r\n"
                                                  ";Jean;01/01/2011;H;0350001A;ASAB;M\r\n");
    const QStringList expected =
        QStringList{kTirets} +
        lines({"DUPONT Léa -> ligne dans le fichier : 2",
               "  Etablissement trouvé avec RNE = \"0350001A\" pour Numec = \"ETB1\"",
               "  Association TROUVEE avec le sigle = \"ASAB\", Numec = \"AS1\"", "  L'élève est un NOUVEL élève",
               "    -> Création d'un élève dans la base de données de ARENOV",
               "    -> L'élève est rattaché à la catégorie \"B\""}) +
        QStringList{kTirets} +
        lines({"MARTIN; dit Martin Hugo -> ligne dans le fichier : 4",
               "  Etablissement trouvé avec RNE = \"0350001A\" pour Numec = \"ETB1\"",
               "  Association TROUVEE avec le sigle = \"ASAB\", Numec = \"AS1\"", "  Date de naissance erronée !",
               "  L'élève est un NOUVEL élève", "    -> AUCUNE création d'élève dans la base de données de ARENOV !"}) +
        QStringList{kTirets} +
        lines({"DURAND Zoé -> ligne dans le fichier : 5", "  AUCUN Etablissement trouvé avec RNE = \"9999999Z\"",
               "  Aucune association avec le sigle = \"XX\" !", "  L'élève est un NOUVEL élève",
               "  Sexe de l'élève inconnu \"X\" : la colonne « Sexe » prend « F » pour une fille, « G » ou « H » pour "
               "un garçon !",
               "    -> AUCUNE création d'élève dans la base de données de ARENOV !"}) +
        QStringList{kTirets} +
        lines({"DUPONT Léa -> ligne dans le fichier : 7",
               "  Etablissement trouvé avec RNE = \"0350001A\" pour Numec = \"ETB1\"",
               "  Association TROUVEE avec le sigle = \"ASAB\", Numec = \"AS1\"",
               "  Elève déjà présent en base de données !", "    -> L'élève est rattaché à la catégorie \"B\"",
               "Aucune catégorie trouvée pour \"Z\""}) +
        QStringList{kTirets} +
        lines({" Jean -> ligne dans le fichier : 8", "  Nom ou Prénom incomplet !",
               "  Etablissement trouvé avec RNE = \"0350001A\" pour Numec = \"ETB1\"",
               "  Association TROUVEE avec le sigle = \"ASAB\", Numec = \"AS1\"", "  L'élève est un NOUVEL élève",
               "    -> AUCUNE création d'élève dans la base de données de ARENOV !"});
    EXPECT_EQ(import(text), expected);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n'));

    // one student, created once, linked once, with his default category
    EXPECT_EQ(select("SELECT NUMEC_ELEVE, NOM, NOM_PATRO, PRENOM, DATE_NAISSANCE, FK_ETABLISSEMENTS_NUMEC,"
                     " FK_ASSOCIATIONS_NUMEC, FK_GENRES_ID, FK_LICENCES_ID, TESSOR_ELEVE_NUMEC, FLAG_EDIT,"
                     " FK_TERRITOIRES_NUMEC FROM ELEVES"),
              QStringList{QStringLiteral("20261105143000002|DUPONT||Léa|2012-03-05|ETB1|AS1|2|NULL|NULL|0|NULL")});
    EXPECT_EQ(select("SELECT FK_STRUCTURES_NUMEC, FK_ELEVES_NUMEC, FLAG_ACTIF FROM STRUCTURES_ELEVES"),
              QStringList{QStringLiteral("S0001|20261105143000002|1")});
    EXPECT_EQ(select("SELECT FK_ELEVES_NUMEC, FK_CATEGORIES_ID, FK_SPORTS_ID FROM ELEVES_CATEGORIES_SPORTS"),
              QStringList{QStringLiteral("20261105143000002|1|NULL")});
    // import() leaves bCreerLicences false by default, so the new student comes without a licence.
    EXPECT_EQ(select("SELECT COUNT(*) FROM LICENCES"), QStringList{QStringLiteral("0")});
}

// Covers three cases in one file: a student who has a licence, a new one, and the same new one
// again on the next line.
TEST_F(ElevesImportTest, LicencesForStudentsWithoutOne)
{
    exec("INSERT INTO LICENCES (ID, TESSOR_LICENCE_ID, NUMERO) VALUES (40, 9040, 'L40')");
    // The licence above got its id by hand, so the generator is moved to 40 as well. The next
    // value is then the 41 expected below.
    exec("SET GENERATOR GEN_LICENCES TO 40");
    // Last name, first name and birth date are those of the first data line, which is enough for
    // the import to recognise him.
    exec("INSERT INTO ELEVES (NUMEC_ELEVE, NOM, PRENOM, DATE_NAISSANCE, FK_LICENCES_ID)"
         " VALUES ('E1', 'LICENCIE', 'Paul', '2012-01-01', 40)");
    import(kHeader + QStringLiteral("\nLICENCIE;Paul;01/01/2012;H;0350001A;ASAB;M\n"
                                    "NOUVEAU;Tom;02/02/2012;H;0350001A;ASAB;M\n"
                                    "NOUVEAU;Tom;02/02/2012;H;0350001A;ASAB;M\n"),
           true);
    EXPECT_EQ(select("SELECT NUMEC_ELEVE, FK_LICENCES_ID FROM ELEVES ORDER BY NUMEC_ELEVE"),
              QStringList({QStringLiteral("20261105143000003|41"), QStringLiteral("E1|40")}));
    // The licence created by the import takes the student's numec as its number.
    EXPECT_EQ(select("SELECT ID, TESSOR_LICENCE_ID, NUMERO FROM LICENCES ORDER BY ID"),
              QStringList({QStringLiteral("40|9040|L40"), QStringLiteral("41|NULL|20261105143000003")}));
    // E1 had no structure link before: a student who is recognised is linked to the structure just
    // as a new one is.
    EXPECT_EQ(select("SELECT FK_ELEVES_NUMEC FROM STRUCTURES_ELEVES ORDER BY 1"),
              QStringList({QStringLiteral("20261105143000003"), QStringLiteral("E1")}));
}

TEST_F(ElevesImportTest, NumecsStayUniqueBeyondLine999)
{
    // the numec the clock gives line 2 is taken already
    exec("INSERT INTO ELEVES (NUMEC_ELEVE, NOM, PRENOM, DATE_NAISSANCE) VALUES ('20261105143000002', 'X', 'Y',"
         " '2000-01-01')");
    QString text = kHeader + QLatin1Char('\n');
    for (int i = 2; i <= 1001; ++i)
        text += QStringLiteral("ELEVE%1;Prénom;01/01/2012;F;0350001A;ASAB;B\n").arg(i);
    int progressed = 0;
    TElevesImport imp;
    imp.sStructureNumec = QStringLiteral("S0001");
    // total counts the data lines without the header, and done has reached it by the last call.
    // The lambda holds progressed by reference, so both must live until importText returns.
    imp.onProgress = [&](int done, int total) {
        EXPECT_EQ(total, 1000);
        progressed = done;
    };
    imp.importText(text);
    EXPECT_EQ(progressed, 1000);
    // ORDER BY NOM sorts as text: ELEVE1000, ELEVE1001, ELEVE2, ELEVE999. ELEVE2 finds its numec
    // taken by the row inserted above and gets the suffix _1 instead of a refusal.
    EXPECT_EQ(select("SELECT NUMEC_ELEVE FROM ELEVES WHERE NOM IN ('ELEVE2', 'ELEVE999', 'ELEVE1000', 'ELEVE1001')"
                     " ORDER BY NOM"),
              QStringList({QStringLiteral("202611051430001000"), QStringLiteral("202611051430001001"),
                           QStringLiteral("20261105143000002_1"), QStringLiteral("20261105143000999")}));
    // The student X, in the database before the import and absent from the file, gets no link.
    EXPECT_EQ(select("SELECT COUNT(*) FROM STRUCTURES_ELEVES"), QStringList{QStringLiteral("1000")});
}

// With bCreerReferences on, a school or an association that is not found is created, with the code
// from the file as its numec.
TEST_F(ElevesImportTest, UnknownSchoolAndAssociationCreatedInDebugMode)
{
    const QStringList log =
        import(kHeader + QStringLiteral("\nNOUVEAU;Tom;02/02/2012;H;0290009X;ASX;M\nAUTRE;Ana;03/03/2012;F;;;M\n"),
               false, true);
    // The log reports the new rows as found, in the same words as for existing ones. Entry 0 is
    // the dashes and 1 the title, so the school and the association are 2 and 3. This block has
    // seven entries, which puts those of the second student at 9 and 10.
    EXPECT_EQ(log.mid(2, 2), lines({"  Etablissement trouvé avec RNE = \"0290009X\" pour Numec = \"0290009X\"",
                                    "  Association TROUVEE avec le sigle = \"ASX\", Numec = \"ASX\""}));
    // an empty code names nothing that could be created
    EXPECT_EQ(log.mid(9, 2),
              lines({"  AUCUN Etablissement trouvé avec RNE = \"\"", "  Aucune association avec le sigle = \"\" !"}));
    EXPECT_EQ(
        select("SELECT NUMEC_ETABLISSEMENT, NOM, VILLE, CODE_RNE FROM ETABLISSEMENTS WHERE CODE_RNE = '0290009X'"),
        QStringList{QStringLiteral("0290009X|0290009Ximporté pour élève||0290009X")});
    EXPECT_EQ(select("SELECT NUMEC_ASSOCIATION, NOM, SIGLE FROM ASSOCIATIONS WHERE SIGLE = 'ASX'"),
              QStringList{QStringLiteral("ASX|ASX importé pour élève|ASX")});
    // One row: Ana has neither school nor association, so she is not created even with this option
    // on.
    EXPECT_EQ(select("SELECT FK_ETABLISSEMENTS_NUMEC, FK_ASSOCIATIONS_NUMEC FROM ELEVES"),
              QStringList{QStringLiteral("0290009X|ASX")});
}

// A file is checked from its first line whatever its length: a header alone says that no student was found, anything
// else that names no columns is refused with the columns expected; nothing is written.
TEST_F(ElevesImportTest, FilesWithoutDataLines)
{
    // This is a log, not a refusal: the file names its columns, so importFile returns true and
    // these two entries are the whole log.
    const QStringList aucun = {
        QStringLiteral("Aucun élève n'a été trouvé dans le fichier : il n'a que sa première ligne, qui nomme les "
                       "colonnes."),
        QStringLiteral("  Ajoutez une ligne par élève sous celle-ci, puis importez-le de nouveau.")};
    // The last case is a single line of 10,485,760 bytes, far past the limit of 8192 characters. A
    // data line that long is skipped alone, but this one should name the columns, so the whole
    // file is refused.
    const struct {
        const char *what;
        QByteArray bytes;
        const char *refus; // how the refusal starts; empty: read, its log is `aucun`
    } cases[] = {
        {"a header alone", kHeader.toUtf8(), ""},
        {"a header and blank lines", kHeader.toUtf8() + "\r\n;;;;;;\r\n\r\n", ""},
        {"an empty file", "", "Le fichier est vide : aucun élève n'a été importé."},
        {"a line break alone", "\r\n", "Le fichier est vide : aucun élève n'a été importé."},
        {"one line of other columns", "foo;bar",
         "Le fichier n'est pas un fichier d'élèves lisible : il y manque les colonnes « Nom », « Prénom », « Code "
         "RNE », « SIGLE AS », « Date de naissance », « Sexe »."},
        {"10 MB without a line end", QByteArray(10 * 1024 * 1024, 'N'),
         "Ligne 1 refusée : plus de 8192 caractères, elle n'a pas été lue.\nC'est la ligne qui nomme les colonnes : "
         "aucun élève n'a été importé."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TElevesImport imp = nouvelImport();
        QStringList log;
        // Two results are kept apart: the return value and refus() speak for the file, log for its
        // lines. A refused file leaves the log empty.
        const bool lu = imp.importFile(fichier("un.csv", c.bytes), log);
        if (*c.refus == 0) {
            EXPECT_TRUE(lu) << imp.refus().toStdString();
            EXPECT_EQ(log, aucun);
        } else {
            EXPECT_FALSE(lu);
            EXPECT_TRUE(log.isEmpty());
            EXPECT_TRUE(imp.refus().startsWith(QString::fromUtf8(c.refus))) << imp.refus().toStdString();
            // what the first line must be, with what "Sexe" and "Numéro AS" hold
            EXPECT_TRUE(imp.refus().contains(QStringLiteral(
                "ordre (« Numéro AS », « Catégorie » peuvent manquer) :\nNom;Prénom;Code RNE;SIGLE AS;Numéro AS;Date "
                "de naissance;Sexe;Catégorie\n« Sexe » : « F » pour une fille, « G » ou « H » pour un garçon ; « "
                "Numéro "
                "AS » : le numéro de l'association tel que la plateforme le donne (la liste des associations le montre "
                "sous son nom), qui la désigne seule quand deux associations ont le même sigle.")))
                << imp.refus().toStdString();
        }
    }
    // One check after the loop is enough, because nothing is cleared between the cases and none of
    // them may write a student.
    EXPECT_EQ(select("SELECT COUNT(*) FROM ELEVES"), QStringList{QStringLiteral("0")});
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// "G", as every list shows a boy, is read as "H" is; any other letter is refused for its line saying which are read.
TEST_F(ElevesImportTest, TheSexIsReadAsTheListsShowIt)
{
    // Upper and lower case are read alike, but a whole word is not: "Garçon" is refused even
    // though GENRES holds that very label.
    const struct {
        const char *sexe;
        const char *genre; // the stored sex, or the line's refusal
    } cases[] = {
        {"H", "1"},
        {"h", "1"},
        {"G", "1"},
        {"g", "1"},
        {"F", "2"},
        {"f", "2"},
        {"M", "  Sexe de l'élève inconnu \"M\" : la colonne « Sexe » prend « F » pour une fille, « G » ou « H » pour "
              "un garçon !"},
        {"", "  Sexe de l'élève inconnu \"\" : la colonne « Sexe » prend « F » pour une fille, « G » ou « H » pour "
             "un garçon !"},
        {"Garçon", "  Sexe de l'élève inconnu \"Garçon\" : la colonne « Sexe » prend « F » pour une fille, « G » ou "
                   "« H » pour un garçon !"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sexe);
        // The cases import the same student on the same line; without this, a later case would
        // find the earlier student and create nothing.
        sansEleves();
        const QStringList log =
            import(kHeader +
                   QStringLiteral("\nDUPONT;Camille;05/03/2012;%1;0350001A;ASAB;B\n").arg(QString::fromUtf8(c.sexe)));
        // A single byte is the id of the stored sex; anything longer is the message expected in
        // the log.
        if (std::strlen(c.genre) == 1) {
            EXPECT_EQ(select("SELECT FK_GENRES_ID FROM ELEVES"), QStringList{QString::fromUtf8(c.genre)});
        } else {
            EXPECT_TRUE(log.contains(QString::fromUtf8(c.genre))) << log.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(select("SELECT COUNT(*) FROM ELEVES"), QStringList{QStringLiteral("0")});
        }
    }
    // a letter read whose sex the database lacks
    exec("DELETE FROM GENRES WHERE ID = 1");
    // The last case of the loop stored no student, so no row refers to the sex just deleted. "G"
    // itself is valid, and the message therefore speaks of the database rather than of the column.
    EXPECT_TRUE(import(kHeader + QStringLiteral("\nDUPONT;Camille;05/03/2012;G;0350001A;ASAB;B\n"))
                    .contains(QStringLiteral("  Aucun genre dans la base de données pour \"G\" !")));
}

TEST_F(ElevesImportTest, WindowsFileReadFromDisk)
{
    // E9, C9 and E8 are é, É and è in Windows-1252. Followed by a plain letter they are not valid
    // UTF-8, which lets the encoding be told without a mark.
    const QString path = fichier("eleves.csv", "Nom;Pr\xE9nom;Date de naissance;Sexe;Code RNE;SIGLE AS;Cat\xE9gorie\r\n"
                                               "L\xC9VEQUE;H\xE9l\xE8ne;05/03/2012;F;0350001A;ASAB;B\r\n");
    TElevesImport imp;
    imp.sStructureNumec = QStringLiteral("S0001");
    QStringList log;
    ASSERT_TRUE(imp.importFile(path, log));
    EXPECT_EQ(log.value(1), QStringLiteral("LÉVEQUE Hélène -> ligne dans le fichier : 2"));
    EXPECT_EQ(select("SELECT NOM, PRENOM FROM ELEVES"), QStringList{QStringLiteral("LÉVEQUE|Hélène")});
    // A path with no file yields false, as a refused file does.
    EXPECT_FALSE(imp.importFile(path + QStringLiteral(".absent"), log));
}

TEST(ElevesImportDates, DayMonthYearOnlyWithinPlausibleYears)
{
    // Passing the day in fixes the upper bound: 05/11/2026 is accepted as today itself, 06/11/2026
    // is refused. At the other end 01/01/1900 is accepted and the day before it is not.
    const QDate today(2026, 11, 5);
    // Eight bare digits are read as day, month, year: 05032012 is 5 March 2012, while 20100101
    // would be 20/10/0101, far before 1900. The last text has a letter O in place of a zero.
    const struct {
        const char *text;
        QDate date; // null: refused
    } cases[] = {
        {"05/03/2012", QDate(2012, 3, 5)},
        {"5/3/2012", QDate(2012, 3, 5)},
        {"05.03.2012", QDate(2012, 3, 5)},
        {" 05 - 03 - 2012 ", QDate(2012, 3, 5)},
        {"05032012", QDate(2012, 3, 5)},
        {"05/11/2026", QDate(2026, 11, 5)},
        {"01/01/1900", QDate(1900, 1, 1)},
        {"2010-01-01", {}},
        {"20100101", {}},
        {"01/01/0001", {}},
        {"31/12/9999", {}},
        {"31/12/1899", {}},
        {"06/11/2026", {}},
        {"31/02/2010", {}},
        {"05/03/12", {}},
        {"", {}},
        {"05/03/2012 12:00", {}},
        {"0503201", {}},
        {"0a/03/2012", {}},
        {"05/03/2O12", {}},
    };
    // A refused text gives a null QDate, which equals the {} of the table.
    for (const auto &c : cases)
        EXPECT_EQ(TElevesImport::readDateNaissance(QString::fromUtf8(c.text), today), c.date) << c.text;
}

// A file as it comes: CR-only line ends, an ISO date, a line of 50 MB, disguised and endless names.
TEST_F(ElevesImportTest, HostileFileLinesAreRefusedWithTheirReason)
{
    const QString path = QDir(testDataFolder()).filePath(QStringLiteral("hostile.csv"));
    {
        // The inner scope closes the file before importFile opens it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kHeader.toUtf8() + "\r");
        // The literal is cut after \xa9 because the "a" that follows is a hexadecimal digit and
        // would be taken into the escape. The cut after \xae further down, before a D, has the
        // same reason.
        f.write("DUPONT;L\xc3\xa9"
                "a;05/03/2012;F;0350001A;ASAB;B\r");           // 2: created
        f.write("MARTIN;Hugo;2010-01-01;H;0350001A;ASAB;M\r"); // 3: ISO date
        f.write("ANCIEN;Paul;01/01/0001;H;0350001A;ASAB;M\r"); // 4: out of range
        // Skipping this line must not upset the count: the two after it still have to be reported
        // as 6 and 7.
        f.write(QByteArray(50 * 1024 * 1024, 'x') + "\r");     // 5: too long
        // The bytes E2 80 AE are U+202E, which reverses the display of what follows. It is dropped
        // together with the tab and the control characters, and DURAND and Zoé are stored.
        f.write("\xe2\x80\xae"
                "DU\tRAND\x01;Zo\xc3\xa9\x07;01/01/2011;F;0350001A;ASAB;M\r"); // 6: cleaned
        // A field over 1000 characters gets the message that names this limit; a shorter one that
        // exceeds the 255 the database keeps gets another. The line has no end mark and must be
        // read all the same.
        f.write(QByteArray(2000, 'N') + ";Jean;01/01/2011;H;0350001A;ASAB;M"); // 7: name too long, no end
    }
    TElevesImport imp;
    imp.sStructureNumec = QStringLiteral("S0001");
    QStringList log;
    ASSERT_TRUE(imp.importFile(path, log));
    const QString all = log.join(QLatin1Char('\n'));
    const struct {
        int line;
        const char *says; // in the log of that line
    } expected[] = {
        {2, "    -> Création d'un élève dans la base de données de ARENOV"},
        {3, "  Date de naissance erronée !"},
        {4, "  Date de naissance erronée !"},
        {6, "    -> Création d'un élève dans la base de données de ARENOV"},
        {7, "  Le champ \"Nom\" est trop long (2000 caractères, au plus 1000) !"},
    };
    for (const auto &e : expected) {
        SCOPED_TRACE(e.line);
        const qsizetype at = all.indexOf(QStringLiteral("-> ligne dans le fichier : %1\n").arg(e.line));
        ASSERT_GE(at, 0) << all.left(2000).toStdString();
        const qsizetype end = all.indexOf(kTirets, at);
        // The last block has no dashes after it; -1 then makes mid() take the rest of the text.
        EXPECT_TRUE(all.mid(at, end < 0 ? -1 : end - at).contains(QString::fromUtf8(e.says)));
    }
    // A line that was not read has no name to show and no titled block, so it is looked up in the
    // log on its own.
    EXPECT_TRUE(log.contains(QStringLiteral("Ligne 5 refusée : plus de 8192 caractères, elle n'a pas été lue.")));
    EXPECT_EQ(select("SELECT NOM, PRENOM, DATE_NAISSANCE FROM ELEVES ORDER BY 1"),
              (QStringList{QStringLiteral("DUPONT|Léa|2012-03-05"), QStringLiteral("DURAND|Zoé|2011-01-01")}));
}

// Each line is taken whole or not at all: a student is written only from a
// line whose every value is valid, whatever the file became.
TEST_F(ElevesImportTest, FuzzedFilesWriteOnlyValidLines)
{
    // The four students are valid as they stand. 29/02/2012 exists because 2012 is a leap year;
    // the 29/02/2011 set against it below does not.
    const QByteArray valid = kHeader.toUtf8() + "\r\nDUPONT;Léa;05/03/2012;F;0350001A;ASAB;B\r\n"
                                                "MARTIN;Hugo;17/10/2010;H;0350001A;ASAB;M\r\n"
                                                "\"D'ARC; dite Jeanne\";Anaïs;01/01/2011;F;0350001A;ASAB;B,M\r\n"
                                                "NOËL;Rémi;29/02/2012;H;0350001A;ASAB;M\r\n";
    // Each pair sets a piece of the valid file beside a form the import has to cope with. The
    // sizes exceed its limits: 5000 is past the 1000 characters of a field, 9000 past the 8192 of
    // a line.
    TFuzz fuzz(valid, {
                          {"05/03/2012", "2012-03-05"},
                          {"17/10/2010", "31/12/9999"},
                          {"01/01/2011", "01/01/0001"},
                          {"DUPONT", TFuzz::huge(5000, 'N')},
                          {"Hugo", "H\x01u\x1bg\xe2\x80\xaeo"},
                          {";F;", ";Femme;"},
                          {"\r\n", "\r"},
                          {"\r\n", TFuzz::huge(9000, ';')},
                          {"29/02/2012", "29/02/2011"},
                      });
    // Taken from the clock installed by SetUp, so that the latest birth date allowed does not
    // depend on the day the test runs.
    const QDate today = appClock().currentDateTime().date();
    for (int i = 0; i < 300; ++i) {
        const TFuzz::TVariant v = fuzz.next();
        SCOPED_TRACE(QStringLiteral("variante %1 : ").arg(i).toStdString() + v.describe().toStdString());
        sansEleves();
        TElevesImport imp = nouvelImport();
        QStringList log;
        // read, or refused whole for its first line, with the reason
        const bool lu = imp.importFile(fichier("fuzz.csv", v.data), log);
        // One of the two must hold, and not both: the file was read, or there is a reason. A
        // refusal without text fails here, and so does a file read with one.
        ASSERT_NE(lu, !imp.refus().isEmpty());
        const QStringList eleves = select("SELECT DATE_NAISSANCE, FK_GENRES_ID FROM ELEVES");
        // The log may neither claim a creation that the table lacks nor hide one.
        EXPECT_EQ(eleves.size(),
                  log.count(QStringLiteral("    -> Création d'un élève dans la base de données de ARENOV")));
        // The valid file has four students, so more rows would mean that one was made up or stored
        // twice.
        EXPECT_LE(eleves.size(), 4);
        // one value a row: a name may hold any separator
        for (const QString &name : select("SELECT NOM FROM ELEVES UNION ALL SELECT PRENOM FROM ELEVES")) {
            EXPECT_FALSE(name.trimmed().isEmpty());
            // The limit is checked in code points: size() would count UTF-16 units and find an
            // emoji twice as long.
            EXPECT_LE(fb::codePointCount(name), 255) << name.left(300).toStdString();
            // Other_Control covers characters such as \x01, Other_Format those such as U+202E,
            // both of which the pairs above put into a name.
            EXPECT_TRUE(std::none_of(name.begin(), name.end(), [](QChar ch) {
                return ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format;
            })) << name.toStdString();
        }
        for (const QString &row : eleves) {
            const QStringList c = row.split(QLatin1Char('|'));
            // ASSERT stops here if a cell is lacking, because at(1) below must not read past the
            // end.
            ASSERT_EQ(c.size(), 2);
            const QDate d = QDate::fromString(c.at(0), Qt::ISODate);
            EXPECT_TRUE(d.isValid() && d.year() >= 1900 && d <= today) << row.toStdString();
            // These are the ids inserted by SetUp. A student written without a sex would show
            // "NULL" and fail.
            EXPECT_TRUE(c.at(1) == QLatin1String("1") || c.at(1) == QLatin1String("2")) << row.toStdString();
        }
    }
}

// ---------------------------------------------------------------- the columns, the encodings, the keys

// The first line names the columns whole, accents and case aside, in any order; a column it adds is left alone and
// "Catégorie" may be missing.
TEST_F(ElevesImportTest, ColumnsFoundByTheirNamesInAnyOrder)
{
    // The same student comes in each case, so one expected row serves for the lot, and a column
    // taken by position would put a value in the wrong field. In the last case "Nom de naissance"
    // must not pass for "Nom", or DUVAL would be stored.
    const struct {
        const char *header;
        const char *line;
        const char *categories;
    } cases[] = {
        {"Nom;Prénom;Code RNE;SIGLE AS;Date de naissance;Sexe;Catégorie", "ROUSSEAU;Inès;0350001A;ASAB;05/03/2012;F;B",
         "1"},
        {"Prénom;Nom;Code RNE;SIGLE AS;Date de naissance;Sexe;Catégorie", "Inès;ROUSSEAU;0350001A;ASAB;05/03/2012;F;B",
         "1"},
        {"CATEGORIE;SEXE;DATE DE NAISSANCE;sigle as;code rne;NOM;PRENOM", "B;F;05/03/2012;ASAB;0350001A;ROUSSEAU;Inès",
         "1"},
        {"Classe;\"Prénom\";Nom de naissance;Nom;Sexe;Date de naissance;SIGLE AS;Code RNE",
         "6e B;Inès;DUVAL;ROUSSEAU;F;05/03/2012;ASAB;0350001A", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.header);
        sansEleves();
        TElevesImport imp = nouvelImport();
        const QStringList log = imp.importText(QString::fromUtf8(c.header) + QLatin1Char('\n') +
                                               QString::fromUtf8(c.line) + QLatin1Char('\n'));
        EXPECT_EQ(imp.refus(), QString());
        EXPECT_EQ(log.value(1), QStringLiteral("ROUSSEAU Inès -> ligne dans le fichier : 2"));
        EXPECT_EQ(select("SELECT NOM, PRENOM, DATE_NAISSANCE, FK_ETABLISSEMENTS_NUMEC, FK_ASSOCIATIONS_NUMEC,"
                         " FK_GENRES_ID FROM ELEVES"),
                  QStringList{QStringLiteral("ROUSSEAU|Inès|2012-03-05|ETB1|AS1|2")});
        EXPECT_EQ(select("SELECT COUNT(*) FROM ELEVES_CATEGORIES_SPORTS"),
                  QStringList{QString::fromUtf8(c.categories)});
    }
}

// A first line that does not name the columns refuses the file at once, saying which columns it expects and what
// it read: no line is tried, nothing is written.
TEST_F(ElevesImportTest, AFileWithOtherColumnsIsRefusedWhole)
{
    // Starts with a line break so that it can follow any header. It is a valid line under kHeader,
    // so a log entry would betray that it was tried.
    const QString ligne = QStringLiteral("\nDUPONT;Léa;05/03/2012;F;0350001A;ASAB;B\n");
    {
        TElevesImport imp = nouvelImport();
        // "Prenom" passes without its accent, so "Date" leaves one column missing and the message
        // is in the singular. It ends by quoting the first line as read.
        EXPECT_TRUE(imp.importText(QStringLiteral("Nom;Prenom;Date;Sexe;Code RNE;SIGLE AS") + ligne).isEmpty());
        EXPECT_EQ(
            imp.refus(),
            QStringLiteral("Le fichier n'est pas un fichier d'élèves lisible : il y manque la colonne « Date de "
                           "naissance ».\n\nSa première ligne doit nommer ces colonnes, séparées par « ; », dans "
                           "n'importe quel ordre (« Numéro AS », « Catégorie » peuvent manquer) :\nNom;Prénom;"
                           "Code RNE;SIGLE AS;Numéro AS;Date de naissance;Sexe;Catégorie\n« Sexe » : « F » pour "
                           "une fille, « G » ou « H » pour un garçon ; « Numéro AS » : le numéro de l'association "
                           "tel que la plateforme le donne (la liste des associations le montre sous son nom), qui "
                           "la désigne seule quand deux associations ont le même sigle.\n\nSa première ligne "
                           "est :\nNom;Prenom;Date;Sexe;"
                           "Code RNE;SIGLE AS\n\nAucun élève n'a été importé : corrigez la première ligne du "
                           "fichier, puis importez-le de nouveau."));
    }
    // With commas the header is one single cell, since ";" is the separator, so the six required
    // columns are missing at once. A repeated name is found whatever its case, and the optional
    // "Catégorie" is held to the same rule.
    const struct {
        const char *header;
        const char *says;
    } cases[] = {
        {"NOM DE L'ELEVE;PRENOM DE L'ELEVE;Date de naissance;Sexe;Code RNE;SIGLE AS",
         "il y manque les colonnes « Nom », « Prénom »."},
        {"Nom,Prénom,Date de naissance,Sexe,Code RNE,SIGLE AS",
         "il y manque les colonnes « Nom », « Prénom », « Code RNE », « SIGLE AS », « Date de naissance », « Sexe »."},
        {"Nom;Prénom;NOM;Date de naissance;Sexe;Code RNE;SIGLE AS", ": la colonne « Nom » y est nommée deux fois."},
        {"Nom;Prénom;Date de naissance;Sexe;Code RNE;Catégorie;catégorie",
         ": il y manque la colonne « SIGLE AS » et la colonne « Catégorie » y est nommée deux fois."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.header);
        TElevesImport imp = nouvelImport();
        EXPECT_TRUE(imp.importText(QString::fromUtf8(c.header) + ligne).isEmpty());
        EXPECT_TRUE(imp.refus().contains(QString::fromUtf8(c.says))) << imp.refus().toStdString();
        EXPECT_TRUE(imp.refus().contains(TElevesImport::enteteAttendue()));
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(select("SELECT COUNT(*) FROM ELEVES"), QStringList{QStringLiteral("0")});
    EXPECT_EQ(select("SELECT COUNT(*) FROM STRUCTURES_ELEVES"), QStringList{QStringLiteral("0")});
}

// Each line is read in its own encoding: a file put together from a UTF-8 list and a Windows one keeps every name.
// A file that declares UTF-8 by its mark has a line that is not refused, named, never stored with replacement
// characters.
TEST_F(ElevesImportTest, EachLineReadInItsEncoding)
{
    // With this mark an invalid line is refused; without it, the same bytes are read as
    // Windows-1252.
    const QByteArray bom = "\xEF\xBB\xBF";
    const QByteArray enteteUtf8 = "Nom;Pr\xC3\xA9nom;Date de naissance;Sexe;Code RNE;SIGLE AS\r\n";
    const QByteArray ente1252 = "Nom;Pr\xE9nom;Date de naissance;Sexe;Code RNE;SIGLE AS\r\n";
    const QByteArray menardUtf8 = "M\xC3\x89NARD;Zo\xC3\xA9;01/01/2011;F;0350001A;ASAB\r\n";
    const QByteArray leveque1252 = "L\xC9VEQUE;H\xE9l\xE8ne;05/03/2012;F;0350001A;ASAB\r\n";
    const QByteArray noelUtf8 = "NO\xC3\x8BL;R\xC3\xA9mi;29/02/2012;H;0350001A;ASAB\r\n";
    // the same lines in UTF-16, as a spreadsheet saves "Unicode text"
    QStringEncoder toUtf16(QStringEncoder::Utf16LE);
    // The encoder writes no mark unless told to, so FF FE, which announces little-endian UTF-16,
    // is put in front by hand.
    const QByteArray utf16le = "\xFF\xFE" + QByteArray(toUtf16.encode(QString::fromUtf8(enteteUtf8 + menardUtf8)));
    const QString menard = QStringLiteral("MÉNARD|Zoé");
    const QString leveque = QStringLiteral("LÉVEQUE|Hélène");
    const QString noel = QStringLiteral("NOËL|Rémi");
    const QString nonUtf8 =
        QStringLiteral("Ligne %1 refusée : elle n'est pas en UTF-8 comme le fichier l'annonce, elle n'a pas été lue.");
    const QString corrigez =
        QStringLiteral("Corrigez-la, ou enregistrez tout le fichier en UTF-8, puis importez-le de nouveau.");
    // The mixed file comes with and without the mark, and the results differ by one name: LÉVEQUE
    // is stored or refused, and NOËL after it is read either way. In the case of the invalid byte,
    // C3 opens a two-byte character that the letter "a" cannot continue.
    const struct {
        const char *what;
        QByteArray bytes;
        QStringList stored;
        QString refused; // the log's line of a line refused, or the refusal of the file
    } cases[] = {
        {"Windows-1252", ente1252 + leveque1252, {leveque}, {}},
        {"UTF-8", enteteUtf8 + menardUtf8 + noelUtf8, {menard, noel}, {}},
        {"UTF-8 with one Windows-1252 line",
         enteteUtf8 + menardUtf8 + leveque1252 + noelUtf8,
         {leveque, menard, noel},
         {}},
        {"a Windows-1252 header over UTF-8 lines", ente1252 + menardUtf8, {menard}, {}},
        {"UTF-8 declared, one line not",
         bom + enteteUtf8 + menardUtf8 + leveque1252 + noelUtf8,
         {menard, noel},
         nonUtf8.arg(3)},
        {"UTF-8 declared, an invalid byte in a name",
         bom + enteteUtf8 +
             "DUPONT;L\xC3"
             "a;05/03/2012;F;0350001A;ASAB\r\n",
         {},
         nonUtf8.arg(2)},
        {"UTF-16 with its mark", utf16le, {menard}, {}},
        {"UTF-8 declared, the header not",
         bom + ente1252 + menardUtf8,
         {},
         nonUtf8.arg(1) + QStringLiteral("\nC'est la ligne qui nomme les colonnes : aucun élève n'a été importé.\n") +
             corrigez},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        sansEleves();
        TElevesImport imp = nouvelImport();
        QStringList log;
        const bool lu = imp.importFile(fichier("encodages.csv", c.bytes), log);
        // The refusal of a whole file says "aucun élève" and that of a single line does not, so
        // the expected text itself tells the two apart.
        const bool refusWhole = c.refused.contains(QStringLiteral("aucun élève"));
        EXPECT_EQ(lu, !refusWhole);
        if (refusWhole) {
            // then the columns expected
            EXPECT_TRUE(imp.refus().startsWith(c.refused + QStringLiteral("\n\nSa première ligne doit nommer")))
                << imp.refus().toStdString();
        } else if (!c.refused.isEmpty()) {
            // what to do comes on the next line
            const qsizetype at = log.indexOf(c.refused);
            EXPECT_GE(at, 0) << log.join(QLatin1Char('\n')).toStdString();
            // value() gives an empty string past the end, so missing advice fails the comparison
            // without reading out of range.
            EXPECT_EQ(log.value(at + 1), QStringLiteral("  ") + corrigez);
        }
        EXPECT_EQ(select("SELECT NOM, PRENOM FROM ELEVES ORDER BY NOM"), c.stored);
        EXPECT_TRUE(select("SELECT NOM || PRENOM FROM ELEVES").join(QString()).indexOf(QChar::ReplacementCharacter) <
                    0);
    }
}

// An acronym two associations share names neither: the line is refused naming both, and the next line goes on.
TEST_F(ElevesImportTest, AnAcronymOfTwoAssociationsIsRefusedForItsLine)
{
    // This acronym ends with a blank and still counts as that of AS1, so "ASAB" belongs to two
    // associations.
    exec("INSERT INTO ASSOCIATIONS VALUES ('AS2', 'AS du lycée', 'ASAB ', 'Rennes')");
    exec("INSERT INTO ASSOCIATIONS VALUES ('AS3', 'AS de la ville', 'ASV', 'Rennes')");
    const QString text = kHeader + QStringLiteral("\nDUPONT;Léa;05/03/2012;F;0350001A;ASAB;B\n"
                                                  "MARTIN;Hugo;17/10/2010;H;0350001A;ASV;M\n");
    // Debug mode creates what is unknown, but a shared acronym is not unknown: both passes must
    // refuse the line and leave three associations. The second pass keeps the students of the
    // first: DUPONT was not created and is new again, while MARTIN is found and not doubled.
    for (const bool references : {false, true}) {
        SCOPED_TRACE(references ? "debug mode" : "normal mode");
        const QStringList log = import(text, false, references);
        // Entries 0 to 2 are the dashes, the title and the school.
        EXPECT_EQ(log.mid(3, 6),
                  QStringList({QStringLiteral("  Plusieurs associations ont le sigle = \"ASAB\" :"),
                               QStringLiteral("    \"AS du collège\", Numec = \"AS1\""),
                               QStringLiteral("    \"AS du lycée\", Numec = \"AS2\""),
                               QStringLiteral("  Donnez son association par son numéro dans la colonne « Numéro AS » "
                                              "(un de ceux ci-dessus),"),
                               QStringLiteral("  ou créez cet élève par « Nouvelle fiche élève... » !"),
                               QStringLiteral("  L'élève est un NOUVEL élève")}));
        // Twelve entries reach no further than the title of MARTIN's block, so the refusal found
        // is DUPONT's.
        EXPECT_TRUE(log.mid(0, 12).contains(
            QStringLiteral("    -> AUCUNE création d'élève dans la base de données de ARENOV !")));
        EXPECT_EQ(select("SELECT NOM, FK_ASSOCIATIONS_NUMEC FROM ELEVES"), QStringList{QStringLiteral("MARTIN|AS3")});
        EXPECT_EQ(select("SELECT COUNT(*) FROM ASSOCIATIONS"), QStringList{QStringLiteral("3")});
    }
}

// Where two associations share an acronym, a line names its own by its number: taken whatever its acronym cell,
// refused when the acronym it also gives is another's or the number is nobody's.
TEST_F(ElevesImportTest, ALineNamesItsAssociationByItsNumber)
{
    exec("INSERT INTO ASSOCIATIONS VALUES ('AS2', 'AS du lycée', 'ASAB ', 'Rennes')");
    exec("INSERT INTO ASSOCIATIONS VALUES ('AS3', 'AS de la ville', 'ASV', 'Rennes')");
    // The number is trimmed, as " AS1 " shows. In the fourth case AS2 exists, but the two cells
    // contradict each other, so the line is refused. The last two have an empty number and fall
    // back on the acronym, which settles ASV and leaves ASAB ambiguous.
    const struct {
        const char *sigle;
        const char *numero;
        const char *says;   // in the line's log
        const char *stored; // the student's association; empty: not created
    } cases[] = {
        {"ASAB", "AS2", "  Association TROUVEE avec le numéro = \"AS2\", sigle = \"ASAB\"", "AS2"},
        {"ASAB", " AS1 ", "  Association TROUVEE avec le numéro = \"AS1\", sigle = \"ASAB\"", "AS1"},
        {"", "AS3", "  Association TROUVEE avec le numéro = \"AS3\", sigle = \"ASV\"", "AS3"},
        {"ASV", "AS2", "  L'association de numéro \"AS2\" a le sigle \"ASAB\", pas \"ASV\" !", ""},
        {"ASAB", "AS9", "  Aucune association avec le numéro = \"AS9\" !", ""},
        {"ASV", "", "  Association TROUVEE avec le sigle = \"ASV\", Numec = \"AS3\"", "AS3"},
        {"ASAB", "", "  Plusieurs associations ont le sigle = \"ASAB\" :", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.sigle) + " / " + c.numero);
        sansEleves();
        // kHeader has no column for the number, so the header is written out here, with the number
        // in place of the category.
        const QStringList log = import(QStringLiteral("Nom;Prénom;Date de naissance;Sexe;Code RNE;SIGLE AS;Numéro AS\n"
                                                      "DUPONT;Léa;05/03/2012;F;0350001A;%1;%2\n")
                                           .arg(QString::fromUtf8(c.sigle), QString::fromUtf8(c.numero)));
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.says))) << log.join(QLatin1Char('\n')).toStdString();
        // An empty list means no row at all: a student stored without an association would give
        // "NULL" and fail.
        EXPECT_EQ(select("SELECT FK_ASSOCIATIONS_NUMEC FROM ELEVES"),
                  *c.stored ? QStringList{QString::fromUtf8(c.stored)} : QStringList());
    }
}

// A name longer than the store takes would be stored as another name: its line is refused saying so, the next line
// goes on; a name of the longest length is taken whole.
TEST_F(ElevesImportTest, ANameLongerThanTheStoreTakesIsRefusedForItsLine)
{
    // 6 characters and 294 make 300. The first name below has 256, one too many, and juste has
    // exactly the 255 that fit.
    const QString nom = QStringLiteral("DE LA ") + QString(294, QLatin1Char('N'));
    const QString prenom = QString(256, QLatin1Char('e'));
    const QString juste = QString(255, QLatin1Char('M'));
    const QStringList log =
        import(kHeader + QLatin1Char('\n') + nom + QStringLiteral(";Léa;05/03/2012;F;0350001A;ASAB;B\n") +
               QStringLiteral("DUPONT;") + prenom + QStringLiteral(";05/03/2012;F;0350001A;ASAB;B\n") + juste +
               QStringLiteral(";Léa;05/03/2012;F;0350001A;ASAB;B\n"));
    EXPECT_TRUE(
        log.contains(QStringLiteral("  Le champ \"Nom\" est trop long (300 caractères, la base en garde au plus "
                                    "255) : raccourcissez-le dans le fichier !")))
        << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("  Le champ \"Prénom\" est trop long (256 caractères, la base en garde au "
                                            "plus 255) : raccourcissez-le dans le fichier !")));
    EXPECT_EQ(log.count(QStringLiteral("    -> AUCUNE création d'élève dans la base de données de ARENOV !")), 2);
    // The 255 letters come back unchanged, so the name was neither refused nor cut.
    EXPECT_EQ(select("SELECT NOM FROM ELEVES"), QStringList{juste});
}

// Characters are counted as a reader counts them: 254 letters and an emoji are 255 characters, taken whole; one
// letter more is 256, refused as such; an accent written apart from its letter is part of one character, which the
// store keeps as two, and the refusal says so.
TEST_F(ElevesImportTest, NamesAreCountedInCharactersAsAReaderCountsThem)
{
    const QString smile = QStringLiteral("\U0001F600");
    // 254 letters and the emoji are 255 characters, but 256 UTF-16 units in the QString, so a
    // check on size() would wrongly refuse this name.
    const QString emoji = QString(254, QLatin1Char('m')) + smile;
    const QString emojiPlus = QLatin1Char('m') + emoji;
    // 250 letters and 5 pairs of "e" and U+0301 read as 255 characters but are 260 code points,
    // more than the store holds.
    const QString accents = QString(250, QLatin1Char('m')) + QStringLiteral("e\u0301").repeated(5);
    // Both names have the same length for a reader, so the different outcomes below come from the
    // code points alone: 255 for the first, 260 for the second.
    ASSERT_EQ(nombreCaracteres(emoji), 255);
    ASSERT_EQ(nombreCaracteres(accents), 255);
    const auto ligne = [](const QString &prenom, const char *nom) {
        return QLatin1String(nom) + QLatin1Char(';') + prenom + QStringLiteral(";05/03/2012;F;0350001A;ASAB;B\n");
    };
    const QStringList log =
        import(kHeader + QLatin1Char('\n') + ligne(emoji, "EMOJI") + ligne(emojiPlus, "PLUS") + ligne(accents, "ACC"));
    EXPECT_EQ(select("SELECT PRENOM FROM ELEVES"), QStringList{emoji}) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("  Le champ \"Prénom\" est trop long (256 caractères, la base en garde au "
                                            "plus 255) : raccourcissez-le dans le fichier !")))
        << log.join(QLatin1Char('\n')).toStdString();
    // The count given, 255, equals the limit and would not explain a refusal by itself, so this
    // message adds that some characters are written in several signs.
    EXPECT_TRUE(log.contains(QStringLiteral("  Le champ \"Prénom\" est trop long (255 caractères, dont des lettres "
                                            "accentuées ou des symboles écrits en plusieurs signes, dont la base garde "
                                            "au plus 255) : raccourcissez-le dans le fichier !")))
        << log.join(QLatin1Char('\n')).toStdString();
}

} // namespace
