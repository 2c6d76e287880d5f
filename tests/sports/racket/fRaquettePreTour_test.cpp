// The pre-round windows on the real store: who plays the pre-round and its
// computation, the pre-round matches with their generation, scores, progress
// and prints, and the refusals once the draw holds results.

#include "RaquettesWindowsFixture.h"
#include "sports/racket/fRaquettePreTourDispatch.h"
#include "sports/racket/fRaquettePreTourInput.h"
#include "sports/racket/frRaquettePerformances.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

class RaquettePreTourTest : public TRaquettesWindowsTest {
protected:
    std::unique_ptr<TFormRaquettesPreTourDispatch> dispatch;
    std::unique_ptr<TFormRaquettesPreTourInput> input;

    void TearDown() override
    {
        igFormRaquettesPreTourInput = nullptr;
        dispatch.reset();
        input.reset();
        TRaquettesWindowsTest::TearDown();
    }
    // 9 table-tennis players in 3 pools of 3, all out into an 8-place draw: 8 and 9 play the pre-round.
    void journee()
    {
        raquette(cs_Raquette_TennisTable, 3);
        parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT);
        parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS);
        parametre(QStringLiteral("RAQUETTE_NB_SORTANTS_POULE"), 3);
        parametre(QStringLiteral("EPREUVE_PARAM_RAQUETTE_REPECHAGE"), 0);
        parametre(QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2);
        for (int s = 1; s <= 9; ++s)
            joueur(QStringLiteral("J%1").arg(s), QString::number(2000 - 10 * s), 0);
        repartir();
    }
    void ouvrirDispatch()
    {
        dispatch = TFormBase::createForm<TFormRaquettesPreTourDispatch>();
        services.competitions << paire();
        dispatch->btnCompetitionsClick();
    }
    void ouvrirInput()
    {
        input = TFormBase::createForm<TFormRaquettesPreTourInput>();
        igFormRaquettesPreTourInput = input.get();
        services.competitions << paire();
        input->btnCompetitionsClick();
    }
    // The refusal of a pre-round computation once the draw holds a match.
    static QString refusPreTour()
    {
        return refusRaquettes(QStringLiteral("Le pré-tour de cette journée ne peut plus être calculé"),
                              QStringLiteral("des matchs du tableau sont saisis"),
                              QStringLiteral("Tableaux : Rencontres"));
    }
    void resultatTableau()
    {
        resultat(QStringLiteral("J1"), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1,
                 QStringLiteral("1:11;11:2"));
    }
    QStringList colonne(TVirtualStringTree *tree, int column)
    {
        QStringList l;
        for (int row = 0; ligne(tree, row); ++row)
            l << cell(tree, row, column);
        return l;
    }
};

TEST_F(RaquettePreTourTest, DispatchListsTheIndexedEntriesAndComputesThem)
{
    journee();
    ouvrirDispatch();
    EXPECT_EQ(dispatch->vstListe->RootNodeCount(), 0);

    dispatch->btnCalculClick();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(dispatch->vstListe->RootNodeCount(), 9);
    EXPECT_EQ(colonne(dispatch->vstListe, COL_TABLEAU_CLASSEMENT),
              (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // the pool winners first, in pool order: each first of its pool
    EXPECT_EQ(colonne(dispatch->vstListe, COL_TABLEAU_CLASSEMENT_NIVEAU).mid(0, 3), (QStringList{"1", "1", "1"}));
    EXPECT_EQ(colonne(dispatch->vstListe, COL_TABLEAU_POULE_PERFORMANCE).mid(0, 3), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(cell(dispatch->vstListe, 0, COL_TABLEAU_PARTICIPANTS).startsWith(QStringLiteral("NOMJ1 Prénom\r\nJ1")));

    // computing again asks first; a no changes nothing
    dialogs.answers << mrNo;
    dispatch->btnCalculClick();
    EXPECT_EQ(dialogs.messages.value(0),
              QStringLiteral("Attention, si des résultats sont déjà saisis, cette action supprimera les données !"));
    EXPECT_EQ(dispatch->vstListe->RootNodeCount(), 9);

    // an event without pools keeps its indices; its pool columns say so
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT);
    ouvrirDispatch();
    ASSERT_EQ(dispatch->vstListe->RootNodeCount(), 9);
    EXPECT_EQ(cell(dispatch->vstListe, 0, COL_TABLEAU_POULE_PERFORMANCE), QStringLiteral("Aucun\r\nnuméro"));
    EXPECT_EQ(cell(dispatch->vstListe, 0, COL_TABLEAU_CLASSEMENT_NIVEAU), QStringLiteral("Aucun\r\nclassement"));
    EXPECT_EQ(cell(dispatch->vstListe, 0, COL_TABLEAU_ORDRE_COEFFICIENT), QStringLiteral("Aucun\r\nordre"));

    // once the draw holds a result: refused, the indices kept
    const auto avant = stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE);
    resultatTableau();
    dialogs.messages.clear();
    dispatch->btnCalculClick();
    EXPECT_EQ(dialogs.messages, QStringList{refusPreTour()});
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE), avant);
}

