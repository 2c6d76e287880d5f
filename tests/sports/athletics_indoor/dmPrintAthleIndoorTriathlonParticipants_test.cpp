// The indoor triathlon venue sheets through the shipped templates: the family
// each event prints on and their order, the planned time and call room of a
// heat, the rows left out, and the performance sheets two pupils a line.

#include "core/aProgrammesPrevisionnels.h"
#include "core/uConstantes.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics_indoor/dmPrintAthleIndoorTriathlonParticipants.h"
#include "sports/athletics_indoor/rules/TriathlonFixture.h"
#include "support/SportKinds.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Feeds the print module entries held in memory and checks what it prepares in two ways: the text
// of the exported PDF, and the rows left in its data set. SetUp selects the championship, installs
// the templates and initialises the parameters, so a test adds entries, calls one prepare method
// and then reads. The data set is filled again for each family, so after a call it shows the last
// family alone; the earlier ones can be checked only through the PDF.
class TriathlonSheetsTest : public TInscriptionsTest, public TTriathlonMemory {
protected:
    TDataModulePrintAthleIndoorTriathlonParticipants m;
    TEpreuvesParametres parametres;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_AthleIndoorTriathlon_BM);
        installShippedReports();
        parametres.initialise(S, CHAMPIONNAT);
    }
    // Heat 0 stands for an entry without a heat, and a non-zero state keeps the entry off the
    // sheets. The row is returned by reference, so a test can still change it before preparing.
    rInscription &entree(const char *numec, int epreuve, const char *libelle, const char *groupe, int serie,
                         int etat = 0)
    {
        rInscription &r = add(QLatin1String(numec), QStringLiteral("G"), 1, epreuve);
        r.competition.libelle = QStringLiteral("BG");
        r.epreuve.libelle = QLatin1String(libelle);
        r.groupes = QLatin1String(groupe);
        r.tours.serie.serie = serie;
        r.tours.serie.etat = etat;
        return r;
    }
    // Needs the external pdftotext tool on the path. The -layout option keeps the columns as
    // printed and the final "-" sends the text to standard output. If the tool does not run the
    // text is empty, so a check that something is absent needs a check beside it that something is
    // present.
    QString pdfText()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("feuilles.pdf"));
        EXPECT_TRUE(exportPreparedReportToPdf(m.report.preparedPages(), pdf));
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(TriathlonSheetsTest, FamiliesInTheirOrderOnTheirTemplatesWithTimeAndCallRoom)
{
    // Added in the reverse of the order expected on paper, so a print that merely followed the
    // entries would fail.
    entree("A1", 1, "50M", "COURSES", 2);
    entree("A2", 2, "POIDS", "LANCERS", 1);
    entree("A3", 3, "PERCHE", "SAUTS", 1);
    entree("A4", 4, "LONGUEUR", "SAUTS", 0);
    entree("A5", 4, "LONGUEUR", "SAUTS", 1, 3); // a state: on no sheet
    // the 50 m heat at 14:30, its event without call-room time, the championship's defaults
    recProgrammePrevisionnelRow row{
        1, 1, 1, 1, 2, QStringLiteral("20250122143000"), 1, QString(), QStringLiteral("Jury B")};
    insertOrUpdateProgrammePrevisionnel(S, CHAMPIONNAT, row, true);

    m.prepareFeuillesSaisie(*l, -9999, parametres, TDateTime(), -9999);
    const QString text = pdfText();
    // indexOf gives -1 for a missing title. With the first position at least 0 and each later one
    // greater than the one before, the chain proves that the four titles are present as well as
    // ordered.
    const qsizetype longueur = text.indexOf(QStringLiteral("BG - LONGUEUR"));
    const qsizetype perche = text.indexOf(QStringLiteral("BG - PERCHE"));
    const qsizetype poids = text.indexOf(QStringLiteral("BG - POIDS"));
    const qsizetype course = text.indexOf(QStringLiteral("BG - 50M"));
    EXPECT_GE(longueur, 0) << text.toStdString();
    EXPECT_GT(perche, longueur);
    EXPECT_GT(poids, perche);
    EXPECT_GT(course, poids);
    EXPECT_TRUE(text.contains(QStringLiteral("Feuille de saisie - Sauts verticaux")));
    EXPECT_TRUE(text.contains(QStringLiteral("Feuille de saisie - Courses")));
    // Comes from A4, whose heat number is 0.
    EXPECT_TRUE(text.contains(QStringLiteral("Aucune série")));
    // A5 shares its event with A4, so the event still prints and only the pupil's name can tell
    // that the row was left out.
    EXPECT_FALSE(text.contains(QStringLiteral("NOMA5")));
    // the runs' data set is the last one filled
    TMemDataset &ds = m.ClientDataSetData;
    ds.first();
    EXPECT_EQ(ds.asString(QStringLiteral("HORAIRE")), QStringLiteral("14:30"));
    // The default call time for runs is 20 minutes: 14:30 less 20 gives 14:10.
    EXPECT_EQ(ds.asString(QStringLiteral("CHAMBRE_APPEL")), QStringLiteral("14:10"));
    EXPECT_EQ(ds.asString(QStringLiteral("PP_DATE")), QStringLiteral("22/01/2025"));
    EXPECT_EQ(ds.asString(QStringLiteral("JURY")), QStringLiteral("Jury B"));
    EXPECT_EQ(ds.asString(QStringLiteral("SERIE")), QStringLiteral("Série 2"));
}

