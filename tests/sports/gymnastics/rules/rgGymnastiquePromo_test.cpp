// Promotional mixed gymnastics: gymnasts placed by their own category, the
// floor and mini-trampoline all-around, and the composition and totals of
// mixed teams.

#include "sports/gymnastics/rules/GymnastiqueFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class GymnastiqueMixte : public GymnastiqueTest {
protected:
    void SetUp() override
    {
        GymnastiqueTest::SetUp();
        kind(cs_GymnastiquePromotionelMixte);
    }
    // A gymnast of that category letter and sex, scored on floor (and
    // mini-trampoline, vault and bars when given); numec is category + sex + rank.
    void gymnaste(const QString &numec, int sol, int mini = 0, int saut = 0, int barres = 0,
                  const QString &assoc = u"AS1"_s, int equipeId = 0)
    {
        const QString categorie = numec.left(1);
        const QString genre = numec.mid(1, 1);
        for (const auto &[agre, n] : {std::pair{u"SOL"_s, sol},
                                      {u"MINI TRAMPOLINE"_s, mini},
                                      {u"SAUT"_s, saut},
                                      {u"BARRES ASYMETRIQUES"_s, barres}}) {
            if (n == 0)
                continue;
            // the competition's category says nothing here: the gymnast's own decides
            rInscription &r = note(numec, u"Mixte "_s + genre, agre, n);
            r.eleve.genre.libelle_court = genre;
            r.eleve.categories.defaults[0].libelle = categorie;
            association(r, assoc, assoc == u"AS1"_s ? u"ASA"_s : u"ASB"_s);
            if (equipeId > 0)
                equipe(r, equipeId, u"Equipe %1"_s.arg(equipeId));
        }
    }
};

TEST_F(GymnastiqueMixte, GymnastsGoByTheirOwnCategoryAndRankOnFloorAndMiniTrampoline)
{
    gymnaste(u"BF1"_s, 1200, 1300, 1900);
    gymnaste(u"MG1"_s, 1000, 1000);
    gymnaste(u"CF1"_s, 1100, 1100);
    gymnaste(u"XG1"_s, 1100, 1100);
    // a student without main category
    gymnaste(u"NG1"_s, 1100, 1100);
    for (int i = 0; i < m.l->count(); ++i)
        if (m.l->item(i)->data.eleve.numec_eleve == u"NG1"_s)
            m.l->item(i)->data.eleve.categories.defaults[0] = {};
    const auto r = calcul<TRgGymnastiquePromoMixteResultats>();
    const auto &p = r->participants_par_categorie;
    ASSERT_EQ(p.filles.benjamines.size(), 1u);
    ASSERT_EQ(p.garcons.minimes.size(), 1u);
    ASSERT_EQ(p.filles.cadettes.size(), 1u);
    EXPECT_EQ(p.filles.cadettes[0]->calculated_data.concour_general.total, 2200);
    // the benjamins and minimes end with their qualification total, ranked on floor and mini-trampoline
    EXPECT_EQ(p.filles.benjamines[0]->calculated_data.concour_general.total, 1200 + 1300 + 1900);
    EXPECT_EQ(p.filles.benjamines[0]->calculated_data.equipe.total, 2500);
    EXPECT_EQ(p.filles.benjamines[0]->calculated_data.concour_general.place, 1);
    // a letter that is no category: nobody
    EXPECT_TRUE(p.garcons.juniors.empty());
    EXPECT_TRUE(r->feedbacks.contains(u"Création du participant : TXG1 - NOMXG1"_s));
    EXPECT_TRUE(r->feedbacks.contains(u"Création du participant : TNG1 - NOMNG1"_s));
    int gymnastes = 0;
    for (int c = gc_Benjamines; c <= gc_JuniorsGarcons; ++c)
        gymnastes += int(p.liste(eGymnastiqueCategorie(c)).size());
    EXPECT_EQ(gymnastes, 3);
}

