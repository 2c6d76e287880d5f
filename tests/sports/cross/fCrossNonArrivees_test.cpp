// The runners not arrived, offscreen: rows per runner or relay, states given
// from the menu, the pick refused while a state stands, and the removal of
// entries without performance.

#include "platform/widgets/VirtualTrees.h"
#include "sports/cross/fCrossNonArrivees.h"
#include "sports/cross/rules/CrossFixture.h"
#include "sports/cross/rules/uCrossResultatCodes.h"
#include "support/ModalScript.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

// Builds the not-arrived window without running it modally, then reads its rows through the model.
// The race and its runners are written first, fenetre loads and fills the window, and focus
// followed by menu plays a command on one row.
class CrossNonArriveesTest : public TCrossTest {
protected:
    std::unique_ptr<TFormCrossNonArrivees> form;

    void TearDown() override
    {
        // The window was built on the fixture's inscriptions and finishers, so it goes before the
        // base teardown.
        form.reset();
        TCrossTest::TearDown();
    }
    void fenetre(const QString &nom, bool bSelection = true)
    {
        // Fills inscriptions and finishers, which the next line dereferences.
        ouvrir(C1, nom);
        form = TFormBase::createForm<TFormCrossNonArrivees>(*inscriptions, *finishers, C1, EP, 1, bSelection);
        // Attached before the fill so that the fill is watched too. In Warning mode a model
        // inconsistency is logged and does not stop the test. The form owns the tester and deletes
        // it.
        new QAbstractItemModelTester(form->vstListe->model(), QAbstractItemModelTester::FailureReportingMode::Warning,
                                     form.get());
        form->FillData();
    }
    QString texte(int row, int column) const { return form->vstListe->model()->index(row, column).data().toString(); }
    QStringList colonne(int column) const
    {
        QStringList l;
        for (int i = 0; i < form->vstListe->model()->rowCount(); ++i)
            l << texte(i, column);
        return l;
    }
    void focus(int row)
    {
        // Steps from the first node without testing for the end, so row must be below the row
        // count.
        PVirtualNode node = form->vstListe->GetFirst();
        for (int i = 0; i < row; ++i)
            node = form->vstListe->GetNext(node);
        form->vstListe->SetFocusedNode(node);
    }
    void menu(const QString &caption)
    {
        // The action is triggered directly, without popping the menu up. The caption must match
        // exactly, trailing dots included, and an unknown one fails the test.
        for (QAction *a : form->PopupMenu->findChildren<QAction *>())
            if (a->text() == caption) {
                a->trigger();
                return;
            }
        ADD_FAILURE() << caption.toStdString();
    }
};

TEST_F(CrossNonArriveesTest, AnOrdinaryRelayIsOneRowItsStateEveryMembersAndAStatedRunnerIsNotPicked)
{
    course(C1, QStringLiteral("Relais benjamins"));
    const int r = relais(C1, QStringLiteral("Relais A"));
    // Bibs 11 to 14, all in relay r.
    for (int i = 1; i <= 4; ++i)
        coureur(QStringLiteral("M%1").arg(i), C1, {CAT_B}, r, 10 + i);
    fenetre(QStringLiteral("Relais benjamins"));
    ASSERT_EQ(form->vstListe->model()->rowCount(), 1);
    EXPECT_TRUE(texte(0, TFormCrossNonArrivees::COL_ELEVE).startsWith(QStringLiteral("Relais : Relais A\r\n")));
    // M4 is the last member entered, so the single row does name the relay down to its end.
    EXPECT_TRUE(texte(0, TFormCrossNonArrivees::COL_ELEVE).contains(QStringLiteral("NOMM4")));
    focus(0);
    menu(QStringLiteral("Abandon"));
    // One row was focused, yet each of the four members gets the state in the database.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(stocke(QStringLiteral("M%1").arg(i), C1, TYPE_RESULTAT_CROSS_INT_ETAT), QStringLiteral("1")) << i;
    EXPECT_EQ(texte(0, TFormCrossNonArrivees::COL_ETAT), QStringLiteral("Abandon"));
    // The finishers held in memory must follow the database, and for a member other than the
    // first.
    EXPECT_EQ(finishers->getItem(QStringLiteral("M3"), S, C1)->data.cross.etat, PARTICIPANT_ETAT_ABANDON);

    form->btnSelectionner->click();
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Impossible de le sélectionner car son état ne le permet pas !")});
    // -9999 is the bib of a result where nobody was picked; the refused click must leave it so.
    EXPECT_EQ(form->resultat.dossard, -9999);
    menu(QStringLiteral("Annuler l'état"));
    // Cancelling writes 0 over the state; the stored row is not removed.
    EXPECT_EQ(stocke(QStringLiteral("M2"), C1, TYPE_RESULTAT_CROSS_INT_ETAT), QStringLiteral("0"));
    form->btnSelectionner->click();
    // A relay is picked through its first member: M1, bib 11.
    EXPECT_EQ(form->resultat.dossard, 11);
    EXPECT_EQ(form->resultat.numec, QStringLiteral("M1"));
}

