// Bib stickers: keys per order, sticker placement from the first free sticker,
// the templates with and without bar code, and the bar code decoded by zbarimg.

#include "printing/dmPrintDossard.h"

#include "core/uSession.h"
#include "core/uTools.h"
#include "printing/engine/ReportPrepared.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QProcess>

namespace {

void installTemplates()
{
    installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
}

// Called after each print of a loop as well as at the end, so that previews do not pile up during
// a test.
void closeDossardPreviews()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w))
            w->close();
    QApplication::processEvents();
}

// As the module is held by reference, the tests print first and then read its sticker dataset, its
// list of bibs and its report.
class PrintDossardTest : public TInscriptionsTest, public TInscriptionsMemory {
protected:
    TdatamodPrintDossard &m = datamodPrintDossard();

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        installTemplates();
        TInscriptionsMemory::kind(cs_AthleIndoor);
    }
    void TearDown() override
    {
        closeDossardPreviews();
        TInscriptionsTest::TearDown();
    }
    // Adds an entry in competition 1 with the given bib; 0 stands for a student without one. The
    // same numec and bib in another event describe the same sticker.
    rInscription &bib(const QString &numec, int dossard, int epreuve = 1)
    {
        rInscription &r = add(numec, QStringLiteral("G"), 1, epreuve);
        r.common.dossard = dossard;
        return r;
    }
    // One dataset row holds two stickers, with fields ending in _L and _R. A null comes back as an
    // empty string, so a test that must tell null from empty has to read the dataset itself.
    QString cell(int row, const QString &field) const
    {
        return m.ClientDataSetDossard.rows().at(row).at(m.ClientDataSetDossard.fieldIndex(field)).toString();
    }
};

