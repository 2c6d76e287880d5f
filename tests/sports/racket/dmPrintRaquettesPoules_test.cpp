// The pool prints of a racket day on the real store: the pools with an entry
// left without pool, the rankings and the players who do not qualify, read
// from the data set and back from the PDF; a missing template prints nothing.

#include "core/uDialogService.h"
#include "core/uSession.h"
#include "model/uChampionnats.h"
#include "printing/engine/ReportPrepared.h"
#include "sports/racket/dmPrintRaquettes.h"
#include "sports/racket/rules/RaquettesFixture.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/SportKinds.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QProcess>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Builds small pools in the test store, has the print module turn them into rows, then checks the
// result on two levels: the fields of ClientDataSetMain, and the text, items or pixels of the
// finished page. A test first enters players and has the pools and matches calculated, then takes
// a tree from arbre(), hands it to a prepare call, reads the rows with column() and last the page
// with pdfText(). The order matters: the tree is taken after the store was written, and the page
// is made from the rows last prepared. The separate sheet name test needs no store.
class PrintRaquettesPoules : public TRaquettesTest {
protected:
    // GoogleTest builds a new fixture object for each test, so the module and whatever it keeps
    // between two prints start anew. Within one test it is shared by all the prepare calls, and a
    // later call replaces the rows of the one before.
    TDataModulePrintRaquettes dm;

    void SetUp() override
    {
        // GoogleTest calls only the overriding SetUp, so the base must be run from here. The
        // templates are installed for every test because AMissingTemplatePrintsNothing deletes its
        // own from the report folder.
        TRaquettesTest::SetUp();
        installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
    }
    void TearDown() override
    {
        // The session is global and outlives the fixture. Resetting the flag here covers a test
        // that turned it on and left early on a failed ASSERT.
        igSession.mode_debug = false;
        TRaquettesTest::TearDown();
    }
    // A, B and C in pool 1 in seed order, matches of one set; A beats B and C, B beats C.
    void pouleJouee()
    {
        // The helper returns void because the ASSERT macros leave the function with a plain
        // return. One set to win makes each match a single set, which is what the scores of
        // kPouleJouee describe.
        raquette(cs_Raquette_TennisTable, 3);
        parametre(QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_1);
        joueur(QStringLiteral("A"), QStringLiteral("1500"), 0);
        joueur(QStringLiteral("B"), QStringLiteral("1400"), 0);
        joueur(QStringLiteral("C"), QStringLiteral("1300"), 0);
        ASSERT_TRUE(arbre()->calculatePoulesRepartition(COMPETITION, EPREUVE, false, 1));
        ASSERT_TRUE(arbre()->calculatePoulesRencontres(COMPETITION, EPREUVE, 1));
        // Counts the results already stored for a player, as a match goes into the player's next
        // slot and not into the slot of its number. B has match 1 in slot 1 and match 3 in slot 2;
        // C has matches 2 and 3 there. A missing key starts at 0.
        QHash<QString, int> prochain;
        // A match is stored twice, once for each player, with 1000 or 2000 added to its number to
        // tell the sides apart. Match 1 gives A "1001:11!-9999;:2" and B "2001:5!-9999;:2". Both
        // halves must carry the same number to make one match.
        for (const auto &m : kPouleJouee)
            for (const auto &[numec, cote, points] : {std::tuple{m.p1, 1000, m.points1}, {m.p2, 2000, m.points2}})
                resultat(QLatin1String(numec), COMPETITION, EPREUVE,
                         TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1 + prochain[QLatin1String(numec)]++,
                         QStringLiteral("%1:%2!-9999;:2").arg(cote + m.numero).arg(points));
    }
    // The one-set matches of pouleJouee, in the order the round robin numbers them.
    struct recMatchJoue {
        // Must agree with the numbers calculatePoulesRencontres gives, since the stored score
        // refers to its match by this number.
        int numero;
        const char *p1;
        int points1;
        const char *p2;
        int points2;
    };
    // The point gaps are 6, 9 and 7, so A ends at +15, B at -6 + 7 = +1 and C at -9 - 7 = -16. The
    // tests that state totals or printed scores rest on these figures: a change here must be
    // carried over to them.
    static constexpr recMatchJoue kPouleJouee[] = {{1, "A", 11, "B", 5}, {2, "A", 11, "C", 2}, {3, "B", 11, "C", 4}};
    // Three teams of two in pool 1, their schedule generated.
    void equipesEnPoule(eChampionnatSports kind)
    {
        // Points fall with the team number, 1500, 1400 then 1300, and both members of a team have
        // the same. The six players are named T1M1 to T3M2 and are tied to their team by the id
        // that equipe() returns.
        raquette(kind, 3);
        for (int e = 1; e <= 3; ++e) {
            const int id = equipe(QStringLiteral("Equipe %1").arg(e));
            for (int m = 1; m <= 2; ++m)
                joueur(QStringLiteral("T%1M%2").arg(e).arg(m), QString::number(1600 - 100 * e), 1, id);
        }
        // The distribution comes first: matches are drawn up between the members of a pool, so the
        // second call needs the pools of the first.
        ASSERT_TRUE(arbre()->calculatePoulesRepartition(COMPETITION, EPREUVE, false, 1));
        ASSERT_TRUE(arbre()->calculatePoulesRencontres(COMPETITION, EPREUVE, 1));
    }
    QStringList column(const QString &field)
    {
        // One value for each row, in row order, so comparing the list with an expected one checks
        // the values, their order and the number of rows together. No row gives an empty list, on
        // which first() or last() must not be called. The walk leaves the data set at its end.
        QStringList values;
        TMemDataset &ds = dm.ClientDataSetMain;
        for (ds.first(); !ds.eof(); ds.next())
            values << ds.asString(field);
        return values;
    }
    QString pdfText()
    {
        // The file is overwritten at each call and stays on disk, where the grey column test reads
        // it again. The prepared pages also stay in dm.report, for tests that look at single
        // items.
        const QString pdf = QDir(testDataFolder()).filePath(QStringLiteral("poules.pdf"));
        if (!dm.report.prepareReport() || !exportPreparedReportToPdf(dm.report.preparedPages(), pdf))
            return {};
        // The -layout option keeps what stands side by side on the page on one text line, which
        // the line searches of the tests need. The last "-" sends the text to standard output. A
        // failure on the way gives an empty text, so a check that a word is absent needs another
        // one that some word is present.
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        text.waitForFinished(60000);
        return QString::fromUtf8(text.readAllStandardOutput());
    }
};

