// The outdoor jury window and its print, the points tables print and the
// points verification of formed teams: lines, stored values, columns and
// the texts of each cell.

#include "core/uConstantes.h"
#include "core/uSession.h"
#include "model/uCurrentChampionnatTools.h"
#include "printing/dmTools.h"
#include "printing/engine/ReportPrepared.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics/dmPrintAthlePleinAir.h"
#include "sports/athletics/fAthleCompetitionConfigTools.h"
#include "sports/athletics/fAthlePleinAirJury.h"
#include "sports/athletics/rules/aAthlePleinAirJury.h"
#include "sports/athletics/rules/rgAthlePleinAirJury.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "ui/cEditors.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Copies one dataset record, each cell as text, so the checks can go back and forth between
// records without moving the dataset. A name that is not a field reads as an empty string, so a
// check against QString() also passes for a misspelt or absent column.
struct TRow {
    QHash<QString, QString> champs;
    QString operator[](const char *field) const { return champs.value(QString::fromLatin1(field)); }
};

// Walks the dataset itself, from the first record to the end, and leaves its cursor there. A
// caller that then needs a current record must position the dataset again, as the font check of
// the jury print does.
std::vector<TRow> rowsOf(TMemDataset &ds)
{
    std::vector<TRow> rows;
    for (ds.first(); !ds.eof(); ds.next()) {
        TRow r;
        for (const QString &f : ds.fields())
            r.champs.insert(f, ds.asString(f));
        rows.push_back(r);
    }
    return rows;
}

// Goes through a real PDF file: the prepared pages are exported to the test data folder, pdftotext
// writes the text to its standard output ("-"), and the file is removed. A failed export returns
// an empty string, and so does a missing pdftotext, so the callers see these as expected texts not
// found.
QString pdfText(const TfrxReport &report)
{
    const QString pdf = QDir(testDataFolder()).filePath(QStringLiteral("athle.pdf"));
    if (!exportPreparedReportToPdf(report.preparedPages(), pdf))
        return {};
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The PDF may only be removed once pdftotext has finished reading it, hence the wait of up to
    // 60 seconds before the next line.
    text.waitForFinished(60000);
    QFile::remove(pdf);
    return QString::fromUtf8(text.readAllStandardOutput());
}

// The module, its before-print handler reachable.
class TPrintJury : public TDataModulePrintAthlePleinAir {
public:
    void beforePrint(TReportComponent &component) { reportBeforePrint(component); }
};

// Gives the window, the print and the direct reads and writes of a test the same season S and
// championship CHP. A value stored under any other pair would not be found by them.
class AthlePleinAirJuryTest : public TChampionnatTest {
protected:
    TPrintJury m;
    const QString S = QStringLiteral("S1");
    static constexpr int CHP = 10;

    void SetUp() override
    {
        TChampionnatTest::SetUp();
        setCurrentKind(cs_AthlePleinAir_BM, CHP, S);
        installShippedReports();
    }
    void TearDown() override
    {
        // Previews opened by a print are top-level windows that the test holds no pointer to, so
        // they are found by type. The pending events are then processed so that the closing is
        // dealt with before the base class takes its environment down.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog *>(w))
                w->close();
        QApplication::processEvents();
        TChampionnatTest::TearDown();
    }
    // Writes directly to the store, without the window, under the reference date that stands for
    // the outdoor jury. The tests use it to prepare values that the window or the print must then
    // find.
    bool set(const QString &key, const QString &value)
    {
        return setAthlePleinAirJuryParametre(S, CHP, key, value, athlePleinAirJuryDateReference());
    }
};

