// The outdoor results grid offscreen: its rows and texts through the list
// control's model, a performance and a wind typed in their editors, the
// marks, the state menu and a round the event does not run.

#include "core/aCompetitionsParametres.h"
#include "core/aRelais.h"
#include "model/uResultats.h"
#include "rules/uEpreuvesParametres.h"
#include "setup/fRelaisMembres.h"
#include "sports/athletics/fAthlePleinAirBase.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "support/GridTyping.h"
#include "support/InscriptionsFixture.h"
#include "support/ListClicks.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "support/TestSaisieAthlePleinAir.h"
#include "ui/cEditors.h"
#include "ui/fEleve.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Exercises the outdoor results window by typing into its grid and then looking at both the
// displayed text and the `RESULTATS` table. Setup stores one event with three registered students
// before the window is created around a test data-entry object. A test first calls `choose()`,
// which fills in the header selection and has the window reload its rows. It then finds rows by
// student with `node()`, edits them with `type()` and reads the database with `stored()`, so a
// value that reached only the screen would be noticed.
class AthlePleinAirBaseFormTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TFormAthlePleinAirBase> form;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        // `igEpreuvesParametres` is shared beyond this fixture, so it is emptied before the new
        // championship is stored and again in `TearDown()`. Otherwise the rules of one test's
        // events could leak into the next.
        igEpreuvesParametres.clear();
        championnat(cs_AthlePleinAir_CJ);
        epreuve(1, QStringLiteral("CJG"), 1, QStringLiteral("100M"), QStringLiteral("VITESSE"));
        // With this value the event has no final, which the test on rounds that are not run
        // depends on.
        setCompetitionParametre(S, 1, 1, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("0"));
        for (int i = 1; i <= 3; ++i) {
            eleve(QStringLiteral("E%1").arg(i), QStringLiteral("NOM%1").arg(i), QStringLiteral("Léa"), GENRE_F);
            inscrire(QStringLiteral("E%1").arg(i), 1, 1);
        }
        form = TFormBase::createForm<TFormAthlePleinAirBase>(std::make_unique<TTestSaisieAthlePleinAir>());
    }
    void TearDown() override
    {
        // The window goes first, while the parameters and the database it works on still exist.
        form.reset();
        igEpreuvesParametres.clear();
        TInscriptionsTest::TearDown();
    }
    // Stands in for the header menus: each identifier is set by hand, and `onChangeCompetition()`
    // comes last because it works from the complete selection. Passing `relais` selects event 2,
    // which `SetUp()` does not create, so the test must add it first.
    void choose(int tour, bool relais = false)
    {
        auto &sel = form->saisie().selectHeaderIdentifiants;
        sel.competition.id = relais ? 2 : 1;
        sel.competition.nom = QStringLiteral("CJG");
        sel.competition.groupes = relais ? QStringLiteral("RELAIS") : QStringLiteral("VITESSE");
        sel.competition.is_relais = relais;
        sel.competition.category = QStringLiteral("CJG");
        sel.epreuve.id = relais ? 2 : 1;
        sel.epreuve.nom = relais ? QStringLiteral("4X100M") : QStringLiteral("100M");
        sel.journee.numero = 1;
        sel.journee.date_debut = TDateTime::fromDate(QDate(2025, 5, 14));
        sel.tour.current = tour;
        form->onChangeCompetition();
    }
    // Walks the list from the top and compares student numbers, so the result does not depend on
    // how the rows are sorted. It gives null if no row matches. Tests look the row up again at
    // each use instead of keeping a pointer across edits.
    PVirtualNode node(int i)
    {
        PVirtualNode n = form->vstListe->GetFirst();
        while (n && form->row(n)->eleve.numec != QStringLiteral("E%1").arg(i))
            n = form->vstListe->GetNext(n);
        return n;
    }
    QString text(int i, int column) { return form->vstListe->OnGetText(form->vstListe, node(i), column); }
    // `lu`: the text is read; else refused, the edit left open on it, then cancelled
    void type(PVirtualNode n, int column, const QString &value, bool lu = true)
    {
        EXPECT_EQ(typeInCell(form->vstListe, n, column, value), lu) << value.toStdString();
    }
    // Goes straight to the table, past the window. The query filters on student and result type
    // but not on event, so it suits tests that enter results for a single event. A missing row and
    // an empty value both come back as "-".
    QString stored(int i, int code)
    {
        const QString v = iAccessDB->getQueryStrValue(
            QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND TYPE_RESULTAT = ?"),
            {SqlStr(QStringLiteral("E%1").arg(i)), SqlInt(code)});
        return v.isEmpty() ? QStringLiteral("-") : v;
    }
};

