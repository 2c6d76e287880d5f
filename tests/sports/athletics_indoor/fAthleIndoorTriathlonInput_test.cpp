// The indoor triathlon entry window offscreen, on a real database: values
// typed in the editors reach the store with the places they move, states,
// marks, heats and lanes, the texts and colours of the rows, the sort by
// place, the filter, and a write the store refuses.

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/aResultats.h"
#include "demo/uDemoDatabase.h"
#include "model/uChampionnats.h"
#include "model/uSportHooks.h"
#include "printing/dmTools.h"
#include "printing/engine/ReportPreview.h"
#include "rules/rgInscriptionsHooks.h"
#include "sports/athletics/rules/rgAthleCotations.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "sports/athletics_indoor/fAthleIndoorTriathlonInput.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonResultat.h"
#include "sports/athletics_indoor/rules/uAthleIndoorDemo.h"
#include "support/GridCheck.h"
#include "support/InscriptionsFixture.h"
#include "support/ModalScript.h"
#include "support/ScopeStep.h"
#include "support/SportKinds.h"
#include "support/SportsLectures.h"
#include "ui/cEditors.h"
#include "ui/uSetupServices.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The competition chooser's answer, scripted.
class TChooser : public ISetupServices {
public:
    // Handed back as it stands at each call, so a test fills it before clicking the button.
    rInscriptionIdentifiants answer;
    // Proves that a click really reached the chooser, even when its answer changes nothing on
    // screen.
    int calls = 0;
    rInscriptionIdentifiants selectCompetition(const QString &, int, bool, bool, const rInscriptionIdentifiants &,
                                               TInscriptions *) override
    {
        ++calls;
        return answer;
    }
};