TEST_F(PrintRaquettesPoules, AnEntryWithoutPoolComesAfterThePools)
{
    pouleJouee();
    // entered after the distribution
    joueur(QStringLiteral("D"), QStringLiteral("1200"), 0);
    // Taken after D was entered, so that the tree holds the fourth entry too.
    auto tree = arbre();
    ASSERT_TRUE(dm.preparePoules(*tree, COMPETITION, EPREUVE, 1));
    EXPECT_EQ(column(QStringLiteral("PARTICIPANT")),
              (QStringList{"NOMA Prénom", "NOMB Prénom", "NOMC Prénom", "NOMD Prénom"}));
    // D has no pool, and its keys of 999 sort it behind the real pool 001. The visible fields
    // differ from the keys: the pool becomes a sentence and the order stays empty.
    EXPECT_EQ(column(QStringLiteral("POULE_X")), (QStringList{"001", "001", "001", "999"}));
    EXPECT_EQ(column(QStringLiteral("ORDRE_X")), (QStringList{"001", "002", "003", "999"}));
    EXPECT_EQ(column(QStringLiteral("POULE")).last(), QStringLiteral("Aucune affectation de poule"));
    EXPECT_EQ(column(QStringLiteral("ORDRE")).last(), QString());
    EXPECT_EQ(column(QStringLiteral("REGROUPEMENT")).first(), QStringLiteral("Simple BG - Simple - J1 : 14/05/2025"));
    // The key ends with the day written year first, 14/05/2025 becoming 20250514, so that sorting
    // it as text follows the calendar.
    EXPECT_TRUE(column(QStringLiteral("REGROUPEMENT_X")).first().endsWith(QStringLiteral("20250514")));

    // pdftotext reads "ff" back as one ligature: the pool line is found by its start
    const QString text = pdfText();
    EXPECT_TRUE(text.contains(QStringLiteral("Composition des poules")));
    EXPECT_LT(text.indexOf(QStringLiteral("Poule 1")), text.indexOf(QStringLiteral("NOMC Prénom")));
    EXPECT_LT(text.indexOf(QStringLiteral("NOMC Prénom")), text.indexOf(QStringLiteral("Aucune a")))
        << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("Aucune a")), text.indexOf(QStringLiteral("NOMD Prénom")));

    // another day asked: no row
    ASSERT_TRUE(dm.preparePoules(*tree, COMPETITION, EPREUVE, 2));
    // The call still returned true: a day without rows is an empty print and not a failure, unlike
    // a missing template.
    EXPECT_EQ(dm.ClientDataSetMain.recordCount(), 0);
}

// A long association name and town: read at the association column's size, on
// as many lines as they need, never over one another.
TEST_F(PrintRaquettesPoules, ALongAssociationNameReadsWholeBesideItsTown)
{
    raquette(cs_Raquette_TennisTable, 3);
    // 50 characters, as long as the associations' list keeps them
    const QString nom = QStringLiteral("Association sportive du collège Jean-Baptiste Say");
    const QString ville = QStringLiteral("Saint-Germain-en-Laye");
    ASSERT_TRUE(insertOrUpdateAssociation(QStringLiteral("AS9"), nom, ville, QStringLiteral("ASJBLS")));
    joueur(QStringLiteral("A"), QStringLiteral("1500"), 0, EMPTY_INT_ID, GENRE_G, QStringLiteral("AS9"));
    joueur(QStringLiteral("B"), QStringLiteral("1400"), 0);
    ASSERT_TRUE(arbre()->calculatePoulesRepartition(COMPETITION, EPREUVE, false, 1));
    auto tree = arbre();
    ASSERT_TRUE(dm.preparePoules(*tree, COMPETITION, EPREUVE, 1));
    ASSERT_TRUE(dm.report.prepareReport());
    const TPreparedReport &pages = dm.report.preparedPages();
    // These lists are filled while the pages are prepared, so they are read after prepareReport().
    // Empty lists mean that no text was cut off and no two items cover each other.
    EXPECT_EQ(pages.overflows, QStringList());
    EXPECT_EQ(pages.overlaps, QStringList());
    // Stays empty if no item matches, which makes the comparison after the loop fail instead of
    // passing over a column that was not printed.
    QString association;
    for (const TPreparedItem &item : pages.pages.front().items)
        if (item.source == QLatin1String("MemoAssociation") && item.text.startsWith(QStringLiteral("ASJBLS"))) {
            association = QString(item.text).replace(QLatin1Char('\n'), QLatin1Char(' ')); // its lines as one
            EXPECT_GE(item.font.pointSizeF(), 8.0) << "not shrunk to fit";
        }
    EXPECT_EQ(association, QStringLiteral("ASJBLS - ") + nom);
    const QString text = pdfText();
    // Single words are looked for because a name wrapped over several lines does not stand in one
    // piece in the extracted text. The town is sought by its first part for the same reason.
    for (const QString &mot : {QStringLiteral("Jean-Baptiste"), QStringLiteral("Say"), QStringLiteral("Saint-")})
        EXPECT_TRUE(text.contains(mot)) << mot.toStdString() << "\n" << text.toStdString();
}

