// The reference-data windows on the demo database: choices and their
// cancelled answers, filters, counts, the categories of a student, the
// several associations chosen at once, and the sub-championship of the
// associations of a championship, written at each change.

#include "support/ChampionnatTest.h"
#include "support/MainWindowShell.h"
#include "support/ModalScript.h"

#include "core/DataModSGBD.h"
#include "core/aAssociations.h"
#include "core/uConstantes.h"
#include "demo/uDemoDatabase.h"
#include "support/SportKinds.h"
#include "ui/fAssociations.h"
#include "ui/fCategories.h"
#include "ui/fEleveInput.h"
#include "ui/fEleveListe.h"
#include "ui/fEpreuves.h"
#include "ui/fEtablissements.h"
#include "ui/fGenres.h"
#include "ui/fGroupes.h"
#include "ui/fListeAssociationsSportives.h"
#include "ui/fMain.h"
#include "ui/fSelectCompetition.h"
#include "ui/fSports.h"
#include "ui/uReferenceWindows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <QAction>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The structure used throughout: entries are stored under it and the championship is selected with
// it, so the windows and the lookups in the tests refer to the same data.
const QString S = QStringLiteral("S0001");
// These ids must match the rows the demo database creates, because the category test finds B and M
// in the window by id.
constexpr int CAT_B = 1; // the demo's categories
constexpr int CAT_M = 2;

// Reads a column as the user would see it, through the tree's OnGetText callback rather than the
// row data. By default only visible rows are walked, which is what lets a test check a filter:
// rows that are filtered out are left out of the result. The first and next calls must make the
// same visible or all choice.
template <class R> QStringList column(TVirtualStringTree *tree, int col, bool visibleOnly = true)
{
    QStringList out;
    for (PVirtualNode n = visibleOnly ? tree->GetFirstVisible() : tree->GetFirst(); n;
         n = visibleOnly ? tree->GetNextVisible(n) : tree->GetNext(n))
        out << tree->OnGetText(tree, n, col);
    return out;
}

// Walks all rows, hidden ones included, and gives the first whose text is exactly equal. The
// answer is nullptr when none matches, so callers that go on to use the node assert it first.
PVirtualNode nodeWithText(TVirtualStringTree *tree, int col, const QString &text)
{
    for (PVirtualNode n = tree->GetFirst(); n; n = tree->GetNext(n))
        if (tree->OnGetText(tree, n, col) == text)
            return n;
    return nullptr;
}

class ReferenceWindowsTest : public TChampionnatTest {
protected:
    void SetUp() override
    {
        TChampionnatTest::SetUp();
        // The 12 students are what later counts rest on: three schools show 4 each, and the
        // student list opened from the main menu holds 12.
        buildDemoDatabase(12);
    }
    // An entry of a student (by licence) in a competition event of the structure.
    static void inscription(int id, const QString &numec, int competition, int epreuve)
    {
        // Entries hang on the licence and not on the student's number, so the number is first
        // turned into its licence.
        const int licence = iAccessDB->getQueryIntValue(
            QStringLiteral("SELECT FK_LICENCES_ID FROM ELEVES WHERE NUMEC_ELEVE = ?"), 0, {numec});
        iAccessDB->execSQL(QStringLiteral("INSERT INTO INSCRIPTIONS (ID, FK_LICENCES_ID) VALUES (?, ?)"),
                           {id, licence});
        // The entry alone does not say what was entered; this second row ties it to day 1, the
        // structure, the competition and the event, flagged active and not local.
        iAccessDB->execSQL(
            QStringLiteral("INSERT INTO INSCRIPTIONS_JOURNEES (FK_INSCRIPTIONS_ID, FK_JOURNEES_NUMERO,"
                           " FK_STRUCTURES_NUMEC, FK_COMPETITIONS_ID, FK_EPREUVES_ID, FLAG_ACTIF, FLAG_LOCAL)"
                           " VALUES (?, 1, ?, ?, ?, 1, 0)"),
            {id, S, competition, epreuve});
    }
    // Builds a filled window with one row for each of two associations, AS001 and AS002, each
    // brought in by one student's entry. The entry ids 1 and 2 are fixed, so a test that calls
    // this twice must empty both entry tables in between.
    std::unique_ptr<TFormListeAssociationsSportives> sousChampionnats(eChampionnatSports kind)
    {
        igCurrentChampionnat.setSelectedChampionnat(demoDatabase().championnatCourant, S);
        inscription(1, QStringLiteral("E000001"), 1011, 1); // AS001
        inscription(2, QStringLiteral("E000002"), 1012, 1); // AS002
        auto f = TFormBase::createForm<TFormListeAssociationsSportives>();
        f->sStructureNumec = S;
        f->nChampionnatId = demoDatabase().championnatCourant;
        f->kind = kind;
        // fill() takes no arguments and works from the structure, championship and kind set just
        // above, so those come first.
        f->fill();
        return f;
    }
    // Asks the database, not the window, so a check made right after a click shows that the change
    // was already written.
    static int stored(const QString &assos)
    {
        return getChampionnatAssociationFor(S, demoDatabase().championnatCourant, assos);
    }
};