// Enters E1 to E4 in the 50M and E9 in the long jump, then creates the window with no competition
// selected. The grid gets its rows only once a test calls choose() or answers the chooser.
class AthleIndoorTriathlonInputTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TFormAthleIndoorTriathlonInput> form;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        // Places follow the points, so the points tables are registered before the window exists.
        registerAthleIndoorCotationsTables(sportHooks());
        championnat(cs_AthleIndoorTriathlon_BM);
        epreuve(1, QStringLiteral("Triathlon BF"), 1, QStringLiteral("50M"), QStringLiteral("COURSES"));
        // The long jump is on day 2 and the race on day 1, which lets choose() use the event id as
        // the day number as well.
        epreuve(1, QStringLiteral("Triathlon BF"), 2, QStringLiteral("LONGUEUR"), QStringLiteral("SAUTS"), 2);
        // the pair's label names the points table
        ASSERT_TRUE(insertOrUpdateGenreCategorie(1, QStringLiteral("BF"), GENRE_F, CAT_B));
        // Pair 1, created just above, is linked to both events.
        for (int e : {1, 2})
            ASSERT_TRUE(insertOrUpdateCompetitionEpreuveGenreCategorie(1, e, 1));
        // Only E4 belongs to AS2, so a filter on the association can separate it from the other
        // three.
        for (int i = 1; i <= 4; ++i) {
            eleve(QStringLiteral("E%1").arg(i), QStringLiteral("NOM%1").arg(i), QStringLiteral("Léa"), GENRE_F, {CAT_B},
                  i == 4 ? QStringLiteral("AS2") : QStringLiteral("AS1"));
            inscrire(QStringLiteral("E%1").arg(i), 1, 1);
        }
        // The number E9 follows the same pattern as the others, so node(9) and type(9, ...) work
        // for the jumper too.
        eleve(QStringLiteral("E9"), QStringLiteral("SAUTEUSE"), QStringLiteral("Zoé"), GENRE_F);
        inscrire(QStringLiteral("E9"), 1, 2, 2);
        form = TFormBase::createForm<TFormAthleIndoorTriathlonInput>();
    }
    void TearDown() override
    {
        form.reset();
        // a test may have cleared the hooks: the sport's own tables forget what they built
        resetAthleIndoorTablesFichiers();
        TInscriptionsTest::TearDown();
    }
    // Fills the selection by hand, as an answer from the chooser would, then has it taken into
    // account. The grid is refilled last because its rows depend on that selection.
    void choose(int epreuveId = 1)
    {
        auto &sel = form->saisie().selectHeaderIdentifiants;
        sel.competition.id = 1;
        sel.competition.nom = QStringLiteral("Triathlon BF");
        sel.competition.groupes = epreuveId == 1 ? QStringLiteral("COURSES") : QStringLiteral("SAUTS");
        sel.epreuve.id = epreuveId;
        sel.epreuve.nom = epreuveId == 1 ? QStringLiteral("50M") : QStringLiteral("LONGUEUR");
        sel.journee.numero = epreuveId;
        sel.journee.date_debut = TDateTime::fromDate(QDate(2025, 5, 14));
        form->saisie().CompetitionHaveChanged();
        form->fillData();
    }
    // Finds the row by student number on each call, so the tests do not depend on the order of the
    // rows or on nodes kept across a reload. The result is null when the student is not listed.
    PVirtualNode node(int i)
    {
        PVirtualNode n = form->vstListe->GetFirst();
        while (n && form->row(n)->eleve.numec != QStringLiteral("E%1").arg(i))
            n = form->vstListe->GetNext(n);
        return n;
    }
    QString text(int i, int column) { return form->vstListe->OnGetText(form->vstListe, node(i), column); }
    // Gives a reference into the row itself, so the row must exist in the grid when this is
    // called.
    const recInscriptionTourValues &tour(int i) { return form->row(node(i))->tour; }
    // Goes through the real cell editor, so validation, storing and the new ranking happen as they
    // do for a user. A failed ASSERT leaves this helper only, and the calling test carries on.
    void type(int i, int column, const QString &value)
    {
        ASSERT_TRUE(form->vstListe->EditNode(node(i), column));
        // The cast gives null when the cell was opened with another kind of editor; the next check
        // reports that instead of crashing.
        auto link = std::dynamic_pointer_cast<TPropertyEditLink>(form->vstListe->EditLink());
        ASSERT_TRUE(link && link->edit());
        link->edit()->setText(value);
        form->vstListe->EndEditNode();
        form->vstListe->CancelEditNode(); // the next row's editor Enter would open
    }
    // Reads the result straight from the database, not from the window's memory. A missing or
    // empty value gives "-", which keeps it apart from a stored "0".
    QString stored(int i, int code)
    {
        const QString v = iAccessDB->getQueryStrValue(
            QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND TYPE_RESULTAT = ?"),
            {SqlStr(QStringLiteral("E%1").arg(i)), SqlInt(code)});
        return v.isEmpty() ? QStringLiteral("-") : v;
    }
    // Lists the places from E1 to E4, whatever the order of the rows on screen.
    QList<int> places()
    {
        QList<int> out;
        for (int i = 1; i <= 4; ++i)
            out << tour(i).place;
        return out;
    }
    // Calls the grid's handler directly, so no mouse position has to be worked out for the cell.
    void dblClick(int i, int column) { form->vstListe->OnNodeDblClick(form->vstListe, node(i), column); }
    void focus(int i) { form->vstListe->SetFocusedNode(node(i)); }
};