TEST_F(CrossNonArriveesTest, AnInclusiveRelayShowsEachWaitingMemberAndTheStateReachesThemAll)
{
    // The inclusive relay is told by the race's name here; relay and runners are made as in the
    // ordinary case.
    course(C1, QStringLiteral("Relais INCLUSIF"));
    const int r = relais(C1, QStringLiteral("Relais B"));
    for (int i = 1; i <= 4; ++i)
        coureur(QStringLiteral("N%1").arg(i), C1, {CAT_B}, r, 20 + i);
    // N1 alone has an arrival time, which leaves N2, N3 and N4 waiting with bibs 22 to 24.
    resultat(QStringLiteral("N1"), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE,
             QStringLiteral("20261105143110000"));
    fenetre(QStringLiteral("Relais INCLUSIF"));
    // the one arrived is not listed
    EXPECT_EQ(colonne(TFormCrossNonArrivees::COL_DOSSARD), (QStringList{"22", "23", "24"}));
    EXPECT_EQ(texte(0, TFormCrossNonArrivees::COL_ELEVE), QStringLiteral("NOMN2 Prénom\r\nRelais : Relais B"));
    // Row 1 is N3, in the middle: the state has to reach the member before it and the one after
    // it.
    focus(1);
    menu(QStringLiteral("Disqualifié"));
    EXPECT_EQ(colonne(TFormCrossNonArrivees::COL_ETAT), (QStringList{"Disqualifié", "Disqualifié", "Disqualifié"}));
    EXPECT_EQ(stocke(QStringLiteral("N4"), C1, TYPE_RESULTAT_CROSS_INT_ETAT), QStringLiteral("2"));
    // Null and not "0": nothing at all was written for the member who had arrived.
    EXPECT_TRUE(stocke(QStringLiteral("N1"), C1, TYPE_RESULTAT_CROSS_INT_ETAT).isNull());
}

TEST_F(CrossNonArriveesTest, RemovingForAllSkipsTheRowsWithAState)
{
    course(C1, QStringLiteral("Benjamins"));
    for (int i = 1; i <= 3; ++i)
        coureur(QStringLiteral("E%1").arg(i), C1, {CAT_B}, EMPTY_INT_ID, i);
    // E2 has a state before the window opens, so its row is the one that must survive.
    resultat(QStringLiteral("E2"), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_ETAT, PARTICIPANT_ETAT_NON_PARTANT);
    fenetre(QStringLiteral("Benjamins"));
    ASSERT_EQ(form->vstListe->model()->rowCount(), 3);
    focus(0);
    // Scripted answer to the question of scope: all rows, although only the first is focused.
    dialogs.perimetres = {pi_toutes};
    menu(QStringLiteral("Supprimer les inscriptions sans performance..."));
    EXPECT_EQ(colonne(TFormCrossNonArrivees::COL_DOSSARD), QStringList{"2"});
    // The removal has to show in three places: the loaded entries, the finishers and, through a
    // list loaded anew below, the database.
    EXPECT_EQ(inscriptions->count(), 1);
    EXPECT_EQ(finishers->count(), 1);
    auto stored = TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                  INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
    EXPECT_EQ(stored->count(), 1);
    // a cancelled scope removes nothing
    dialogs.perimetres = {pi_aucune};
    // The row focused earlier was E1's and is gone, so the remaining one is focused.
    focus(0);
    menu(QStringLiteral("Supprimer les inscriptions sans performance..."));
    EXPECT_EQ(inscriptions->count(), 1);
}

TEST_F(CrossNonArriveesTest, ViewingOnlyHasNoPickAndNoMenu)
{
    course(C1, QStringLiteral("Benjamins"));
    coureur(QStringLiteral("E1"), C1, {CAT_B}, EMPTY_INT_ID, 0);
    fenetre(QStringLiteral("Benjamins"), false);
    // The window is never shown in this test, so isVisible would be false either way; isHidden
    // tells that the button itself was hidden.
    EXPECT_TRUE(form->btnSelectionner->isHidden());
    // Emitted by hand, as a right click on the list would do.
    emit form->vstListe->customContextMenuRequested(QPoint(5, 5));
    EXPECT_FALSE(form->PopupMenu->isVisible());
    EXPECT_EQ(texte(0, TFormCrossNonArrivees::COL_DOSSARD), QStringLiteral("0"));
}

TEST_F(CrossNonArriveesTest, SelectAnswersThePickedRunnerOrNoneWhenClosed)
{
    course(C1, QStringLiteral("Benjamins"));
    coureur(QStringLiteral("E1"), C1, {CAT_B}, EMPTY_INT_ID, 31);
    // Only the lists are loaded: select makes its own window.
    ouvrir(C1, QStringLiteral("Benjamins"));
    const auto choisit = [](QWidget *w) {
        auto *f = modalWindow<TFormCrossNonArrivees>(w);
        f->vstListe->SetFocusedNode(f->vstListe->GetFirst());
        // The handler is called directly, so no mouse event or screen position is involved.
        f->vstListe->OnNodeDblClick(f->vstListe, f->vstListe->GetFirst(), 0);
    };
    const auto ferme = [](QWidget *w) { modalWindow<TFormCrossNonArrivees>(w)->btnFermer->click(); };
    {
        // The block ends this script before the next one is installed.
        ModalScript script({choisit});
        const rFormCrossNonArriveesSelect r = TFormCrossNonArrivees::select(*inscriptions, *finishers, C1, EP, 1);
        EXPECT_EQ(r.dossard, 31);
        EXPECT_EQ(r.numec, QStringLiteral("E1"));
    }
    ModalScript script({ferme});
    const rFormCrossNonArriveesSelect r = TFormCrossNonArrivees::select(*inscriptions, *finishers, C1, EP, 1);
    // Closing gives the same -9999 with an empty student number, which is how a caller tells that
    // nobody was picked.
    EXPECT_EQ(r.dossard, -9999);
    EXPECT_EQ(r.numec, EMPTY_VALUE);
}

} // namespace