TEST_F(RaquettePreTourTest, MatchesAreOfferedTypedSteppedAndPrinted)
{
    installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
    journee();
    {
        auto tree = arbre();
        ASSERT_TRUE(tree->journeeManager(*tree->getJournee(COMPETITION, EPREUVE, 1))
                        ->calculatePreTour(*tree, *tree->getJournee(COMPETITION, EPREUVE, 1)));
    }
    // no match yet: offered, a no leaves the list empty; a yes generates them
    dialogs.answers << mrNo;
    ouvrirInput();
    EXPECT_EQ(dialogs.messages.value(0),
              QStringLiteral("Générer les rencontres du pré-tour pour la compétition/épreuve/journée ?"));
    EXPECT_EQ(input->vstListe->RootNodeCount(), 0);
    EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH).isEmpty());
    dialogs.answers << mrYes;
    ouvrirInput();
    ASSERT_EQ(input->vstListe->RootNodeCount(), 1);
    EXPECT_FALSE(input->vstListe->ColumnVisible(COL_POULE_MATCH_POULE));
    EXPECT_EQ(cell(input->vstListe, 0, COL_POULE_MATCH_ORDRE), QStringLiteral("1"));

    // two sets won by side 1 count in the row
    PVirtualNode n = ligne(input->vstListe, 0);
    input->vstListe->SetFocusedNode(n);
    input->AdaptFrameData(n);
    TVirtualStringTree *sets = input->framePerformancesSets->vstListe;
    ASSERT_EQ(sets->RootNodeCount(), 3);
    for (int r = 0; r < 2; ++r) {
        ASSERT_TRUE(taper(sets, r, COL_RAQUETTE_PERF_P1, QStringLiteral("11")));
        ASSERT_TRUE(taper(sets, r, COL_RAQUETTE_PERF_P2, QStringLiteral("5")));
    }
    EXPECT_EQ(cell(input->vstListe, 0, COL_POULE_MATCH_VICTOIRE_P1), QStringLiteral("1"));
    EXPECT_EQ(cell(input->vstListe, 0, COL_POULE_MATCH_VICTOIRE_P2), QStringLiteral("0"));
    const QString cote1 =
        input->iInscriptionsRaquettes
            ->getInscription(TVirtualStringTree::GetNodeData<recRaquettePouleMatch>(n)->participants.p1.identifiant,
                             COMPETITION, EPREUVE, 1)
            ->data.eleve.numec_eleve;
    EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH).value(cote1).startsWith(QStringLiteral("1001:11")));

    // the typed score finished the match; progress cycles on a double-click
    EXPECT_EQ(cell(input->vstListe, 0, COL_POULE_MATCH_AVANCEMENT), QStringLiteral("Terminé"));
    for (const char *attendu : {"Non joué", "En cours", "Terminé"}) {
        input->vstListe->OnNodeDblClick(input->vstListe, n, COL_POULE_MATCH_AVANCEMENT);
        EXPECT_EQ(cell(input->vstListe, 0, COL_POULE_MATCH_AVANCEMENT), QString::fromUtf8(attendu));
    }

    // both prints reach their reports
    const struct {
        std::function<void()> imprimer;
        QString fichier;
    } prints[] = {
        {[this] { input->btnprintfeuillesmatchsClick(); }, QStringLiteral("raquettes_poules_feuilles_matchs_tt.fr3")},
        {[this] { input->btnPrintTableauClick(); }, RAQUETTES_PRETOUR_TABLEAU_FILENAME},
    };
    for (const auto &p : prints) {
        input->dmPrint.reset();
        p.imprimer();
        ASSERT_TRUE(input->dmPrint);
        EXPECT_TRUE(input->dmPrint->sReportFile.endsWith(p.fichier)) << p.fichier.toStdString();
        EXPECT_TRUE(pdfText(*input->dmPrint, QStringLiteral("pretour")).contains(QStringLiteral("NOMJ")));
    }

    // generating again asks, and a yes replaces the entered score
    dialogs.messages.clear();
    dialogs.answers << mrNo;
    input->Button1Click();
    EXPECT_EQ(dialogs.messages.value(0),
              QStringLiteral("Attention, si des résultats sont déjà saisis, cette action supprimera les données !"));
    EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH).value(cote1).contains(u';'));
    dialogs.answers << mrYes;
    input->Button1Click();
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH).value(cote1), QStringLiteral("1001"));
    EXPECT_EQ(input->vstListe->RootNodeCount(), 1);

    // once the draw holds a result: refused without a question
    resultatTableau();
    dialogs.messages.clear();
    input->Button1Click();
    EXPECT_EQ(dialogs.messages, QStringList{refusPreTour()});
}