TEST_F(AthleIndoorTriathlonInputTest, PerformancesGivePointsAndSharedPlacesStatesLoseTheirs)
{
    QAbstractItemModelTester tester(form->vstListe->treeModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(form->btnCompetitions->text(), QStringLiteral("Sélectionner une compétition et son épreuve"));
    choose();
    EXPECT_EQ(form->btnCompetitions->text(), QStringLiteral("Triathlon BF - 50M"));
    ASSERT_EQ(form->vstListe->TotalCount(), 4);
    EXPECT_EQ(form->lblTypeMesure->text(), QStringLiteral("MESURES MANUELLES"));
    EXPECT_EQ(form->LblRecords->text(), QStringLiteral("AUCUN RECORD"));

    // by hand 6"28 and 6"36 read 6"48 and 6"56, worth 50 and 49 points in the benjamines' table
    type(1, lhc_Performance, QStringLiteral("628"));
    type(2, lhc_Performance, QStringLiteral("636"));
    type(3, lhc_Performance, QStringLiteral("628"));
    // E1 and E3 tie on 6"28 and share place 1, so place 2 is skipped and E2 gets 3. E4 has no
    // performance, hence 0.
    EXPECT_EQ(places(), (QList<int>{1, 3, 1, 0}));
    // The time is stored as typed, 628; the hand-timing correction to 648 serves only to find the
    // points.
    EXPECT_EQ(stored(1, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PERFS), QStringLiteral("628"));
    // E2 was second until E3 tied with E1: typing in one row also rewrites the stored place of
    // another.
    EXPECT_EQ(stored(2, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PLACE), QStringLiteral("3"));
    EXPECT_EQ(stored(4, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PLACE),
              QStringLiteral("-")); // unchanged: not written
    EXPECT_EQ(tour(1).points, 50);
    EXPECT_TRUE(text(1, lhc_Performance).contains(QStringLiteral("\r\n50 pts\r\n(élec.: ")));
    EXPECT_EQ(text(4, lhc_Place), QStringLiteral("Aucune\r\nplace"));

    // an abandon keeps one point but no place, whatever the points of the others
    focus(2);
    form->MnuAbandon->trigger();
    EXPECT_EQ(stored(2, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_ETAT), QStringLiteral("1"));
    // Taking a state resets the performance, and the 0 is written over the 636 typed before.
    EXPECT_EQ(stored(2, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PERFS), QStringLiteral("0"));
    EXPECT_EQ(text(2, lhc_Performance), QStringLiteral("1 pts"));
    EXPECT_EQ(text(2, lhc_Place), QStringLiteral("Abandon"));
    EXPECT_EQ(places(), (QList<int>{1, 0, 1, 0}));

    // the place double click: "Non partant" on a row without performance, cleared by the next one
    dblClick(4, lhc_Place);
    EXPECT_EQ(text(4, lhc_Place), QStringLiteral("Non partant"));
    // Unlike an abandon, which keeps one point, a non-starter gets none.
    EXPECT_EQ(text(4, lhc_Performance), QStringLiteral("0 pts"));
    dblClick(4, lhc_Place);
    EXPECT_EQ(tour(4).etat, ETAT_AUCUN);
    // Clearing the state writes 0; it does not delete the stored result.
    EXPECT_EQ(stored(4, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_ETAT), QStringLiteral("0"));

    // a row with a state is still editable
    type(2, lhc_Performance, QStringLiteral("656"));
    EXPECT_EQ(tour(2).performance, 656);

    // sorting by place puts the unplaced rows last both ways
    for (const TSortDirection d : {sdAscending, sdDescending}) {
        form->vstListe->SortTree(lhc_Place, d);
        // An unplaced row holds place 0, which a plain numeric sort would put first in ascending
        // order.
        EXPECT_EQ(form->row(form->vstListe->GetLast())->tour.place, 0) << int(d);
    }
}

// Places follow the points, equal points being a true tie. The shipped tables know
// only their 50, 49 and 2-point rows: 4,80 m and 3,23 m both earn 2 points and share
// place 1. The demonstration championship's own tables tell them apart.
TEST_F(AthleIndoorTriathlonInputTest, LongJumpMarksTieOnTheShippedTablesAndRankOnTheDemonstrationOnes)
{
    // The runners join the jump on its day 2, next to E9, who gets no mark in this test.
    for (int i : {1, 2, 3})
        inscrire(QStringLiteral("E%1").arg(i), 1, 2, 2);
    struct Case {
        bool demonstration;
        QStringList marques;
        QList<int> points, places;
    };
    // The first pass leaves its marks in the database. The second types values one centimetre
    // longer, so each one differs from what is stored. There 4,81 m earns 40 points and 3,24 m
    // earns 21, which gives places 1, 3 and 1.
    for (const Case &c : {Case{false, {"480", "323", "480"}, {2, 2, 2}, {1, 1, 1}},
                          Case{true, {"481", "324", "481"}, {40, 21, 40}, {1, 3, 1}}}) {
        // Names the pass in a failure message: false for the shipped tables, true for the
        // demonstration ones.
        SCOPED_TRACE(c.demonstration);
        // Order matters here: the parameter is stored, the old window closed, the tables already
        // built are forgotten, and only then is a new window opened. Otherwise the second pass
        // could still count with the tables of the first.
        setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_COTATIONS_TABLES,
                                c.demonstration ? CHP_PARAM_COTATIONS_TABLES_DEMONSTRATION : QString());
        form.reset();
        getAthleCotationsTables(acf_IndoorTriathlon)->freeCache();
        form = TFormBase::createForm<TFormAthleIndoorTriathlonInput>();
        choose(2);
        for (int i : {1, 2, 3})
            type(i, lhc_Performance, c.marques[i - 1]);
        QList<int> points, places;
        for (int i : {1, 2, 3}) {
            points << tour(i).points;
            places << tour(i).place;
        }
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(places, c.places);
        // The grid must show the new place as well: "1" in the first pass, "3" in the second.
        EXPECT_EQ(text(2, lhc_Place), QString::number(c.places[1]));
    }
}

