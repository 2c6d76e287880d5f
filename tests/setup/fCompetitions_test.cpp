// The competitions window, the days window and the start-time dialog on a
// small championship: the picker's answers, the filter and its labels, the
// sort restored from the workstation settings, the states column, the
// columns of cross-country, the single-category label, the days picker and
// the starts stored exactly; and the refusals of bad input.

#include "core/aParametres.h"
#include "core/aSousChampionnats.h"
#include "core/uClock.h"
#include "core/uDialogService.h"
#include "model/uCompetitions.h"
#include "setup/fCompetitions.h"
#include "setup/fDebutDateHeure.h"
#include "setup/fJournees.h"
#include "setup/uSetupWindows.h"
#include "support/InscriptionsFixture.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"
#include "ui/uShellWindows.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Competition c gets event 100 + c in every championship built here, so the expected event follows
// from the competition number: 3 goes with 103.
class CompetitionsTest : public TInscriptionsTest {
protected:
    // A test may install a TFakeClock that lives in its own body. That object is already destroyed
    // when this runs, so the pointer is dropped before the base teardown and before the next test.
    void TearDown() override
    {
        setClock(nullptr);
        TInscriptionsTest::TearDown();
    }

    // Competitions 1 to n, each with one event of its own and one pair.
    void competitions(int n, eChampionnatSports kind = cs_AthlePleinAir_BM)
    {
        championnat(kind);
        for (int c = 1; c <= n; ++c) {
            // Competitions 1 to 3 are high jumps and the later ones are races, so the word "saut"
            // finds 3 rows out of 12. Competition 2 alone has the group SAUTS, which the filter
            // test uses to match a term outside the names.
            epreuve(c, QStringLiteral("Compétition %1").arg(c), 100 + c,
                    c <= 3 ? QStringLiteral("Saut en hauteur %1").arg(c) : QStringLiteral("Course %1").arg(c),
                    c == 2 ? QStringLiteral("SAUTS") : QString());
            // One category per event makes the categories column show the label itself; a test
            // that wants the plural text adds a second pair.
            paire(c, 100 + c, CAT_B, GENRE_G);
        }
    }

    // Searches by identifier and not by position, because the order of the nodes depends on the
    // stored sort. rowOf turns a node into its index in liste.rows. The result is nullptr when the
    // competition is not listed.
    PVirtualNode nodeOf(TFormCompetitions &f, int competition)
    {
        for (PVirtualNode n = f.vstListe->GetFirst(); n; n = f.vstListe->GetNext(n))
            if (f.liste.rows[size_t(f.rowOf(n))].identifiant == competition)
                return n;
        return nullptr;
    }

    // The window is built and filled but not shown. Parameters that influence its opening state,
    // such as the sort, the filter or the manual mode, must be written before this call.
    std::unique_ptr<TFormCompetitions> window()
    {
        auto f = TFormBase::createForm<TFormCompetitions>();
        f->initWith(S, CHAMPIONNAT);
        return f;
    }
};