TEST_F(GymnastiqueMixte, TeamCompositions)
{
    const struct {
        const char *cas;
        QStringList gymnastes; // numecs, the best first
        int nMin, nMax;
        QStringList equipes;
    } cases[] = {
        {"girls only", {u"BF1"_s, u"MF1"_s, u"BF2"_s}, 3, 4, {}},
        {"a girl and a boy suffice", {u"BF1"_s, u"BG1"_s}, 3, 4, {u"BF1,BG1"_s}},
        {"two benjamins and two minimes",
         {u"BF1"_s, u"MG1"_s, u"MF1"_s, u"BG1"_s, u"BF2"_s},
         3,
         4,
         {u"BF1,MG1,MF1,BG1"_s}},
        // the association is tried again with what remains
        {"again with the rest",
         {u"BF1"_s, u"BG1"_s, u"MF1"_s, u"MG1"_s, u"BF2"_s, u"BG2"_s},
         3,
         4,
         {u"BF1,BG1,MF1,MG1"_s, u"BF2,BG2"_s}},
        {"a fifth from the four lists",
         {u"BF1"_s, u"BG1"_s, u"MF1"_s, u"MG1"_s, u"BF2"_s},
         3,
         5,
         {u"BF1,BG1,MF1,MG1,BF2"_s}},
    };
    for (const auto &c : cases) {
        m.l->list.clear();
        equipes("AUTO", c.nMin, c.nMax);
        int score = 1500;
        for (const QString &g : c.gymnastes)
            gymnaste(g, score -= 10, 1000);
        const auto r = calcul<TRgGymnastiquePromoMixteResultats>();
        EXPECT_EQ(compositions(r->equipes_mixtes), c.equipes) << c.cas;
        EXPECT_TRUE(r->equipes.filles.benjamines.empty());
    }
}

TEST_F(GymnastiqueMixte, EqualTotalsGoToTheMinimeThenToTheBoy)
{
    equipes("AUTO", 3, 4);
    // step 2: a minime girl over a benjamine of the same total; the top-up: a minime boy over a minime girl
    gymnaste(u"BF1"_s, 1500);
    gymnaste(u"MF1"_s, 1500);
    gymnaste(u"BG1"_s, 1400);
    gymnaste(u"MF2"_s, 1300);
    gymnaste(u"MG2"_s, 1300);
    gymnaste(u"BG2"_s, 1200);
    const auto r = calcul<TRgGymnastiquePromoMixteResultats>();
    EXPECT_EQ(compositions(r->equipes_mixtes).value(0), u"MF1,BG1,MG2,BF1"_s);
}

TEST_F(GymnastiqueMixte, TeamTotalsCountThreeScoresPerApparatusAndNoBarsNorBeam)
{
    equipes("AUTO", 3, 4);
    gymnaste(u"BF1"_s, 1000, 1000, 1000, 1900);
    gymnaste(u"BG1"_s, 1100, 1000, 1000, 1900);
    gymnaste(u"MF1"_s, 1200, 1000, 1000, 1900);
    gymnaste(u"MG1"_s, 1300, 1000, 1000, 1900);
    const auto r = calcul<TRgGymnastiquePromoMixteResultats>();
    ASSERT_EQ(r->equipes_mixtes.size(), 1u);
    const auto &e = *r->equipes_mixtes[0];
    EXPECT_EQ(e.total, (1300 + 1200 + 1100) + 3000 + 3000);
    EXPECT_EQ(e.place, 1);
    EXPECT_EQ(e.equipe.nom, u"ASA_A1"_s);
    EXPECT_FALSE(e.isPerformanceTotal(1900, gae_BarresAsymetriques, u"BF1"_s));
}

TEST_F(GymnastiqueMixte, GymnastsOfAFormedTeamThatCannotBeMadeStayFreeForTheirAssociation)
{
    equipes("FORMEE_ET_AUTO", 3, 4);
    // the entry team holds girls only: no formed team, and its girls join the association's team
    gymnaste(u"BF1"_s, 1500, 0, 0, 0, u"AS1"_s, 70);
    gymnaste(u"MF1"_s, 1400, 0, 0, 0, u"AS1"_s, 70);
    gymnaste(u"BG1"_s, 1300);
    const auto r = calcul<TRgGymnastiquePromoMixteResultats>();
    EXPECT_EQ(compositions(r->equipes_mixtes), QStringList({u"BF1,BG1,MF1"_s}));
}

} // namespace
