// The pre-round windows on the real store: who plays the pre-round and its
// computation, the pre-round matches with their generation, scores, progress
// and prints, and the refusals once the draw holds results.

#include "RaquettesWindowsFixture.h"
#include "sports/racket/fRaquettePoulesInput.h"
#include "sports/racket/fRaquettePreTourDispatch.h"
#include "sports/racket/fRaquettePreTourInput.h"
#include "sports/racket/frRaquettePerformances.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/SportKinds.h"

#include <QPushButton>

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
    // 9 table-tennis players in 3 pools of 3, all out into an 8-place draw: 8 and 9 play the pre-round. With
    // bJouer, every pool match played, the better seed winning.
    void journee(bool bJouer = true)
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
        if (!bJouer)
            return;
        auto tree = arbre();
        jouerPoules(*tree, *tree->getJournee(COMPETITION, EPREUVE, 1));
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
    // pools not played: the seeds cannot come from them; refused, naming each match that remains
    journee(false);
    ouvrirDispatch();
    EXPECT_EQ(dispatch->vstListe->RootNodeCount(), 0);
    dispatch->btnCalculClick();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(QStringLiteral("Le pré-tour ne peut pas être calculé : 9 matchs "
                                                                   "des poules restent à jouer :\r\n  Poule 1 - M1 : "
                                                                   "NOMJ")))
        << dialogs.messages.first().toStdString();
    EXPECT_TRUE(dialogs.messages.first().endsWith(QStringLiteral("\r\nRien n'a été enregistré.")));
    EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE).isEmpty());
    EXPECT_EQ(dispatch->vstListe->RootNodeCount(), 0);

    // the pools played: computed
    {
        auto tree = arbre();
        jouerPoules(*tree, *tree->getJournee(COMPETITION, EPREUVE, 1));
    }
    dialogs.messages.clear();
    ouvrirDispatch();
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
    // its print menu reads as the other racket windows' do
    EXPECT_EQ(input->btnprintfeuillesmatchs->text(), QStringLiteral("Impressions..."));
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