// The key is built by a static function from a plain record, so no fixture or template is needed.
TEST(PrintDossardKeys, EachOrderBuildsItsKey)
{
    TPrintDossard d;
    d.dossard = 42;
    d.eleve.numec = QStringLiteral("N1");
    d.association.sigle = QStringLiteral("AS59-01");
    d.etablissement.nom = QStringLiteral("Collège");
    // The keys end with the bib on eight digits and the student's numec, so two stickers that
    // agree on the rest still have a fixed order. The other orders put their criteria in front:
    // for pds_comite, "AS59-01" gives "5901" ahead of the whole sigle.
    const struct {
        enumPrintDossardSort sort;
        const char *expected;
    } cases[] = {
        {pds_numero, "00000042N1"},
        {pds_as, "AS59-0100000042N1"},
        {pds_as_etb, "AS59-01Collège00000042N1"},
        {pds_comite, "5901AS59-0100000042N1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TdatamodPrintDossard::stickerKey(d, c.sort), QString::fromUtf8(c.expected)) << int(c.sort);
    // A sigle without the digits still gets a prefix of the same length, "0000", and so sorts
    // ahead of the numbered ones.
    d.association.sigle = QStringLiteral("ASA");
    EXPECT_TRUE(TdatamodPrintDossard::stickerKey(d, pds_comite).startsWith(QStringLiteral("0000ASA")));
    EXPECT_EQ(printDossardSortTexts().size(), 4);
    EXPECT_EQ(dossardTemplateSansCodeBarre(DOSSARDS_PRINT_FILENAME_MODELE_X6),
              QStringLiteral("dossard_x6_escalade.fr3"));
}

TEST_F(PrintDossardTest, StickersStartAtTheFirstFreeOneOnePerStudentAndBib)
{
    bib(QStringLiteral("A"), 42);
    bib(QStringLiteral("A"), 42, 2); // the same bib in another event: one sticker
    bib(QStringLiteral("B"), 7);
    bib(QStringLiteral("C"), 0); // no bib: no sticker
    // nIndex is the number of stickers to skip, two a row. The two stickers are 7 then 42:
    // skipping one puts 7 on the right of row 0 and 42 on the left of row 1; skipping two puts
    // both on row 1.
    const struct {
        int nIndex;
        int rows;
        const char *firstLeft, *firstRight, *lastLeft;
    } cases[] = {
        {0, 1, "7", "42", "7"},
        {1, 2, "", "7", "42"}, // the top-left sticker stays empty
        {2, 2, "", "", "7"},   // the first row stays empty
    };
    for (const auto &c : cases) {
        m.printParticipantsDossards(*l, DOSSARDS_PRINT_FILENAME_MODELE_X4, c.nIndex, pds_numero, true);
        ASSERT_EQ(m.ClientDataSetDossard.recordCount(), c.rows) << c.nIndex;
        EXPECT_EQ(cell(0, QStringLiteral("DOSSARD_L")), QLatin1String(c.firstLeft)) << c.nIndex;
        EXPECT_EQ(cell(0, QStringLiteral("DOSSARD_R")), QLatin1String(c.firstRight)) << c.nIndex;
        EXPECT_EQ(cell(c.rows - 1, QStringLiteral("DOSSARD_L")), QLatin1String(c.lastLeft)) << c.nIndex;
        closeDossardPreviews();
    }
    // Still two after three prints, so the list is rebuilt for each print and skipped positions
    // are not counted in it.
    EXPECT_EQ(m.listDossards.size(), 2);
}

TEST_F(PrintDossardTest, WithoutBarCodeTheEscaladeTemplateAndNoPicture)
{
    rInscription &r = bib(QStringLiteral("A"), 42);
    r.eleve.prenom = QStringLiteral("Marie-Bérénice");
    // First name and name together are longer than the sticker allows, to force the cut checked
    // below.
    r.eleve.nom = QStringLiteral("De La Fontaine-Saint-Just");
    r.eleve.association.nom = QStringLiteral("Association ASA");
    // The last argument asks for stickers without bar code; this is what switches the x6 model to
    // its other template.
    m.printParticipantsDossards(*l, DOSSARDS_PRINT_FILENAME_MODELE_X6, 0, pds_numero, true);
    EXPECT_TRUE(m.report.fileName().endsWith(QStringLiteral("dossard_x6_escalade.fr3")));
    // The bib is also written as text on ten digits, even when there is no picture.
    EXPECT_EQ(cell(0, QStringLiteral("QRCODE2_L")), QStringLiteral("0000000042"));
    EXPECT_TRUE(
        m.ClientDataSetDossard.rows().at(0).at(m.ClientDataSetDossard.fieldIndex(QStringLiteral("QRCODE_L"))).isNull());
    const QString eleve = cell(0, QStringLiteral("ELEVE_L"));
    // The limit applies to first name and name joined: 25 characters here, which ends in the
    // middle of "Fontaine".
    EXPECT_EQ(eleve.size(), DOSSARD_ELEVE_MAX);
    EXPECT_EQ(eleve, QStringLiteral("Marie-Bérénice De La Font"));
    EXPECT_EQ(cell(0, QStringLiteral("CATEGORIE_L")), igCurrentChampionnat.data.titre);
    const QString texts = m.report.preparedPages().texts().join(QLatin1Char('\n'));
    EXPECT_TRUE(texts.contains(QStringLiteral("42"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Association ASA")));
}

TEST_F(PrintDossardTest, MissingTemplateAndEmptyListPrintNothing)
{
    // With no entry the print stops without a message, so the silence here is the expected result.
    m.printParticipantsDossards(*l, DOSSARDS_PRINT_FILENAME_MODELE_X4, 0, pds_numero, false);
    EXPECT_TRUE(dialogs.messages.isEmpty()); // no sticker: nothing happens
    bib(QStringLiteral("A"), 42);
    // Removes the template of the x8 model, the one used by the print below, after adding a bib so
    // that the list is no longer empty.
    QFile::remove(GetCommonAppDataDirectoryReport() + QStringLiteral("dossard_x8.fr3"));
    m.printParticipantsDossards(*l, DOSSARDS_PRINT_FILENAME_MODELE_X8, 0, pds_numero, false);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.first(), missingTemplateMessage());
}

TEST_F(PrintDossardTest, TheBarCodeOfBib42ReadsBack)
{
    bib(QStringLiteral("A"), 42);
    // The last argument is false here, so the bar code is drawn.
    m.printParticipantsDossards(*l, DOSSARDS_PRINT_FILENAME_MODELE_X4, 0, pds_numero, false);
    ASSERT_EQ(m.report.preparedPages().pageCount(), 1);
    const QString pdf = QDir(testDataFolder()).filePath(QStringLiteral("dossards.pdf"));
    ASSERT_TRUE(exportPreparedReportToPdf(m.report.preparedPages(), pdf));
    // The name has no extension because pdftoppm adds ".png" itself; zbarimg is then given the
    // full name.
    const QString png = QDir(testDataFolder()).filePath(QStringLiteral("dossards"));
    QProcess ppm;
    // Draws the PDF at 150 dots per inch. Both pdftoppm and zbarimg must be installed and on the
    // path: waitForFinished() returns false when a program cannot start, and the test then fails.
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                                           QStringLiteral("-singlefile"), pdf, png});
    ASSERT_TRUE(ppm.waitForFinished(60000));
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), png + QStringLiteral(".png")});
    ASSERT_TRUE(zbar.waitForFinished(60000));
    const QString out = QString::fromUtf8(zbar.readAllStandardOutput());
    // zbarimg writes the type of code before its content, so this checks both: Code 39, and the
    // bib on ten digits.
    EXPECT_TRUE(out.contains(QStringLiteral("CODE-39:0000000042"))) << out.toStdString();
}

} // namespace