TEST_F(AthlePleinAirJuryTest, TheWindowStoresEachRoleOnceAndKeepsBothDiscusRoles)
{
    ASSERT_TRUE(set(QStringLiteral("DISQUE_N*2"), QStringLiteral("Mme Martin")));
    // Same season and championship but a real date: this row shares the store with the outdoor
    // jury and must neither show in the window nor change when the window writes.
    ASSERT_TRUE(setChampionnatJuryParametre(S, CHP, TDateTime::fromDate(QDate(2026, 5, 12)), QStringLiteral("STARTERS"),
                                            QStringLiteral("natation")));
    auto f = TFormBase::createForm<TFormAthlePleinAirJury>();
    f->show();
    EXPECT_EQ(f->PageControlMain->tabText(2), QStringLiteral("Concours"));
    // The four lists hold 10 + 6 + 30 + 13 = 59 lines, the same number as the printed jury has
    // rows.
    const int counts[] = {f->vstListeGeneral->RootNodeCount(), f->vstListeCourses->RootNodeCount(),
                          f->vstListeConcours->RootNodeCount(), f->vstListeResponsables->RootNodeCount()};
    EXPECT_EQ(std::vector<int>(std::begin(counts), std::end(counts)), std::vector<int>({10, 6, 30, 13}));
    // Steps i nodes on from the first one and gives null when the list is shorter. The jury lambda
    // below reads the node's data without a check, so the indexes used must stay within the counts
    // compared above.
    const auto rowAt = [](TVirtualStringTree *t, int i) {
        PVirtualNode n = t->GetFirst();
        while (n && i-- > 0)
            n = t->GetNext(n);
        return n;
    };
    const auto jury = [&](TVirtualStringTree *t, int i) {
        return *TVirtualStringTree::GetNodeData<rJury>(rowAt(t, i));
    };
    EXPECT_EQ(jury(f->vstListeGeneral, 8).libelle, QStringLiteral("Chambre d'appel courses"));
    EXPECT_EQ(jury(f->vstListeConcours, 1).libelle, QStringLiteral("Hauteur n°1 extra"));
    // Rows 20 and 22 are the two discus roles, with an extra line between them. Only the second
    // was stored, so an empty row 20 next to a filled row 22 shows that the two keys are not mixed
    // up.
    EXPECT_EQ(jury(f->vstListeConcours, 20).key, QStringLiteral("DISQUE_N*1"));
    EXPECT_EQ(jury(f->vstListeConcours, 20).value, QString());
    EXPECT_EQ(jury(f->vstListeConcours, 22).value, QStringLiteral("Mme Martin"));
    EXPECT_EQ(jury(f->vstListeCourses, 0).value, QString()); // the swimming row of a date is not the outdoor one

    // an edit ends with Enter: stored at once, 250 characters kept, the next row edited
    f->PageControlMain->setCurrentWidget(f->vstListeConcours);
    PVirtualNode disque1 = rowAt(f->vstListeConcours, 20);
    f->editFirstListNode(f->vstListeConcours, disque1, 1);
    ASSERT_TRUE(f->vstListeConcours->IsEditing());
    // The list only hands out its general edit link; the cast reaches the line edit inside it, so
    // that the test can type as a user would.
    auto link = std::dynamic_pointer_cast<TPropertyEditLink>(f->vstListeConcours->EditLink());
    ASSERT_TRUE(link && link->edit());
    // 16 characters and 300 more make 316, beyond JURY_VALEUR_MAX, so the cut is exercised. The
    // apostrophe and the double quotes must come through the storage unchanged.
    link->edit()->setText(QStringLiteral("M. O'Brien \"Bob\"") + QString(300, QLatin1Char('x')));
    QTest::keyClick(link->edit(), Qt::Key_Return);
    // Read from the store and not from the list, while the window is still open: Enter alone must
    // have written the value.
    const QString stored =
        getAthlePleinAirJuryParametre(S, CHP, QStringLiteral("DISQUE_N*1"), athlePleinAirJuryDateReference());
    EXPECT_EQ(stored.size(), JURY_VALEUR_MAX);
    EXPECT_TRUE(stored.startsWith(QStringLiteral("M. O'Brien \"Bob\"")));
    // Editing has moved on by one line, to row 21, the extra line of the first discus, and not to
    // the next main role.
    EXPECT_EQ(f->vstListeConcours->EditingNode(), rowAt(f->vstListeConcours, 21));
    f->vstListeConcours->CancelEditNode();
    // The write under DISQUE_N*1 must have left both its neighbour DISQUE_N*2 and the dated
    // swimming row as they were.
    EXPECT_EQ(getAthlePleinAirJuryParametre(S, CHP, QStringLiteral("DISQUE_N*2"), athlePleinAirJuryDateReference()),
              QStringLiteral("Mme Martin"));
    EXPECT_EQ(getChampionnatJuryParametre(S, CHP, TDateTime::fromDate(QDate(2026, 5, 12)), QStringLiteral("STARTERS")),
              QStringLiteral("natation"));
}

