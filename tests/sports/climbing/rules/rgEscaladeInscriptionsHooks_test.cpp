// Climbing on a real database: the entry load decodes each climber's
// stored performance text, and the press takes the rope teams ranked.

#include "core/aInscriptions.h"
#include "demo/uDemoDatabase.h"
#include "model/uSportHooks.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uJourneesParametres.h"
#include "rules/uPresse.h"
#include "sports/climbing/rules/rgEscaladeInscriptionsHooks.h"
#include "sports/climbing/rules/rgEscaladePassagesPrevisionnels.h"
#include "sports/climbing/rules/uEscaladeDemo.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "sports/climbing/rules/uEscaladeResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Loads climbing entries from a real database with the climbing hooks registered. cordee() stores
// a team, its two climbers and their performance texts; a test then loads the entries or prepares
// the press and checks what was decoded or ranked. The hooks must be registered before that step.
class EscaladeChargementTest : public TInscriptionsTest {
protected:
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        registerEscaladeRules(sportHooks());
        championnat(cs_Escalade);
        epreuve(1, QStringLiteral("Benjamins"), 1, QStringLiteral("Difficulté"));
    }
    void TearDown() override
    {
        // sportHooks() is shared state, so what SetUp registered is cleared here or it would reach
        // later tests.
        sportHooks().clear();
        TInscriptionsTest::TearDown();
    }
    // Two climbers of a rope team with the lead value of each.
    void cordee(const QString &nom, const QString &g1, int v1, const QString &g2, int v2)
    {
        const int equipe = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, nom, S, CHAMPIONNAT, 1, 0);
        // A failed ASSERT_GT leaves this helper, not the test that called it, and it requires the
        // void return type.
        ASSERT_GT(equipe, 0);
        for (auto [numec, v] : {std::pair{g1, v1}, {g2, v2}}) {
            eleve(numec, QStringLiteral("NOM") + numec, QStringLiteral("P"), GENRE_F);
            inscrire(numec, 1, 1, 1, equipe);
            // Boulders and speed are the same for each climber, so the lead value is all that
            // separates two teams.
            resultat(numec, 1, 1, TYPE_RESULTAT_ESCALADE_PERFORMANCES,
                     QStringLiteral("V1|%1;B2:1|1:2|1:T|3;S11|1523;").arg(v));
        }
    }
};

TEST_F(EscaladeChargementTest, TheLoadDecodesThePerformanceText)
{
    cordee(QStringLiteral("Cordée A"), QStringLiteral("A1"), 27, QStringLiteral("A2"), 12);
    resultat(QStringLiteral("A1"), 1, 1, TYPE_RESULTAT_ESCALADE_PASSAGE_DIFFICULTE, QStringLiteral("4"));
    auto l = TInscriptions::createForCurrentChampionnat();
    ASSERT_EQ(l->count(), 2);
    // The order of the loaded list is not assumed, so A1 is looked up among the two entries.
    const rInscription &a1 = l->item(0)->data.eleve.numec_eleve == u"A1" ? l->item(0)->data : l->item(1)->data;
    EXPECT_EQ(escaladeOf(a1).voie_1.valeur, 27);
    EXPECT_EQ(escaladeOf(a1).bloc_2.top, 3);
    EXPECT_EQ(escaladeOf(a1).vitesse_1.performance, 1523);
    // The text holds one speed run, S11; the run it does not give reads as -9999, which keeps it
    // apart from a result of 0.
    EXPECT_EQ(escaladeOf(a1).vitesse_2.performance, -9999);
    EXPECT_EQ(escaladeOf(a1).passages.difficulte, 4);
}

TEST_F(EscaladeChargementTest, ThePressTakesTheRopeTeamsRankedToItsLimit)
{
    cordee(QStringLiteral("Cordée A"), QStringLiteral("A1"), 27, QStringLiteral("A2"), 12);
    cordee(QStringLiteral("Cordée B"), QStringLiteral("B1"), 30, QStringLiteral("B2"), 20);
    cordee(QStringLiteral("Cordée C"), QStringLiteral("C1"), 1, QStringLiteral("C2"), 1);
    TPresse presse;
    // The lead sums are B 50, A 39 and C 2, so a limit of 2 drops C.
    presse.config.max_equipe = 2;
    // No entry list is passed here, whereas the demo test hands in its own; both must give rope
    // team rows.
    presse_Preparer(presse, nullptr);
    ASSERT_EQ(presse.list.equipe.size(), 2U);
    // The rows come with the worse rank first: index 0 holds place 2 and index 1 place 1.
    const TPresseItem &premier = *presse.list.equipe[1];
    EXPECT_EQ(premier.nom, QStringLiteral("Cordée B"));
    EXPECT_EQ(premier.place, 1);
    EXPECT_EQ(premier.membres, QStringLiteral("NOMB1 P - NOMB2 P"));
    // the combined row: its total, then its ranks in lead (it decides here), boulders and speed (all equal)
    EXPECT_TRUE(premier.performance_formatee.endsWith(QStringLiteral(" pts (diff. 1, bloc 1, vitesse 1)")))
        << premier.performance_formatee.toStdString();
    EXPECT_EQ(premier.inscription.epreuve.libelle, QStringLiteral("Difficulté - BLOC DIFFICULTE VITESSE"));
    const TPresseItem &second = *presse.list.equipe[0];
    EXPECT_EQ(second.place, 2);
    EXPECT_TRUE(second.performance_formatee.endsWith(QStringLiteral(" pts (diff. 2, bloc 1, vitesse 1)")))
        << second.performance_formatee.toStdString();
    // 50 lead points against 39: the same boulders and speed points, 11 more in all
    EXPECT_EQ(premier.performance_formatee.section(QLatin1Char(' '), 0, 0).toInt() -
                  second.performance_formatee.section(QLatin1Char(' '), 0, 0).toInt(),
              11);
}

} // namespace