namespace {

TEST_F(PrintDossardTest, CategoryAndLicenceByKind)
{
    // Expected texts are patterns: "%T - %C" becomes "Titre - C1", and the empty one for swimming
    // means that no category is printed. The last field marks the kind that prints the team name
    // in place of the licence number.
    const struct {
        eChampionnatSports kind;
        const char *categorie; // %T the championship's title, %C the competition label
        bool equipeCommeLicence;
    } cases[] = {
        {cs_Cross, "%C", false},           {cs_Vtt_Individuel, "%T - %C", false},
        {cs_Vtt_Equipe, "%T - %C", false}, {cs_AthleIndoor, "%T", false},
        {cs_Escalade, "%T", true},         {cs_Natation, "", false},
    };
    for (const auto &c : cases) {
        // Emptying the list leaves one sticker in each pass, so row 0 on the left is always the
        // one just added.
        l->list.clear();
        TInscriptionsMemory::kind(c.kind);
        // Set in each pass after the kind has changed, so the expected text does not depend on
        // what the kind's setup put there.
        igCurrentChampionnat.data.titre = QStringLiteral("Titre");
        rInscription &r = bib(QStringLiteral("A"), 5);
        // Licence and team name are both filled for each kind, so the check shows which of the two
        // was chosen and not merely which one was available.
        r.eleve.licence.numero = QStringLiteral("LIC");
        r.equipe.nom = QStringLiteral("Cordée 1");
        m.printParticipantsDossards(*l, DOSSARDS_PRINT_FILENAME_MODELE_X2, 0, pds_numero, true);
        QString expected = QString::fromUtf8(c.categorie);
        expected.replace(QStringLiteral("%T"), QStringLiteral("Titre"))
            .replace(QStringLiteral("%C"), QStringLiteral("C1"));
        EXPECT_EQ(cell(0, QStringLiteral("CATEGORIE_L")), expected) << int(c.kind);
        EXPECT_EQ(cell(0, QStringLiteral("NUMERO_LICENCE_L")),
                  c.equipeCommeLicence ? QStringLiteral("Cordée 1") : QStringLiteral("LIC"))
            << int(c.kind);
        closeDossardPreviews();
    }
}

} // namespace
