// The indoor triathlon result prints through the shipped templates: the
// discipline columns and their texts, the hurdles labels, the team rows with
// the jury bonus and the members that do not count, the styles of the
// before-print handler, and the pages read back from the PDF.

#include "core/aChampionnatsParametres.h"
#include "core/uConstantes.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics_indoor/dmPrintAthleIndoorTriaResultats.h"
#include "sports/athletics_indoor/rules/TriathlonFixture.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonResultat.h"
#include "support/PdfText.h"
#include "support/SportKinds.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Opens the print module up to the tests: the before-print handler can be called on a single
// component without running a report, and the data set can be read back as text.
class TPrintTriathlon : public TDataModulePrintAthleIndoorTriaResultats {
public:
    // Forwards to the module's handler. The styles it sets depend on the data set's current row,
    // so a test moves the cursor to the wanted row first.
    void beforePrint(TReportComponent &component) { reportBeforePrint(component); }
    // The rows of the data set, by their key field.
    QHash<QString, QHash<QString, QString>> rows(const QString &key)
    {
        // Keyed by the text of the field, so two rows with the same key would leave just the later
        // one. That suits the individual rows, with one per NUMEC_X; the team tests walk ds.rows()
        // instead, since members and bonus have to be checked in order.
        QHash<QString, QHash<QString, QString>> out;
        TMemDataset &ds = ClientDataSetData;
        // Moves the data set's own cursor and leaves it at the end, so a test that then needs a
        // current row has to call first() again.
        for (ds.first(); !ds.eof(); ds.next()) {
            QHash<QString, QString> row;
            for (const QString &field : ds.fields())
                row.insert(field, ds.asString(field));
            out.insert(ds.asString(key), row);
        }
        return out;
    }
};

TEST(TriathlonPrintColumns, EachEventItsOwnColumnAndTheHurdlesLabels)
{
    // The plain and the 4-hurdle races share POINTS_50_H while the 5-hurdle race has its own
    // column, so both races of an "M" competition can stand side by side. An event without a
    // column, known or not, gives an empty name.
    const std::pair<const char *, const char *> champs[] = {{"50M", "POINTS_50_M"},
                                                            {"50M HAIES", "POINTS_50_H"},
                                                            {"50M 4 HAIES", "POINTS_50_H"},
                                                            {"50M 5 HAIES", "POINTS_50_H_2"},
                                                            {"1000M", "POINTS_1000"},
                                                            {"LONGUEUR", "POINTS_LONG"},
                                                            {"HAUTEUR", "POINTS_HAUT"},
                                                            {"PERCHE", "POINTS_PERC"},
                                                            {"TRIPLE SAUT", "POINTS_TRIS"},
                                                            {"POIDS", "POINTS_POID"},
                                                            {"60M", ""},
                                                            {"60M HAIES", ""},
                                                            {"200M", ""},
                                                            {"XYZ", ""}};
    for (const auto &[epreuve, champ] : champs)
        EXPECT_EQ(athleIndoorTriathlonPointField(QLatin1String(epreuve)), QLatin1String(champ)) << epreuve;

    // Competition, heading of the first hurdles column, heading of the second. An empty second
    // heading means the category runs a single hurdles race.
    const std::tuple<const char *, const char *, const char *> haies[] = {{"BF", "50 m H", ""},
                                                                          {"BG", "50 m H", ""},
                                                                          {"MF", "50 m 4H", "50 m 5H"},
                                                                          {"MG", "50 m 4H", "50 m 5H"},
                                                                          {"CJF", "50 m H", "50 m 5H"}};
    for (const auto &[competition, h1, h2] : haies) {
        // The last argument picks the column, 1 for the first and 2 for the second, not a number
        // of hurdles.
        EXPECT_EQ(athleIndoorTriathlonEpreuveHaiesForCompetition(QLatin1String(competition), 1), QString::fromUtf8(h1));
        EXPECT_EQ(athleIndoorTriathlonEpreuveHaiesForCompetition(QLatin1String(competition), 2), QString::fromUtf8(h2));
    }
}