TEST_F(AthleIndoorTriathlonInputTest, MarksHeatsAndLanesAndTheirColours)
{
    choose();
    // Each double click moves the mark one step, from none to 1, to 2 and back to 0, and stores it
    // at once.
    for (int code : {1, 2, 0}) {
        dblClick(1, lhc_Qualifie);
        EXPECT_EQ(stored(1, TYPE_RESULTAT_COMMON_QUALIFIE_SERIE), QString::number(code));
    }
    // Code 0 is stored but shows as an empty cell.
    EXPECT_EQ(text(1, lhc_Qualifie), QString());

    // Seven separators are accepted between heat and lane, and a heat alone gives lane 0. The last
    // two entries are unreadable and leave the values of the entry before them, 3 and 0, so the
    // order of the cases matters.
    const struct {
        const char *typed;
        int serie, couloir;
    } cases[] = {{"3 5", 3, 5}, {"3-5", 3, 5}, {"3.5", 3, 5}, {"3:5", 3, 5}, {"3;5", 3, 5},
                 {"3,5", 3, 5}, {"3/5", 3, 5}, {"3", 3, 0},   {"x/5", 3, 0}, {"abc", 3, 0}};
    for (const auto &c : cases) {
        type(1, lhc_Serie, QString::fromUtf8(c.typed));
        EXPECT_EQ(tour(1).serie, c.serie) << c.typed;
        EXPECT_EQ(tour(1).couloir, c.couloir) << c.typed;
    }
    EXPECT_EQ(stored(1, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_SERIE), QStringLiteral("3"));
    EXPECT_EQ(stored(1, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_COULOIR), QStringLiteral("0"));

    // Two ways of typing the same heat and lane: the collision is reported on both rows.
    type(1, lhc_Serie, QStringLiteral("2 3"));
    type(2, lhc_Serie, QStringLiteral("2/3"));
    EXPECT_TRUE(form->saisie().isSerieCouloirMultiple(*form->row(node(1))));
    EXPECT_TRUE(form->saisie().isSerieCouloirMultiple(*form->row(node(2))));
    EXPECT_FALSE(form->saisie().isSerieCouloirMultiple(*form->row(node(3)))); // 0 / 0 never collides
    EXPECT_EQ(text(1, lhc_Serie), QStringLiteral("2 / 3"));
    EXPECT_EQ(text(3, lhc_Serie), QStringLiteral("AUCUNE"));
    EXPECT_EQ(text(1, lhc_Equipe), QStringLiteral("Aucune\r\néquipe"));

    // Emptying the heats removes the collision and writes 0 to the database.
    form->MnuViderSeries->trigger();
    EXPECT_FALSE(form->saisie().isSerieCouloirMultiple(*form->row(node(1))));
    EXPECT_EQ(stored(2, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_SERIE), QStringLiteral("0"));

    // the performance brought to the event, under its own code
    type(3, lhc_Reference, QStringLiteral("700"));
    EXPECT_EQ(stored(3, TYPE_RESULTAT_COMMON_PERFORMANCE_EPREUVE), QStringLiteral("700"));
    // The reference performance has its own field in the row, apart from the one typed for the
    // race.
    EXPECT_EQ(tour(3).perf_epreuve, 700);
}