TEST_F(AthlePleinAirJuryTest, TheJuryPrintHas59LinesAndBothDiscusValues)
{
    ASSERT_TRUE(set(QStringLiteral("DISQUE_N*1"), QStringLiteral("M. Dupont")));
    ASSERT_TRUE(set(QStringLiteral("DISQUE_N*2"), QStringLiteral("Mme Martin")));
    ASSERT_TRUE(set(QStringLiteral("HAUTEUR_N*1_EXTRA"), QStringLiteral("aide : M. Petit")));
    ASSERT_TRUE(m.printJury());
    const std::vector<TRow> rows = rowsOf(m.ClientDataSetData);
    ASSERT_EQ(rows.size(), 59u);
    QMap<QString, int> perSection;
    for (size_t i = 0; i < rows.size(); ++i) {
        // ORDER_X is the row's position from 0, as text, and runs on through the four sections
        // without starting again.
        EXPECT_EQ(rows[i]["ORDER_X"], QString::number(i));
        ++perSection[rows[i]["SECTION"]];
    }
    EXPECT_EQ(perSection.value(QStringLiteral("GÉNÉRAL")), 10);
    EXPECT_EQ(perSection.value(QStringLiteral("COURSES")), 6);
    EXPECT_EQ(perSection.value(QStringLiteral("CONCOURS")), 30);
    EXPECT_EQ(perSection.value(QStringLiteral("RESPONSABLES")), 13);
    // The print puts the sections one after the other, so a line of the Concours list is found 10
    // + 6 = 16 rows further on: list row 0 is row 16 here, and the discus rows 20 and 22 become 36
    // and 38.
    EXPECT_EQ(rows[16]["KEY"], QStringLiteral("Hauteur n°1 :"));
    // An extra line prints without a label, only its value, and STATE "1" is what marks it for the
    // font chosen before printing.
    EXPECT_EQ(rows[17]["KEY"], QString());
    EXPECT_EQ(rows[17]["VALUE"], QStringLiteral("aide : M. Petit"));
    EXPECT_EQ(rows[17]["STATE"], QStringLiteral("1"));
    EXPECT_EQ(rows[36]["KEY"], QStringLiteral("Disque n°1 :"));
    EXPECT_EQ(rows[36]["VALUE"], QStringLiteral("M. Dupont"));
    EXPECT_EQ(rows[38]["KEY"], QStringLiteral("Disque n°2 :"));
    EXPECT_EQ(rows[38]["VALUE"], QStringLiteral("Mme Martin"));
    EXPECT_EQ(rows[58]["KEY"], QStringLiteral("Matériel :"));

    // an extra line's value in grey italic, a main line's in black
    for (const bool extra : {true, false}) {
        // The memo passed to the handler carries nothing but its name, so the record under the
        // cursor decides the font. The search starts again from the first record because rowsOf
        // and the previous pass have moved the cursor.
        m.ClientDataSetData.first();
        while (!m.ClientDataSetData.eof() && m.ClientDataSetData.asString(QStringLiteral("STATE")) !=
                                                 (extra ? QStringLiteral("1") : QStringLiteral("0")))
            m.ClientDataSetData.next();
        TReportMemo memo;
        memo.name = QStringLiteral("MemoJuryValue");
        m.beforePrint(memo);
        EXPECT_EQ(memo.font.italic, extra);
        EXPECT_EQ(memo.font.color == QColor(Qt::black), !extra);
    }

    const QString out = pdfText(m.report);
    for (const char *expected : {"GÉNÉRAL", "Chambre d'appel courses :", "M. Dupont", "Mme Martin", "aide : M. Petit"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(expected))) << expected << "\n" << out.toStdString();
}