// Joins the entries fixture with the triathlon helpers. The usual path of a test is to add the
// athletes, name the competition, calculate into calcul, then let m fill its data set from calcul
// and check the rows, the styles or the pages.
class TriathlonPrintTest : public TInscriptionsTest, public TTriathlonMemory {
protected:
    TRgAthleIndoorTriathlonTableResultat calcul;
    TPrintTriathlon m;

    void SetUp() override
    {
        // The base set-up comes first: the championship and the templates are put in place on top
        // of it.
        TInscriptionsTest::SetUp();
        championnat(cs_AthleIndoorTriathlon_BM);
        // Puts the templates in the report folder for each test, which is why a test can delete
        // one to see how its absence is handled.
        installShippedReports();
    }
    // Renames the competition on the entries already in the list, so it has to be called after the
    // athletes are added and before the calculation or the print that reads the name.
    void competition(const char *libelle)
    {
        for (int n = 0; n < l->count(); ++n)
            l->item(n)->data.competition.libelle = QLatin1String(libelle);
    }
};

TEST_F(TriathlonPrintTest, IndividualRowsCarryEveryDisciplineAndItsFlags)
{
    // Each event is given as name, points and an optional state. From the cells expected below,
    // state 1 prints as ABD and state 3 as NP.
    triathlete(QStringLiteral("A1"),
               {{"50M", 35}, {"50M 5 HAIES", 20}, {"60M", 40}, {"LONGUEUR", 30}, {"HAUTEUR", 10}, {"POIDS", 1, 1}});
    triathlete(QStringLiteral("A2"), {{"50M", 0, 3}, {"LONGUEUR", 25}, {"POIDS", 25}});
    competition("MF");
    // The qualification is set on the 50 m entry directly, before the calculation, and is what
    // puts "-Q" after the points in that cell.
    for (int n = 0; n < l->count(); ++n) {
        rInscription &r = l->item(n)->data;
        if (r.eleve.numec_eleve == QLatin1String("A1") && r.epreuve.libelle == QLatin1String("50M"))
            r.tours.serie.qualifie = 1;
    }
    calcul.calculateResultats(*l, EMPTY_INT_ID);
    // EMPTY_VALUE as the association means no filter, so both athletes get a row.
    ASSERT_TRUE(m.printResultatsIndividuel(calcul, EMPTY_VALUE));
    const auto rows = m.rows(QStringLiteral("NUMEC_X"));
    ASSERT_EQ(rows.size(), 2);
    const auto &a1 = rows[QStringLiteral("A1")];
    EXPECT_EQ(a1[QStringLiteral("LABEL_HAIES_1")], QStringLiteral("50 m 4H"));
    EXPECT_EQ(a1[QStringLiteral("LABEL_HAIES_2")], QStringLiteral("50 m 5H"));
    // Just the end of the cell is compared: the performance is printed on a line above the points.
    EXPECT_TRUE(a1[QStringLiteral("POINTS_50_M")].endsWith(QStringLiteral("\r\n (35 pts-Q)")))
        << a1[QStringLiteral("POINTS_50_M")].toStdString();
    EXPECT_TRUE(a1[QStringLiteral("POINTS_50_H_2")].endsWith(QStringLiteral(" (20 pts)")));
    // The 5-hurdle race went to the second column, so the first one must stay empty rather than
    // repeat it.
    EXPECT_TRUE(a1[QStringLiteral("POINTS_50_H")].isEmpty());
    // The state takes the place of the performance, but the points are still printed.
    EXPECT_EQ(a1[QStringLiteral("POINTS_POID")], QStringLiteral("ABD\r\n (1 pts)"));
    // the 60 m has no column and fills none of the others
    EXPECT_TRUE(a1[QStringLiteral("POINTS_1000")].isEmpty());
    // the run, the jump and the throw it counts in black; the lower jump in grey
    EXPECT_EQ(a1[QStringLiteral("POINTS_LONG_D")], QStringLiteral("1"));
    // The _D field says whether the cell counts in the total: of the two jumps, 30 points beat 10,
    // so the long jump has "1" and the high jump "0".
    EXPECT_EQ(a1[QStringLiteral("POINTS_HAUT_D")], QStringLiteral("0"));
    // TOTAL_X turns the total round so that an ascending text sort puts the best first: 90 points
    // give 909 and 80 give 919. The padding to three digits keeps text order equal to number
    // order, as 950 gives 049. TOTAL holds the number followed by a space and more text, hence the
    // section().
    EXPECT_EQ(a1[QStringLiteral("TOTAL_X")],
              QString::number(999 - a1[QStringLiteral("TOTAL")].section(QLatin1Char(' '), 0, 0).toInt())
                  .rightJustified(3, QLatin1Char('0')));
    // An event not run still fills its cell, with the state and zero points, instead of being left
    // blank.
    EXPECT_EQ(rows[QStringLiteral("A2")][QStringLiteral("POINTS_50_M")], QStringLiteral("NP\r\n (0 pts)"));

    // a filter on another association adds nothing
    EXPECT_FALSE(m.printResultatsIndividuel(calcul, QStringLiteral("AUTRE")));
    // Fills the data set again with the athletes' own association, since the handler checks below
    // need rows.
    ASSERT_TRUE(m.printResultatsIndividuel(calcul, QStringLiteral("ASA")));

    // the handler: a counted cell black, a cell that does not count grey, a record bold
    m.ClientDataSetData.first();
    // Looks for A1 by its key instead of relying on the sort order. The end test stops the loop if
    // the row is missing, and the assertion after it then fails cleanly.
    while (!m.ClientDataSetData.eof() && m.ClientDataSetData.asString(QStringLiteral("NUMEC_X")) != QLatin1String("A1"))
        m.ClientDataSetData.next();
    ASSERT_FALSE(m.ClientDataSetData.eof());
    // Marks the long jump as a record on the current row alone, to reach the bold style without
    // setting up a real record.
    m.ClientDataSetData.setValue(QStringLiteral("POINTS_LONG_R"), QStringLiteral("1"));
    // The handler finds the field from the expression in the memo's text, then reads that field's
    // _D and _R companions. The third memo shows a field that has neither.
    TReportMemo longueur, hauteur, libre;
    longueur.text = QStringLiteral("[frxDBDatasetData.\"POINTS_LONG\"]");
    hauteur.text = QStringLiteral("[frxDBDatasetData.\"POINTS_HAUT\"]");
    libre.text = QStringLiteral("[frxDBDatasetData.\"ELEVE\"]");
    libre.font.color = Qt::blue;
    for (TReportMemo *memo : {&longueur, &hauteur, &libre})
        m.beforePrint(*memo);
    // POINTS_LONG_D is "1", which gives black, and the forced POINTS_LONG_R gives bold. The two
    // styles are independent.
    EXPECT_EQ(longueur.font.color, QColor(Qt::black));
    EXPECT_TRUE(longueur.font.bold);
    EXPECT_EQ(hauteur.font.color, QColor(128, 128, 128));
    EXPECT_FALSE(hauteur.font.bold);
    // A memo bound to a field without flags keeps the colour it came with, so the handler does not
    // reset the template's own styles.
    EXPECT_EQ(libre.font.color, QColor(Qt::blue));
}

