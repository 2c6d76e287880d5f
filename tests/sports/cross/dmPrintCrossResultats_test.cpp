// The cross-country results print on a small championship: the rows of each
// kind of race (individual, combined cadet-junior, relay), non-starters and
// automatic teams, grouped or not; the PDF read back, its sponsor logo
// rendered; the refusals.

#include "core/aChampionnatsParametres.h"
#include "core/uSession.h"
#include "printing/engine/ReportPrepared.h"
#include "printing/uSponsors.h"
#include "sports/cross/dmPrintCrossResultats.h"
#include "sports/cross/rules/CrossFixture.h"
#include "sports/cross/rules/uCrossChampionnatParametres.h"
#include "sports/cross/rules/uCrossResultatCodes.h"
#include "sports/cross/rules/uFinishersEquipes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

namespace {

// Three races run to their end in SetUp, so a test only has to choose the team mode, call prepare
// and read the rows left in the module's data set.
class CrossResultatsPrintTest : public TCrossTest {
protected:
    TdatamodPrintCrossResultats m;

    void SetUp() override
    {
        TCrossTest::SetUp();
        // The sponsors are state shared by the whole process. They are reset here and again in
        // TearDown, so that no logo passes from one test to another.
        igSponsors.reset();
        installShippedReports();
        course(C1, QStringLiteral("Benjamins"));
        course(C2, QStringLiteral("CJF"));
        course(C3, QStringLiteral("Relais minimes"));
        coureur(QStringLiteral("B1"), C1, {CAT_B}, EMPTY_INT_ID, 11);
        coureur(QStringLiteral("B2"), C1, {CAT_B}, EMPTY_INT_ID, 12);
        coureur(QStringLiteral("B3"), C1, {CAT_B}, EMPTY_INT_ID, 13);
        // A cadet and a junior, both girls, in one race: this makes it the combined race, whose
        // rows come out under CJF, then under CF and JF.
        coureur(QStringLiteral("CA"), C2, {CAT_C}, EMPTY_INT_ID, 21, GENRE_F);
        coureur(QStringLiteral("JU"), C2, {CAT_J}, EMPTY_INT_ID, 22, GENRE_F);
        // a relay of two runners only: its composition is not correct
        const int r = relais(C3, QStringLiteral("Relais court"));
        // The relay's number ties the two runners to it; the runners of the individual races are
        // given an empty one.
        coureur(QStringLiteral("R1"), C3, {CAT_M}, r, 31);
        coureur(QStringLiteral("R2"), C3, {CAT_M}, r, 32);
        // a runner of the relay race without relay is not printed
        coureur(QStringLiteral("R0"), C3, {CAT_M}, EMPTY_INT_ID, 30);
        // B3 gets a state and no arrival, which puts him in a section of his own, "NON PARTANTS",
        // marked NP and without a rank.
        resultat(QStringLiteral("B3"), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_ETAT, PARTICIPANT_ETAT_NON_PARTANT);
        // The order of the arrivals makes the ranks: B2 comes in before B1, and JU before CA, the
        // reverse of their bibs. A print that sorted by bib or by name would therefore fail.
        ouvrir(C1, QStringLiteral("Benjamins"));
        arrivee(QStringLiteral("B2"), C1);
        arrivee(QStringLiteral("B1"), C1);
        ouvrir(C2, QStringLiteral("CJF"));
        arrivee(QStringLiteral("JU"), C2);
        arrivee(QStringLiteral("CA"), C2);
        ouvrir(C3, QStringLiteral("Relais minimes"));
        arrivee(QStringLiteral("R1"), C3);
        // Teams of two with both counted, so the two Benjamins who finish are just enough for one
        // complete team.
        setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_CROSS_RESULTATS_NB_PAR_EQUIPE, QStringLiteral("2"));
        setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_CROSS_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL,
                                QStringLiteral("2"));
    }
    void TearDown() override
    {
        igSponsors.reset();
        TCrossTest::TearDown();
    }
    // To be called before prepare, as the rows depend on the mode stored at that time.
    void equipes(const QString &mode)
    {
        setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_CROSS_RESULTATS_EQUIPE, mode);
    }
    // Each row's fields, in the data set's order, "|" between.
    QStringList lignes(const QStringList &fields) const
    {
        // One string per record makes a whole table comparable at once, and a failed comparison
        // readable. An empty value leaves nothing between two bars, so positions are kept.
        QStringList l;
        const TMemDataset &ds = m.ClientDataSetCrossCompetition;
        for (int i = 0; i < ds.recordCount(); ++i) {
            QStringList v;
            for (const QString &f : fields)
                v << ds.rows().at(i).at(ds.fieldIndex(f)).toString();
            l << v.join(QLatin1Char('|'));
        }
        return l;
    }
};

