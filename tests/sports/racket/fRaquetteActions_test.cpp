// The racket hub: each button opens its window, the globals of the match
// windows live while those are shown, and the debug clearing of the inputs.

#include "RaquettesWindowsFixture.h"
#include "sports/racket/fRaquetteActions.h"
#include "sports/racket/fRaquettePoulesInput.h"
#include "sports/racket/fRaquettePreTourDispatch.h"
#include "sports/racket/fRaquettePreTourInput.h"
#include "sports/racket/fRaquetteTableauxInput.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Drives the racket hub through its buttons and handlers, with scripted steps closing the modal
// windows and queued answers replacing the user's replies. The first test shows that every button
// tried opens the expected window and that the globals of four of them are set only while the
// window is up. The second stores results, runs the debug clearing and reads the store again to
// see what went and what stayed.
class RaquetteActionsTest : public TRaquettesWindowsTest {
protected:
    std::unique_ptr<TFormRaquetteActions> f;

    void TearDown() override
    {
        // The form goes first, while what the base fixture set up is still there for its
        // destruction.
        f.reset();
        TRaquettesWindowsTest::TearDown();
    }
    // The pointer the window's global held while it was shown.
    template <class F> static std::function<void(QWidget *)> fermer(F *&global, const char *caption, QWidget *&vu)
    {
        return [&global, caption, &vu](QWidget *w) {
            vu = global;
            EXPECT_TRUE(w->windowTitle().contains(QString::fromUtf8(caption))) << w->windowTitle().toStdString();
            static_cast<TFormBase *>(w)->setModalResult(mrCancel);
        };
    }
};

TEST_F(RaquetteActionsTest, EachButtonOpensItsWindowAndTheGlobalsEmptyOnceClosed)
{
    raquette(cs_Raquette_Badminton);
    f = TFormBase::createForm<TFormRaquetteActions>();
    // isHidden reports explicit hiding. isVisible would also be false for a button whose window
    // has simply not been shown.
    EXPECT_TRUE(f->btnCleanAllResultats->isHidden());
    EXPECT_TRUE(f->windowTitle().endsWith(QStringLiteral(" - Raquettes")));
    // the dispatch buttons of the pools, the pre-round and the draws read alike, accent included
    for (QPushButton *b : {f->btnPouleAffectations, f->btnPreTourRepartition, f->Button1})
        EXPECT_EQ(b->text(), QStringLiteral("Répartitions")) << b->objectName().toStdString();
    // For these five buttons only the title is checked. The windows with a global pointer follow
    // separately.
    const struct {
        QPushButton *bouton;
        const char *titre;
    } cas[] = {
        {f->btnPouleAffectations, "Affectations des poules"},  {f->btnPouleClassement, "Classements des poules"},
        {f->Button1, "Affectation dans les tableaux"},         {f->Button3, "Classement de tableaux"},
        {f->btnConfiguration, "configuration du championnat"},
    };
    for (const auto &c : cas) {
        // The script has to exist before the click, which does not return until the window is
        // closed. A step left over afterwards means that no window opened.
        ModalScript script({[&c](QWidget *w) {
            EXPECT_TRUE(w->windowTitle().contains(QString::fromUtf8(c.titre))) << w->windowTitle().toStdString();
            static_cast<TFormBase *>(w)->setModalResult(mrCancel);
        }});
        c.bouton->click();
        EXPECT_EQ(script.remaining(), 0) << c.titre;
    }
    QWidget *vu = nullptr;
    const auto ouvert = [&](QPushButton *b, std::function<void(QWidget *)> etape) {
        // Cleared before each click so that a pointer seen in the previous window cannot satisfy
        // the check below.
        vu = nullptr;
        ModalScript script({std::move(etape)});
        b->click();
        EXPECT_EQ(script.remaining(), 0);
        EXPECT_NE(vu, nullptr);
    };
    ouvert(f->btnPouleRencontres, fermer(igFormRaquettesPoulesMatchs, "matchs de poules", vu));
    // The click has returned by now, so the window is closed and its global must be null again.
    EXPECT_EQ(igFormRaquettesPoulesMatchs, nullptr);
    ouvert(f->btnPreTourRepartition, fermer(igFormRaquettesPreTourDispatch, "pré-tour", vu));
    EXPECT_EQ(igFormRaquettesPreTourDispatch, nullptr);
    ouvert(f->btnPreTour, fermer(igFormRaquettesPreTourInput, "matchs de pré-tour", vu));
    EXPECT_EQ(igFormRaquettesPreTourInput, nullptr);
    ouvert(f->Button2, fermer(igFormRaquettesTableauInput, "matchs de tableaux", vu));
    EXPECT_EQ(igFormRaquettesTableauInput, nullptr);
}

TEST_F(RaquetteActionsTest, DebugClearingEmptiesTheInputsAndKeepsTheSeeding)
{
    raquette(cs_Raquette_Badminton);
    // The level N1 and the value 2 are stored along with the player; the second comes back below
    // as the reference performance.
    joueur(QStringLiteral("P1"), QStringLiteral("N1"), 2);
    // All four codes get the value 3, which tells the kept consolation value apart from the
    // reference performance of 2.
    for (int code : {TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE,
                     TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, TYPE_RESULTAT_RAQUETTES_CONSOLANTE})
        resultat(QStringLiteral("P1"), COMPETITION, EPREUVE, code, 3);
    igSession.mode_debug = true;
    f = TFormBase::createForm<TFormRaquetteActions>();
    EXPECT_FALSE(f->btnCleanAllResultats->isHidden());

    // a no keeps everything
    dialogs.answers << mrNo;
    f->btnCleanAllResultatsClick();
    // value(0) gives an empty string if no question was asked, so the test fails here instead of
    // reading past the end of the list.
    EXPECT_EQ(dialogs.messages.value(0),
              QStringLiteral("MODE DEBUG : Voulez-vous vider toutes les saisies du championnat !"));
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE).size(), 1);

    dialogs.answers << mrYes;
    f->btnCleanAllResultatsClick();
    // The consolation code was stored with these three but is left out on purpose, as the clearing
    // must spare it.
    for (int code : {TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE,
                     TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE})
        EXPECT_TRUE(stored(code).isEmpty()) << code;
    // reference performance, consolation value and level are kept
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_PERF_REF).value(QStringLiteral("P1")), QStringLiteral("2"));
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_CONSOLANTE).value(QStringLiteral("P1")), QStringLiteral("3"));
    EXPECT_EQ(stored(TYPE_RESULTAT_COMMON_NIVEAU_EPREUVE).value(QStringLiteral("P1")), QStringLiteral("N1"));

    // outside debug mode nothing happens
    igSession.mode_debug = false;
    // Stored again because the clearing emptied it; without a row in place, the last check could
    // not show that nothing was deleted.
    resultat(QStringLiteral("P1"), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, 3);
    dialogs.messages.clear();
    f->btnCleanAllResultatsClick();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE).size(), 1);
}

} // namespace