// Every hurdles time stands under a heading, whatever the competition's category; a second hurdles
// column nobody ran is left out rather than printed empty and unheaded.
TEST_F(TriathlonPrintTest, HurdlesColumnsAreHeadedOrLeftOut)
{
    // The hurdles race is entered under its plain name, which goes to the first column, and
    // nothing goes to the second.
    triathlete(QStringLiteral("A1"), {{"50M HAIES", 30}, {"LONGUEUR", 30}, {"POIDS", 30}});
    competition("CJF");
    calcul.calculateResultats(*l, EMPTY_INT_ID);
    ASSERT_TRUE(m.printResultatsIndividuel(calcul, EMPTY_VALUE));
    const auto a1 = m.rows(QStringLiteral("NUMEC_X"))[QStringLiteral("A1")];
    EXPECT_FALSE(a1[QStringLiteral("POINTS_50_H")].isEmpty());
    EXPECT_EQ(a1[QStringLiteral("LABEL_HAIES_1")], QStringLiteral("50 m H"));
    // For CJF the label rule alone would answer "50 m 5H" here, as the label test above shows. The
    // print clears it because no athlete has a result in that column.
    EXPECT_EQ(a1[QStringLiteral("LABEL_HAIES_2")], QString());
    // rows() left the cursor at the end, and the handler needs a current row to read the labels
    // from.
    m.ClientDataSetData.first();
    // These memos are recognised by name. The title and the points of the second column have to
    // disappear together, while the title of the first stays.
    for (const char *name : {"MemoTitreH2", "MemoPoints50H2", "MemoTitreH1"}) {
        TReportMemo memo;
        memo.name = QLatin1String(name);
        m.beforePrint(memo);
        EXPECT_EQ(memo.visible, QByteArray(name) == "MemoTitreH1") << name;
    }
}