TEST_F(AthleIndoorTriathlonInputTest, RecordsAndHandTimingCorrection)
{
    // a record of 6"60: 6"48 by hand reads 6"68 electric, not a record; a jump has no correction line
    setCompetitionParametre(S, 1, 1, QStringLiteral("RECORDS_VALUE"), QStringLiteral("660"));
    // The window was created in SetUp(), before the record was stored, so its parameters must be
    // loaded again before the event is chosen.
    form->saisie().parametres_epreuves.initialiseCurrentChampionnat();
    choose();
    type(1, lhc_Performance, QStringLiteral("648"));
    type(2, lhc_Performance, QStringLiteral("630"));
    // The hand correction adds 20 hundredths before comparing: 648 becomes 668, slower than 660,
    // while 630 becomes 650 and beats it.
    EXPECT_FALSE(form->saisie().isRecord(*form->row(node(1))));
    EXPECT_TRUE(form->saisie().isRecord(*form->row(node(2))));
    // Only the nine characters of the heading are compared, not the way the record itself is
    // written.
    EXPECT_EQ(form->LblRecords->text().left(9), QStringLiteral("RECORD : "));

    choose(2);
    // Changing event replaces the rows: the four runners are gone and only E9 remains.
    ASSERT_EQ(form->vstListe->TotalCount(), 1);
    type(9, lhc_Performance, QStringLiteral("400"));
    EXPECT_FALSE(text(9, lhc_Performance).contains(QStringLiteral("élec.")));
}