// The same selection is in force for the three cases, and only the way of leaving the dialog
// changes: a focused pair, the choice of all, or the close button.
TEST_F(CompetitionsTest, ThePickerAnswersAPairAllCompetitionsOrWhatWasInForce)
{
    competitions(3);
    rInscriptionIdentifiants enVigueur;
    enVigueur.structure_numec = S;
    enVigueur.competition.id = 2;
    enVigueur.epreuve.id = 102;
    // Day 7 acts as a marker. It comes back with a chosen pair and on cancel, and only the choice
    // of all replaces it by the empty identifier.
    enVigueur.journee.numero = 7;
    // Set to true so that the two outcomes differ: choosing competition 3 answers false, while
    // cancelling gives the true back.
    enVigueur.competition.is_relais = true;

    struct Case {
        const char *name;
        std::function<void(TFormCompetitions *)> act;
        int competition, epreuve, journee;
        bool relais;
    };
    const Case cases[] = {
        {"pair",
         [this](TFormCompetitions *f) {
             // The selection button answers the focused row, so the focus has to be set before the
             // click.
             f->vstListe->SetFocusedNode(nodeOf(*f, 3));
             f->btnSelectionner->click();
         },
         3, 103, 7, false},
        {"all", [](TFormCompetitions *f) { f->btnToutes->click(); }, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, false},
        {"cancel", [](TFormCompetitions *f) { f->btnFermer->click(); }, 2, 102, 7, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The step is queued before select is called, because select does not return until the
        // step has closed the dialog.
        ModalScript script({[&c](QWidget *w) {
            auto *f = modalWindow<TFormCompetitions>(w);
            ASSERT_TRUE(f->btnToutes->isVisible());
            c.act(f);
        }});
        // The fifth argument allows the choice of all: with true the button is visible here, with
        // false it is hidden at the end of the test.
        const rInscriptionIdentifiants r = TFormCompetitions::select(S, CHAMPIONNAT, enVigueur, false, true, nullptr);
        // No step left means that the dialog really opened. Without this check the cancel case
        // would pass even with no window, since it expects the values it was given.
        EXPECT_EQ(script.remaining(), 0);
        EXPECT_EQ(r.competition.id, c.competition);
        EXPECT_EQ(r.epreuve.id, c.epreuve);
        EXPECT_EQ(r.journee.numero, c.journee);
        EXPECT_EQ(r.competition.is_relais, c.relais);
        // The names are compared for the pair only. The selection in force was filled with
        // identifiers and no names, so these texts come from the focused row.
        if (c.competition == 3) {
            EXPECT_EQ(r.competition.nom, QStringLiteral("Compétition 3"));
            EXPECT_EQ(r.epreuve.nom, QStringLiteral("Saut en hauteur 3"));
        }
    }
    // closed with OK and no row focused
    auto f = window();
    // answer is called directly on a window that was never shown. Competition 2 is in force, yet
    // OK without a focused row gives the empty identifier and not 2.
    EXPECT_EQ(f->answer(mrOk, enVigueur).competition.id, EMPTY_INT_ID);
    // the choice of all is hidden unless allowed
    ModalScript hidden({[](QWidget *w) {
        auto *f = modalWindow<TFormCompetitions>(w);
        EXPECT_FALSE(f->btnToutes->isVisible());
        f->btnFermer->click();
    }});
    TFormCompetitions::select(S, CHAMPIONNAT, enVigueur, false, false, nullptr);
}

// The terms are separated by "+" and each must be found, but not all in the same text:
// "compétition+sauts" takes the name for the first term and the group for the second, which leaves
// competition 2.
TEST_F(CompetitionsTest, TheFilterMatchesEveryTermInTheFourTextsAndCountsTheRows)
{
    competitions(12);
    auto f = window();
    EXPECT_EQ(f->lblCompteur->text(), QStringLiteral("  12 compétitions"));
    EXPECT_EQ(f->lblInscriptions->text(), QStringLiteral("0 inscriptions  "));
    // The order of the rows matters, because all the texts go through one window and a
    // one-character text keeps the previous result. In "competition 1 + hauteur" the first term
    // also fits 10, 11 and 12, and the second removes them because they are races.
    const struct {
        const char *filtre;
        const char *libelle;
    } cases[] = {
        {"saut", "  3 compétitions sur 12"},
        {"s", "  3 compétitions sur 12"}, // one character: the list stays as it was
        {"SAUT+hauteur 2", "  1 compétition sur 12"},
        {"compétition+sauts", "  1 compétition sur 12"},       // the group of competition 2
        {"competition 1 + hauteur", "  1 compétition sur 12"}, // accents ignored
        {"natation", "  Aucune compétition "},
        {"", "  12 compétitions"},
        {"saut", "  3 compétitions sur 12"},
        {"+", "  3 compétitions sur 12"}, // "+" alone is one character too
        {"++", "  12 compétitions"},
    };
    // Setting the text is enough to filter, with no key or button. The empty text restores the 12
    // rows although it is shorter than two characters, and "++" does the same because it contains
    // no term.
    for (const auto &c : cases) {
        f->editFilter->setText(QString::fromUtf8(c.filtre));
        EXPECT_EQ(f->lblCompteur->text(), QString::fromUtf8(c.libelle)) << c.filtre;
    }
    f->editFilter->setText(QStringLiteral("hauteur"));
    // The filter is written to the parameters as soon as the text changes, while the window is
    // still open.
    EXPECT_EQ(getParametre(PARAM_COMPETITION_FILTER), QStringLiteral("hauteur"));
    // the next opening starts on the stored filter
    auto again = window();
    EXPECT_EQ(again->editFilter->text(), QStringLiteral("hauteur"));
    EXPECT_EQ(again->lblCompteur->text(), QStringLiteral("  3 compétitions sur 12"));
}

TEST_F(CompetitionsTest, AnEmptyChampionnatAndBadRequests)
{
    // The championship exists but has no event, which must give an empty list and the "Aucune
    // compétition" label.
    championnat(cs_AthlePleinAir_BM);
    auto f = window();
    EXPECT_EQ(f->vstListe->TotalCount(), 0);
    EXPECT_EQ(f->lblCompteur->text(), QStringLiteral("  Aucune compétition "));
    EXPECT_EQ(f->lblInscriptions->text(), QStringLiteral("0 inscriptions  "));
    // An empty championship identifier is accepted too and leaves the list empty.
    f->initWith(S, EMPTY_INT_ID);
    EXPECT_EQ(f->vstListe->TotalCount(), 0);
    // the no-text marker: a developer error shown, no window
    TFormCompetitions::display(EMPTY_VALUE, CHAMPIONNAT, false, nullptr);
    // Exactly one message also proves that the two empty lists above raised no dialog of their
    // own.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("sStructureNumec vide !!!!")));
}

TEST_F(CompetitionsTest, TheSortIsRestoredFromTheWorkstationSettings)
{
    competitions(3);
    eleve(QStringLiteral("E1"), QStringLiteral("Alpha"), QStringLiteral("A"), GENRE_G);
    eleve(QStringLiteral("E2"), QStringLiteral("Beta"), QStringLiteral("B"), GENRE_G);
    inscrire(QStringLiteral("E1"), 2, 102);
    inscrire(QStringLiteral("E2"), 2, 102);
    inscrire(QStringLiteral("E1"), 3, 103);
    // Both settings are written before the window is created, since the order is restored at
    // opening.
    setIntParametre(PARAM_COMPET_SORT_LIST, -3); // the absolute value is used
    setIntParametre(PARAM_COMPET_SORT_DIRECTION_LIST, 1);
    auto f = window();
    f->show();
    QList<int> ordre;
    for (PVirtualNode n = f->vstListe->GetFirst(); n; n = f->vstListe->GetNext(n))
        ordre << f->liste.rows[size_t(f->rowOf(n))].identifiant;
    // Competition 1 has no entry, competition 2 has two and competition 3 has one, so 2, 3, 1 is
    // the order of falling entry counts.
    EXPECT_EQ(ordre, (QList<int>{2, 3, 1}));
    // E1 is entered in two competitions: the label counts 3 entries and not 2 students.
    EXPECT_EQ(f->lblInscriptions->text(), QStringLiteral("3 inscriptions  "));
    // a click on a header stores its column and direction
    f->headerClick(TCompetitionsListe::col_Journees);
    // The click replaces both stored values: the column becomes the clicked one and the direction
    // goes from 1 to 0.
    EXPECT_EQ(getCompetSortList(), int(TCompetitionsListe::col_Journees));
    EXPECT_EQ(getCompetSortDirectionList(), 0);
    f->close();
}

TEST_F(CompetitionsTest, TheStatesColumnWaitsForTheComputationWhenItIsManual)
{
    competitions(2);
    eleve(QStringLiteral("E1"), QStringLiteral("Alpha"), QStringLiteral("A"), GENRE_G);
    inscrire(QStringLiteral("E1"), 1, 101);
    // Written before the window is built, so that it opens with the manual action already checked.
    setIntParametre(PARAM_COMPETITIONS_ETAT_AUTOMATIQUE, 0);
    auto f = window();
    // The list receives a bare pointer to these entries. They are declared after the window and so
    // destroyed before it, and the later setInscriptions(nullptr) ends the use of the pointer in
    // time.
    auto inscriptions = TInscriptions::createForCurrentChampionnat();
    f->liste.setInscriptions(inscriptions.get());
    EXPECT_TRUE(f->actManuel->isChecked());
    // In manual mode an uncalculated row shows a waiting text and keeps the normal colour, so that
    // it cannot be taken for a real state.
    EXPECT_EQ(f->liste.texte(0, TCompetitionsListe::col_Etats), QStringLiteral("Pas de calcul"));
    EXPECT_EQ(f->liste.couleur(0), cc_Normale);
    f->calculerDonnees();
    // The manual action is still checked at this point: an explicit calculerDonnees computes the
    // states whatever the mode.
    EXPECT_TRUE(f->liste.rows[0].is_completelyPerformancesFilled.calculated);
    EXPECT_NE(f->liste.texte(0, TCompetitionsListe::col_Etats), QStringLiteral("Pas de calcul"));
    // without entries the column says so
    f->liste.setInscriptions(nullptr);
    // The row was calculated just above, yet the absence of entries takes precedence over its
    // state.
    EXPECT_EQ(f->liste.texte(0, TCompetitionsListe::col_Etats), QStringLiteral("Aucune données"));
    f->actAutomatique->trigger();
    // The parameter was 0, so a true value here shows that the action writes the setting and does
    // not merely change the menu.
    EXPECT_TRUE(getCompetitionsEtatAutomatique());
}

TEST_F(CompetitionsTest, CrossCountryHidesTheGroupsAndASingleCategoryShowsItsLabel)
{
    competitions(2, cs_Cross);
    // A second category for the event of competition 2, which turns its label into a count while
    // competition 1 keeps the letter.
    paire(2, 102, CAT_M, GENRE_G);
    auto f = window();
    EXPECT_FALSE(f->vstListe->ColumnVisible(TCompetitionsListe::col_Groupes));
    // The ratios add up to 100 in both sports. Hiding the groups gives their 16 to the four
    // columns after them, which go from 8 to 12 each, and the hidden column must stay at 0.
    EXPECT_EQ(f->AutoResizeVstListeColumnsRatios(), (TIntegerArray{30, 10, 0, 12, 12, 12, 12, 12}));
    EXPECT_EQ(f->liste.texte(0, TCompetitionsListe::col_Categories), QStringLiteral("B"));
    EXPECT_EQ(f->liste.texte(1, TCompetitionsListe::col_Categories), QStringLiteral("2 catégories"));
    // The line break is part of the cell text, so comparisons have to include it.
    EXPECT_EQ(f->liste.texte(0, TCompetitionsListe::col_Inscriptions), QStringLiteral("Aucun\r\ninscrit"));
    EXPECT_EQ(f->liste.texte(0, TCompetitionsListe::col_Horaire), QStringLiteral("Aucun\r\nhoraire"));
    EXPECT_TRUE(f->liste.texteGris(0, TCompetitionsListe::col_Horaire));
    championnat(cs_AthlePleinAir_BM, 11);
    // The same window is initialised again on a championship of another sport, so the widths must
    // follow the new kind and not stay as cross-country left them.
    f->initWith(S, 11);
    EXPECT_EQ(f->AutoResizeVstListeColumnsRatios(), (TIntegerArray{30, 10, 16, 8, 8, 8, 8, 12}));
}

// A competition's name over its event's, on two lines; its sub-championship beside it only when it
// has that one: one linked to several names none rather than the first for every event.
TEST_F(CompetitionsTest, EachRowShowsItsEventOnALineOfItsOwnAndOnlyASubChampionshipOfItsOwn)
{
    competitions(2);
    insertOrUpdateSousChampionnats(1, QStringLiteral("Courses"));
    insertOrUpdateSousChampionnats(2, QStringLiteral("Sauts"));
    // Competition 1 is linked to both sub-championships and competition 2, just below, to the
    // second only. The first row therefore names none and the second ends with "- Sauts".
    for (int ss : {1, 2})
        insertOrUpdateSousChampionnatCompetition(S, CHAMPIONNAT, ss, 1);
    insertOrUpdateSousChampionnatCompetition(S, CHAMPIONNAT, 2, 2);
    auto f = window();
    EXPECT_EQ(f->liste.texte(0, TCompetitionsListe::col_Competition),
              QStringLiteral("Compétition 1\r\nSaut en hauteur 1"));
    EXPECT_EQ(f->liste.texte(1, TCompetitionsListe::col_Competition),
              QStringLiteral("Compétition 2 - Sauts\r\nSaut en hauteur 2"));
    // Every node has to be multi-line, otherwise the event name after the line break would not get
    // its own line.
    for (PVirtualNode n = f->vstListe->GetFirst(); n; n = f->vstListe->GetNext(n))
        EXPECT_TRUE(f->vstListe->MultiLine(n));
}

TEST_F(CompetitionsTest, TheDebugDeletionsAskFirst)
{
    competitions(1);
    eleve(QStringLiteral("E1"), QStringLiteral("Alpha"), QStringLiteral("A"), GENRE_G);
    inscrire(QStringLiteral("E1"), 1, 101);
    // The type 110 is the one counted by the query below, so the count starts at 1.
    resultat(QStringLiteral("E1"), 1, 101, 110, 1234); // a final value
    auto f = window();
    f->vstListe->SetFocusedNode(f->vstListe->GetFirst());
    // Reads the table again at each call, so the same lambda serves before and after the
    // confirmation.
    const auto finales = [] {
        return queryRows(QStringLiteral("SELECT COUNT(*) FROM RESULTATS WHERE TYPE_RESULTAT = 110"));
    };
    // The answer is queued before the call, which asks its question while it runs.
    dialogs.answers = {mrNo};
    // With true the deletion aims at the final, as the question says. The competition and event
    // named in it come from the focused row.
    f->supprimerResultats(true);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], QStringLiteral("Confirmez-vous la suppression des résultats de la finale de tous "
                                                  "les élèves de Compétition 1 / Saut en hauteur 1 ?"));
    // Refusing the question must leave the row in the table; only the second run, answered yes,
    // brings the count to 0.
    EXPECT_EQ(finales(), QStringList{QStringLiteral("1")});
    dialogs.answers = {mrYes};
    f->supprimerResultats(true);
    EXPECT_EQ(finales(), QStringList{QStringLiteral("0")});
}