TEST_F(PrintRaquettesPoules, RankingsAndThePlayersPastTheQualifiers)
{
    pouleJouee();
    {
        // The inner block lets go of this tree before the loop below changes the parameter and
        // takes its own trees.
        auto tree = arbre();
        ASSERT_TRUE(dm.preparePoulesClassement(*tree, false));
    }
    EXPECT_EQ(column(QStringLiteral("PARTICIPANT")), (QStringList{"NOMA Prénom", "NOMB Prénom", "NOMC Prénom"}));
    EXPECT_EQ(column(QStringLiteral("PLACE_X")), (QStringList{"001", "002", "003"}));
    EXPECT_EQ(column(QStringLiteral("VICTOIRES")), (QStringList{"2", "1", "0"}));
    // With one set a match, the gap is wins less losses: A 2 - 0 = 2, B 1 - 1 = 0, C 0 - 2 = -2.
    // The point gaps 15, 1 and -16 add up to 0, as each point won by one side is lost by the
    // other.
    EXPECT_EQ(column(QStringLiteral("DIFF_SETS")), (QStringList{"2", "0", "-2"}));
    EXPECT_EQ(column(QStringLiteral("DIFF_POINTS")), (QStringList{"15", "1", "-16"}));
    EXPECT_EQ(column(QStringLiteral("RANG")), (QStringList{"P1R1", "P1R2", "P1R3"}));
    EXPECT_EQ(column(QStringLiteral("POULE")).first(), QStringLiteral("Poule 1"));
    EXPECT_EQ(column(QStringLiteral("PARTICIPANT_LIBELLE")).first(), QStringLiteral("Joueur"));
    EXPECT_TRUE(pdfText().contains(QStringLiteral("NOMB Prénom")));

    // only the places past the qualifiers
    const struct {
        // With 2 qualifiers the list starts at place 3 and holds C; with 1 it starts at place 2
        // and holds B and C; with 3 the whole pool qualifies and no row is left.
        int sortants;
        QStringList joueurs;
    } cases[] = {{2, {"NOMC Prénom"}}, {1, {"NOMB Prénom", "NOMC Prénom"}}, {3, {}}};
    for (const auto &c : cases) {
        parametre(QStringLiteral("RAQUETTE_NB_SORTANTS_POULE"), c.sortants);
        // A new tree for each case, as the parameter was changed in the store after the last one
        // was taken.
        auto tree = arbre();
        ASSERT_TRUE(dm.preparePoulesClassement(*tree, true));
        EXPECT_EQ(column(QStringLiteral("PARTICIPANT")), c.joueurs) << c.sortants;
        // The last case has no row, and first() needs one. This print gives the bare pool number,
        // where the full ranking says "Poule 1".
        if (!c.joueurs.isEmpty()) {
            EXPECT_EQ(column(QStringLiteral("POULE")).first(), QStringLiteral("1"));
        }
    }
}

// The ranking print heads its two last numbers as the gaps they are: won less lost, for the sets and for the
// points, each computed here from the scores typed.
TEST_F(PrintRaquettesPoules, TheRankingPrintHeadsItsDifferencesAsSuch)
{
    pouleJouee();
    struct recTotal {
        int victoires = 0, sets = 0, points = 0;
    };
    // A map whose entries stay in place is needed here: the references a and b are held together,
    // and looking up the second player may add an entry while the first reference is in use.
    QMap<QString, recTotal> totaux;
    for (const recMatchJoue &m : kPouleJouee) {
        // A positive gap means the first player won. The single set goes to the winner, so each
        // match adds 1 to one side's set gap and takes 1 from the other's; match 1 gives A +6
        // points and B -6.
        const int diff = m.points1 - m.points2;
        recTotal &a = totaux[QLatin1String(m.p1)];
        recTotal &b = totaux[QLatin1String(m.p2)];
        (diff > 0 ? a : b).victoires += 1;
        a.sets += diff > 0 ? 1 : -1;
        b.sets -= diff > 0 ? 1 : -1;
        a.points += diff;
        b.points -= diff;
    }
    auto tree = arbre();
    ASSERT_TRUE(dm.preparePoulesClassement(*tree, false));
    const QString text = pdfText();
    const QStringList lignes = text.split(QLatin1Char('\n'));
    // Returns the first line that holds the text, its runs of blanks made single so that the
    // column widths do not matter. Without a match it returns an empty string, which fails the
    // checks made on it.
    const auto ligne = [&](const QString &debut) {
        for (const QString &l : lignes)
            if (l.contains(debut))
                return l.simplified();
        return QString();
    };
    const QString entete = ligne(QStringLiteral("Écart sets"));
    EXPECT_TRUE(entete.contains(QStringLiteral("Vict. Écart sets Écart points Rang"))) << text.toStdString();
    // Serves as the rank only because A, B and C finish in this very order. A's line must end with
    // "2 2 15 P1R1" and C's with "0 -2 -16 P1R3".
    int place = 0;
    for (const QString &numec : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
        const recTotal &t = totaux.value(numec);
        // the association's line, then wins, set and point differences and the pool's order
        EXPECT_TRUE(
            ligne(QStringLiteral("NOM") + numec + QStringLiteral(" Prénom"))
                .endsWith(QStringLiteral("%1 %2 %3 P1R%4").arg(t.victoires).arg(t.sets).arg(t.points).arg(place + 1)))
            << numec.toStdString() << "\n"
            << text.toStdString();
        ++place;
    }
}

