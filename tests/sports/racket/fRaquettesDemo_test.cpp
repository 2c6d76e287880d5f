// The pool windows on the demo's racket championships: the entrants are
// distributed, the round robin is generated when the match window offers
// it, and a typed score reaches the store.

#include "RaquettesWindowsFixture.h"
#include "demo/uDemoDatabase.h"
#include "sports/racket/fRaquettePoulesDispatch.h"
#include "sports/racket/fRaquettePoulesInput.h"
#include "sports/racket/frRaquettePerformances.h"
#include "sports/racket/rules/uRaquettesDemo.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/ChampionnatTest.h"
#include "support/ModalScript.h"

#include <gtest/gtest.h>

namespace {

// Plays two demo championships, an individual badminton one and a team table tennis one, through
// two windows in turn, on a demo database rebuilt at set-up. The dispatch window puts the entrants
// into pools, then the match window generates the matches of those pools and takes one score
// through its sets frame. Input is scripted ahead: a competition and event pair is queued in the
// services, and an answer in the dialogs, before the click that uses them. The score is then read
// back from RESULTATS by SQL, not from the window.
class RaquettesDemoWindowsTest : public TChampionnatTest {
protected:
    TScriptedSetupServices services;
    void SetUp() override
    {
        TChampionnatTest::SetUp();
        setSetupServices(&services);
        buildDemoDatabase(rDemoOptions());
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the test body early, so the global may still point at a window
        // already destroyed; it is cleared here as well as in the loop.
        igFormRaquettesPoulesMatchs = nullptr;
        setSetupServices(nullptr);
        TChampionnatTest::TearDown();
    }
};

TEST_F(RaquettesDemoWindowsTest, PoolsAreDistributedGeneratedAndScored)
{
    const rDemoDatabase &d = demoDatabase();
    const struct {
        int championnat, competition, epreuve;
    } cases[] = {{DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON, 1061, 40},
                 {DEMO_RAQUETTES_CHAMPIONNAT_TENNIS_DE_TABLE_EQUIPE, 1071, 41}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.championnat);
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(c.championnat, d.structureNumec));
        rInscriptionIdentifiants paire;
        paire.competition.id = c.competition;
        paire.competition.nom = QStringLiteral("Compétition");
        paire.epreuve.id = c.epreuve;
        paire.epreuve.nom = QStringLiteral("Epreuve");

        auto dispatch = TFormBase::createForm<TFormRaquettePoulesDispatch>();
        services.competitions << paire;
        dispatch->btnCompetitionsClick();
        const int lignes = dispatch->vstListe->RootNodeCount();
        ASSERT_GT(lignes, 4);
        // Without a pool at first, so the check after the click proves that the click assigned
        // them.
        EXPECT_EQ(cell(dispatch->vstListe, 0, COL_POULE_NUMERO), QStringLiteral("Aucune\r\npoule"));
        {
            // The script must exist before the click, which runs the modal dialog it answers.
            ModalScript script({perimetre(true)});
            dispatch->btnDispatcheClick();
        }
        ASSERT_EQ(dispatch->vstListe->RootNodeCount(), lignes);
        for (int row = 0; row < lignes; ++row)
            EXPECT_NE(cell(dispatch->vstListe, row, COL_POULE_NUMERO), QStringLiteral("Aucune\r\npoule"));
        EXPECT_TRUE(dispatch->detailPoulesLignes().contains(QStringLiteral("  Poule n°1")));

        auto matchs = TFormBase::createForm<TFormRaquettePouleInput>();
        igFormRaquettesPoulesMatchs = matchs.get();
        // Queued before the click, because the question is asked during it; the yes creates the
        // rows checked below.
        dialogs.answers << mrYes;
        services.competitions << paire;
        matchs->btnCompetitionsClick();
        EXPECT_EQ(dialogs.messages.last(),
                  QStringLiteral("Générer les rencontres pour la compétition/épreuve/journée ?"));
        ASSERT_GT(matchs->vstListe->RootNodeCount(), 0);
        PVirtualNode n = matchs->vstListe->GetFirst();
        matchs->vstListe->SetFocusedNode(n);
        matchs->AdaptFrameData(n);
        TFrameRaquettePerformances &frame = *matchs->framePerformancesSets;
        ASSERT_GT(frame.vstListe->RootNodeCount(), 0);
        ASSERT_TRUE(taper(frame.vstListe, 0, COL_RAQUETTE_PERF_P1, QStringLiteral("11")));
        const int match = TVirtualStringTree::GetNodeData<recRaquettePouleMatch>(n)->match;
        // The code range covers all six match slots, and the prefix picks the match: side 1 of
        // match 4 with 11 points starts with "1004:11!". Ending at "!" leaves side 2, not typed,
        // out of the comparison.
        const int ecrits = iAccessDB->getQueryIntValue(
            QStringLiteral("SELECT COUNT(*) FROM RESULTATS WHERE COMPETITION_ID = ? AND TYPE_RESULTAT BETWEEN ? AND ? "
                           "AND VALEUR_RESULTAT STARTING WITH ?"),
            -1,
            {SqlInt(c.competition), SqlInt(TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1),
             SqlInt(TYPE_RESULTAT_RAQUETTES_POULES_MATCH_6),
             SqlStr(QStringLiteral("%1:11!").arg(RAQUETTE_POULE_MATCH_PARTICIPANT_1 + match))});
        // one entry a side in singles, each member of the first team in teams
        EXPECT_EQ(ecrits, c.championnat == DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON ? 1 : 4);
        // Cleared before matchs is destroyed at the end of this pass, or the next case would start
        // with a dangling pointer.
        igFormRaquettesPoulesMatchs = nullptr;
    }
}

} // namespace