// ---------------------------------------------------------------- days and starts

class JourneesTest : public CompetitionsTest {};

TEST_F(JourneesTest, ThePickerGivesTheDayOrMinus9999)
{
    competitions(2);
    // The same competition and event again with day 2: this adds a second day with its own date,
    // hence the two rows in the picker.
    epreuve(1, QStringLiteral("Compétition 1"), 101, QStringLiteral("Saut en hauteur 1"), QString(), 2,
            QDate(2025, 5, 15));
    eleve(QStringLiteral("E1"), QStringLiteral("Alpha"), QStringLiteral("A"), GENRE_G);
    // The entry is on day 2 only, so the first row says that nobody is entered and the second
    // counts one.
    inscrire(QStringLiteral("E1"), 1, 101, 2);
    // The steps are used in order, one for each call of select: the first chooses day 2, the
    // second closes the window without a choice.
    ModalScript script(
        {[](QWidget *w) {
             auto *f = modalWindow<TFormJournees>(w);
             ASSERT_EQ(f->vstListe->TotalCount(), 2);
             PVirtualNode second = f->vstListe->GetNext(f->vstListe->GetFirst());
             EXPECT_EQ(f->cellText(f->vstListe->GetFirst(), TFormJournees::col_Inscriptions),
                       QStringLiteral("Aucun\r\ninscrit"));
             EXPECT_EQ(f->cellText(second, TFormJournees::col_Inscriptions), QStringLiteral("1 inscrit"));
             EXPECT_EQ(f->cellText(second, TFormJournees::col_Horaire), QStringLiteral("Aucun\r\nhoraire"));
             EXPECT_EQ(f->cellText(second, TFormJournees::col_Localisation), QStringLiteral("Stade\r\n35000 Rennes"));
             f->vstListe->SetFocusedNode(second);
             f->btnSelectionner->click();
         },
         [](QWidget *w) { modalWindow<TFormJournees>(w)->btnFermer->click(); }});
    const recJourneeData j = TFormJournees::select(S, 1, 101);
    // The answer carries the whole day and not only its number, hence the check of the date that
    // was given to day 2.
    EXPECT_EQ(j.numero, 2);
    EXPECT_EQ(j.date_debut, TDateTime::fromDate(QDate(2025, 5, 15)));
    EXPECT_EQ(TFormJournees::select(S, 1, 101).numero, EMPTY_INT_ID);
    EXPECT_EQ(script.remaining(), 0);
}