TEST_F(ReferenceWindowsTest, SubChampionshipTypesCycleAndAreWrittenAtOnce)
{
    // Texts and types run in parallel: entry i of both is expected after double-click i + 1. The
    // two kinds use separate values, 1 and 2 for the first, 3 and 4 for the second, and both
    // return to 0.
    const struct {
        eChampionnatSports kind;
        QStringList texts; // after each double-click
        QList<int> types;
    } cases[] = {
        {cs_AthlePleinAir_CJ, {"Critérium", "Challenge", "Aucun"}, {1, 2, 0}},
        {cs_AthlePleinAir_BM,
         {"Critérium de France par équipes", "Championnat National par équipes", "Aucun"},
         {3, 4, 0}},
    };
    for (const auto &c : cases) {
        auto f = sousChampionnats(c.kind);
        ASSERT_EQ(f->vstListe->TotalCount(), 2);
        PVirtualNode node = nodeWithText(f->vstListe, 0, QStringLiteral("AS EZ"));
        ASSERT_TRUE(node);
        // Holds in the second round too, because the first round's cycle ended on type 0.
        EXPECT_EQ(f->vstListe->OnGetText(f->vstListe, node, 3), QStringLiteral("Aucun"));
        f->vstListe->SetFocusedNode(node);
        // For the first kind the row goes from "Aucun" to "Critérium" (1), then "Challenge" (2),
        // and the third double-click wraps to "Aucun" (0). The shown text and the stored value are
        // compared after each step, so neither can lag behind the other.
        for (int i = 0; i < 3; ++i) {
            f->vstListe->OnNodeDblClick(f->vstListe, node, 3);
            EXPECT_EQ(f->vstListe->OnGetText(f->vstListe, node, 3), c.texts.at(i));
            EXPECT_EQ(stored(QStringLiteral("AS001")), c.types.at(i));
        }
        // a double-click elsewhere than the type changes nothing
        f->vstListe->OnNodeDblClick(f->vstListe, node, 1);
        EXPECT_EQ(stored(QStringLiteral("AS001")), 0);
        // The rows that refer to an entry go before the entry itself. Both tables must be empty
        // before the next round, which inserts ids 1 and 2 again.
        iAccessDB->execSQL(QStringLiteral("DELETE FROM INSCRIPTIONS_JOURNEES"));
        iAccessDB->execSQL(QStringLiteral("DELETE FROM INSCRIPTIONS"));
    }
    // Type 3 belongs to the other kind, so here it reads as an error that names the value, instead
    // of borrowing the other kind's label.
    EXPECT_EQ(TFormListeAssociationsSportives::typeText(cs_AthlePleinAir_CJ, 3),
              QStringLiteral("Erreur, valeur inconnue (3)!"));
    // A value outside this kind's own cycle falls back to 0, so a double-click brings such a row
    // back to a known state.
    EXPECT_EQ(TFormListeAssociationsSportives::nextType(cs_AthlePleinAir_CJ, 4), 0);
}