// Equal totals placed apart: the print says what split them, under each; equal all through, they share
// the place and nothing is said.
TEST_F(TriathlonPrintTest, EqualTotalsPlacedApartSayWhatSplitThem)
{
    triathlete(QStringLiteral("A1"), {{"50M", 29}, {"LONGUEUR", 32}, {"POIDS", 19}}); // 80, weakest 19 then 29
    triathlete(QStringLiteral("A2"), {{"50M", 28}, {"LONGUEUR", 33}, {"POIDS", 19}}); // 80, weakest 19 then 28
    triathlete(QStringLiteral("A3"), {{"50M", 30}, {"LONGUEUR", 30}, {"POIDS", 30}}); // 90
    triathlete(QStringLiteral("A4"), {{"50M", 20}, {"LONGUEUR", 20}, {"POIDS", 20}}); // 60
    triathlete(QStringLiteral("A5"), {{"50M", 20}, {"LONGUEUR", 20}, {"POIDS", 20}}); // 60, the same
    calcul.calculateResultats(*l, EMPTY_INT_ID);
    ASSERT_TRUE(m.printResultatsIndividuel(calcul, EMPTY_VALUE));
    const auto rows = m.rows(QStringLiteral("NUMEC_X"));
    // Both totals of 80 share the weakest score of 19, so the next one decides: 29 beats 28 and A1
    // goes ahead, although A2 has the better best score, 33 against 32. A4 and A5 are equal on all
    // three, so they share place 4 with no explanation.
    const struct {
        const char *numec, *place, *departage;
    } attendus[] = {
        {"A3", "1", ""},
        {"A1", "2",
         "Égalité à 80 pts départagée par les épreuves comptées, de la plus faible à la meilleure : 19 - 29 - 32 pts"},
        {"A2", "3",
         "Égalité à 80 pts départagée par les épreuves comptées, de la plus faible à la meilleure : 19 - 28 - 33 pts"},
        {"A4", "4", ""},
        {"A5", "4", ""},
    };
    for (const auto &a : attendus) {
        const auto r = rows[QLatin1String(a.numec)];
        EXPECT_EQ(r[QStringLiteral("PLACE")], QLatin1String(a.place)) << a.numec;
        EXPECT_EQ(r[QStringLiteral("DEPARTAGE")], QString::fromUtf8(a.departage)) << a.numec;
    }
    // the line shows under a row that has one only
    for (const char *numec : {"A1", "A3"}) {
        m.ClientDataSetData.first();
        while (m.ClientDataSetData.asString(QStringLiteral("NUMEC_X")) != QLatin1String(numec))
            m.ClientDataSetData.next();
        // The band is matched by name, and its visibility follows the DEPARTAGE text of the row
        // the cursor is on: filled for A1, empty for A3.
        TReportBand child;
        child.name = QStringLiteral("ChildDepartage");
        m.beforePrint(child);
        EXPECT_EQ(child.visible, QByteArray(numec) == "A1") << numec;
    }
}

