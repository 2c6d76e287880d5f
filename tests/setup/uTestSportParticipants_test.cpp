// The test sport (tests/support/TestSport.h), a kind of its own registered
// from the tests alone, in the participants hub and its print: its entries
// are listed, and its facts (bibs) decide the print's questions and columns;
// registering nothing for the set-up windows, it gets their common answers.

#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "printing/dmParticipants.h"
#include "printing/dmTools.h"
#include "setup/fDisplayTourValues.h"
#include "setup/fParticipants.h"
#include "setup/uParticipantsImpressions.h"
#include "support/InscriptionsFixture.h"
#include "support/TestSport.h"

#include <QAction>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Answers the print's questions without a window and notes in asked which ones were put, in order.
// The first-label question is answered with 1 but not noted, so it would not show in the list the
// test compares.
class TTestSportPrintQuestions : public IParticipantsImpressionsQuestions {
public:
    QStringList asked;
    rModeImpression modeImpression() override
    {
        asked << QStringLiteral("mode");
        return mi_Global;
    }
    enumPerimetreAction ordreDossards() override
    {
        asked << QStringLiteral("ordre");
        return pi_toutes;
    }
    bool premiereEtiquette(int &nValue) override
    {
        nValue = 1;
        return true;
    }
};

// The kinds come first because the base set-up and the sport's registration rely on them, and they
// go last. The hooks are reached through a shared accessor, so they are emptied before
// registering, to hold the test sport alone, and again in tear-down, to leave nothing to the next
// test.
class TestSportParticipantsTest : public TInscriptionsTest {
protected:
    void SetUp() override
    {
        test_sport::registerKinds();
        TInscriptionsTest::SetUp();
        sportHooks().clear();
        TSportRegistration r{dispatch, shell, sportHooks(), exportResultatsBuilders()};
        registerSports(r, {test_sport::registerSport});
        installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
    }
    void TearDown() override
    {
        // A print may leave its preview open as a top-level window: it is closed, and pending
        // events run, before the base tear-down. The loop goes over a list returned by value, so
        // closing a window does not disturb it.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog *>(w))
                w->close();
        QApplication::processEvents();
        sportHooks().clear();
        TInscriptionsTest::TearDown();
        test_sport::unregisterKinds();
    }
    TSportDispatch dispatch;
    TShellWindows shell;
};

TEST_F(TestSportParticipantsTest, TheHubListsItsEntriesAndThePrintNumbersThemByBib)
{
    championnat(test_sport::kKind);
    ASSERT_EQ(convertCurrentChampionnatSportToEnum(), test_sport::kKind);
    epreuve(1, QStringLiteral("Bloc"), 9, QStringLiteral("Essai"));
    paire(1, 9, CAT_B, GENRE_F);
    eleve(QStringLiteral("E1"), QStringLiteral("MARTIN"), QStringLiteral("Léa"), GENRE_F);
    eleve(QStringLiteral("E2"), QStringLiteral("BERNARD"), QStringLiteral("Zoé"), GENRE_F);
    inscrire(QStringLiteral("E1"), 1, 9);
    inscrire(QStringLiteral("E2"), 1, 9);

    auto form = TFormBase::createForm<TFormParticipants>();
    form->FormShow();
    QStringList listed;
    // Walks the whole tree but keeps just the visible nodes, so an entry filtered out of the hub
    // would be missing from the list. The sort below makes the check independent of display order.
    for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
        if (form->vstListe->IsVisible(n))
            listed << TVirtualStringTree::GetNodeData<rInscription>(n)->eleve.numec_eleve;
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"E1", "E2"}));
    form.reset();

    const auto l = TInscriptions::createForCurrentChampionnat();
    ASSERT_EQ(l->count(), 2);
    // The bibs are set in memory only, the higher one on the first item, and nothing saves them.
    l->item(0)->data.common.dossard = 12;
    l->item(1)->data.common.dossard = 11;
    // The rows are pointers into the items of l, so l must stay alive and unchanged until the
    // print is done.
    TParticipantsImpressions::TRows rows;
    for (int i = 0; i < l->count(); ++i)
        rows.append(&l->item(i)->data);
    TTestSportPrintQuestions q;
    TParticipantsImpressions(*l, &q).printParticipantsClick(rows, true, false, true);
    EXPECT_EQ(q.asked, (QStringList{"mode", "ordre"})) << "a sport with bibs is asked their order";
    // The print leaves its rows in this data module's dataset, which is read here after the call.
    // Sorting puts the text with 11 before the one with 12, whatever order was printed.
    TMemDataset &printed = dataModuleParticipants().ClientDataSetIndividuel;
    ASSERT_EQ(printed.recordCount(), 2);
    QStringList dossards;
    for (printed.first(); !printed.eof(); printed.next())
        dossards << printed.asString(QStringLiteral("DOSSARD"));
    dossards.sort();
    EXPECT_TRUE(dossards[0].contains(QStringLiteral("11"))) << dossards.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dossards[1].contains(QStringLiteral("12")));
}

TEST_F(TestSportParticipantsTest, WithNothingRegisteredForTheSetUpWindowsItGetsTheCommonRoundsAndCommands)
{
    championnat(test_sport::kKind);
    auto form = TFormBase::createForm<TFormParticipants>();
    form->FormShow();
    // isHidden tells whether the button itself was hidden, whereas isVisible would also depend on
    // its parents being shown.
    EXPECT_FALSE(form->btnComposerEquipe->isHidden()) << "teams";
    EXPECT_TRUE(form->MnuImprimerRelais->isVisible());
    for (QAction *sportOnly :
         {form->MnuVerifierIndividuelRelais, form->MnuVerifierEquipes, form->MnuSupprimerEquipe, form->MnuEquipesAuto})
        EXPECT_FALSE(sportOnly->isVisible()) << sportOnly->text().toStdString();
    EXPECT_TRUE(form->MnuCommandesSport.isEmpty()) << "no command of another sport";
    EXPECT_FALSE(TParticipantsHub::canAddMultiCompetition());
    form.reset();

    rInscription r;
    r.tours.serie.performance = 1234;
    r.tours.finale.etat = PARTICIPANT_ETAT_ABANDON;
    // With no format from the sport the performance stays the raw number 1234, the state is shown
    // by its short code, and rounds holding neither are left out.
    EXPECT_EQ(TParticipantsHub::performancesText(r), QStringLiteral("Série : 1234\r\nFinale : ABD"));
    const QVector<rNodeTourValues> rows = TFormDisplayTourValues::rowsOf(r);
    ASSERT_EQ(rows.size(), 12) << "bib, level and the ten common rounds' rows";
    EXPECT_EQ(rows[4].description, QStringLiteral("Performance"));
    // Only the series has a performance, so 1234 shows that this row belongs to that round.
    EXPECT_EQ(rows[4].qualification, QStringLiteral("1234"));
    EXPECT_EQ(rows.last().description, QStringLiteral("Perf. d'épreuve"));
}

} // namespace