// A pre-round result corrected once the draw is played: the winner's draw match is named and cleared on "Oui",
// the new winner taking the draw position the pre-round gives its winner; "Non" leaves the score shown.
TEST_F(RaquettePreTourTest, APreRoundCorrectedAfterTheDrawAsksAndHandsThePositionOver)
{
    raquette(cs_Raquette_TennisTable, 3);
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT);
    parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS);
    parametre(QStringLiteral("RAQUETTE_NB_SORTANTS_POULE"), 3);
    parametre(QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2);
    for (int s = 1; s <= 9; ++s)
        joueur(QStringLiteral("J%1").arg(s), QString::number(2000 - 10 * s), 0);
    jouerJournee(1);
    // J8 beat J9 and entered the draw at position 8, against J1
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE).value(QStringLiteral("J8")), QStringLiteral("8"));
    ouvrirInput();
    ASSERT_EQ(input->vstListe->RootNodeCount(), 1);
    PVirtualNode n = ligne(input->vstListe, 0);
    input->vstListe->SetFocusedNode(n);
    input->AdaptFrameData(n);
    TVirtualStringTree *sets = input->framePerformancesSets->vstListe;
    // a set each: nobody has won the pre-round yet, J8 keeps its place without a question
    dialogs.messages.clear();
    ASSERT_TRUE(taper(sets, 0, COL_RAQUETTE_PERF_P1, QStringLiteral("5")));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    // two sets to J9: asked
    dialogs.answers = {mrNo};
    EXPECT_TRUE(taper(sets, 1, COL_RAQUETTE_PERF_P1, QStringLiteral("5")));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("  M1 (¼ de finale) : NOMJ1 Prénom - NOMJ8 Prénom")))
        << dialogs.messages.first().toStdString();
    EXPECT_EQ(cell(sets, 1, COL_RAQUETTE_PERF_P1), QStringLiteral("21"));
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE).value(QStringLiteral("J8")), QStringLiteral("8"));

    // J9 wins it: the draw's match of J8 cleared, J9 placed 8th and J8 9th
    dialogs.messages.clear();
    dialogs.answers = {mrYes};
    for (const auto &[row, col, points] :
         {std::tuple{1, COL_RAQUETTE_PERF_P1, "5"}, {0, COL_RAQUETTE_PERF_P2, "21"}, {1, COL_RAQUETTE_PERF_P2, "21"}})
        ASSERT_TRUE(taper(sets, row, col, QLatin1String(points)));
    EXPECT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(cell(input->vstListe, 0, COL_POULE_MATCH_VICTOIRE_P2), QStringLiteral("1"));
    const auto positions = stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE);
    EXPECT_EQ(positions.value(QStringLiteral("J9")), QStringLiteral("8"));
    EXPECT_EQ(positions.value(QStringLiteral("J8")), QStringLiteral("9"));
    auto tree = arbre();
    TInscriptionsExpertJournee &j = *tree->getJournee(COMPETITION, EPREUVE, 1);
    const auto t = TRaquettesJourneeManager::nouveauTableau(*tree, j, nullptr);
    EXPECT_EQ(t->match(1).p2.identifiant, QStringLiteral("J9"));
    EXPECT_EQ(t->getVainqueur(t->match(1), &j), EMPTY_VALUE);
}

} // namespace