TEST_F(TriathlonPrintTest, TeamRowsNonCountingMembersGreyThenTheJuryBonus)
{
    // Lowered by one for each athlete, which gives totals of 90, 89, 88, 87 and 86. A5 is
    // therefore clearly the lowest, with no tie to blur who is left out.
    int points = 30;
    for (const char *n : {"A1", "A2", "A3", "A4", "A5"})
        triathlete(QLatin1String(n), {{"50M", points--}, {"LONGUEUR", 30}, {"POIDS", 30}}, QString(), 7);
    competition("BG");
    // The bonus belongs to the team but is stored on each entry, so it is set on all of them
    // alike.
    for (int n = 0; n < l->count(); ++n)
        l->item(n)->data.equipe.bonus = 1;
    // Has to be set before calculateResultats, which builds the teams that the print then reads.
    igCurrentChampionnat.setParams(CHP_PARAM_ATINTR_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
    calcul.calculateResultats(*l, EMPTY_INT_ID);
    ASSERT_FALSE(calcul.equipes.empty());
    ASSERT_TRUE(m.printResultatsEquipes(calcul, EMPTY_VALUE));
    TMemDataset &ds = m.ClientDataSetData;
    QStringList eleves, calculs;
    // the rows stay in the index's order, the order they print in
    const int eleve = ds.fieldIndex(QStringLiteral("ELEVE")), calc = ds.fieldIndex(QStringLiteral("CALCUL_POINTS"));
    for (const QVariantList row : ds.rows()) {
        eleves << row[eleve].toString();
        calculs << row[calc].toString();
    }
    // Five members and one bonus row.
    ASSERT_EQ(eleves.size(), 6);
    // the members that count first, the lowest one left out after them, the bonus last
    EXPECT_EQ(calculs, QStringList({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                                    QStringLiteral("0"), QStringLiteral("2")}))
        << eleves.join(u',').toStdString();
    // Index 4 comes right after the four members that count. It is A5, with 26 + 30 + 30 = 86.
    EXPECT_EQ(eleves[4], QStringLiteral("NOMA5 PA5"));
    EXPECT_EQ(eleves.last(), QStringLiteral("Bonus Jury"));
    // the grey member said to be left out, under the category's title
    ASSERT_TRUE(m.report.prepareReport(true));
    const QString texte = pdfTextOf(m.report.preparedPages(), QStringLiteral("equipes"));
    EXPECT_EQ(texte.count(QStringLiteral("En gris et en italique : membres non comptés dans le total de leur équipe")),
              1)
        << texte.toStdString();

    // Here the style comes from the memo's name and CALCUL_POINTS: "1" is a member that counts, in
    // plain black; "2" the bonus, in bold; "0" a member left out, in grey italics.
    TReportMemo membre;
    membre.name = QStringLiteral("MemoMembreEleve");
    for (const auto &[valeur, couleur, gras, italique] :
         {std::tuple{"1", QColor(Qt::black), false, false}, std::tuple{"2", QColor(Qt::black), true, false},
          std::tuple{"0", QColor(128, 128, 128), false, true}}) {
        // The same row is reused for the three cases by overwriting its flag, so nothing but that
        // flag differs between them.
        ds.first();
        ds.setValue(QStringLiteral("CALCUL_POINTS"), QLatin1String(valeur));
        m.beforePrint(membre);
        EXPECT_EQ(membre.font.color, couleur) << valeur;
        EXPECT_EQ(membre.font.bold, gras) << valeur;
        EXPECT_EQ(membre.font.italic, italique) << valeur;
    }
}

// Teams of one total placed apart say what split them under their names, with their counted members' totals;
// the line reaches the PDF.
TEST_F(TriathlonPrintTest, TeamsOfOneTotalPlacedApartSayWhatSplitThem)
{
    // Each member scores p in three events, so 3p in all. Team 7 makes 4 x 90 = 360, and team 8
    // makes 120 + 90 + 90 + 60 = 360: the same total from different members. The texts list the
    // members from the weakest up, so the split shows at once, 90 against 60.
    const struct {
        int equipe;
        int points[4];
        const char *departage;
    } equipes[] = {{7, {30, 30, 30, 30}, "90 - 90 - 90 - 90 pts"}, {8, {40, 30, 30, 20}, "60 - 90 - 90 - 120 pts"}};
    for (const auto &e : equipes)
        for (int i = 0; i < 4; ++i) {
            const int p = e.points[i];
            // The identifier joins the team and the rank in it, as in E7_0, so that no two
            // athletes share one.
            triathlete(QStringLiteral("E%1_%2").arg(e.equipe).arg(i), {{"50M", p}, {"LONGUEUR", p}, {"POIDS", p}},
                       QString(), e.equipe);
        }
    competition("BG");
    igCurrentChampionnat.setParams(CHP_PARAM_ATINTR_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
    calcul.calculateResultats(*l, EMPTY_INT_ID);
    ASSERT_EQ(calcul.equipes.size(), 2u);
    ASSERT_TRUE(m.printResultatsEquipes(calcul, EMPTY_VALUE));
    const TMemDataset &ds = m.ClientDataSetData;
    const int equipe = ds.fieldIndex(QStringLiteral("EQUIPE_X")),
              departage = ds.fieldIndex(QStringLiteral("DEPARTAGE"));
    // Each row of a team carries the text, not just its first, so the check covers them all.
    for (const auto &e : equipes)
        for (const QVariantList row : ds.rows())
            if (row[equipe].toString() == QString::number(e.equipe)) {
                EXPECT_EQ(row[departage].toString(),
                          QStringLiteral("Égalité à 360 pts départagée par les points des membres comptés, du plus "
                                         "faible au meilleur : ") +
                              QLatin1String(e.departage))
                    << e.equipe;
            }
    ASSERT_TRUE(m.report.prepareReport(true));
    const QString texte = pdfTextOf(m.report.preparedPages(), QStringLiteral("equipes"));
    // One line for each team, even though the text is repeated on each of its member rows. The
    // start of the sentence is enough to count it.
    EXPECT_EQ(texte.count(QStringLiteral("Égalité à 360 pts départagée")), 2) << texte.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("En gris"))) << "every member counts";
}

