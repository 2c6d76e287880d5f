// The indoor triathlon results window offscreen on a real database: each
// competition listed once, "all results" computing the first four listed,
// the press rows of every competition in list order, the debug-only button.

#include "sports/athletics_indoor/fAthleIndoorTriathlonResultats.h"

#include "core/aResultats.h"
#include "core/uSession.h"
#include "model/uSportHooks.h"
#include "rules/uPresse.h"
#include "sports/athletics/rules/rgAthleCotations.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonResultat.h"
#include "sports/athletics_indoor/uSportAthleIndoorTriathlon.h"
#include "support/InscriptionsFixture.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "ui/fModeImpression.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

#include <QAbstractItemModelTester>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Records what would be printed: the competition of each calculator (0 when empty).
class TRecordingResultats : public TFormAthleIndoorTriathlonResultats {
public:
    // Filled by the override below, one number per calculator in the order received. Nothing
    // empties it, so a second print in the same test would append to the first.
    std::vector<int> imprimees;

protected:
    // Replaces the printing step without calling the base method, so no report is produced and the
    // test sees which calculators reached this point. The flag is ignored.
    void imprimerTous(const std::vector<const TRgAthleIndoorTriathlonTableResultat *> &calculs, bool) override
    {
        // The competition is read from the first participant, so an empty calculator must be
        // tested before front() is called. Two filled and two empty calculators give 1, 2, 0, 0.
        for (const TRgAthleIndoorTriathlonTableResultat *c : calculs)
            imprimees.push_back(c->participants.empty() ? 0 : c->participants.front()->competition.id);
    }
};

class AthleIndoorTriathlonResultatsTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TRecordingResultats> form;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        registerAthleIndoorCotationsTables(sportHooks());
        championnat(cs_AthleIndoorTriathlon_BM);
        // Pair 1 is the one competitions() attaches to its events, so it has to exist before that
        // method runs.
        ASSERT_TRUE(insertOrUpdateGenreCategorie(1, QStringLiteral("BF"), GENRE_F, CAT_B));
    }
    void TearDown() override
    {
        // The window goes first, while the base fixture's set-up is still standing.
        form.reset();
        // The session is global: left on, debug mode would carry over into the next test and show
        // the JSON button there.
        igSession.mode_debug = false;
        getAthleCotationsTables(acf_IndoorTriathlon)->freeCache();
        TInscriptionsTest::TearDown();
    }
    // Competitions 1 to n, the first with two events; one pupil with a 50 m in each.
    void competitions(int n)
    {
        for (int c = 1; c <= n; ++c) {
            // Letters follow the number: competition 1 is "Triathlon A", competition 6 is
            // "Triathlon F".
            const QString nom = QStringLiteral("Triathlon %1").arg(QChar(u'A' + c - 1));
            epreuve(c, nom, 1, QStringLiteral("50M"), QStringLiteral("COURSES"));
            ASSERT_TRUE(insertOrUpdateCompetitionEpreuveGenreCategorie(c, 1, 1));
            // The second event makes competition 1 appear under two events, so a list built per
            // event instead of per competition would show it twice.
            if (c == 1) {
                epreuve(c, nom, 2, QStringLiteral("LONGUEUR"), QStringLiteral("SAUTS"));
                ASSERT_TRUE(insertOrUpdateCompetitionEpreuveGenreCategorie(c, 2, 1));
            }
            const QString numec = QStringLiteral("E%1").arg(c);
            eleve(numec, QStringLiteral("NOM%1").arg(c), QStringLiteral("Léa"), GENRE_F);
            inscrire(numec, c, 1);
            // The result belongs to event 1; the pupil is not entered in the second event of
            // competition 1.
            resultat(numec, c, 1, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PERFS, 628);
        }
        // Created last, once the data is in the database. A test that needs debug mode has to set
        // it before calling this method.
        form = TFormBase::createForm<TRecordingResultats>();
    }
    void printTous()
    {
        // The script must be in place before the print call, because the print mode dialog is
        // modal and would block the test until its "all" button is clicked.
        ModalScript script({[](QWidget *w) { modalWindow<TFormModeImpression>(w)->btnAll->click(); }});
        form->printTousResultats();
    }
};

TEST_F(AthleIndoorTriathlonResultatsTest, EachCompetitionOnceAndTheFirstFourPrinted)
{
    // Six competitions exceed the four that are printed, so both the full list and the cut after
    // the fourth are exercised.
    competitions(6);
    // The tester watches the tree model for as long as it lives. In Warning mode it logs an
    // inconsistency and does not fail the test itself.
    QAbstractItemModelTester tester(form->vstListe->treeModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_EQ(form->competitions(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(form->btnJSONResultats->isHidden());
    printTous();
    EXPECT_EQ(form->imprimees, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(AthleIndoorTriathlonResultatsTest, TwoCompetitionsPrintThoseTwoAndThePressFollowsTheList)
{
    competitions(2);
    printTous();
    // Four calculators are handed over even with two competitions; the unfilled ones are recorded
    // as 0.
    EXPECT_EQ(form->imprimees, (std::vector<int>{1, 2, 0, 0}));

    TPresse presse;
    form->preparerPresse(presse);
    std::vector<int> ids;
    // Only consecutive repeats are merged. Rows in the order 1, 2, 1 would give three ids, so the
    // check proves both the order and the grouping by competition.
    for (const auto &item : presse.list.individuel)
        if (ids.empty() || ids.back() != item->inscription.competition.id)
            ids.push_back(item->inscription.competition.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
}

TEST_F(AthleIndoorTriathlonResultatsTest, TheJsonButtonInDebugModeOnly)
{
    // Set before competitions(), which creates the window.
    igSession.mode_debug = true;
    competitions(1);
    EXPECT_FALSE(form->btnJSONResultats->isHidden());
}

} // namespace

namespace {

TEST(AthleIndoorTriathlonWindowsTest, RegisteredForTheTwoTriathlonKindsOnly)
{
    // Local registries start empty, so an action found below can only come from the registration
    // call under test.
    TSportDispatch dispatch;
    TShellWindows shell;
    TSportHooks hooks;
    TExportResultatsBuilders builders;
    TSportRegistration r{dispatch, shell, hooks, builders};
    registerAthleIndoorTriathlonWindows(r);
    for (eChampionnatSports kind : {cs_AthleIndoorTriathlon_BM, cs_AthleIndoorTriathlon_CJ})
        for (eChampionnatCommande c : {cc_Saisie, cc_Feuilles, cc_Configuration})
            EXPECT_TRUE(dispatch.hasAction(kind, c)) << int(kind) << " " << int(c);
    // The plain indoor championship is a separate kind and must not receive the triathlon windows.
    EXPECT_FALSE(dispatch.hasAction(cs_AthleIndoor, cc_Saisie));
}

} // namespace