namespace {

// Builds the demo database, then registers the climbing hooks; each test selects the climbing
// championship itself before it loads the entries.
class EscaladeDemoTest : public TChampionnatTest {
protected:
    void SetUp() override
    {
        TChampionnatTest::SetUp();
        rDemoOptions options;
        // The count has to be set before the build, which receives these options; the press test
        // then expects 50 entries.
        demoOptions<rEscaladeDemoOptions>(options).inscriptions = 50;
        buildDemoDatabase(options);
        registerEscaladeRules(sportHooks());
    }
    void TearDown() override
    {
        sportHooks().clear();
        TChampionnatTest::TearDown();
    }
};

TEST_F(EscaladeDemoTest, PressOfTheDemoClimbingGivesRopeTeamRows)
{
    const rDemoDatabase &d = demoDatabase();
    igUtilisateur.loadSportIds();
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_ESCALADE_CHAMPIONNAT, d.structureNumec));
    auto l = TInscriptions::createForCurrentChampionnat();
    ASSERT_EQ(l->count(), 50);
    TPresse presse;
    presse.config.max_equipe = 3;
    presse_Preparer(presse, l.get());
    ASSERT_GE(presse.list.equipe.size(), 3U);
    for (const auto &row : presse.list.equipe) {
        EXPECT_TRUE(row->nom.startsWith(QStringLiteral("Cordée "))) << row->nom.toStdString();
        EXPECT_GE(row->place, 1);
        EXPECT_LE(row->place, 3);
        // One separator means exactly two names, so a one-climber team would fail here.
        EXPECT_EQ(row->membres.count(QStringLiteral(" - ")), 1);
    }
}

// The demo's programme runs its disciplines one after the other: lead from 9:00, the boulders from the lead's end,
// speed from the boulders' end; no rope team is booked twice at once.
TEST_F(EscaladeDemoTest, TheDemoProgrammeBooksNoRopeTeamTwiceAtOnce)
{
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_ESCALADE_CHAMPIONNAT, demoDatabase().structureNumec));
    auto l = TInscriptions::createForCurrentChampionnat();
    TEscaladeCordeesCompetitions cordees;
    // The programme works from rope teams, so they are gathered from the loaded entries first.
    cordees.initWith(*l);
    TEpreuvesParametres parametres;
    parametres.initialiseCurrentChampionnat();
    TJourneesParametres journees;
    journees.initialiseCurrentChampionnat();
    TRgEscaladePassagesPrevisionnels programme;
    programme.initWith(cordees, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, false, parametres, true, true, true,
                       &journees);
    EXPECT_TRUE(programme.conflits().empty()) << escaladeConflitsMessage(programme.conflits()).toStdString();
    std::map<enumModeCordee, std::pair<int, int>> horaires; // first period's start, last period's end
    // A group without periods is skipped, since an empty map has no first period to read.
    for (const auto &g : programme.competitions)
        if (!g->periodes.empty())
            horaires[g->mode] = {g->periodes.begin()->second->debut, TRgEscaladePassagesPrevisionnels::fin(*g, 0)};
    // The size is checked first: operator[] on a missing mode would insert {0, 0}, and the
    // comparisons below would run on it.
    ASSERT_EQ(horaires.size(), 3U);
    // Times are minutes since midnight, so 9:00 is 540.
    EXPECT_EQ(horaires[mcp_Voie].first, 9 * 60);
    // The test asks for equality, so a gap between two disciplines fails just as an overlap does.
    EXPECT_EQ(horaires[mcp_Bloc].first, horaires[mcp_Voie].second);
    EXPECT_EQ(horaires[mcp_Vitesse].first, horaires[mcp_Bloc].second);
}

} // namespace