TEST_F(AthleIndoorTriathlonInputTest, FilterAndCommandsWithoutRow)
{
    choose();
    form->editFilter->setText(QStringLiteral("N"));
    EXPECT_TRUE(form->vstListe->IsVisible(node(4)));
    // Lower case matches "NOM2": the filter ignores case.
    form->editFilter->setText(QStringLiteral("nom2"));
    EXPECT_FALSE(form->vstListe->IsVisible(node(4)));
    EXPECT_TRUE(form->vstListe->IsVisible(node(2)));
    // No student's name contains this text; it matches through the association, which only E4 has.
    form->editFilter->setText(QStringLiteral("ASB"));
    EXPECT_TRUE(form->vstListe->IsVisible(node(4)));
    EXPECT_FALSE(form->vstListe->IsVisible(node(1)));
    form->editFilter->setText(QString());
    EXPECT_TRUE(form->vstListe->IsVisible(node(1)));

    // no focused row: every row command does nothing
    form->vstListe->SetFocusedNode(nullptr);
    for (QAction *a : {form->MnuAbandon, form->MnuAnnulerEtat, form->MnuTypeTriathlon, form->MnuSupprimerInscriptions})
        a->trigger();
    // No performance was typed in this test, so all places are still 0.
    EXPECT_EQ(places(), (QList<int>{0, 0, 0, 0}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(AthleIndoorTriathlonInputTest, ARefusedWriteChangesNothingAndReloads)
{
    choose();
    // Typed before the trigger exists, so that E1 holds a stored place 1 which the next entry has
    // to move.
    type(1, lhc_Performance, QStringLiteral("636"));
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    // The trigger refuses a single write, the place of E1, and would accept those of E2. If E2's
    // performance is missing afterwards, the whole entry was undone together. The exception is
    // created first because the trigger names it.
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE INSERT OR UPDATE AS BEGIN "
                                      "IF (NEW.NUMEC_ELEVE = 'E1' AND NEW.TYPE_RESULTAT = %1) THEN EXCEPTION "
                                      "E_REFUS; END")
                           .arg(TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PLACE));
    // 6"28 moves E1 to place 2: the place is refused, so is the performance
    type(2, lhc_Performance, QStringLiteral("628"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    // "-" means no row at all, so nothing of E2's entry stayed in the database.
    EXPECT_EQ(stored(2, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PERFS), QStringLiteral("-"));
    EXPECT_EQ(tour(2).performance, 0);
    EXPECT_EQ(tour(1).place, 1);
    // The row and the inscription behind it each hold the place, so both must be back to 1.
    EXPECT_EQ(form->saisie().getInscription(*form->row(node(1)))->data.tours.serie.place, 1);
}

TEST_F(AthleIndoorTriathlonInputTest, RemovingEntriesWithoutPerformanceAsksWithTheHiddenCount)
{
    choose();
    type(1, lhc_Performance, QStringLiteral("648"));
    // Hides E2, E3 and E4, the three entries without a performance.
    form->editFilter->setText(QStringLiteral("nom1"));
    focus(1);
    // Both answers are queued before the command runs, because its questions come up while it is
    // running: first the scope, here all rows including the hidden ones, then a "no" to the
    // confirmation.
    dialogs.perimetres = {pi_toutes};
    dialogs.answers = {mrNo};
    form->MnuSupprimerInscriptions->trigger();
    ASSERT_FALSE(dialogs.messages.isEmpty());
    // E1 has a performance and is not counted; the three others are, and the filter hides all
    // three.
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral("3 inscription(s) sans performance vont être supprimées, dont 3 masquée(s) par le "
                             "filtre. Continuer ?"));
    // After the "no" nothing is removed. TotalCount() also counts the rows that the filter hides.
    EXPECT_EQ(form->vstListe->TotalCount(), 4);
}

} // namespace

namespace {

TEST_F(AthleIndoorTriathlonInputTest, TheSameCompetitionChosenAgainKeepsDayRowsAndFilter)
{
    // A local object registered by its address, so the service is set back to null at the end of
    // the test, before the object disappears.
    TChooser chooser;
    setSetupServices(&chooser);
    // The answer leaves the day out, so the window has to find it by itself.
    chooser.answer.structure_numec = S;
    chooser.answer.competition.id = 1;
    chooser.answer.competition.nom = QStringLiteral("Triathlon BF");
    chooser.answer.competition.groupes = QStringLiteral("COURSES");
    chooser.answer.epreuve.id = 1;
    chooser.answer.epreuve.nom = QStringLiteral("50M");
    form->btnCompetitions->click();
    // the event's only day is taken: the rows come at once
    EXPECT_EQ(form->saisie().selectHeaderIdentifiants.journee.numero, 1);
    ASSERT_EQ(form->vstListe->TotalCount(), 4);
    form->editFilter->setText(QStringLiteral("nom2"));
    // Typed between the two clicks, so the check at the end shows whether the second choice loses
    // a performance.
    type(2, lhc_Performance, QStringLiteral("636"));
    form->btnCompetitions->click();
    // The second click did ask the chooser again; the window kept its state because the answer was
    // the same.
    EXPECT_EQ(chooser.calls, 2);
    EXPECT_EQ(form->editFilter->text(), QStringLiteral("nom2"));
    EXPECT_FALSE(form->vstListe->IsVisible(node(1)));
    EXPECT_EQ(tour(2).performance, 636);
    setSetupServices(nullptr);
}

TEST_F(AthleIndoorTriathlonInputTest, DebugFillerAsksFirstAndLeavesACategoryWithoutTable)
{
    choose();
    type(1, lhc_Performance, QStringLiteral("628"));
    // The filler takes the points to reach from this function; a constant makes the resulting time
    // predictable.
    const auto cinquante = [] { return 50; };
    dialogs.answers = {mrNo};
    // Declining the question is not an error: the call still returns true, but nothing is written.
    ASSERT_TRUE(form->saisie().performancesAutomatiques(form->rows(), cinquante));
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The count includes E1, whose performance would be replaced.
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Les performances de 4 participant(s)")));
    EXPECT_EQ(tour(2).performance, 0);

    // a category without table: its rows keep their values
    form->row(node(1))->inscription.competition.category = QStringLiteral("ZZ");
    dialogs.answers = {mrYes};
    ASSERT_TRUE(form->saisie().performancesAutomatiques(form->rows(), cinquante));
    // The row without a table is already left out of the number announced, so 3 instead of 4.
    EXPECT_TRUE(dialogs.messages.last().startsWith(QStringLiteral("Les performances de 3 participant(s)")));
    EXPECT_EQ(tour(1).performance, 628);
    for (int i = 2; i <= 4; ++i) {
        // 648 is the time worth 50 points in the table used for these rows.
        EXPECT_EQ(tour(i).performance, 648) << i;
        EXPECT_EQ(stored(i, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PERFS), QStringLiteral("648")) << i;
    }
    // E1 keeps 628 and the others have 648, yet all four share place 1: the ranking follows
    // points, not times.
    EXPECT_EQ(places(), (QList<int>{1, 1, 1, 1}));
}

TEST_F(AthleIndoorTriathlonInputTest, TheTriathlonTypeItemInTheBenjaminsMinimesKindOnly)
{
    EXPECT_TRUE(form->MnuTypeTriathlon->isVisible());
    EXPECT_FALSE(form->MnuPerformancesAutomatiques->isVisible());
    // Makes a championship of the other kind current. A second window is needed because the first
    // was created under the kind set in SetUp().
    championnat(cs_AthleIndoorTriathlon_CJ, 11);
    auto cj = TFormBase::createForm<TFormAthleIndoorTriathlonInput>();
    EXPECT_FALSE(cj->MnuTypeTriathlon->isVisible());
    // An empty row is enough: in this kind there is no triathlon type to give.
    rInscriptionInput row;
    EXPECT_EQ(cj->saisie().typeTriathlon(row), QString());
}

} // namespace

namespace {

TEST_F(AthleIndoorTriathlonInputTest, TheRankingPrintReachesItsPreview)
{
    // The ranking is printed from a shipped report, which has to be in the database first.
    installShippedReports();
    registerInscriptionsRules(sportHooks()); // the ranking asks the kind's rules
    registerSportsRules(sportHooks());
    registerAthleIndoorTriathlonRules(sportHooks());
    choose();
    type(1, lhc_Performance, QStringLiteral("628"));
    {
        // Printing asks for two scopes in a row; remaining() at 0 proves that both dialogs came
        // up.
        ModalScript script({scope(pi_courante), scope(pi_courante)});
        form->MnuPrintClassement->trigger();
        EXPECT_EQ(script.remaining(), 0);
    }
    // Stays 0 when no preview is found, so the last check fails and prints the messages the window
    // gave instead.
    int pages = 0;
    // The preview is a separate top-level window, so it is looked for among those of the
    // application, and closed so that it does not stay open after the test.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w) && w->isVisible()) {
            if (const auto *p = w->findChild<TReportPreviewPages *>())
                pages = p->pages().pageCount();
            w->close();
        }
    EXPECT_GE(pages, 1) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    // Removes the rules registered at the start of this test, so they do not carry over to the
    // next ones.
    sportHooks().clear();
}

} // namespace