// One module prints a day's reports from one reading, read again once a score of
// the day has changed: the ranking after the match list is the day's, then the new one.
TEST_F(PrintRaquettesPoules, ThePrintsOfADayShareItsReadingUntilAScoreChanges)
{
    pouleJouee();
    auto tree = arbre();
    // The fill methods are called directly, without a template or a page, since only the rows
    // count here. The same tree serves the whole test, so that a reading made by the first call
    // can be used by the second.
    dm.fillPoulesMatchs(*tree, COMPETITION);
    EXPECT_EQ(dm.ClientDataSetMain.recordCount(), 3);
    dm.fillPoulesClassement(*tree, false);
    EXPECT_EQ(column(QStringLiteral("PARTICIPANT")), (QStringList{"NOMA Prénom", "NOMB Prénom", "NOMC Prénom"}));
    EXPECT_EQ(column(QStringLiteral("VICTOIRES")), (QStringList{"2", "1", "0"}));

    // A's two matches now lost 3 to 11: B's and C's first matches
    for (const char *numec : {"A", "B", "C"}) {
        // The score is changed in the tree itself and not in the store. Nobody tells the module
        // about it: the next fill has to notice the change by itself.
        TInscription *i = tree->getJournee(COMPETITION, EPREUVE, 1)->getInscription(QLatin1String(numec));
        ASSERT_NE(i, nullptr);
        // A loses in both its slots, while B and C win in their first, which is their match
        // against A. Match 3 keeps its 11 to 4 for B, so B has 2 wins, C has 1 and A has 0.
        const bool a = QLatin1String(numec) == QLatin1String("A");
        for (int slot = 1; slot <= (a ? 2 : 1); ++slot)
            raquettesOf(i->data).poule.matchs.at(slot).sets.at(1).points = a ? 3 : 11;
    }
    dm.fillPoulesClassement(*tree, false);
    EXPECT_EQ(column(QStringLiteral("PARTICIPANT")), (QStringList{"NOMB Prénom", "NOMC Prénom", "NOMA Prénom"}));
    EXPECT_EQ(column(QStringLiteral("VICTOIRES")), (QStringList{"2", "1", "0"}));
    dm.fillPoulesClassement(*tree, true);
    // The list of players past the qualifiers follows the new ranking as well: A, first before the
    // change, is now the one left out.
    EXPECT_EQ(column(QStringLiteral("PARTICIPANT")), QStringList{"NOMA Prénom"});
}

