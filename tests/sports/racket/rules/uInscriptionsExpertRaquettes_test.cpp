// The racket entries tree: which entries it files and where, its lookups
// that never fail, the team texts and the pool completeness of a day.

#include "RaquettesFixture.h"
#include "demo/uDemoDatabase.h"
#include "sports/racket/rules/uRaquettesDemo.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "support/ChampionnatTest.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Hands in-memory entry lists to the racket entries tree and checks what it files under a
// competition, event and day, and what its lookups answer for unknown students, teams and days.
// entree() appends a row to m, and arbre() then moves the list out of m into a new tree, so rows
// and their changes must come before arbre(). The last test works on the demo database instead: it
// draws pools and matches through one tree and reads them back through a second.
class RaquettesArbreTest : public TInscriptionsTest {
protected:
    TInscriptionsMemory m;

    rInscription &entree(const char *numec, const char *genre, int competition, int equipe, int journee = 1)
    {
        rInscription &r = m.add(QLatin1String(numec), QLatin1String(genre), competition, 11, 0, {"B"}, journee);
        // The name follows the id, so ids 0 and -9999 get a team name too: it is the id that
        // decides whether an entry has a team.
        r.equipe.id = equipe;
        r.equipe.nom = QStringLiteral("Equipe %1").arg(equipe);
        return r;
    }
    std::unique_ptr<TInscriptionsExpertRaquettes> arbre()
    {
        auto tree = std::make_unique<TInscriptionsExpertRaquettes>(std::move(m.l));
        tree->initForCurrentChampionnat();
        return tree;
    }
};

TEST_F(RaquettesArbreTest, TeamChampionshipsFileOnlyTeamEntriesNodesNamedByTheirFirstEntry)
{
    m.kind(cs_Raquette_Badminton_Equipe, CHAMPIONNAT, S);
    entree("A", "F", 1, 5);
    entree("B", "G", 1, 0);
    entree("C", "G", 1, -9999);
    entree("D", "F", 1, 5).competition.libelle = QStringLiteral("Autre nom");
    entree("E", "F", 2, 6, 2);
    auto tree = arbre();
    ASSERT_EQ(tree->competitions.size(), 2u);
    EXPECT_EQ(tree->competitions[0]->data.libelle, QStringLiteral("C1"));
    TInscriptionsExpertJournee *j = tree->getJournee(1, 11, 1);
    // Of the four entries on this day only A and D have a real team id; B (0) and C (-9999) are
    // skipped, and D still comes after A.
    ASSERT_EQ(j->inscriptions.size(), 2);
    EXPECT_EQ(j->inscriptions[1]->data.eleve.numec_eleve, QStringLiteral("D"));
    EXPECT_NE(tree->journeeManager(*j), nullptr);
    EXPECT_NE(tree->journeeManager(*tree->getJournee(2, 11, 2)), nullptr);
    // an individual championship files them all
    m = TInscriptionsMemory();
    m.kind(cs_Raquette_Badminton, CHAMPIONNAT, S);
    entree("A", "F", 1, 0);
    entree("B", "G", 1, -9999);
    // The temporary tree lives until this full expression ends, so its day can be read here but
    // not kept for later.
    EXPECT_EQ(arbre()->getJournee(1, 11, 1)->inscriptions.size(), 2);
}

