// The points verification of outdoor teams: what is gathered per member and
// per team, the relay's best attempt and the supplementary points.

#include "sports/athletics/rules/rgAthlePleinAirCheckCotations.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Each test fills m through add, hands *m.l to dispatch and reads the gathered teams from
// check.equipes. The row that add returns is edited afterwards for whatever add has no argument
// for, such as a bonus, a second attempt or a later round.
class AthlePleinAirCheckCotationsTest : public TChampionnatTest {
protected:
    TInscriptionsMemory m;
    // Goes up with each add call, so rows of one label still get different event ids: the three
    // 4X60M rows of the first test share relay id 5 but no event id.
    int nextEpreuve = 1;

    rInscription &add(const char *numec, const char *groupe, const char *epreuve, int perf, int points, int etat = 0,
                      int relais = 0, int equipe = 1)
    {
        rInscription &r = m.add(QLatin1String(numec), QStringLiteral("G"), relais ? 2 : 1, nextEpreuve++, relais);
        r.groupes = QLatin1String(groupe);
        r.competition.libelle = QStringLiteral("BG");
        r.epreuve.libelle = QLatin1String(epreuve);
        r.equipe.id = equipe;
        r.equipe.nom = QStringLiteral("Equipe %1").arg(equipe);
        r.sous_championnat = {1, QStringLiteral("BF BG"), {}};
        r.tours.serie.performance = perf;
        r.tours.serie.points = points;
        r.tours.serie.etat = etat;
        return r;
    }
};

TEST_F(AthlePleinAirCheckCotationsTest, MembersRelayAndBestPoints)
{
    m.kind(cs_AthlePleinAir_BM);
    add("M1", "VITESSE", "50M", 700, 40).equipe.bonus = 1;
    add("M1", "DISTANCE", "1000M", 30000, 35).equipe.bonus = 1;
    // No performance, but a state: the entry must still be gathered, and its single point is what
    // getBestSaut returns first below. M4, with neither, is left out.
    add("M1", "SAUTS", "Longueur", 0, 1, PARTICIPANT_ETAT_ABANDON);
    add("M2", "HAIES", "50M Haies", 900, 30);
    add("M2", "VITESSE", "80M", 1100, 20);
    add("M3", "LANCERS", "Poids", 0, 0, PARTICIPANT_ETAT_NON_PARTANT);
    add("M4", "SAUTS", "Hauteur", 0, 0);         // nothing to verify: not gathered
    add("M5", "VITESSE", "100 yards", 1200, 10); // does not classify: left out, reported
    // the relay: its faster second attempt
    for (const char *numec : {"M1", "M2", "M3"}) {
        // Every member's row carries the same relay result. The three rows must give one relay of
        // three members, with 2950 kept over 3000 because the smaller time wins.
        rInscription &r = add(numec, "RELAIS", "4X60M", 3000, 30, 0, 5);
        r.tours.serie.performance_2 = 2950;
        r.tours.serie.points_2 = 33;
    }

    TRgAthlePleinAirCheckCotations check;
    check.dispatch(*m.l, EMPTY_INT_ID);
    ASSERT_EQ(check.equipes.size(), 1u);
    // The cast from the list's element type is unchecked. The size test above has to stay an
    // ASSERT, since index 0 of an empty list would be read otherwise.
    const auto &e = static_cast<const TRgAthlePleinAirCheckCotationsEquipe &>(*check.equipes[0]);
    EXPECT_EQ(e.equipe.index, 1);
    EXPECT_EQ(e.bonus, 1);           // two entries with the flag: still a flag
    ASSERT_EQ(e.membres.size(), 3u); // M4 had nothing, M5 did not classify
    ASSERT_EQ(check.erreurs.size(), 1);
    EXPECT_TRUE(check.erreurs[0].contains("\"100 yards\""));

    const auto &m1 = static_cast<const TRgAthlePleinAirCheckCotationsMembre &>(*e.membres[0]);
    EXPECT_EQ(m1.nombre.courses, 2);
    EXPECT_EQ(m1.nombre.sauts, 1);
    EXPECT_EQ(m1.performances[apae_longueur].etat, PARTICIPANT_ETAT_ABANDON);
    EXPECT_EQ(m1.performances[apae_poids].value, EMPTY_INT_ID);
    EXPECT_EQ(e.nombre.sauts.longeur, 1); // its state
    EXPECT_EQ(e.nombre.lancers.poids, 1); // M3's state only
    EXPECT_EQ(e.nombre.courses, 2);       // 50 m and 80 m
    EXPECT_EQ(e.nombre.haies, 1);
    EXPECT_EQ(e.nombre.distance, 1);

    EXPECT_EQ(e.pRelai.tentative, "P2");
    EXPECT_EQ(e.pRelai.data.value, 2950);
    EXPECT_EQ(e.pRelai.data.points, 33);
    EXPECT_EQ(e.pRelai.membres.size(), 3);
    EXPECT_EQ(e.countRelais(), 1);
    EXPECT_TRUE(e.isMembreRelais("M3"));

    // runs of 40, 35, 30, 20 points: the best two, the others supplementary
    EXPECT_EQ(e.getBestCourse().first.points, 40);
    EXPECT_EQ(e.getBestCourse().second.points, 35);
    EXPECT_EQ(e.getBestSaut().first.points, 1);
    EXPECT_EQ(e.getBestSaut().second.points, 0);
    EXPECT_EQ(e.getBestLancer().first.points, 0);
    const auto &sup = e.meilleures_performances.cotations_supplementaires;
    // The padded ten-digit keys sort as numbers, lowest first, which puts 20 and 30 in the last
    // two places. 40 and 35 are missing because the best pair took them.
    ASSERT_EQ(sup.count(), 9);
    EXPECT_EQ(sup.at(0), "0000000000");
    EXPECT_EQ(sup.object(7), 20);
    EXPECT_EQ(sup.object(8), 30);
}

TEST_F(AthlePleinAirCheckCotationsTest, ASemiFinalHidesTheFinalOfTheRelay)
{
    m.kind(cs_AthlePleinAir_BM);
    rInscription &r = add("M1", "RELAIS", "4X60M", 3000, 30, 0, 5);
    // The final is faster than the semi-final (2800 against 2900) and worth more (40 against 35),
    // yet the semi-final must be kept: between these two rounds the result does not decide.
    r.tours.demi.performance = 2900;
    r.tours.demi.points = 35;
    r.tours.finale.performance = 2800;
    r.tours.finale.points = 40;
    TRgAthlePleinAirCheckCotations check;
    check.dispatch(*m.l, EMPTY_INT_ID);
    const auto &e = static_cast<const TRgAthlePleinAirCheckCotationsEquipe &>(*check.equipes.at(0));
    EXPECT_EQ(e.pRelai.tentative, "½F");
    EXPECT_EQ(e.pRelai.data.value, 2900);

    r.tours.demi = {};
    TRgAthlePleinAirCheckCotations again;
    again.dispatch(*m.l, EMPTY_INT_ID);
    const auto &f = static_cast<const TRgAthlePleinAirCheckCotationsEquipe &>(*again.equipes.at(0));
    EXPECT_EQ(f.pRelai.tentative, "F");
    EXPECT_EQ(f.pRelai.data.points, 40);
}

} // namespace