TEST_F(AthlePleinAirJuryTest, PointsTablesColumnsByKindAndCategories)
{
    // A sixth of -1 means that the column is not checked, as the lists of two columns have none.
    // The sixth column tells close lists apart: "MF" has 17 columns with apae_80mh there in BM,
    // but 16 in CJ, where apae_200mh moves up into its place.
    struct {
        bool cj;
        const char *categories;
        int count;
        int first;
        int sixth;
    } const cases[] = {
        {false, "BF", 13, apae_50m, apae_longueur}, {true, "BG", 13, apae_50m, apae_longueur},
        {false, "MF", 17, apae_80m, apae_80mh},     {true, "MF", 16, apae_80m, apae_200mh}, // no 80 m hurdles in CJ
        {true, "MG", 17, apae_80m, apae_100mh},     {true, "CF,JF", 16, apae_100m, apae_200mh},
        {true, "CG,JG", 16, apae_100m, apae_200mh}, {false, "CG,JG", 2, apae_50m, -1},
        {true, "BF,MF", 2, apae_50m, -1},
    };
    for (const auto &c : cases) {
        const std::vector<int> cols =
            TDataModulePrintAthlePleinAir::cotationsColonnes(c.cj, QLatin1String(c.categories));
        SCOPED_TRACE(std::string(c.categories) + (c.cj ? " CJ" : " BM"));
        // An assertion and not an expectation, because the lines below read the first, sixth and
        // last columns and need them to exist.
        ASSERT_EQ(int(cols.size()), c.count);
        EXPECT_EQ(cols.front(), c.first);
        if (c.sixth >= 0) {
            EXPECT_EQ(cols[5], c.sixth);
        }
        // The full lists end with the mixed relay; the lists of two columns are not held to that.
        if (c.count > 2) {
            EXPECT_EQ(cols.back(), apae_relai_mixte);
        }
    }
}