// A pool reopened once the pre-round seeds are computed, as a scorer clears one side of a set of a decided match: the
// question names what the pools wait for and every seed computed. "Annuler" changes nothing; "Non" writes the result
// and keeps the seeds, and the pre-round matches are refused while the pool match remains, naming it, nothing
// written; typed back, the pairs are generated. Cleared again, the question names the pairs too, and "Oui" takes the
// seeds and the pairs away, to be computed again once the pool is finished.
TEST_F(RaquettePreTourTest, APoolReopenedOnceTheSeedsAreComputedAsksWhetherTheyHold)
{
    journee();
    {
        auto tree = arbre();
        TInscriptionsExpertJournee &j = *tree->getJournee(COMPETITION, EPREUVE, 1);
        ASSERT_TRUE(tree->journeeManager(j)->calculatePreTour(*tree, j));
    }
    const auto seeds = stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE);
    ASSERT_EQ(seeds.size(), 9);
    QStringList lignesSeeds;
    for (int k = 1; k <= 9; ++k)
        lignesSeeds << QStringLiteral("  NOM") + seeds.key(QString::number(k)) + QStringLiteral(" Prénom : %1").arg(k);

    // the pool window on its first match (one racket window at a time: opened again after another)
    std::unique_ptr<TFormRaquettePouleInput> poules;
    TVirtualStringTree *sets = nullptr;
    const auto ouvrirPoules = [&] {
        igFormRaquettesPoulesMatchs = nullptr;
        poules = TFormBase::createForm<TFormRaquettePouleInput>();
        igFormRaquettesPoulesMatchs = poules.get();
        services.competitions << paire();
        poules->btnCompetitionsClick();
        PVirtualNode n = ligne(poules->vstListe, 0);
        poules->vstListe->SetFocusedNode(n);
        poules->AdaptFrameData(n);
        sets = poules->framePerformancesSets->vstListe;
        return *TVirtualStringTree::GetNodeData<recRaquettePouleMatch>(n);
    };
    const recRaquettePouleMatch ligneMatch = ouvrirPoules();
    const recRaquettePouleMatch *match = &ligneMatch;
    const int gagnant = cell(poules->vstListe, 0, COL_POULE_MATCH_VICTOIRE_P1) == QStringLiteral("1")
                            ? COL_RAQUETTE_PERF_P1
                            : COL_RAQUETTE_PERF_P2;
    const QString points = cell(sets, 0, gagnant);
    const QString restant = QStringLiteral("Poule %1 - M%2").arg(match->poule).arg(match->match);
    const auto question = [&](const QString &efface) {
        return QStringLiteral("Ce résultat rend les poules non terminées : 1 match des poules reste à jouer (") +
               restant +
               QStringLiteral("). Les têtes de série du pré-tour ont été calculées sur les poules "
                              "terminées :\r\n") +
               lignesSeeds.join(QStringLiteral("\r\n")) +
               QStringLiteral("\r\nOui : enregistrer ce résultat et effacer ces têtes de série") + efface +
               QStringLiteral(", à calculer de nouveau une fois les poules terminées (fenêtre « Pré-tour : "
                              "Répartitions »).\r\nNon : enregistrer ce résultat, les têtes de série restent celles "
                              "déjà calculées ; le pré-tour attend la fin des poules.\r\nAnnuler : ne rien modifier.");
    };
    const QStringList avant = matchsStockes();

    // "Annuler": nothing changes, the grid shows the score again
    dialogs.messages.clear();
    dialogs.answers = {mrCancel};
    ASSERT_TRUE(taper(sets, 0, gagnant, QString()));
    EXPECT_EQ(dialogs.messages, QStringList{question(QString())});
    EXPECT_EQ(matchsStockes(), avant);
    EXPECT_EQ(cell(sets, 0, gagnant), points);
    EXPECT_EQ(cell(poules->vstListe, 0, COL_POULE_MATCH_AVANCEMENT), QStringLiteral("Terminé"));

    // "Non": the result written, the seeds kept
    dialogs.messages.clear();
    dialogs.answers = {mrNo};
    ASSERT_TRUE(taper(sets, 0, gagnant, QString()));
    EXPECT_EQ(dialogs.messages, QStringList{question(QString())});
    EXPECT_NE(matchsStockes(), avant);
    EXPECT_EQ(cell(sets, 0, gagnant), QStringLiteral("-"));
    EXPECT_EQ(cell(poules->vstListe, 0, COL_POULE_MATCH_AVANCEMENT), QStringLiteral("En cours"));
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE), seeds);

    // the pre-round matches, offered or asked for, are refused while the pool match remains
    const QString refus = QStringLiteral("Les rencontres du pré-tour ne peuvent pas être générées : 1 match des poules "
                                         "reste à jouer :\r\n  ") +
                          restant + QStringLiteral(" : ") + match->participants.p1.description + QStringLiteral(" - ") +
                          match->participants.p2.description + QStringLiteral("\r\nRien n'a été enregistré.");
    dialogs.messages.clear();
    dialogs.answers = {mrYes};
    ouvrirInput();
    EXPECT_EQ(dialogs.messages,
              (QStringList{QStringLiteral("Générer les rencontres du pré-tour pour la compétition/épreuve/journée ?"),
                           refus}));
    dialogs.messages.clear();
    input->Button1Click();
    EXPECT_EQ(dialogs.messages, QStringList{refus});
    EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH).isEmpty());
    EXPECT_EQ(input->vstListe->RootNodeCount(), 0);
    igFormRaquettesPreTourInput = nullptr;
    input.reset();
    ouvrirPoules();

    // typed back: the pools finished as before, nothing asked; the pairs generated
    dialogs.messages.clear();
    ASSERT_TRUE(taper(sets, 0, gagnant, points));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
    EXPECT_EQ(cell(poules->vstListe, 0, COL_POULE_MATCH_AVANCEMENT), QStringLiteral("Terminé"));
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE), seeds);
    dialogs.answers = {mrYes};
    ouvrirInput();
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Générer les rencontres du pré-tour pour la compétition/épreuve/journée ?")});
    EXPECT_EQ(input->vstListe->RootNodeCount(), 1);
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH).size(), 2);
    igFormRaquettesPreTourInput = nullptr;
    input.reset();
    dialogs.messages.clear();
    ouvrirPoules();

    // "Oui": the seeds and the pairs go with the result
    dialogs.answers = {mrYes};
    ASSERT_TRUE(taper(sets, 0, gagnant, QString()));
    EXPECT_EQ(dialogs.messages, QStringList{question(QStringLiteral(" et les rencontres du pré-tour déjà générées"))});
    EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE).isEmpty());
    EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH).isEmpty());
    // finished again, nothing to ask: the seeds come back as they were once computed
    dialogs.messages.clear();
    ASSERT_TRUE(taper(sets, 0, gagnant, points));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
    igFormRaquettesPoulesMatchs = nullptr;
    poules.reset();
    ouvrirDispatch();
    dispatch->btnCalculClick();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE), seeds);
}

