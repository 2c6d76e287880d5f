// The outdoor points in a real entry load: each entry scored from the
// shipped tables, each relay under the category of its members, and a label
// that does not decode leaving that entry without points and a line in the
// load's report, the rest loaded.

#include "core/aEquipes.h"
#include "core/aRelais.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthleCotations.h"
#include "sports/athletics/rules/rgAthlePleinAirInscriptionsHooks.h"
#include "sports/athletics/rules/rgAthlePleinAirTables.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/SportsLectures.h"

#include <gtest/gtest.h>

namespace {

// Writes students, teams, relays and results through the fixture's helpers, loads them with
// TInscriptions::createWithParams, and reads the points back from the loaded entries. No test
// calls the scoring itself, so the points depend on the hooks SetUp registers. Those hooks and the
// table state live outside the test object, which is why TearDown puts both back.
class AthlePleinAirLoadTest : public TInscriptionsTest {
protected:
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        resetAthlePleinAirTablesFichier();
        registerInscriptionsRules(sportHooks());
        registerSportsRules(sportHooks());
        registerAthlePleinAirCotationsRules(sportHooks());
    }
    void TearDown() override
    {
        // The null registration for acf_PleinAir has to follow the clear, and both are done before
        // the base fixture is taken down.
        sportHooks().clear();
        registerAthleCotationsTables(sportHooks(), acf_PleinAir, nullptr);
        resetAthlePleinAirTablesFichier();
        TInscriptionsTest::TearDown();
    }
    // Every member gets an entry in event 2 with the same team id, relay id and time (in
    // hundredths of a second), so the relay's points can be read from any one of them.
    void relais(const char *nom, std::initializer_list<std::pair<const char *, int>> membres, int temps)
    {
        const int equipe = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QLatin1String(nom), S, CHAMPIONNAT, 1, 0);
        const int relai = insertOrUpdateRelais(EMPTY_INT_ID, QLatin1String(nom), EMPTY_INT_ID, S, CHAMPIONNAT, 2, 2);
        for (const auto &[numec, genre] : membres) {
            eleve(QLatin1String(numec), QStringLiteral("NOM"), QStringLiteral("P"), genre, {CAT_B});
            inscrire(QLatin1String(numec), 2, 2, 1, equipe, relai);
            resultat(QLatin1String(numec), 2, 2, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, temps);
        }
    }
    // The reference points into the list, so it must not outlive l. A number that was not loaded
    // throws with that number as the message, which fails the test and names the student.
    static const rInscription &of(const TInscriptions &l, const char *numec)
    {
        for (int i = 0; i < l.count(); ++i)
            if (l.item(i)->data.eleve.numec_eleve == QLatin1String(numec))
                return l.item(i)->data;
        throw std::runtime_error(numec);
    }
};

TEST_F(AthlePleinAirLoadTest, PointsRelaysAndAnUndecodableLabel)
{
    championnat(cs_AthlePleinAir_BM);
    epreuve(1, QStringLiteral("BF"), 1, QStringLiteral("50M"), QStringLiteral("VITESSE"));
    epreuve(2, QStringLiteral("BF"), 2, QStringLiteral("4X60M"), QStringLiteral("RELAIS"));
    epreuve(3, QStringLiteral("BF"), 3, QStringLiteral("100 yards"), QStringLiteral("VITESSE"));
    // an individual is scored under the genre-category of the competition's event
    ASSERT_TRUE(insertOrUpdateGenreCategorie(12, QStringLiteral("BF"), GENRE_F, CAT_B));
    ASSERT_TRUE(insertOrUpdateCompetitionEpreuveGenreCategorie(1, 1, 12));
    // The first letter picks the event: RAPIDE goes to event 1, YARDS to event 3, whose label is
    // the one that does not decode.
    for (const char *numec : {"RAPIDE", "YARDS"}) {
        eleve(QLatin1String(numec), QStringLiteral("NOM"), QStringLiteral("P"), GENRE_F, {CAT_B});
        inscrire(QLatin1String(numec), QLatin1String(numec)[0] == 'R' ? 1 : 3, QLatin1String(numec)[0] == 'R' ? 1 : 3);
    }
    resultat(QStringLiteral("RAPIDE"), 1, 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, 600);
    resultat(QStringLiteral("YARDS"), 3, 3, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, 1200);
    // 29.40 s hand-timed reads 29.60 s: 50 points for benjamines, 26 for benjamins
    relais("Filles", {{"F1", GENRE_F}, {"F2", GENRE_F}, {"F3", GENRE_F}, {"F4", GENRE_F}}, 2940);
    // Same event and time as Filles; only M4's genre differs. That is why M2, a girl, is expected
    // at 26 points and not 50.
    relais("Mixte", {{"M1", GENRE_F}, {"M2", GENRE_F}, {"M3", GENRE_F}, {"M4", GENRE_G}}, 2940);

    auto l = TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                             INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
    // Two individuals and two relays of four members: the undecodable label does not remove its
    // entry.
    ASSERT_EQ(l->count(), 10);
    EXPECT_EQ(of(*l, "RAPIDE").tours.serie.points, 50);
    EXPECT_EQ(of(*l, "F1").tours.serie.points, 50);
    EXPECT_EQ(of(*l, "M2").tours.serie.points, 26);
    EXPECT_EQ(of(*l, "YARDS").tours.serie.points, 0);
    ASSERT_EQ(l->cotationsErreurs.size(), 1);
    EXPECT_TRUE(l->cotationsErreurs[0].contains("Epreuve inconnu \"100 yards\""))
        << l->cotationsErreurs[0].toStdString();
}

} // namespace