TEST_F(JourneesTest, ASingleDayTakesTheCompetitionsTime)
{
    competitions(1);
    auto f = TFormBase::createForm<TFormJournees>();
    f->setup(S, 1, 101, true);
    // With only one day in the event, the window sets this flag and shows that the start is the
    // competition's. With two days, as in the previous test, the same column says that there is no
    // start.
    ASSERT_TRUE(f->bJourneeUnique);
    PVirtualNode n = f->vstListe->GetFirst();
    EXPECT_EQ(f->cellText(n, TFormJournees::col_Horaire), QStringLiteral("Horaire de la compétition"));
    // a double click on the start opens nothing (no dialog, nothing chosen)
    f->vstListe->SetFocusedNode(n);
    // No modal script is installed here, as no dialog is expected. The double click must neither
    // choose the day nor write a start in JOURNEES.
    f->vstListeDblClick(n, TFormJournees::col_Horaire);
    EXPECT_EQ(f->result.numero, EMPTY_INT_ID);
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM JOURNEES WHERE HORAIRE IS NOT NULL")),
              QStringList{QStringLiteral("0")});
}

TEST_F(JourneesTest, TheStartDialogOpensOnTheClockAndStoresTheSecondExactly)
{
    competitions(1);
    // The clock is a local object that the application reaches through a pointer; it must live
    // until the last dialog of the test is closed, and TearDown removes the pointer.
    TFakeClock clock;
    clock.dateTime = QDateTime(QDate(2026, 3, 2), QTime(8, 15, 42));
    setClock(&clock);
    // Builds one script step that types a time on 14 May 2025 and saves. The numbers are captured
    // by copy because the step runs long after this lambda has returned.
    const auto saisir = [](int h, int m, int s) {
        return [h, m, s](QWidget *w) {
            auto *f = modalWindow<TFormDebutDateHeure>(w);
            f->dtpDate->setDate(QDate(2025, 5, 14));
            f->edtHeure->setValue(h);
            f->edtMinute->setValue(m);
            f->edtSeconde->setValue(s);
            f->btnEnregistrer->click();
        };
    };
    // Five steps for the five dialogs opened below, in the same order: a cancelled edit, the
    // competition, the day, a saved edit, and a cancelled competition. Adding a call means adding
    // its step at the same place.
    ModalScript script({[](QWidget *w) {
                            auto *f = modalWindow<TFormDebutDateHeure>(w);
                            EXPECT_EQ(f->dtpDate->date(), QDate(2026, 3, 2));
                            EXPECT_EQ(f->edtHeure->value(), 8);
                            EXPECT_EQ(f->edtMinute->value(), 15);
                            EXPECT_EQ(f->edtSeconde->value(), 42);
                            f->btnFermer->click();
                        },
                        saisir(23, 59, 59), saisir(23, 59, 59), saisir(7, 0, 1),
                        [](QWidget *w) { modalWindow<TFormDebutDateHeure>(w)->btnFermer->click(); }});
    // An empty date makes the dialog open on the clock, here 2 March 2026 at 8:15:42, which the
    // first step checks field by field.
    EXPECT_EQ(TFormDebutDateHeure::edit(TDateTime()).modalResult, mrCancel);
    // This is the last second of the day: an error of one second upwards would change the date as
    // well as the time.
    const TDateTime attendu = TDateTime::fromDateTime(QDateTime(QDate(2025, 5, 14), QTime(23, 59, 59)));
    const resultFormDebutDateHeure c = TFormDebutDateHeure::inputCompetition(S, 1, 101, TDateTime());
    EXPECT_EQ(c.modalResult, mrOk);
    EXPECT_EQ(c.dtDateHeure, attendu);
    // The start is stored as digits from year to second, so 14 May 2025 at 23:59:59 reads
    // 20250514235959.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT VALEUR FROM COMPETITIONS_PARAMETRES WHERE CLE = 'DATE_DEBUT'")),
              QStringList{QStringLiteral("20250514235959")});
    TFormDebutDateHeure::inputJournee(S, 1, 101, 1, TDateTime());
    // The days are loaded again from the database, so this compares the stored start and not the
    // value held by the dialog.
    EXPECT_EQ(TJournees::createWithParams(S, 1, 101)->item(0)->data.horaire, attendu);
    // edit gives the time back and writes nothing
    const resultFormDebutDateHeure e = TFormDebutDateHeure::edit(attendu);
    EXPECT_EQ(e.dtDateHeure.toDateTime().time(), QTime(7, 0, 1));
    EXPECT_EQ(queryRows(QStringLiteral("SELECT VALEUR FROM COMPETITIONS_PARAMETRES WHERE CLE = 'DATE_DEBUT'")),
              QStringList{QStringLiteral("20250514235959")});
    // a closed dialog stores nothing
    TFormDebutDateHeure::inputCompetition(S, 1, 101, attendu);
    EXPECT_EQ(queryRows(QStringLiteral("SELECT VALEUR FROM COMPETITIONS_PARAMETRES WHERE CLE = 'DATE_DEBUT'")),
              QStringList{QStringLiteral("20250514235959")});
    EXPECT_EQ(script.remaining(), 0);
}

