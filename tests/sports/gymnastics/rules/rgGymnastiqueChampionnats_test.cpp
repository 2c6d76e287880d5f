// The demonstration's gymnastics championships loaded from the database:
// each programme's kind, all-around, teams, states, the vault final, the
// press rows and the final-results look-ups.

#include "demo/uDemoDatabase.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "rules/uPresse.h"
#include "sports/gymnastics/rules/rgGymnastique.h"
#include "sports/gymnastics/rules/rgGymnastiqueRules.h"
#include "sports/gymnastics/rules/uGymnastiqueDemo.h"
#include "sports/swimming/rules/uNatationDemo.h"
#include "support/ChampionnatTest.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Rebuilds the demonstration database for each test, with gymnastics entries switched on, and
// registers the gymnastics rules in the shared sport hooks. The test selects one championship
// after another as the current one. The entries, the results and the press rows are then worked
// out for that selection, so it has to come first in each turn. The final look-ups at the end take
// explicit identifiers instead. Tear-down clears the press hooks, which outlive a single test,
// before the base fixture closes.
class GymnastiqueDemo : public TChampionnatTest {
protected:
    void SetUp() override
    {
        TChampionnatTest::SetUp();
        rDemoOptions options;
        demoOptions<rGymnastiqueDemoOptions>(options).inscriptions = true;
        buildDemoDatabase(options);
        registerGymnastiqueRules(sportHooks());
    }
    void TearDown() override
    {
        sportHooks().presse.clear();
        TChampionnatTest::TearDown();
    }
};

TEST_F(GymnastiqueDemo, EachProgrammeComputesItsResultsFromTheStoredScores)
{
    const rDemoDatabase &d = demoDatabase();
    const struct {
        int championnat;
        eChampionnatSports kind;
        eGymnastiqueCategorie categorie; // a list the programme fills
    } cases[] = {{DEMO_GYMNASTIQUE_CHAMPIONNAT_ELITE_FEMME, cs_GymnastiqueElite, gc_Benjamines},
                 {DEMO_GYMNASTIQUE_CHAMPIONNAT_ELITE_HOMME, cs_GymnastiqueEliteHomme, gc_MinimesGarcons},
                 {DEMO_GYMNASTIQUE_CHAMPIONNAT_PROMOTIONNEL_FEMME, cs_GymnastiquePromotionelFemme, gc_MinimesFilles},
                 {DEMO_GYMNASTIQUE_CHAMPIONNAT_PROMOTIONNEL_MIXTE, cs_GymnastiquePromotionelMixte, gc_Benjamins}};
    for (const auto &c : cases) {
        // An assertion rather than an expectation: the kind, the entries and the press rows below
        // are all read for the selected championship, so a failed selection would leave them
        // describing another one.
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(c.championnat, d.structureNumec));
        ASSERT_EQ(convertCurrentChampionnatSportToEnum(), c.kind) << c.championnat;
        const auto inscriptions = TInscriptions::createForCurrentChampionnat();
        // The kind picks the results class behind a common base pointer, which lets one loop body
        // serve the four programmes.
        const auto r = createGymnastiqueResultats(c.kind);
        r->calculateResultats(*inscriptions);
        const auto &liste = r->participants_par_categorie.liste(c.categorie);
        ASSERT_GE(liste.size(), 5u) << c.championnat;
        int premiers = 0, etats = 0;
        for (const auto *p : liste) {
            // A tie can put several gymnasts at place 1, so the check further down asks for at
            // least one and not exactly one.
            premiers += p->calculated_data.concour_general.place == 1;
            for (enumGymnastiqueAgres a : kAgresOrdre)
                etats += p->agre(a).serie.etat != 0;
        }
        EXPECT_GE(premiers, 1) << c.championnat;
        EXPECT_GE(etats, 1) << c.championnat;
        // A null pointer means the programme has no separate list of mixed teams; the teams are
        // then looked for under the category itself.
        const auto *mixtes = r->preparePrintPresse_OthersEquipes();
        const size_t equipes = mixtes ? mixtes->size() : r->equipes.liste(c.categorie).size();
        EXPECT_GE(equipes, 1u) << c.championnat;

        TPresse presse;
        // No entries list is handed over here, so the rows have to come from the championship
        // selected above.
        presse_Preparer(presse, nullptr);
        EXPECT_FALSE(presse.list.individuel.empty()) << c.championnat;
        EXPECT_FALSE(presse.list.equipe.empty()) << c.championnat;
        if (c.kind == cs_GymnastiqueElite) {
            // the vault final comes before its qualification
            const auto final = std::find_if(presse.list.individuel.begin(), presse.list.individuel.end(),
                                            [](const auto &i) { return i->inscription.epreuve.id == 43; });
            ASSERT_NE(final, presse.list.individuel.end());
            // The search stops at the first row of event 43. If the qualification were listed
            // ahead of the final, this row would be a qualification row and its score would not
            // match the final maximum computed below.
            EXPECT_EQ((*final)->place, 1);
            // the best final score of its competition's vault
            const int meilleure = iAccessDB->getQueryIntValue(
                u"SELECT MAX(CAST(VALEUR_RESULTAT AS INTEGER)) FROM RESULTATS WHERE TYPE_RESULTAT = 90 AND"
                " COMPETITION_ID = ? AND EPREUVE_ID = 43"_s,
                -1, {SqlInt((*final)->inscription.competition.id)});
            // Scores are held as whole hundredths, so the maximum goes through the same formatter
            // as the row: 1450 becomes 14.50. The query casts the stored value because a
            // comparison as text would put 950 above 1450.
            EXPECT_EQ((*final)->performance_formatee, gymnastiqueFormatPerformance(meilleure, {}));
        }
    }
    // every apparatus runs its final but the mini-trampoline
    EXPECT_TRUE(TRgGymnastique::existResultatsForFinale(d.structureNumec, 1091, 43));
    EXPECT_TRUE(TRgGymnastique::existResultatsForFinale(d.structureNumec, 1091, 44));
    EXPECT_FALSE(TRgGymnastique::existResultatsForFinale(d.structureNumec, 1091, 49));
    EXPECT_TRUE(
        TRgGymnastique::existChampionnatResultatsForFinale(d.structureNumec, DEMO_GYMNASTIQUE_CHAMPIONNAT_ELITE_FEMME));
    EXPECT_TRUE(
        TRgGymnastique::existChampionnatResultatsForFinale(d.structureNumec, DEMO_GYMNASTIQUE_CHAMPIONNAT_ELITE_HOMME));
    // The swimming championship has to answer no, which shows that the gymnastics finals found
    // just above do not leak into another championship's answer.
    EXPECT_FALSE(TRgGymnastique::existChampionnatResultatsForFinale(d.structureNumec, DEMO_NATATION_CHAMPIONNAT));
}

} // namespace