TEST_F(TriathlonPrintTest, PdfHoldsIndividualsThenTeams)
{
    for (const char *n : {"A1", "A2", "A3", "A4"})
        triathlete(QLatin1String(n), {{"50M", 30}, {"LONGUEUR", 30}, {"POIDS", 30}}, QString(), 7);
    competition("BG");
    igCurrentChampionnat.setParams(CHP_PARAM_ATINTR_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
    calcul.calculateResultats(*l, EMPTY_INT_ID);
    // Goes through the complete path, which fills and prepares the individual results and then the
    // teams into one set of pages, where the tests above call each print on its own.
    m.prepareResultats(*l, {&calcul}, false);
    // The folder and the PDF in it are removed when the test ends.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("triathlon.pdf"));
    ASSERT_TRUE(exportPreparedReportToPdf(m.report.preparedPages(), pdf));
    QProcess p;
    // Needs the pdftotext tool on the machine. "-layout" keeps the text placed as on the page, and
    // the final "-" sends it to standard output instead of a file.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also false when the program could not be started, so a missing tool fails here and not on an
    // empty text further down.
    ASSERT_TRUE(p.waitForFinished());
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    const qsizetype individuels = text.indexOf(QStringLiteral("Résultats individuels"));
    const qsizetype equipes = text.indexOf(QStringLiteral("Résultats par équipes"));
    // indexOf gives -1 for a missing text. This check makes the comparison on the next line
    // meaningful, as any found position is above -1.
    EXPECT_GE(individuels, 0);
    EXPECT_GT(equipes, individuels);
    EXPECT_TRUE(text.contains(QStringLiteral("BG - Classique"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Equipe 7")));
    // EMPTY_VALUE is passed around to mean "no value" and must not show up on paper.
    EXPECT_FALSE(text.contains(EMPTY_VALUE));
}

TEST_F(TriathlonPrintTest, AMissingTemplateSkipsItsPartOnly)
{
    triathlete(QStringLiteral("A1"), {{"50M", 30}, {"LONGUEUR", 30}, {"POIDS", 30}}, QString(), 7);
    igCurrentChampionnat.setParams(CHP_PARAM_ATINTR_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
    // Removes the template of the individual results alone; the one for the teams stays where
    // SetUp put it.
    ASSERT_TRUE(QFile::remove(GetCommonAppDataDirectoryReport() + ATHLE_INDOOR_TRIATHLON_RESULTATS_PRINT_FILENAME));
    calcul.calculateResultats(*l, EMPTY_INT_ID);
    m.prepareResultats(*l, {&calcul}, false);
    // Exactly one message: the failed part is reported once and the teams add none of their own.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.front(),
              QStringLiteral("Impossible de charger le rapport d'impression.\r\nOpération annulée"));
    // the teams still print
    EXPECT_GE(m.report.preparedPages().pageCount(), 1);
}

TEST_F(TriathlonPrintTest, PerformancesByHeatStatesLastRecordOnTheCorrectedTime)
{
    // A4 and A6 have neither a performance nor a state, with and without a heat, and must both be
    // left out. A3 has no performance either but is kept for its state, which prints as DSQ.
    struct {
        const char *numec;
        int serie, place, performance, etat;
    } const lignes[] = {{"A1", 1, 2, 700, 0}, {"A2", 1, 1, 622, 0}, {"A3", 1, 0, 0, 2},
                        {"A4", 1, 0, 0, 0},   {"A5", 0, 1, 800, 0}, {"A6", 0, 0, 0, 0}};
    for (const auto &ligne : lignes) {
        rInscription &r = add(QLatin1String(ligne.numec), QStringLiteral("G"), 1, 1);
        r.competition.libelle = QStringLiteral("BG");
        r.epreuve.libelle = QStringLiteral("50M");
        r.groupes = QStringLiteral("COURSES");
        // Clears what add() may have filled in, so that the row holds just the values from the
        // table.
        r.tours.serie = {};
        r.tours.serie.serie = ligne.serie;
        r.tours.serie.place = ligne.place;
        r.tours.serie.performance = ligne.performance;
        r.tours.serie.etat = ligne.etat;
    }
    // an other event of the competition is left out
    add(QStringLiteral("B1"), QStringLiteral("G"), 1, 2).tours.serie.performance = 500;
    TEpreuvesParametres parametres;
    parametres.initialise(S, CHAMPIONNAT);
    // hand timing: 6"22 reads 6"42, the record
    parametres.getCompetition(1, 1)->parametres.records.value = 642;
    ASSERT_TRUE(m.preparePerformanceEpreuve(*l, 1, false, parametres, 1));
    TMemDataset &ds = m.ClientDataSetData;
    QStringList ordre;
    // Joins each row into "athlete|heat|performance|record|state", so that one comparison checks
    // both the order and the contents.
    for (ds.first(); !ds.eof(); ds.next())
        ordre << ds.asString(QStringLiteral("ELEVE")).section(QStringLiteral(" - "), 0, 0) + QLatin1Char('|') +
                     ds.asString(QStringLiteral("SERIE")) + QLatin1Char('|') +
                     ds.asString(QStringLiteral("PERFORMANCE")) + QLatin1Char('|') +
                     ds.asString(QStringLiteral("IS_RECORD")) + QLatin1Char('|') + ds.asString(QStringLiteral("ETAT"));
    // A5 has no heat, so its heat text is empty and it comes first. Within heat 1 the places
    // decide, A2 before A1, and the disqualified A3 closes the list although its place is 0.
    EXPECT_EQ(ordre, QStringList({QStringLiteral("A5||8\" 20|0|"), QStringLiteral("A2|Série : 1|6\" 42|1|"),
                                  QStringLiteral("A1|Série : 1|7\" 20|0|"), QStringLiteral("A3|Série : 1||0|DSQ")}))
        << ordre.join(u',').toStdString();

    // every entry of the championship
    ASSERT_TRUE(m.preparePerformanceEpreuve(*l, ATHLE_INDOOR_TRIATHLON_TOUTES_COMPETITIONS, true, parametres, 1));
    // The four rows above plus B1 from the other event. A4 and A6 are still left out.
    EXPECT_EQ(m.ClientDataSetData.rows().size(), 5);
    m.ClientDataSetData.first();
    EXPECT_EQ(m.ClientDataSetData.asString(QStringLiteral("ASSOS_X")), QStringLiteral("ASA"));

    // a missing template: its message, nothing prepared
    ASSERT_TRUE(QFile::remove(GetCommonAppDataDirectoryReport() + ATHLE_INDOOR_TRIATHLON_PERFORMANCES_PRINT_FILENAME));
    EXPECT_FALSE(m.preparePerformanceEpreuve(*l, 1, false, parametres, 1));
    // The count is for the whole test, so it also shows that the two successful calls before
    // raised no message.
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

} // namespace