TEST_F(RaquettesArbreTest, LookUpsNeverFail)
{
    m.kind(cs_Raquette_TennisTable_Equipe, CHAMPIONNAT, S);
    raquettesOf(entree("A", "F", 1, 5)).poule.classement.priorite = 3;
    entree("B", "F", 1, 5).eleve.prenom = QStringLiteral("Zoé");
    entree("C", "G", 1, 5);
    auto tree = arbre();
    TInscriptionsExpertJournee *j = tree->getJournee(1, 11, 1);
    EXPECT_EQ(j->getInscriptionPoulePriorite(QStringLiteral("A")), 3);
    EXPECT_EQ(j->getInscriptionPoulePriorite(QStringLiteral("Z")), EMPTY_INT_ID);
    EXPECT_EQ(j->getDescriptionEleve(QStringLiteral("B"), true), QStringLiteral("NOMB Z"));
    EXPECT_EQ(j->getDescriptionEleve(QStringLiteral("B"), false), QStringLiteral("NOMB Zoé"));
    EXPECT_EQ(j->getDescriptionEleve(QStringLiteral("Z"), true), QStringLiteral("Élève non trouvé Z"));
    EXPECT_EQ(j->getDescriptionEquipe(QStringLiteral("Z")), QStringLiteral("Équipe non trouvée Z"));
    EXPECT_EQ(j->getMembresEquipeByNumec(QStringLiteral("Z"), true), QStringLiteral("Équipe non trouvée avec numec Z"));
    // A and B are F and C is G, which gives 2F-1G; the names follow in entry order with first
    // names cut to their initial.
    EXPECT_EQ(j->getMembresEquipe(5, true, true), QStringLiteral("(2F-1G) NOMA P, NOMB Z, NOMC P"));
    EXPECT_EQ(j->getMembresEquipeByNumec(QStringLiteral("C"), false), QStringLiteral("NOMA PA, NOMB Zoé, NOMC PC"));

    // Asking for an unknown day yields an empty node without a manager, and setCurrentJournee with
    // the same three ids must land on that very node.
    TInscriptionsExpertJournee *vide = tree->getJournee(3, 12, 4);
    EXPECT_TRUE(vide->inscriptions.isEmpty());
    EXPECT_EQ(vide->manager, nullptr);
    tree->setCurrentJournee(3, 12, 4);
    EXPECT_EQ(tree->current_journee, vide);
    EXPECT_NE(tree->journeeManager(*vide), nullptr);
    EXPECT_EQ(tree->getCompetitionEpreuveJourneeStr(1, 11, 1), QStringLiteral("C1, E11, 14/05/2025"));
}

TEST_F(RaquettesArbreTest, PoolsAreCompleteWhenEveryActiveEntryHasAPool)
{
    m.kind(cs_Raquette_Badminton, CHAMPIONNAT, S);
    raquettesOf(entree("A", "F", 1, 0)).poule.numero = 1;
    rInscription &b = entree("B", "F", 1, 0);
    b.flag_actif = 0;
    auto tree = arbre();
    EXPECT_TRUE(tree->completePoules(1, 11, 1));
    EXPECT_TRUE(tree->completePoules(9, 11, 1)); // a day without entries
    // B is switched on in the tree's own data, with no reload: completePoules has to look at the
    // entries again rather than repeat its earlier answer.
    tree->getJournee(1, 11, 1)->inscriptions[1]->data.flag_actif = INSCRIPTION_ETAT_ACTIVE;
    EXPECT_FALSE(tree->completePoules(1, 11, 1));
}

} // namespace

namespace {

using RaquettesDemoTest = TChampionnatTest;

TEST_F(RaquettesDemoTest, TheDemoChampionshipsArePoolReady)
{
    buildDemoDatabase(rDemoOptions());
    const rDemoDatabase &d = demoDatabase();
    for (int championnat : {DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON, DEMO_RAQUETTES_CHAMPIONNAT_TENNIS_DE_TABLE_EQUIPE}) {
        SCOPED_TRACE(championnat);
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(championnat, d.structureNumec));
        ASSERT_TRUE(isChampionnatRaquette(igCurrentChampionnat));
        auto tree = TInscriptionsExpertRaquettes::createForCurrentChampionnat();
        ASSERT_EQ(tree->journees().size(), 1);
        const TInscriptionsExpertJournee &j = *tree->journees().first();
        EXPECT_FALSE(tree->completePoules(j.data.competition, j.data.epreuve, j.data.numero));
        ASSERT_TRUE(tree->calculatePoulesRepartition(0, 0, false, 0));
        ASSERT_TRUE(tree->calculatePoulesRencontres(0, 0, 0));
        // A second tree, loaded afresh, proves that the pools and matches were stored and not
        // merely held by the first one. The first must stay alive, since j refers to its day.
        auto relu = TInscriptionsExpertRaquettes::createForCurrentChampionnat();
        EXPECT_TRUE(relu->completePoules(j.data.competition, j.data.epreuve, j.data.numero));
        for (const TInscription *i : relu->journees().first()->inscriptions)
            EXPECT_GT(raquettesOf(i->data).poule.matchs.m1.numero, 1000) << i->data.eleve.numec_eleve.toStdString();
    }
    // The loop ends on the team championship, which is therefore still the current one; reordering
    // the list would break this check.
    EXPECT_TRUE(isChampionnatRaquetteEquipe(igCurrentChampionnat));
}

} // namespace