// A pre-round result corrected once the draw is played, set by set as a scorer types it: a set each leaves the
// pre-round without a winner, so its draw position is nobody's and the draw match already played there is named and
// cleared on "Oui" ("Non" leaves the score shown); the new winner then takes the position the pre-round gives its
// winner. A set without a winner is refused and changes nothing.
TEST_F(RaquettePreTourTest, APreRoundCorrectedAfterTheDrawAsksAndHandsThePositionOver)
{
    raquette(cs_Raquette_Badminton, 3);
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT);
    parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS);
    parametre(QStringLiteral("RAQUETTE_NB_SORTANTS_POULE"), 3);
    parametre(QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2);
    for (int s = 1; s <= 9; ++s)
        joueur(QStringLiteral("J%1").arg(s), QString::number(2000 - 10 * s), 0);
    jouerJournee(1);
    // J8 beat J9 21-15 twice and entered the draw at position 8, against J1
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE).value(QStringLiteral("J8")), QStringLiteral("8"));
    ouvrirInput();
    ASSERT_EQ(input->vstListe->RootNodeCount(), 1);
    PVirtualNode n = ligne(input->vstListe, 0);
    input->vstListe->SetFocusedNode(n);
    input->AdaptFrameData(n);
    TVirtualStringTree *sets = input->framePerformancesSets->vstListe;
    const auto preTour = [this] { return stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH); };
    const auto avant = preTour();

    // 21-21 has no winner: refused, the store and the grid as they were
    dialogs.messages.clear();
    ASSERT_TRUE(taper(sets, 0, COL_RAQUETTE_PERF_P2, QStringLiteral("21")));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(
        QStringLiteral("Valeur refusée : 21 à 21 ne donne pas de vainqueur au set. Au badminton, un set se gagne à 21 "
                       "points avec deux points d'écart, à 30 points au plus (30-29).")))
        << dialogs.messages.first().toStdString();
    EXPECT_EQ(cell(sets, 0, COL_RAQUETTE_PERF_P2), QStringLiteral("15"));
    EXPECT_EQ(preTour(), avant);

    // a set each: nobody has won the pre-round, J8's draw match goes with it; "Non" keeps everything
    dialogs.messages.clear();
    dialogs.answers = {mrNo};
    EXPECT_TRUE(taper(sets, 0, COL_RAQUETTE_PERF_P2, QStringLiteral("23")));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("  M1 (¼ de finale) : NOMJ1 Prénom - NOMJ8 Prénom")))
        << dialogs.messages.first().toStdString();
    EXPECT_EQ(cell(sets, 0, COL_RAQUETTE_PERF_P2), QStringLiteral("15"));
    EXPECT_EQ(preTour(), avant);
    EXPECT_EQ(cell(input->vstListe, 0, COL_POULE_MATCH_AVANCEMENT), QStringLiteral("Terminé"));

    // "Oui": the set stored, the match no longer finished and deciding nothing, M1 cleared
    dialogs.messages.clear();
    dialogs.answers = {mrYes};
    EXPECT_TRUE(taper(sets, 0, COL_RAQUETTE_PERF_P2, QStringLiteral("23")));
    EXPECT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(cell(input->vstListe, 0, COL_POULE_MATCH_VICTOIRE_P1), QStringLiteral("0"));
    EXPECT_EQ(cell(input->vstListe, 0, COL_POULE_MATCH_VICTOIRE_P2), QStringLiteral("0"));
    EXPECT_EQ(cell(input->vstListe, 0, COL_POULE_MATCH_AVANCEMENT), QStringLiteral("En cours"));
    EXPECT_TRUE(preTour().value(QStringLiteral("J9")).endsWith(QStringLiteral(":1")));
    EXPECT_FALSE(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1).contains(QStringLiteral("J1")));
    {
        auto tree = arbre();
        TInscriptionsExpertJournee &j = *tree->getJournee(COMPETITION, EPREUVE, 1);
        const auto t = TRaquettesJourneeManager::nouveauTableau(*tree, j, nullptr);
        EXPECT_EQ(t->match(1).p1.identifiant, QStringLiteral("J1"));
        EXPECT_EQ(t->match(1).p2.identifiant, EMPTY_VALUE);
    }
    // and it cannot be set "Terminé" by hand
    dialogs.messages.clear();
    input->vstListe->OnNodeDblClick(input->vstListe, n, COL_POULE_MATCH_AVANCEMENT);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(QStringLiteral("Ce match n'a pas encore de vainqueur")));
    EXPECT_EQ(cell(input->vstListe, 0, COL_POULE_MATCH_AVANCEMENT), QStringLiteral("En cours"));

    // J9 wins the second set too: J9 placed 8th and J8 9th, nothing more to ask
    dialogs.messages.clear();
    ASSERT_TRUE(taper(sets, 1, COL_RAQUETTE_PERF_P2, QStringLiteral("23")));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(cell(input->vstListe, 0, COL_POULE_MATCH_VICTOIRE_P2), QStringLiteral("1"));
    EXPECT_EQ(cell(input->vstListe, 0, COL_POULE_MATCH_AVANCEMENT), QStringLiteral("Terminé"));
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