TEST_F(PrintRaquettesPoules, SetColumnsPastTheMatchSetsAreGreyed)
{
    pouleJouee();
    const struct {
        // The sets a match can last follow from the sets to win: 2 x 1 - 1 = 1, 2 x 2 - 1 = 3 and
        // 2 x 4 - 1 = 7.
        int setsGagnants;
        int sets;
    } cases[] = {{EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_1, 1},
                 {EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2, 3},
                 {EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_4, 7}};
    for (const auto &c : cases) {
        parametre(QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), c.setsGagnants);
        auto tree = arbre();
        // With EMPTY_INT_ID in place of a competition the list still holds the three matches of
        // the pool.
        ASSERT_TRUE(dm.preparePoulesMatchs(*tree, EMPTY_INT_ID));
        EXPECT_EQ(column(QStringLiteral("NUMERO")), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(column(QStringLiteral("PARTICIPANT_1")).first(), QStringLiteral("NOMA Prénom"));
        EXPECT_EQ(column(QStringLiteral("PARTICIPANT_2_LIBELLE")).first(), QStringLiteral("Joueur 2"));
        EXPECT_EQ(column(QStringLiteral("SETC1")).first(), QStringLiteral("11"));
        EXPECT_EQ(column(QStringLiteral("SETV1")).first(), QStringLiteral("5"));
        // Scores exist for set 1 only. A later set that the match could still need is empty, while
        // one past its length holds the marker: with 3 sets, columns 2 and 3 are empty and 4 to 7
        // are marked, on both sides.
        for (int k = 2; k <= 7; ++k)
            for (const char *cote : {"SETC", "SETV"})
                EXPECT_EQ(column(QLatin1String(cote) + QString::number(k)).first(),
                          k <= c.sets ? QString() : RAQUETTES_HIDE_MEMO)
                    << c.sets << " sets, " << cote << k;
    }

    // 3 sets: the fourth column reads as blank on a pale grey, the third stays white
    parametre(QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2);
    auto tree = arbre();
    ASSERT_TRUE(dm.preparePoulesMatchs(*tree, EMPTY_INT_ID));
    // Also writes poules.pdf, which pdftoppm reads below, so it must run before the page is turned
    // into an image.
    const QString text = pdfText();
    EXPECT_TRUE(text.contains(QStringLiteral("NOMC Prénom")));
    // the marker stays in the data: no reader of the page copies or finds it
    EXPECT_FALSE(text.contains(RAQUETTES_HIDE_MEMO)) << text.toStdString();
    // Receives the first pale grey rectangle of the page, which at 3 sets is the one over the
    // fourth column. The loop does not stop there, as it also checks that no text item carries the
    // marker.
    QRectF cache;
    for (const TPreparedItem &item : dm.report.preparedPages().pages.at(0).items) {
        EXPECT_FALSE(item.type == TPreparedItem::piText && item.text == RAQUETTES_HIDE_MEMO)
            << item.source.toStdString();
        if (cache.isNull() && item.type == TPreparedItem::piRect && item.color == QColor(240, 240, 240))
            cache = item.rect;
    }
    // Without a rectangle the two points below would be meaningless, so the test stops here.
    ASSERT_FALSE(cache.isNull());
    const QString base = QDir(testDataFolder()).filePath(QStringLiteral("poules"));
    QProcess ppm;
    // At 72 dots an inch one pixel is one PDF point. Only page 1 is drawn, and -singlefile keeps
    // the page number out of the name, so the image is exactly base plus ".png".
    ppm.start(QStringLiteral("pdftoppm"),
              {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QStringLiteral("1"),
               QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
               QDir(testDataFolder()).filePath(QStringLiteral("poules.pdf")), base});
    ASSERT_TRUE(ppm.waitForFinished(60000));
    const QImage page(base + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // Item rectangles are in millimetres: 25.4 mm make 72 pixels at this resolution, so 127 mm
    // fall on pixel 360.
    const auto pixel = [&](const QPointF &mm) { return page.pixelColor((mm * 72.0 / 25.4).toPoint()); };
    // off the centre line, where no glyph stands
    const QPointF dedans(cache.left() + cache.width() * 0.15, cache.top() + cache.height() * 0.3);
    EXPECT_EQ(pixel(dedans), QColor(240, 240, 240));
    // One column width further left is the same spot in the third column, which belongs to a match
    // of 3 sets and must stay white.
    EXPECT_EQ(pixel(dedans - QPointF(cache.width(), 0)), QColor(Qt::white));
}

// The side lines of a print's text that name it, their blanks made single.
QStringList lignesNommant(const QString &texte, const QString &nom)
{
    // simplified() also drops the blanks at both ends, so callers can test how a line ends. A name
    // that is not found gives an empty list.
    QStringList out;
    for (const QString &l : texte.split(QLatin1Char('\n')))
        if (l.contains(nom))
            out << l.simplified();
    return out;
}

// The match list prints each side's score on its line, set by set.
TEST_F(PrintRaquettesPoules, TheMatchListPrintsEachSetScore)
{
    pouleJouee();
    parametre(QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2);
    auto tree = arbre();
    ASSERT_TRUE(dm.preparePoulesMatchs(*tree, COMPETITION));
    // c takes the first side's points, 11, 11 and 11, and v the second side's, 5, 2 and 4, in the
    // row order of the match list.
    QStringList c, v;
    for (const recMatchJoue &m : kPouleJouee) {
        c << QString::number(m.points1);
        v << QString::number(m.points2);
    }
    EXPECT_EQ(column(QStringLiteral("SETC1")), c);
    EXPECT_EQ(column(QStringLiteral("SETV1")), v);
    const QString texte = pdfText();
    // C loses both its matches: its lines end with the points it scored in each
    const QStringList lignesC = lignesNommant(texte, QStringLiteral("NOMC Prénom"));
    // C is the second side in matches 2 and 3, so it has two lines. Unplayed sets print nothing,
    // which leaves the score of set 1 at the end of the line. The blank before the digit in the
    // checks keeps a 12 from passing as a 2.
    ASSERT_EQ(lignesC.size(), 2) << texte.toStdString();
    EXPECT_TRUE(lignesC.at(0).endsWith(QStringLiteral(" 2"))) << lignesC.at(0).toStdString();
    EXPECT_TRUE(lignesC.at(1).endsWith(QStringLiteral(" 4"))) << lignesC.at(1).toStdString();
}

// A team championship prints its meetings one after the other in its single score column.
TEST_F(PrintRaquettesPoules, TheTeamMatchListPrintsEachMeetingScore)
{
    equipesEnPoule(cs_Raquette_Badminton_Equipe);
    parametre(QStringLiteral("RAQUETTE_NB_RENCONTRES"), EPREUVE_PARAM_RAQUETTE_NB_RENCONTRES_3);
    auto tree = arbre();
    TInscriptionsExpertJournee &j = journee(*tree);
    TRaquettesJourneeManager &m = *tree->journeeManager(j);
    // Fills the pools of the manager from the day; front() on them is valid only after this call.
    m.lirePoules(*tree, j);
    const auto &match = m.poules.front()->matchs.front();
    // The names are copied out before the match is played, as they are needed later to find the
    // lines of both sides in the print.
    const QString equipe1 = j.getInscription(match->p1.identifiant)->data.equipe.nom;
    const QString equipe2 = j.getInscription(match->p2.identifiant)->data.equipe.nom;
    // two meetings of three typed, the second side winning them 21 to 13
    ASSERT_TRUE(jouerMatch(*tree, j, TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1, match->numero, match->p1.identifiant,
                           match->p2.identifiant, false, 13));
    // A second tree, read after the scores were entered, so the print shows what was stored and
    // not what the first tree holds in memory.
    auto relu = arbre();
    ASSERT_TRUE(dm.preparePoulesMatchs(*relu, COMPETITION));
    QStringList c, v;
    for (const QString &numero : column(QStringLiteral("NUMERO"))) {
        // Only the match just played has scores. Its third meeting was not played and shows as a
        // dash, while a match without any score leaves the whole field empty.
        const bool joue = numero == QString::number(match->numero);
        c << (joue ? QStringLiteral("13 / 13 / -") : QString());
        v << (joue ? QStringLiteral("21 / 21 / -") : QString());
    }
    EXPECT_EQ(column(QStringLiteral("SETC1")), c);
    EXPECT_EQ(column(QStringLiteral("SETV1")), v);
    const QString texte = pdfText();
    // Counts the lines that name the team and end with the score. Each team meets the two others
    // and so is named for two matches, but only one of them was played: the count must be exactly
    // 1.
    const auto avecScore = [&](const QString &equipe, const QString &score) {
        const QStringList lignes = lignesNommant(texte, equipe);
        return std::count_if(lignes.cbegin(), lignes.cend(), [&](const QString &l) { return l.endsWith(score); });
    };
    EXPECT_EQ(avecScore(equipe1, QStringLiteral(" 13 / 13 / -")), 1) << texte.toStdString();
    EXPECT_EQ(avecScore(equipe2, QStringLiteral(" 21 / 21 / -")), 1) << texte.toStdString();
    // the members of a team print readable (8 points at least) in their column, clear of the association beside them
    const TPreparedReport &pages = dm.report.preparedPages();
    EXPECT_TRUE(pages.overlaps.isEmpty()) << pages.overlaps.join(u'\n').toStdString();
    int membres = 0;
    for (const TPreparedItem &item : pages.pages.at(0).items)
        if (item.type == TPreparedItem::piText && item.source.contains(QStringLiteral("MemoMembres"))) {
            ++membres;
            EXPECT_GE(item.font.pointSizeF(), 8.0) << item.text.toStdString();
            EXPECT_LE(item.inked.right(), item.rect.right()) << item.text.toStdString();
        }
    // Three matches with two sides each give six member texts. The count also proves that the loop
    // found items to check.
    EXPECT_EQ(membres, 6);
}

TEST_F(PrintRaquettesPoules, ScheduleModelsSortByPoolOrByMatch)
{
    pouleJouee();
    // Must be on before the rows are filled, since the key shown in the titles is written into the
    // data at that moment.
    igSession.mode_debug = true;
    const struct {
        // The sort key joins two numbers of five digits. Model 1 puts the pool first, so match 2
        // of pool 1 is 00001 then 00002; model 2 puts the match first and gives 00002 then 00001.
        // With a single pool both orders list the matches alike.
        int modele;
        const char *c1;
        QStringList sorts;
    } cases[] = {{1, "Poule", {"0000100001", "0000100002", "0000100003"}},
                 {2, "Match", {"0000100001", "0000200001", "0000300001"}}};
    for (const auto &c : cases) {
        auto tree = arbre();
        ASSERT_TRUE(dm.preparePoulesMatchsEcheancier(*tree, COMPETITION, c.modele));
        EXPECT_EQ(column(QStringLiteral("SORT_X")), c.sorts) << c.modele;
        EXPECT_EQ(column(QStringLiteral("C1_LIBELLE")).first(), QLatin1String(c.c1)) << c.modele;
        EXPECT_EQ(column(QStringLiteral("PARTICIPANT_2")), (QStringList{"NOMB Prénom", "NOMC Prénom", "NOMC Prénom"}));
        // the schedule's title has no key in debug mode, the pool list's has
        EXPECT_EQ(column(QStringLiteral("REGROUPEMENT")).first(),
                  QStringLiteral("Simple BG - Simple - J1 : 14/05/2025"));
    }
    auto tree = arbre();
    ASSERT_TRUE(dm.preparePoulesMatchs(*tree, COMPETITION));
    // In debug mode the pool list's title carries its sort key in brackets, which is why it ends
    // with the date and a closing bracket.
    EXPECT_TRUE(column(QStringLiteral("REGROUPEMENT")).first().endsWith(QStringLiteral("20250514]")));
    igSession.mode_debug = false;
    ASSERT_TRUE(dm.preparePoulesMatchsEcheancier(*tree, COMPETITION + 1, 1));
    EXPECT_EQ(dm.ClientDataSetMain.recordCount(), 0) << "another competition";
    ASSERT_TRUE(dm.preparePoulesMatchsEcheancier(*tree, COMPETITION, 1));
    EXPECT_TRUE(pdfText().contains(QStringLiteral("NOMA Prénom")));
}

TEST_F(PrintRaquettesPoules, FinalRankingTakesTheManualPlaceAndKeepsTheComputedOneInItsKey)
{
    raquette(cs_Raquette_Badminton, 4);
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT);
    const struct {
        const char *numec;
        // A place of 0 stands for none. A has both places, B and D only a computed one, and C has
        // neither and must be left out of the ranking.
        int calcule, manuel;
    } joueurs[] = {{"A", 6, 4}, {"B", 1, 0}, {"C", 0, 0}, {"D", 2, 0}};
    for (const auto &j : joueurs)
        joueur(QLatin1String(j.numec), QStringLiteral("1500"), 0);
    // the pool played to the end: the day has its final places, here the ones stored below
    ASSERT_TRUE(arbre()->calculatePoulesRepartition(COMPETITION, EPREUVE, false, 1));
    ASSERT_TRUE(arbre()->calculatePoulesRencontres(COMPETITION, EPREUVE, 1));
    {
        auto tree = arbre();
        jouerPoules(*tree, journee(*tree));
    }
    for (const auto &j : joueurs) {
        resultat(QLatin1String(j.numec), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, j.calcule);
        // No manual result is stored for 0, so B, C and D have no such entry at all.
        if (j.manuel > 0)
            resultat(QLatin1String(j.numec), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE_MANUEL,
                     j.manuel);
    }
    auto tree = arbre();
    ASSERT_TRUE(dm.preparePoulesClassementFinal(*tree, COMPETITION, EPREUVE));
    EXPECT_EQ(column(QStringLiteral("PARTICIPANT")), (QStringList{"NOMB Prénom", "NOMD Prénom", "NOMA Prénom"}));
    EXPECT_EQ(column(QStringLiteral("PLACE")), (QStringList{"1", "2", " 4*"}));
    // Four digits for the place that counts, then four for the computed one: A, moved from 6 to 4,
    // gets 0004 then 0006, and B gets 0001 twice. The first half decides the order, so A follows D
    // in place 2. The star in the PLACE field marks a place set by hand.
    EXPECT_EQ(column(QStringLiteral("PLACE_X")), (QStringList{"00010001", "00020002", "00040006"}));
    EXPECT_EQ(column(QStringLiteral("REGROUPEMENT_X")).first(), QStringLiteral("0000000100000011"));
    EXPECT_EQ(column(QStringLiteral("EQUIPE_INDIVIDUEL")).first(), QStringLiteral("Participant"));
    const QString text = pdfText();
    EXPECT_LT(text.indexOf(QStringLiteral("NOMD Prénom")), text.indexOf(QStringLiteral("NOMA Prénom")));
    EXPECT_TRUE(text.contains(QStringLiteral("4*")));
    EXPECT_FALSE(text.contains(QStringLiteral("NOMC")));
}