TEST_F(TriathlonSheetsTest, AMissingTemplateSkipsItsFamilyOnly)
{
    entree("A1", 1, "50M", "COURSES", 1);
    entree("A2", 2, "LONGUEUR", "SAUTS", 1);
    // Only the field events' template goes; the runs print from another one and must still come
    // out.
    ASSERT_TRUE(QFile::remove(GetCommonAppDataDirectoryReport() + ATHLE_INDOOR_TRIATHLON_PARTICIPANTS_PRINT_FILENAME));
    m.prepareFeuillesSaisie(*l, -9999, parametres, TDateTime(), -9999);
    EXPECT_EQ(dialogs.messages.size(), 1u);
    const QString text = pdfText();
    EXPECT_TRUE(text.contains(QStringLiteral("BG - 50M")));
    EXPECT_FALSE(text.contains(QStringLiteral("LONGUEUR")));
}

TEST_F(TriathlonSheetsTest, PerformanceSheetsTwoPupilsALine)
{
    for (const char *n : {"J1", "J2", "J3", "J4", "J5"})
        entree(n, 2, "LONGUEUR", "SAUTS", 1);
    entree("C1", 1, "50M", "COURSES", 1);
    // Same event and heat as the five jumpers, so its state alone keeps it out.
    entree("X1", 2, "LONGUEUR", "SAUTS", 1, 2);
    ASSERT_TRUE(m.prepareFeuillePerformance(*l, TDateTime(), -9999, -9999));
    // the jumps are the last family filled: five jumpers on three lines, the last one's right side empty
    TMemDataset &ds = m.ClientDataSetData;
    QStringList lignes;
    for (ds.first(); !ds.eof(); ds.next())
        lignes << ds.asString(QStringLiteral("NOM_L")) + QLatin1Char('|') + ds.asString(QStringLiteral("NOM_R"));
    // Pupils fill a line from left to right in entry order: 5 pupils make 2 + 2 + 1.
    EXPECT_EQ(lignes, QStringList({QStringLiteral("NOM : NOMJ1|NOM : NOMJ2"), QStringLiteral("NOM : NOMJ3|NOM : NOMJ4"),
                                   QStringLiteral("NOM : NOMJ5|")}));
    ds.first();
    EXPECT_TRUE(ds.asString(QStringLiteral("SORT_X")).startsWith(QStringLiteral("02")));
    const QString text = pdfText();
    EXPECT_LT(text.indexOf(QStringLiteral("COURSE")), text.indexOf(QStringLiteral("SAUT")));
    EXPECT_FALSE(text.contains(QStringLiteral("NOMX1")));

    // Both families share this template, so without it nothing is left to print and the call
    // returns false. The single message counted below also shows that the first call raised none.
    ASSERT_TRUE(
        QFile::remove(GetCommonAppDataDirectoryReport() + ATHLE_INDOOR_TRIATHLON_FEUILLE_PERFORMANCE_PRINT_FILENAME));
    EXPECT_FALSE(m.prepareFeuillePerformance(*l, TDateTime(), -9999, -9999));
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

} // namespace