TEST_F(AthlePleinAirBaseFormTest, TypedValuesReachTheRowsAndTheStore)
{
    // In this mode the tester logs model inconsistencies as warnings and does not fail the test.
    // It is attached before `choose()` so that it also watches the list being filled.
    QAbstractItemModelTester tester(form->vstListe->treeModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(form->btnCategories->text(), QStringLiteral("Tour"));
    choose(TOUR_SERIE);
    EXPECT_EQ(form->btnCompetitions->text(), QStringLiteral("CJG - 100M"));
    EXPECT_EQ(form->btnJournees->text(), QStringLiteral("J1 : 14/05/2025"));
    ASSERT_EQ(form->vstListe->TotalCount(), 3);
    EXPECT_EQ(form->vstListe->treeModel()->columnCount(), apc_Count);

    // The lower time wins: 1250 gives E2 place 1 and 1300 gives E1 place 2. Both places are read
    // after the second entry, so the ranking is checked across rows.
    type(node(2), apc_Performance, QStringLiteral("1250"));
    type(node(1), apc_Performance, QStringLiteral("1300"));
    type(node(3), apc_Performance, QStringLiteral("abc"), false); // not a number: nothing changes
    EXPECT_EQ(stored(2, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PLACE), QStringLiteral("1"));
    EXPECT_EQ(stored(1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PLACE), QStringLiteral("2"));
    EXPECT_EQ(stored(3, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS), QStringLiteral("-"));
    // Only the first character is compared, which leaves open whatever the cell shows after the
    // place.
    EXPECT_EQ(text(2, apc_Place).left(1), QStringLiteral("1"));

    type(node(1), apc_Anemometrie, QStringLiteral("+1,1"));
    // The cell puts a caption line above the value, whereas the store holds the typed text alone,
    // sign and comma included.
    EXPECT_EQ(text(1, apc_Anemometrie), QStringLiteral("vent\r\n+1,1"));
    EXPECT_EQ(stored(1, TYPE_RESULTAT_COMMON_ANEMOMETRIE_SERIE), QStringLiteral("+1,1"));

    form->vstListe->OnNodeDblClick(form->vstListe, node(1), apc_Qualifie);
    EXPECT_EQ(text(1, apc_Qualifie), QStringLiteral("Q"));

    // "Non partant..." for the current row only
    form->vstListe->SetFocusedNode(node(3));
    // The answer must be queued before `trigger()`, since the command asks for its scope while it
    // runs.
    dialogs.perimetres = {pi_courante};
    form->MnuNonPartant->trigger();
    EXPECT_EQ(form->row(node(3))->tour.etat, ETAT_NON_PARTANT);
    EXPECT_EQ(stored(3, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_ETAT), QStringLiteral("3"));

    // Lower case on purpose: "nom2" has to find NOM2.
    form->editFilter->setText(QStringLiteral("nom2"));
    EXPECT_TRUE(form->vstListe->IsVisible(node(2)));
    EXPECT_FALSE(form->vstListe->IsVisible(node(1)));
}

// A round the event does not run is not offered: chosen all the same (carried over from another event), the
// window opens on the heats without a refusal; an unknown one reads as round one.
TEST_F(AthlePleinAirBaseFormTest, ARoundTheEventDoesNotRunOrAnUnknownOneOpensTheHeats)
{
    choose(TOUR_FINALE);
    // The correction is written back into the selection itself, so the header and the rows agree
    // on the heats.
    EXPECT_EQ(form->saisie().selectHeaderIdentifiants.tour.current, TOUR_SERIE);
    EXPECT_EQ(form->btnCategories->text(), form->MnuSerie->text());
    EXPECT_FALSE(form->MnuFinale->isVisible());
    EXPECT_EQ(form->vstListe->TotalCount(), 3);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    choose(7);
    EXPECT_EQ(form->saisie().selectHeaderIdentifiants.tour.current, TOUR_SERIE);
    EXPECT_EQ(form->btnCategories->text(), form->MnuSerie->text());
    EXPECT_EQ(form->vstListe->TotalCount(), 3);
}

TEST_F(AthlePleinAirBaseFormTest, ADoubleClickOnTheNameShowsTheStudentOrTheRelaysMembersReadOnly)
{
    epreuve(2, QStringLiteral("CJG"), 2, QStringLiteral("4X100M"), QStringLiteral("RELAIS"));
    setCompetitionParametre(S, 2, 2, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("0"));
    // `EMPTY_INT_ID` asks for a new relay, and the returned id ties the two registrations below to
    // it. E2 is left out so that the member list can be told apart from the full set of students.
    const int relais = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("Relais X"), 0, S, CHAMPIONNAT, 2, 2);
    ASSERT_GT(relais, 0);
    for (int i : {1, 3})
        inscrire(QStringLiteral("E%1").arg(i), 2, 2, 1, EMPTY_INT_ID, relais);
    // The double clicks below are aimed at cells, so the window needs a size and has to be shown
    // first.
    form->resize(1400, 700);
    form->show();

    choose(TOUR_SERIE);
    {
        ModalScript script({[](QWidget *w) {
            auto *card = modalWindow<TFormEleve>(w);
            ASSERT_TRUE(card);
            EXPECT_EQ(card->LabelNumec->text(), QStringLiteral("E2"));
            EXPECT_FALSE(card->btnEditer->isVisible());
            card->setModalResult(mrCancel);
        }});
        doubleClickCell(form->vstListe, node(2), apc_Eleve);
        // Without this check, a double click that opened nothing would pass, because the
        // expectations inside the script would never have run.
        EXPECT_EQ(script.remaining(), 0);
    }

    choose(TOUR_SERIE, true);
    // E1 and E3 are both registered in event 2, yet they share the relay and so make a single row.
    ASSERT_EQ(form->vstListe->TotalCount(), 1) << "one row for the relay";
    {
        ModalScript script({[](QWidget *w) {
            auto *membres = modalWindow<TFormRelaisMembres>(w);
            ASSERT_TRUE(membres);
            EXPECT_TRUE(membres->bLectureSeule);
            EXPECT_EQ(membres->lblRelais->text(), QStringLiteral("Relais X"));
            QStringList numecs;
            for (PVirtualNode n = membres->vstListe->GetFirst(); n; n = membres->vstListe->GetNext(n))
                numecs << TVirtualStringTree::GetNodeData<rMembreRelai>(n)->numec;
            // Sorted so that the comparison concerns who is in the relay and not the order of
            // display.
            numecs.sort();
            EXPECT_EQ(numecs, (QStringList{"E1", "E3"}));
            membres->setModalResult(mrCancel);
        }});
        doubleClickCell(form->vstListe, form->vstListe->GetFirst(), apc_Eleve);
        EXPECT_EQ(script.remaining(), 0);
    }
    // The double click must open the member window without also leaving a cell editor open.
    EXPECT_FALSE(form->vstListe->IsEditing());
    form->hide();
}

} // namespace