TEST(PrintRaquettesFeuilles, TemplateOfEachChampionship)
{
    // In badminton only the team flag decides: the promotional type changes nothing. In team table
    // tennis the type comes first, and without one the genres choose: "F" alone takes the women's
    // sheet, and "G", alone or with "F", the other.
    const struct {
        bool badminton, equipe;
        eTypeSport type;
        const char *genres;
        const char *fichier;
    } cases[] = {
        {true, false, ts_Elite, "F", "raquettes_poules_feuilles_matchs.fr3"},
        {true, true, ts_Promotionnel, "G", "raquettes_poules_feuilles_matchs_equipe.fr3"},
        {false, false, ts_Elite, "F", "raquettes_poules_feuilles_matchs_tt.fr3"},
        {false, true, ts_PromotionnelMixte, "F", "raquettes_poules_feuilles_matchs_equipe_promomixte.fr3"},
        {false, true, ts_Elite, "F", "raquettes_poules_feuilles_matchs_equipe_elite.fr3"},
        {false, true, ts_Promotionnel, "F", "raquettes_poules_feuilles_matchs_equipe_promo.fr3"},
        {false, true, ts_None, "F", "raquettes_poules_feuilles_matchs_equipe_tt_f.fr3"},
        {false, true, ts_None, "F,G", "raquettes_poules_feuilles_matchs_equipe_tt_m.fr3"},
        {false, true, ts_None, "G", "raquettes_poules_feuilles_matchs_equipe_tt_m.fr3"},
    };
    for (const auto &c : cases) {
        const QString f =
            TDataModulePrintRaquettes::feuillesMatchsFileName(c.badminton, c.equipe, c.type, QLatin1String(c.genres));
        EXPECT_EQ(f, QLatin1String(c.fichier)) << c.badminton << c.equipe << " " << c.type << " " << c.genres;
        // Looks in the source folder, so that a name the function can return without a shipped
        // template is caught here and not at printing.
        EXPECT_TRUE(QFile::exists(testSourceDir() + QStringLiteral("/../Reports/") + f)) << c.fichier;
    }
}