TEST_F(JourneesTest, TheChoosersAndTheMainWindowEntriesAreInstalled)
{
    competitions(1);
    // Fills both the entries of the main window and the choosers of setupServices, which the rest
    // of the test calls in place of the windows' own select methods.
    registerSetupWindows();
    EXPECT_TRUE(shellWindows().competitions);
    EXPECT_TRUE(shellWindows().programmePrevisionnel);
    // The day picker comes first and the competition picker second, as in the two calls below.
    ModalScript script({[](QWidget *w) { modalWindow<TFormJournees>(w)->btnFermer->click(); },
                        [](QWidget *w) {
                            auto *f = modalWindow<TFormCompetitions>(w);
                            f->vstListe->SetFocusedNode(f->vstListe->GetFirst());
                            f->btnSelectionner->click();
                        }});
    EXPECT_EQ(setupServices().selectJournee(S, 1, 101).numero, EMPTY_INT_ID);
    // Nothing is in force, so the identifiers 1 and 101 in the answer can only come from the
    // focused row.
    rInscriptionIdentifiants avant;
    const rInscriptionIdentifiants r = setupServices().selectCompetition(S, CHAMPIONNAT, false, false, avant, nullptr);
    EXPECT_EQ(r.competition.id, 1);
    EXPECT_EQ(r.epreuve.id, 101);
    EXPECT_EQ(script.remaining(), 0);
    // The services and the shell entries are shared by the whole program, so they are emptied here
    // and the next test does not find this one's windows.
    setSetupServices(nullptr);
    shellWindows().competitions = {};
    shellWindows().programmePrevisionnel = {};
}

} // namespace