TEST_F(AthlePleinAirJuryTest, ThePointsTablesPrintTheBestRowFirst)
{
    ASSERT_TRUE(m.printCotations());
    const std::vector<TRow> rows = rowsOf(m.ClientDataSetData);
    ASSERT_FALSE(rows.empty());
    // -1 stands for "row not found". The first check after the loop rejects a missing 38, and a
    // missing 37 then fails the comparison, since -1 cannot be the row after a found one.
    int i38 = -1, i37 = -1;
    for (int i = 0; i < int(rows.size()); ++i) {
        if (rows[i]["SECTION"] != QStringLiteral("Benjamines"))
            continue;
        if (rows[i]["POINT"] == QStringLiteral("38"))
            i38 = i;
        if (rows[i]["POINT"] == QStringLiteral("37")) {
            i37 = i;
            EXPECT_EQ(rows[i]["POINT_X"], QStringLiteral("13"));
            EXPECT_EQ(rows[i]["C1L"], QStringLiteral("50 mètres"));
            // The outdoor BM girls' list has 13 columns, so the thirteenth label is the last one
            // filled and C14L stays empty.
            EXPECT_EQ(rows[i]["C13L"], QStringLiteral("4x60m mixte"));
            EXPECT_EQ(rows[i]["C1"], QString()); // the shipped tables leave this row at 0
            EXPECT_EQ(rows[i]["C14L"], QString());
        }
        if (rows[i]["POINT"] == QStringLiteral("26")) {
            // The expected text comes from the display conversion itself, so this checks which
            // performance stands in the row (820 for 26 points) and not how it is written.
            EXPECT_EQ(rows[i]["C1"], TRgAthlePleinAir::convertIntegerToDisplayWithEnum(820, apae_50m));
        }
    }
    ASSERT_GE(i38, 0);
    // Row 37 directly after row 38 means that the points go down the page, with no row between the
    // two.
    EXPECT_EQ(i37, i38 + 1);

    // another kind of championship: a message, nothing printed
    setCurrentKind(cs_Natation, CHP, S);
    EXPECT_FALSE(m.printCotations());
    EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(AthlePleinAirJuryTest, TheVerificationCellsOfATeam)
{
    // The entries exist only in memory, so the cells depend on nothing but the values set here.
    // The list must live until the last print, which is given the same entries again.
    TInscriptionsMemory mem;
    mem.kind(cs_AthlePleinAir_BM, CHP, S);
    int epreuve = 1;
    // Adds one result of a pupil. The counter gives each entry its own event number, so several
    // entries of one pupil stay distinct, while the fixed team id 7 puts them all in one team.
    const auto add = [&](const char *numec, const char *groupe, const char *libelle, int perf, int points, int etat,
                         const char *association) -> rInscription & {
        rInscription &r = mem.add(QLatin1String(numec), QStringLiteral("G"), 1, epreuve++);
        r.groupes = QLatin1String(groupe);
        r.competition.libelle = QStringLiteral("BG");
        r.epreuve.libelle = QLatin1String(libelle);
        r.equipe.id = 7;
        r.equipe.nom = QStringLiteral("Rennes 1");
        r.eleve.association.nom = QString::fromUtf8(association);
        r.eleve.association.ville = QStringLiteral("Rennes");
        r.sous_championnat = {1, QStringLiteral("BF BG"), {}};
        r.tours.serie.performance = perf;
        r.tours.serie.points = points;
        r.tours.serie.etat = etat;
        return r;
    };
    add("M1", "VITESSE", "50M", 700, 40, 0, "AS Bréquigny");
    add("M1", "DISTANCE", "1000M", 30000, 35, 0, "AS Bréquigny");
    add("M2", "VITESSE", "80M", 1100, 20, 0, "AS Cleunay");
    add("M2", "HAIES", "50M Haies", 900, 30, 0, "AS Cleunay");
    add("M2", "SAUTS", "Longueur", 0, 0, PARTICIPANT_ETAT_DISQUALIFIE, "AS Cleunay");
    m.fillVerificationCotations(*mem.l, EMPTY_INT_ID);
    const std::vector<TRow> rows = rowsOf(m.ClientDataSetData);
    // Five entries of two pupils give two rows: a row is a pupil, and the pupil's events are
    // spread over its columns.
    ASSERT_EQ(rows.size(), 2u);
    // The order of the two pupils is not part of what is checked, so each row is picked by its
    // NUMEC.
    const TRow &m1 = rows[0]["NUMEC"] == QStringLiteral("M1") ? rows[0] : rows[1];
    const TRow &m2 = rows[0]["NUMEC"] == QStringLiteral("M1") ? rows[1] : rows[0];
    EXPECT_EQ(m1["50"], QStringLiteral("40 pts"));
    EXPECT_EQ(m1["LG"], QString()); // no result
    EXPECT_EQ(m2["LG"], getParticipantEtat(PARTICIPANT_ETAT_DISQUALIFIE, true));
    EXPECT_EQ(m2["LG"], QStringLiteral("DSQ"));
    // Counted for the pupil and not for the team: M1 has two runs, while the team has four.
    EXPECT_EQ(m1["ENC"], QStringLiteral("2"));
    EXPECT_EQ(m1["ENS"], QString()); // 0 is left empty
    EXPECT_EQ(m1["CR"], QStringLiteral(" ()"));
    // The team has two associations: one is named and the other is only counted. The town appears
    // once, as both are in Rennes.
    EXPECT_EQ(m1["ASSOCIATIONS"], QStringLiteral("AS Bréquigny, 1 autres associations"));
    EXPECT_EQ(m1["ASSOCIATIONS_VILLES"], QStringLiteral("Rennes"));
    EXPECT_EQ(m1["ELEVE"], QStringLiteral("NOMM1\r\nPM1"));
    // The team's name followed by its id on six digits: "Rennes 1" and "000007". The 1 belongs to
    // the name, and the id keeps two teams of the same name apart.
    EXPECT_EQ(m1["EQUIPE_X"], QStringLiteral("Rennes 1000007"));
    EXPECT_EQ(m1["SOUS_CHAMPIONNAT"], QStringLiteral("BF BG  "));
    // runs of 40, 35, 30, 20: the two best counted, the highest of the rest first
    EXPECT_EQ(m1["C1"], QStringLiteral("40 pts"));
    EXPECT_EQ(m1["C2"], QStringLiteral("35 pts"));
    EXPECT_EQ(m1["CS1"], QStringLiteral("30 pts"));
    EXPECT_EQ(m1["CS2"], QStringLiteral("20 pts"));
    EXPECT_EQ(m1["CS3"], QString());
    // The runs not counted add up to 30 + 20 = 50 and the counted ones to 40 + 35 = 75. These are
    // sums over the team, so they stand in M1's row although the 30 and the 20 are M2's.
    EXPECT_EQ(m1["CST"], QStringLiteral("50 pts"));
    EXPECT_EQ(m1["COT"], QStringLiteral("75 pts"));
    EXPECT_EQ(m1["PLACE"], QString());

    // the BM template lays the rows out
    ASSERT_TRUE(m.printVerificationCotations(*mem.l, EMPTY_INT_ID));
    const QString out = pdfText(m.report);
    for (const char *expected : {"Rennes 1", "DSQ", "40 pts", "AS Bréquigny, 1 autres associations"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(expected))) << expected << "\n" << out.toStdString();
}

} // namespace