TEST_F(PrintRaquettesPoules, IndividualTableTennisSheetsTwoARowTheOddOneAlone)
{
    pouleJouee();
    auto tree = arbre();
    ASSERT_TRUE(dm.preparePoulesFeuillesMatchs(*tree, COMPETITION, EPREUVE));
    // A row holds two sheets, left and right: matches 1 and 2 share the first, and match 3 stands
    // alone on the second with the right half empty. Taken down the left side, the second players
    // are B in match 1 and C in match 3.
    EXPECT_EQ(column(QStringLiteral("MATCH_L")), (QStringList{"Poule 1 - Match 1", "Poule 1 - Match 3"}));
    EXPECT_EQ(column(QStringLiteral("MATCH_R")), (QStringList{"Poule 1 - Match 2", ""}));
    EXPECT_EQ(column(QStringLiteral("J1_1_R")), (QStringList{"NOMA", ""}));
    EXPECT_EQ(column(QStringLiteral("J2_1_L")), (QStringList{"NOMB", "NOMC"}));
    EXPECT_EQ(column(QStringLiteral("COMPETITION_LIB_L")).first(), QStringLiteral("Simple BG, Simple"));
    EXPECT_TRUE(pdfText().contains(QStringLiteral("Poule 1 - Match 3")));

    // C's side of its two matches lost: only the match of two day entries keeps a sheet
    for (int slot = 1; slot <= 2; ++slot)
        resultat(QStringLiteral("C"), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1 + slot - 1, 0);
    // C's slots are matches 2 and 3, and both now lack their second side. Match 1, between A and
    // B, is left alone on one row.
    auto sansC = arbre();
    ASSERT_TRUE(dm.preparePoulesFeuillesMatchs(*sansC, COMPETITION, EPREUVE));
    EXPECT_EQ(column(QStringLiteral("MATCH_L")), QStringList{"Poule 1 - Match 1"});
    EXPECT_EQ(column(QStringLiteral("MATCH_R")), QStringList{""});
}

TEST_F(PrintRaquettesPoules, TeamBadmintonSheetsCountFiveMeetingsOfFifteen)
{
    equipesEnPoule(cs_Raquette_Badminton_Equipe);
    auto tree = arbre();
    ASSERT_TRUE(dm.preparePoulesFeuillesMatchs(*tree, COMPETITION, EPREUVE));
    // Three matches of five meetings give 3 x 5 = 15 rows.
    ASSERT_EQ(dm.ClientDataSetMain.recordCount(), 15);
    // The totals are running ones, 15 more for each meeting: 15 after the first and 5 x 15 = 75
    // after the fifth.
    EXPECT_EQ(column(QStringLiteral("TOTAL")).mid(0, 5),
              (QStringList{"TOTAL 15", "TOTAL 30", "TOTAL 45", "TOTAL 60", "TOTAL 75"}));
    EXPECT_EQ(column(QStringLiteral("TOTAL_X")).mid(0, 5), (QStringList{"001", "002", "003", "004", "005"}));
    // each team once a side or the other, the match on the five rows of its sheet
    const QStringList equipes = column(QStringLiteral("PARTICIPANT_1")) + column(QStringLiteral("PARTICIPANT_2"));
    for (const char *e : {"Equipe 1", "Equipe 2", "Equipe 3"})
        EXPECT_EQ(equipes.count(QLatin1String(e)), 10) << e;
    EXPECT_EQ(column(QStringLiteral("MATCH_LIB")).mid(0, 6),
              (QStringList(5, QStringLiteral("Poule 1, Match 1")) << QStringLiteral("Poule 1, Match 2")));
    const QString text = pdfText();
    EXPECT_TRUE(text.contains(QStringLiteral("TOTAL 75")));
    EXPECT_TRUE(text.contains(QStringLiteral("Equipe 3")));
}