// A kind that gives its associations no type (a racket championship) lists them without the type column, its
// menu or its double-click, and no row reads as an error.
TEST_F(ReferenceWindowsTest, AKindWithoutSubChampionshipTypesListsItsAssociationsAlone)
{
    auto f = sousChampionnats(cs_Raquette_Badminton);
    ASSERT_EQ(f->vstListe->TotalCount(), 2);
    EXPECT_TRUE(f->windowTitle().endsWith(QStringLiteral(" - Configuration des associations sportives du championnat")))
        << f->windowTitle().toStdString();
    EXPECT_EQ(f->MnuAffecterSansType->text(),
              QStringLiteral("Affecter ce type de sous-championnat aux associations sans type..."));
    // Hiding the column does not stop its text from being asked for, so the loop below still
    // checks what each row would answer.
    EXPECT_FALSE(f->vstListe->ColumnVisible(3));
    for (const QString &type : column<rChampionnatAssociation>(f->vstListe, 3))
        EXPECT_EQ(type, QStringLiteral("Aucun"));
    PVirtualNode node = nodeWithText(f->vstListe, 0, QStringLiteral("AS EZ"));
    ASSERT_TRUE(node);
    f->vstListe->SetFocusedNode(node);
    // Calling the handler directly reaches column 3 although it is hidden; the handler itself has
    // to leave the row alone for this kind.
    f->vstListe->OnNodeDblClick(f->vstListe, node, 3);
    EXPECT_EQ(stored(QStringLiteral("AS001")), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ReferenceWindowsTest, SubChampionshipMenuActsOnShownRowsOnly)
{
    auto f = sousChampionnats(cs_AthlePleinAir_CJ);
    PVirtualNode ez = nodeWithText(f->vstListe, 0, QStringLiteral("AS EZ"));
    PVirtualNode adb = nodeWithText(f->vstListe, 0, QStringLiteral("AS ADB"));
    // The two rows start with different types, 1 and 2, so that each menu action below leaves a
    // trace that can be told apart.
    ASSERT_TRUE(f->setType(ez, 1));
    ASSERT_TRUE(f->setType(adb, 2));

    // The filter looks beyond the displayed short name: "zola" is not in "AS EZ", yet that row is
    // the one kept.
    f->EditFilter->setText(QStringLiteral("zola"));
    EXPECT_EQ(column<rChampionnatAssociation>(f->vstListe, 0), QStringList{"AS EZ"});
    // Only the visible row loses its type: AS001 goes from 1 to 0 while the filtered-out AS002
    // keeps its 2.
    f->MnuSupprimerTousClick();
    EXPECT_EQ(stored(QStringLiteral("AS001")), 0);
    EXPECT_EQ(stored(QStringLiteral("AS002")), 2);

    // AS ADB was hidden by the filter, so the filter is cleared before that row becomes the source
    // of the next action.
    f->EditFilter->clear();
    f->vstListe->SetFocusedNode(adb);
    // The focused row's type is copied to rows that have none. AS001 was just reset to 0, so it
    // takes the 2 of AS002.
    f->MnuAffecterSansTypeClick();
    EXPECT_EQ(stored(QStringLiteral("AS001")), 2);
    f->setType(adb, 1);
    // Unlike the previous action, this one also overwrites existing types: AS001 goes from 2 to 1.
    f->MnuAffecterToutesClick();
    EXPECT_EQ(stored(QStringLiteral("AS001")), 1);
    f->setType(ez, 0);
    f->vstListe->SetFocusedNode(ez);
    // "No type" is spread like any other value: with the focus on a row of type 0, AS002 goes from
    // 1 to 0.
    f->MnuAffecterToutesClick();
    EXPECT_EQ(stored(QStringLiteral("AS002")), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ReferenceWindowsTest, SchoolAndAssociationFiltersAndCounts)
{
    auto etb = TFormBase::createForm<TFormEtablissements>();
    etb->fill();
    // 12 students over three schools gives 4 each.
    EXPECT_EQ(column<rEtablissement>(etb->vstListe, 4), QStringList({"4 élèves", "4 élèves", "4 élèves"}));
    // The cases run in order on one window, and the order matters: "z" is too short to filter, so
    // it keeps the result of "zola" before it. Empty text is not treated as too short; it brings
    // all three schools back.
    const struct {
        const char *text;
        QStringList expected;
    } cases[] = {
        {"zola", {"ETB001"}},    {"z", {"ETB001"}}, // one character: the list stays as it was
        {"0350003", {"ETB003"}}, {"VITRE", {"ETB003"}}, {"", {"ETB001", "ETB002", "ETB003"}},
    };
    for (const auto &c : cases) {
        etb->EditFilter->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(column<rEtablissement>(etb->vstListe, 0), c.expected) << c.text;
    }
    // Zero, one and several each have their own wording, so the singular is tested as well as both
    // ends.
    for (const auto &[n, text] :
         std::vector<std::pair<int, const char *>>{{0, "Aucun élève"}, {1, "1 élève"}, {12, "12 élèves"}})
        EXPECT_EQ(TFormEtablissements::elevesText(n), QString::fromUtf8(text));

    auto assos = TFormBase::createForm<TFormAssociations>();
    assos->fill();
    assos->EditFilter->setText(QStringLiteral("adb"));
    // The search text "adb" matches the short name, while the column read here shows the full name
    // and the number on two lines of one cell.
    EXPECT_EQ(column<rAssociation>(assos->vstListe, 1), QStringList{"AS Anne-de-Bretagne\r\nAS002"});
    // A default-built association stands for one without students; the cell then says so in words,
    // split over two lines.
    rAssociation none;
    EXPECT_EQ(TFormAssociations::cellText(none, 3), QStringLiteral("Aucun\r\nélève"));
}

TEST_F(ReferenceWindowsTest, ChoicesAndCancelledChoices)
{
    // "Fermer" answers nothing chosen
    ModalScript cancel({[](QWidget *w) { modalWindow<TFormGenres>(w)->btnFermer->click(); },
                        [](QWidget *w) { modalWindow<TFormCategories>(w)->btnFermer->click(); },
                        [](QWidget *w) { modalWindow<TFormEtablissements>(w)->btnFermer->click(); },
                        [](QWidget *w) { modalWindow<TFormAssociations>(w)->btnFermer->click(); }});
    // Each select() blocks until its window closes, and the script's steps are used in turn, one
    // per window. These calls must therefore follow the order of the steps above.
    EXPECT_EQ(TFormGenres::select().id, EMPTY_INT_ID);
    EXPECT_EQ(TFormCategories::select().id, EMPTY_INT_ID);
    // Choices identified by a number answer EMPTY_INT_ID when cancelled, those identified by a
    // text code answer EMPTY_VALUE.
    EXPECT_EQ(TFormEtablissements::select().numec, EMPTY_VALUE);
    EXPECT_EQ(TFormAssociations::select().numec, EMPTY_VALUE);

    // a double-click chooses the focused row
    const auto pick = [](TVirtualStringTree *tree, int row) {
        // Rows are counted from 0, so row 2 is the third one.
        PVirtualNode n = tree->GetFirst();
        for (int i = 0; i < row; ++i)
            n = tree->GetNext(n);
        // Focus is set by hand because calling the handler directly does not move it as a real
        // mouse click would.
        tree->SetFocusedNode(n);
        tree->OnNodeDblClick(tree, n, 0);
    };
    ModalScript choose({[&](QWidget *w) { pick(modalWindow<TFormGenres>(w)->vstListe, 1); },
                        [&](QWidget *w) { pick(modalWindow<TFormCategories>(w)->vstListe, 0); },
                        [&](QWidget *w) { pick(modalWindow<TFormEtablissements>(w)->vstListe, 2); },
                        [&](QWidget *w) { pick(modalWindow<TFormAssociations>(w)->vstListe, 0); }});
    const rIdValue genre = TFormGenres::select();
    EXPECT_EQ(genre.value, QStringLiteral("Fille"));
    const rIdValue categorie = TFormCategories::select();
    // The category's value is put together from two parts, so only the separator is checked, not
    // the wording.
    EXPECT_TRUE(categorie.value.contains(QStringLiteral(" - "))) << categorie.value.toStdString();
    const rNumecValue etablissement = TFormEtablissements::select();
    // Joining the fields with a bar checks them in one comparison, and a failure prints them
    // together.
    EXPECT_EQ(etablissement.numec + QLatin1Char('|') + etablissement.value,
              QStringLiteral("ETB003|Lycée Chateaubriand"));
    const rNumecValue association = TFormAssociations::select();
    EXPECT_EQ(association.numec + QLatin1Char('|') + association.value + QLatin1Char('|') + association.value2,
              QStringLiteral("AS001|Association sportive Émile-Zola|AS EZ"));
}

TEST_F(ReferenceWindowsTest, CategoriesOfAStudent)
{
    // The extra rows bring the list above five categories; without a sixth one to mark, the limit
    // could not be reached.
    for (int id : {11, 12, 13})
        iAccessDB->execSQL(QStringLiteral("INSERT INTO CATEGORIES VALUES (?, ?, ?)"),
                           {id, QStringLiteral("X%1").arg(id), QStringLiteral("Extra %1").arg(id)});
    // Only the first default slot is filled and the sports set is left empty, which shows later
    // that the window fills both sets from the marks.
    rEleveCategories held;
    held.loaded = true;
    held.defaults[0] = rCategorie{CAT_B, QStringLiteral("B"), QStringLiteral("Benjamin")};

    // "Fermer" keeps the marks: B held, M added; the result in list order, in both sets
    ModalScript mark({[this](QWidget *w) {
        auto *f = modalWindow<TFormCategories>(w);
        // In this mode the marks are the answer and closing the window keeps them, so there is no
        // button to select a row.
        EXPECT_FALSE(f->btnSelectionner->isVisible());
        QStringList marked;
        for (PVirtualNode n = f->vstListe->GetFirst(); n; n = f->vstListe->GetNext(n)) {
            // The mark is read before the double-click on the same row, so M, marked during this
            // very loop, does not appear among the categories held at the start.
            auto *c = TVirtualStringTree::GetNodeData<rCategorieNode>(n);
            if (c->marked)
                marked << c->categorie.libelle;
            if (c->categorie.id == CAT_M)
                f->vstListe->OnNodeDblClick(f->vstListe, n, 0);
        }
        EXPECT_EQ(marked, QStringList{"B"});
        // no more than five a student can hold
        for (PVirtualNode n = f->vstListe->GetFirst(); n; n = f->vstListe->GetNext(n))
            if (!TVirtualStringTree::GetNodeData<rCategorieNode>(n)->marked)
                f->toggleMark(n);
        // B and M plus three others make five; the next attempt is refused with this message and
        // the row stays unmarked. Using value(0) gives an empty text, and so a plain failed check,
        // if no message came.
        EXPECT_EQ(dialogs.messages.value(0), QStringLiteral("Un élève ne peut pas avoir plus de 5 catégories !"));
        // Takes the filler marks off again so that only B and M are left when the window closes.
        for (PVirtualNode n = f->vstListe->GetFirst(); n; n = f->vstListe->GetNext(n)) {
            auto *c = TVirtualStringTree::GetNodeData<rCategorieNode>(n);
            if (c->marked && c->categorie.id != CAT_B && c->categorie.id != CAT_M)
                f->toggleMark(n);
        }
        f->btnFermer->click();
    }});
    const rEleveCategories result = TFormCategories::update(QStringLiteral("E000001"), held);
    EXPECT_TRUE(result.loaded);
    // The slots are compared as text, position by position, so order and padding are both checked.
    // Slots beyond the marked categories hold id 0, which gives "1,2,0,0,0,0" for each set.
    QStringList defaults, sports;
    for (size_t i = 0; i < result.defaults.size(); ++i) {
        defaults << QString::number(result.defaults[i].id);
        sports << QString::number(result.sports[i].id);
    }
    const QString expected = QStringList{QString::number(CAT_B), QString::number(CAT_M), "0", "0", "0", "0"}.join(',');
    EXPECT_EQ(defaults.join(','), expected);
    EXPECT_EQ(sports.join(','), expected);

    // Esc gives the categories back as they were
    ModalScript esc({[](QWidget *w) {
        auto *f = modalWindow<TFormCategories>(w);
        // A mark is changed first; otherwise getting the same categories back would prove nothing.
        f->toggleMark(f->vstListe->GetFirst());
        // The key is sent to the widget that has the focus, as a real key press would be, or to
        // the window if none has it.
        QTest::keyClick(f->focusWidget() ? f->focusWidget() : w, Qt::Key_Escape);
    }});
    const rEleveCategories unchanged = TFormCategories::update(QStringLiteral("E000001"), held);
    // The toggle on the first row left no trace: slot 0 still holds B and slot 1 is still empty.
    EXPECT_EQ(unchanged.defaults[0].id, CAT_B);
    EXPECT_EQ(unchanged.defaults[1].id, 0);
}

TEST_F(ReferenceWindowsTest, SeveralAssociationsChosen)
{
    // A number already in the list before the window opens, which must survive both calls.
    QStringList numecs{"AS999"};
    ModalScript script({[](QWidget *w) {
                            auto *f = modalWindow<TFormAssociations>(w);
                            EXPECT_EQ(f->btnSelectionner->text(), QStringLiteral("Sélectionner les associations"));
                            PVirtualNode last = f->vstListe->GetLast();
                            PVirtualNode first = f->vstListe->GetFirst();
                            // The last row is marked before the first, to show that the answer
                            // follows the list and not the order of the clicks.
                            f->vstListe->OnNodeDblClick(f->vstListe, last, 0);
                            f->vstListe->OnNodeDblClick(f->vstListe, first, 0);
                            f->vstListe->OnNodeDblClick(f->vstListe, f->vstListe->GetNext(first), 0);
                            // The second double-click on the same row takes its mark off again, so
                            // AS002 is missing from the result.
                            f->vstListe->OnNodeDblClick(f->vstListe, f->vstListe->GetNext(first), 0);
                            // The focus is put on a row that is already marked; the button takes
                            // the marked rows and must not add the focused one a second time.
                            f->vstListe->SetFocusedNode(first);
                            f->btnSelectionner->click();
                        },
                        [](QWidget *w) { modalWindow<TFormAssociations>(w)->btnFermer->click(); }});
    EXPECT_TRUE(TFormAssociations::multiselect(numecs));
    // The chosen numbers are added after the existing AS999, in list order.
    EXPECT_EQ(numecs, QStringList({"AS999", "AS001", "AS003"}));
    // Closing without choosing answers false and leaves the list at its three numbers.
    EXPECT_FALSE(TFormAssociations::multiselect(numecs));
    EXPECT_EQ(numecs.size(), 3);
}

TEST_F(ReferenceWindowsTest, CompetitionChoice)
{
    // The window is given no championship when it is opened, so the current one is set beforehand.
    igCurrentChampionnat.setSelectedChampionnat(demoDatabase().championnatCourant, S);
    ModalScript script(
        {[](QWidget *w) {
             auto *f = modalWindow<TFormSelectCompetition>(w);
             EXPECT_EQ(column<rSelectCompetition>(f->vstListe, 0), QStringList({"BF", "BG", "MF", "MG"}));
             f->btnFermer->click();
         },
         [](QWidget *w) { modalWindow<TFormSelectCompetition>(w)->btnToutes->click(); },
         [](QWidget *w) {
             auto *f = modalWindow<TFormSelectCompetition>(w);
             // With no focused row the button does nothing and the window stays open, which is why
             // the same step can go on to choose the last row.
             f->vstListe->SetFocusedNode(nullptr);
             f->btnSelectionner->click(); // no row: nothing
             f->vstListe->SetFocusedNode(f->vstListe->GetLast());
             f->btnSelectionner->click();
         }});
    // The two ways out without a row have different answers: closing gives 0, and the button for
    // all competitions gives EMPTY_INT_ID. In the genre and category windows EMPTY_INT_ID means a
    // cancelled choice, so callers cannot treat the windows alike.
    EXPECT_EQ(TFormSelectCompetition::SelectCompetition(), 0);
    EXPECT_EQ(TFormSelectCompetition::SelectCompetition(), EMPTY_INT_ID);
    // 1012 is the competition of the last row, the one focused before the button was clicked.
    EXPECT_EQ(TFormSelectCompetition::SelectCompetition(), 1012);
}

TEST_F(ReferenceWindowsTest, PlainLists)
{
    auto groupes = TFormBase::createForm<TFormGroupes>();
    groupes->fill();
    // The groups are expected in this exact order, which is not alphabetical.
    EXPECT_EQ(column<rGroupe>(groupes->vstListe, 0),
              QStringList({"VITESSE", "SAUTS", "LANCERS", "RELAIS", "HAIES", "DISTANCE", "GROUPE II", "GROUPE IV"}));

    // codes sort as numbers
    auto epreuves = TFormBase::createForm<TFormEpreuves>();
    epreuves->fill();
    // Sorted as text, "10" would come before "2"; comparing the codes as integers below catches
    // that.
    epreuves->vstListe->SortTree(0, sdAscending);
    QList<int> codes;
    for (const QString &c : column<rEpreuve>(epreuves->vstListe, 0))
        codes << c.toInt();
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    // A list of no or one code is always sorted, so the check above needs several codes to mean
    // anything.
    EXPECT_GT(codes.size(), 2);

    auto sports = TFormBase::createForm<TFormSports>();
    sports->fill();
    const QStringList counts = column<rSport>(sports->vstListe, 2);
    int total = 0;
    for (const QString &c : counts)
        total += c.toInt();
    // Each championship must be counted under exactly one sport for the sum to match. The -1 keeps
    // a query without a result from passing for a total of 0.
    EXPECT_EQ(total, iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM CHAMPIONNATS"), -1));

    auto genres = TFormBase::createForm<TFormGenres>();
    genres->fill();
    EXPECT_EQ(column<rGenre>(genres->vstListe, 1), QStringList({"Garçon (G)", "Fille (F)"}));
}

TEST_F(ReferenceWindowsTest, MainMenuOpensTheWindows)
{
    TMainWindowShell shell;
    // The menu entries triggered below open these windows, so they are registered before the main
    // window is created.
    registerReferenceWindows();
    igCurrentChampionnat.setSelectedChampionnat(demoDatabase().championnatCourant, S);
    auto main = TFormBase::createForm<TFormMain>();
    QStringList opened;
    // One step per window, in the order the three actions are triggered. Each step notes what
    // opened and then closes it, since trigger() does not return while a modal window is open.
    ModalScript script({[&](QWidget *w) {
                            opened << w->metaObject()->className();
                            modalWindow<TFormGenres>(w)->btnFermer->click();
                        },
                        [&](QWidget *w) {
                            auto *f = modalWindow<TFormEleveListe>(w);
                            // The label names the structure and the count comes from the list, so
                            // one text shows that the window opened on the right structure with
                            // all 12 students.
                            opened << f->LblNumec->text() + QStringLiteral(" : ") +
                                          QString::number(f->vstListe->TotalCount());
                            f->Button1->click();
                        },
                        [&](QWidget *w) {
                            opened << w->metaObject()->className();
                            modalWindow<TFormEleveInput>(w)->btnFermer->click();
                        }});
    // Closing the new student's window asks a question; the answer is queued before the action,
    // because the test is blocked once the window is open.
    dialogs.answers = {mrYes}; // leave the new student's window
    // Actions are looked up by object name, so renaming one in the main window makes findChild
    // return a null pointer here.
    main->findChild<QAction *>(QStringLiteral("Genres1"))->trigger();
    main->findChild<QAction *>(QStringLiteral("Voirlalistedeslves1"))->trigger();
    main->findChild<QAction *>(QStringLiteral("MnuNewEleve"))->trigger();
    EXPECT_EQ(opened, QStringList({"TFormGenres",
                                   "Elèves de la structure Service départemental d'Ille-et-Vilaine - Rennes : 12",
                                   "TFormEleveInput"}));
    EXPECT_FALSE(main->findChild<QAction *>(QStringLiteral("MnuEditionsCotations"))->isEnabled());
}

} // namespace