namespace {

// The demonstration's triathlon: its first 50 m, as the organisers see it.
class AthleIndoorTriathlonDemoInputTest : public TChampionnatTest {
protected:
    void SetUp() override
    {
        TChampionnatTest::SetUp();
        // The points tables are registered before the demonstration is built, and the championship
        // is selected last, once it exists.
        registerAthleIndoorCotationsTables(sportHooks());
        rDemoOptions options;
        demoOptions<rAthleIndoorDemoOptions>(options).triathlon = true;
        buildDemoDatabase(options);
        const rDemoDatabase &d = demoDatabase();
        ASSERT_TRUE(
            igCurrentChampionnat.setSelectedChampionnat(DEMO_ATHLE_INDOOR_CHAMPIONNAT_TRIATHLON, d.structureNumec));
    }
    void TearDown() override
    {
        // Forgets the tables built for the demonstration championship, so a later test does not
        // count with them.
        getAthleCotationsTables(acf_IndoorTriathlon)->freeCache();
        TChampionnatTest::TearDown();
    }
};

TEST_F(AthleIndoorTriathlonDemoInputTest, TheFirstFiftyMetresListedTypedAndRanked)
{
    auto form = TFormBase::createForm<TFormAthleIndoorTriathlonInput>();
    QAbstractItemModelTester tester(form->vstListe->treeModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    TRgAthleIndoorTriathlonSaisie &s = form->saisie();
    // The ids of the demonstration's events are not known in advance, so the entries are loaded
    // first and the 50M is found by its label.
    s.initInscriptions();
    // Points into the loaded list, so all that is needed is copied into the selection before
    // CompetitionHaveChanged() is called. The loop stops at the first match.
    const rInscription *premier = nullptr;
    for (int i = 0; i < s.iInscriptions->count() && !premier; ++i)
        if (s.iInscriptions->item(i)->data.epreuve.libelle == QStringLiteral("50M"))
            premier = &s.iInscriptions->item(i)->data;
    ASSERT_TRUE(premier);
    auto &sel = s.selectHeaderIdentifiants;
    sel.competition.id = premier->competition.id;
    sel.competition.nom = premier->competition.libelle;
    sel.competition.groupes = premier->groupes;
    sel.epreuve.id = premier->epreuve.id;
    sel.epreuve.nom = premier->epreuve.libelle;
    sel.journee.numero = premier->journee.numero;
    s.CompetitionHaveChanged();
    form->fillData();
    const int n = form->vstListe->TotalCount();
    // With a single row, the ranking checked below would prove nothing.
    ASSERT_GT(n, 1);
    EXPECT_EQ(form->lblCotations->text(), QStringLiteral("COTATIONS"));

    // a performance worth 50 points puts its row first, alone or with the others worth as many
    PVirtualNode first = form->vstListe->GetFirst();
    ASSERT_TRUE(form->vstListe->EditNode(first, lhc_Performance));
    auto link = std::dynamic_pointer_cast<TPropertyEditLink>(form->vstListe->EditLink());
    ASSERT_TRUE(link && link->edit());
    // 500 is a time of 5"00, fast enough for the 50 points checked below.
    link->edit()->setText(QStringLiteral("500"));
    form->vstListe->EndEditNode();
    form->vstListe->CancelEditNode();
    const rInscriptionInput &r = *form->row(first);
    EXPECT_EQ(r.tour.points, 50);
    // Place 1 may be shared: other rows worth 50 points tie with this one.
    EXPECT_EQ(r.tour.place, 1);
    // Checks that the new entry left the whole list consistent: a place exactly where there is a
    // performance and no state.
    for (PVirtualNode node = form->vstListe->GetFirst(); node; node = form->vstListe->GetNext(node)) {
        const rInscriptionInput &o = *form->row(node);
        // a row with a state or without performance has no place
        if (o.tour.etat != ETAT_AUCUN || o.tour.performance <= 0)
            EXPECT_EQ(o.tour.place, 0) << o.eleve.numec.toStdString();
        else
            EXPECT_GE(o.tour.place, 1) << o.eleve.numec.toStdString();
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(AthleIndoorTriathlonInputTest, TheEntryGridReadsWhole)
{
    choose();
    // Gives one cell its longest form: the time, the points and the electric equivalent, on three
    // lines.
    type(1, lhc_Performance, QStringLiteral("628"));
    ASSERT_GT(form->vstListe->TotalCount(), 0);
    // Column widths and row heights depend on the window, so it gets a fixed size and is really
    // shown before the cells are measured.
    form->resize(1366, 740);
    form->show();
    // Comparing with an empty list makes a failure print the cells that do not read whole.
    EXPECT_EQ(gridReadingFaults(form->vstListe), QStringList());
}

} // namespace