TEST_F(CrossResultatsPrintTest, RowsOfEachRaceInTheirOrder)
{
    equipes(CROSS_EQUIPE_NONE);
    // The empty race number asks for all the races; the call further down gives C1 to print one
    // only.
    ASSERT_TRUE(m.prepare(S, CHAMPIONNAT, false, EMPTY_INT_ID));
    EXPECT_EQ(m.ClientDataSetCrossCompetition.fields().size(), 32);
    // In "CJF|1.|||" only the race and the runner's rank are filled; the two relay fields and the
    // state are empty.
    const QStringList rows =
        lignes({QStringLiteral("COMPETITION_LIB"), QStringLiteral("ELEVE_RANG"), QStringLiteral("RELAIS_NOM"),
                QStringLiteral("RELAIS_RANG"), QStringLiteral("ELEVE_ETAT")});
    // The two relay rows are R1 and R2. The relay is NC because its composition is not correct,
    // even though R1 has arrived.
    EXPECT_EQ(rows, (QStringList{
                        // the combined race: each runner once overall, then among its cadets or juniors
                        "CJF|1.|||",
                        "CJF|2.|||",
                        "CF|1.|||",
                        "JF|1.|||",
                        "Benjamins|1.|||",
                        "Benjamins|2.|||",
                        "Benjamins - NON PARTANTS||||NP",
                        "Relais minimes||Relais court|NC|",
                        "Relais minimes||Relais court|NC|",
                    }))
        << rows.join(QLatin1Char('\n')).toStdString();
    // each value whole, without leaders: the template's columns hold them
    EXPECT_EQ(lignes({QStringLiteral("ELEVE_DOSSARD"), QStringLiteral("ELEVE_NOM_PRENOM")}).first(),
              QStringLiteral("22|NOMJU Prénom"));
    for (const QString &row :
         lignes({QStringLiteral("ELEVE_DOSSARD"), QStringLiteral("ELEVE_NOM_PRENOM"), QStringLiteral("ELEVE_CAT_NEE"),
                 QStringLiteral("ELEVE_ASS_NOM"), QStringLiteral("ELEVE_ASS_VILLE")}))
        EXPECT_FALSE(row.contains(QStringLiteral(".."))) << row.toStdString();
    // the non-starter sorts after the ranked runners; no team row in mode "NONE"
    EXPECT_TRUE(lignes({QStringLiteral("ELEVE_RANG_X")}).contains(QStringLiteral("0100")));
    // Joining all the rows gives an empty string only if the field is empty in each of them.
    EXPECT_EQ(lignes({QStringLiteral("EQUIPE_X")}).join(QString()), QString());
    // removeDuplicates returns how many it took away: 8 out of 9 rows means that they all share
    // one value when the print is not grouped.
    EXPECT_EQ(lignes({QStringLiteral("ASS_X")}).removeDuplicates(), 8);

    // one race, grouped: the association leads the sort key and its title is given
    ASSERT_TRUE(m.prepare(S, CHAMPIONNAT, true, C1));
    // Three equal values for B1, B2 and B3, and no more: the second prepare has replaced the nine
    // earlier rows instead of adding to them.
    EXPECT_EQ(lignes({QStringLiteral("ASS_X")}), QStringList(3, QStringLiteral("ASAAS1")));
    EXPECT_FALSE(lignes({QStringLiteral("ASS_LIB")}).first().isEmpty());
}