TEST_F(PrintRaquettesPoules, SinglesSheetsNameBothClubsAlikeAndThePlayersSign)
{
    raquette(cs_Raquette_Badminton, 2);
    joueur(QStringLiteral("A"), QString(), 2, EMPTY_INT_ID, GENRE_G, QStringLiteral("AS1"));
    joueur(QStringLiteral("B"), QString(), 1, EMPTY_INT_ID, GENRE_G, QStringLiteral("AS2"));
    ASSERT_TRUE(arbre()->calculatePoulesRepartition(COMPETITION, EPREUVE, false, 1));
    ASSERT_TRUE(arbre()->calculatePoulesRencontres(COMPETITION, EPREUVE, 1));
    auto tree = arbre();
    ASSERT_TRUE(dm.preparePoulesFeuillesMatchs(*tree, COMPETITION, EPREUVE));
    // Two players make one match, and a singles match takes one row, where a team match takes one
    // for each meeting.
    ASSERT_EQ(dm.ClientDataSetMain.recordCount(), 1);
    EXPECT_TRUE(dm.sReportFile.endsWith(QStringLiteral("raquettes_poules_feuilles_matchs.fr3")));
    const QString text = pdfText();
    // each side's club by its code and name, in the same form
    EXPECT_TRUE(text.contains(QStringLiteral("ASA - Association ASA Rennes"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ASB - Association ASB Rennes"))) << text.toStdString();
    // two players, no captains; no level for a championship of no type
    EXPECT_TRUE(text.contains(QStringLiteral("Signatures des joueurs et de l'arbitre")));
    EXPECT_FALSE(text.contains(QStringLiteral("capitaines")));
    EXPECT_FALSE(text.contains(QStringLiteral("PROMO")));
    EXPECT_TRUE(text.contains(QStringLiteral("Poule 1, Match 1")));
}

TEST_F(PrintRaquettesPoules, EliteTeamTableTennisPairsTheMatchesOfAPool)
{
    equipesEnPoule(cs_Raquette_TennisTable_Equipe);
    const struct {
        const char *type;
        // With a type set, two matches share a row: 1 and 2 on the first, 3 on the second beside
        // an empty half. Without one each match has its own row and the second half stays empty on
        // all three.
        QStringList pm1;
        QStringList pm2;
    } cases[] = {{"ELITE", {"ÉLITE, P1/M1", "ÉLITE, P1/M3"}, {"ÉLITE, P1/M2", ""}},
                 {"PROMOTIONNEL", {"PROMO, P1/M1", "PROMO, P1/M3"}, {"PROMO, P1/M2", ""}},
                 // no type: no level named, one match a sheet
                 {"", {"P1/M1", "P1/M2", "P1/M3"}, {"", "", ""}}};
    for (const auto &c : cases) {
        // The type lives in the global championship and not in the tree, so it is set before each
        // preparation.
        igCurrentChampionnat.data.type_sport.value = QLatin1String(c.type);
        auto tree = arbre();
        ASSERT_TRUE(dm.preparePoulesFeuillesMatchs(*tree, COMPETITION, EPREUVE));
        EXPECT_EQ(column(QStringLiteral("PM_1")), c.pm1) << c.type;
        EXPECT_EQ(column(QStringLiteral("PM_2")), c.pm2) << c.type;
        EXPECT_EQ(column(QStringLiteral("TOTAL")).first(), QStringLiteral("TOTAL 0"));
        EXPECT_FALSE(pdfText().isEmpty()) << c.type;
    }
}

TEST_F(PrintRaquettesPoules, ADayWithoutPoolsPrintsTheHeaderOnly)
{
    raquette(cs_Raquette_Badminton, 3);
    joueur(QStringLiteral("A"), QStringLiteral("1500"), 0);
    auto tree = arbre();
    // A is entered but no pools were calculated. The ranking gives no row for it, whereas the pool
    // list of the first test shows an entry without pool; the call still succeeds and the page
    // keeps its title.
    ASSERT_TRUE(dm.preparePoulesClassement(*tree, false));
    EXPECT_EQ(dm.ClientDataSetMain.recordCount(), 0);
    const QString text = pdfText();
    EXPECT_TRUE(text.contains(QStringLiteral("Classement des poules"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("NOMA")));
}

TEST_F(PrintRaquettesPoules, AMissingTemplatePrintsNothing)
{
    raquette(cs_Raquette_Badminton, 3);
    joueur(QStringLiteral("A"), QStringLiteral("1500"), 0);
    // One tree serves all the cases, since they change the installed templates and not the day.
    auto tree = arbre();
    const struct {
        QString fichier;
        // The lambdas hold tree and dm by reference and run only inside the loop below, while both
        // exist. The same ranking method appears twice because its flag selects another template.
        std::function<bool()> prepare;
    } cases[] = {
        {RAQUETTES_POULES_FILENAME, [&] { return dm.preparePoules(*tree, COMPETITION, EPREUVE, 1); }},
        {RAQUETTES_POULES_CLASSEMENT_FILENAME, [&] { return dm.preparePoulesClassement(*tree, false); }},
        {RAQUETTES_POULES_SORTANTS_FILENAME, [&] { return dm.preparePoulesClassement(*tree, true); }},
        {RAQUETTES_POULES_MATCHS_FILENAME, [&] { return dm.preparePoulesMatchs(*tree, EMPTY_INT_ID); }},
        {RAQUETTES_POULES_ECHEANCIER_FILENAME,
         [&] { return dm.preparePoulesMatchsEcheancier(*tree, EMPTY_INT_ID, 1); }},
        {RAQUETTES_POULES_CLASSEMENT_FINAL_FILENAME,
         [&] { return dm.preparePoulesClassementFinal(*tree, COMPETITION, EPREUVE); }},
        {QStringLiteral("raquettes_poules_feuilles_matchs.fr3"),
         [&] { return dm.preparePoulesFeuillesMatchs(*tree, COMPETITION, EPREUVE); }},
    };
    for (const auto &c : cases) {
        // The removal must succeed: this proves that the template was installed, so the refusal
        // that follows comes from its absence. Two cases must therefore not name the same file.
        ASSERT_TRUE(QFile::remove(GetCommonAppDataDirectoryReport() + c.fichier));
        // Rows and messages of the case before are cleared, so that the checks below see this case
        // alone: exactly one message, and no row.
        dm.ClientDataSetMain.clear();
        dialogs.messages.clear();
        EXPECT_FALSE(c.prepare()) << c.fichier.toStdString();
        EXPECT_EQ(dialogs.messages, QStringList{missingTemplateMessage()});
        EXPECT_EQ(dm.ClientDataSetMain.recordCount(), 0);
    }
}

} // namespace