TEST_F(CrossResultatsPrintTest, AutomaticTeamsAddTheirPlacesAndThePdfShowsThemWithTheSponsorLogo)
{
    // one sponsor logo, plain red: it goes to the footer's middle place
    const QString logos = GetCommonAppDataDirectoryReportLogosFor(S, CHAMPIONNAT);
    QDir().mkpath(logos);
    QImage logo(600, 200, QImage::Format_RGB32);
    logo.fill(QColor(200, 0, 0));
    ASSERT_TRUE(logo.save(logos + QStringLiteral("/rouge.png")));
    // The parameter holds the file name alone; the folder is the championship's own, where the
    // image was saved just above.
    setChampionnatParametre(S, CHAMPIONNAT, QStringLiteral("LOGO_1"), QStringLiteral("rouge.png"));
    equipes(CROSS_EQUIPE_AUTO);
    ASSERT_TRUE(m.prepare(S, CHAMPIONNAT, false, C1));
    // Only the rows of the team ranking are kept. From here on this local list hides the fixture's
    // equipes function, so the mode has to be set before it.
    const QStringList equipes =
        lignes({QStringLiteral("COMPETITION_TYPE"), QStringLiteral("EQUIPE_PLACE"), QStringLiteral("EQUIPE_POINTS"),
                QStringLiteral("MEMBRE_NOM_PRENOM"), QStringLiteral("MEMBRE_POINTS")})
            .filter(QStringLiteral("Equipes|"));
    // B2 finished first for 1 point and B1 second for 2, which makes 3 for the team. The team's
    // place and total are repeated on each member's row.
    EXPECT_EQ(equipes, (QStringList{"Equipes|1|3 pts|NOMB2 Prénom|1 pts", "Equipes|1|3 pts|NOMB1 Prénom|2 pts"}))
        << equipes.join(QLatin1Char('\n')).toStdString();

    // The components are configured before the pages are prepared, since the pages are made from
    // them.
    m.report.forEachComponent([this](TReportComponent &c) { m.configureReport(c); });
    ASSERT_TRUE(m.report.prepareReport(true));
    // runners and team members in their columns: nothing over another, nothing cut
    const TPreparedReport &pages = m.report.preparedPages();
    EXPECT_TRUE(pages.overflows.isEmpty()) << pages.overflows.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(pages.overlaps.isEmpty()) << pages.overlaps.join(QLatin1Char('\n')).toStdString();
    const QString pdf = QDir(testDataFolder()).filePath(QStringLiteral("cross_resultats.pdf"));
    ASSERT_TRUE(exportPreparedReportToPdf(m.report.preparedPages(), pdf));
    QProcess text;
    // The "-" sends the text to standard output instead of a file. The program has to be installed
    // on the machine that runs the tests.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // False if the program could not start or took more than a minute.
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    for (const char *expected : {"NOMB1", "NOMB2", "1.", "2.", "3 pts", "Classement par équipes"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(expected))) << expected << "\n" << out.toStdString();

    const QString png = QDir(testDataFolder()).filePath(QStringLiteral("cross_resultats"));
    QProcess ppm;
    // The first page only, at 72 dots per inch. With -singlefile no page number is added, so the
    // image is the given name followed by ".png".
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                           QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, png});
    ASSERT_TRUE(ppm.waitForFinished(60000));
    const QImage page(png + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // the red pixels: all in the bottom fifth, around the middle of the width
    int rouges = 0, gauche = page.width(), droite = 0;
    bool enHaut = false;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // The logo is 200, 0, 0; the margins leave room for its edges being smoothed. White
            // fails on its green and black on its red, so paper and text are not counted.
            if (c.red() < 150 || c.green() > 80 || c.blue() > 80)
                continue;
            ++rouges;
            // In whole numbers: on a page 842 pixels high the limit is row 673, and one red pixel
            // above it is enough to fail.
            enHaut = enHaut || y < page.height() * 4 / 5;
            gauche = std::min(gauche, x);
            droite = std::max(droite, x);
        }
    EXPECT_GT(rouges, 300);
    EXPECT_FALSE(enHaut);
    // Red on both sides of the middle line, so the logo lies across it; a logo in the left or
    // right place would fail one of the two checks.
    EXPECT_LT(gauche, page.width() / 2);
    EXPECT_GT(droite, page.width() / 2);
}

TEST_F(CrossResultatsPrintTest, NoChampionshipOrNoTemplateStopsBeforeAnyRow)
{
    EXPECT_FALSE(m.prepare(S, EMPTY_INT_ID, false, EMPTY_INT_ID));
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Impossible de charger le championnat.\r\nOpération annulée")});
    // The championship is valid this time, so only the missing template can stop the call. SetUp
    // installs the reports again for the next test.
    ASSERT_TRUE(QFile::remove(GetCommonAppDataDirectoryReport() + CROSS_RESULTATS_PRINT_FILENAME));
    dialogs.messages.clear();
    EXPECT_FALSE(m.prepare(S, CHAMPIONNAT, false, EMPTY_INT_ID));
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Impossible de charger le rapport d'impression.\r\nOpération annulée")});
    // Neither refusal may leave a row that could be printed.
    EXPECT_EQ(m.ClientDataSetCrossCompetition.recordCount(), 0);
}

} // namespace
