// The per-round values of a swimming entry, the rounds an event opens, the
// finals results test and whether an entry counts in a round.

#include "core/aCompetitionsParametres.h"
#include "sports/swimming/rules/rgNatationGet.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Each field gets its own number: the hundreds give the round (1 heats, 2 finale_A, 3 finale_B)
// and the rest the field. A getter that reads the wrong round or field therefore shows which one
// it took: 203 instead of 103 is the heat number of finale_A.
TEST(NatationGetTest, AccessorsByRound)
{
    TInscriptionsMemory m;
    m.kind(cs_Natation);
    rInscription &r = m.add(QStringLiteral("N1"), QStringLiteral("G"), 1, 1);
    auto fill = [](rInscriptionSerie &s, int base) {
        s.perf = base + 1, s.place = base + 2, s.serie = base + 3, s.ligne = base + 4, s.etat = base + 5;
        s.motif = base + 6, s.qualifie = base + 7;
        // Filled for the finals too (211, 311), which proves that the getters of the second
        // attempt return 0 there by rule and not for lack of data.
        s.second_essai.perf = base + 11, s.second_essai.serie = base + 13, s.second_essai.ligne = base + 14;
        s.second_essai.etat = base + 15, s.second_essai.motif = base + 16;
    };
    fill(natationOf(r).serie, 100);
    fill(natationOf(r).finale_A, 200);
    fill(natationOf(r).finale_B, 300);
    natationOf(r).reference.perf = 51;
    natationOf(r).reference.place = 52;
    const TInscription &i = *m.l->item(0);
    using G = TRgNatationGet;
    // Plain function pointers, since these getters share one signature. The reference performance
    // also needs the list of entries and is checked apart, below.
    const struct {
        const char *name;
        int (*get)(int, const TInscription &);
        int tour1, tour2, tour3;
    } cases[] = {
        {"perf", G::getInscriptionPerformanceFor, 101, 201, 301},
        {"place", G::getInscriptionPlaceFor, 102, 202, 302},
        {"heat", G::getInscriptionSerieFor, 103, 203, 303},
        {"lane", G::getInscriptionLigneFor, 104, 204, 304},
        {"state", G::getInscriptionEtatFor, 105, 205, 305},
        {"reason", G::getInscriptionMotifFor, 106, 206, 306},
        {"qualified", G::getInscriptionQualifie, 107, 207, 307},
        {"reference place", G::getInscriptionPlaceReferenceFor, 52, 102, 102},
        {"perf 2", G::getInscriptionPerformance2For, 111, 0, 0},
        {"heat 2", G::getInscriptionSerie2For, 113, 0, 0},
        {"lane 2", G::getInscriptionLigne2For, 114, 0, 0},
        {"state 2", G::getInscriptionEtat2For, 115, 0, 0},
        {"reason 2", G::getInscriptionMotif2For, 116, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.get(1, i), c.tour1);
        EXPECT_EQ(c.get(2, i), c.tour2);
        EXPECT_EQ(c.get(3, i), c.tour3);
        // A round outside 1 to 3 gives 0, never the values of a neighbouring round.
        for (int tour : {0, 4, -9999})
            EXPECT_EQ(c.get(tour, i), 0) << tour;
    }
    EXPECT_EQ(G::getInscriptionPerformanceReferenceFor(1, i, *m.l), 51);
    // The finals refer back to the heats: the reference is the heat time (101), and the reference
    // place in the table is the heat place (102). Only round 1 uses the stored reference, 51 and
    // 52.
    EXPECT_EQ(G::getInscriptionPerformanceReferenceFor(2, i, *m.l), 101);
    EXPECT_EQ(G::getInscriptionPerformanceReferenceFor(3, i, *m.l), 101);
    for (int tour : {0, 4, -9999})
        EXPECT_EQ(G::getInscriptionPerformanceReferenceFor(tour, i, *m.l), 0);
}

// An entry counts when it is active and the attempt asked for has no state. The last argument
// picks the attempt: state 2 on the second one refuses (1, 2) but leaves (1, 1) accepted. Round 7
// has no state to read, so it is accepted as long as the entry is active.
TEST(NatationGetTest, CorrectInscriptionByRoundAndLevel)
{
    TInscriptionsMemory m;
    m.kind(cs_Natation);
    rInscription &r = m.add(QStringLiteral("N1"), QStringLiteral("G"), 1, 1);
    const TInscription &i = *m.l->item(0);
    natationOf(r).serie.second_essai.etat = 2;
    natationOf(r).finale_B.etat = 3;
    EXPECT_TRUE(TRgNatationGet::isCorrectInscription(i, 1, 1));
    EXPECT_FALSE(TRgNatationGet::isCorrectInscription(i, 1, 2));
    EXPECT_TRUE(TRgNatationGet::isCorrectInscription(i, 2, 1));
    EXPECT_FALSE(TRgNatationGet::isCorrectInscription(i, 3, 1));
    EXPECT_TRUE(TRgNatationGet::isCorrectInscription(i, 7, 1));
    r.flag_actif = 0;
    for (int tour : {1, 2, 3, 7})
        EXPECT_FALSE(TRgNatationGet::isCorrectInscription(i, tour, 1)) << tour;
}

// Round t is open when t <= mode + 1. Mode 1 opens rounds 1 and 2, and a mode above 2, such as 7,
// opens the same three rounds as 2.
TEST(NatationGetTest, RoundsOpenedByMode)
{
    const struct {
        int mode;
        bool t1, t2, t3;
    } cases[] = {{0, true, false, false}, {1, true, true, false}, {2, true, true, true}, {7, true, true, true}};
    for (const auto &c : cases) {
        EXPECT_EQ(TRgNatationGet::canOpenTourWithMode(1, c.mode), c.t1) << c.mode;
        EXPECT_EQ(TRgNatationGet::canOpenTourWithMode(2, c.mode), c.t2) << c.mode;
        EXPECT_EQ(TRgNatationGet::canOpenTourWithMode(3, c.mode), c.t3) << c.mode;
    }
}

// Separate from NatationGetTest because GoogleTest does not allow TEST and TEST_F in one suite,
// and these checks need the fixture's store.
class NatationGetDatabaseTest : public TInscriptionsTest {};

TEST_F(NatationGetDatabaseTest, RoundsModeAndFinalsResultsFromTheStore)
{
    championnat(cs_Natation);
    epreuve(1, QStringLiteral("50 m"), 11, QStringLiteral("50 NL"));
    EXPECT_FALSE(TRgNatationGet::canOpenTour(2, S, 1, 11)); // NOMBRE_TOURS absent
    EXPECT_TRUE(TRgNatationGet::canOpenTour(1, S, 1, 11));
    setCompetitionParametre(S, 1, 11, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("1"));
    // The first text argument plays no part in finding the parameter: round 2 opens with any value
    // there.
    EXPECT_TRUE(TRgNatationGet::canOpenTour(2, QStringLiteral("ignored"), 1, 11));
    EXPECT_FALSE(TRgNatationGet::canOpenTour(3, S, 1, 11));

    EXPECT_FALSE(TRgNatationGet::existResultatsForFinale(S, 1));
    // None of the rows down to the next check may count as a finals result: a final time of "0",
    // codes 10 to 18, a row of competition 2 and one stored under "S2".
    resultat(QStringLiteral("N1"), 1, -9999, TYPE_RESULTAT_NATATION_INT_FINALE_A_PERFS, QStringLiteral("0"));
    for (int code = 10; code <= 18; ++code)
        resultat(QStringLiteral("N1"), 1, -9999, code, QStringLiteral("5"));
    resultat(QStringLiteral("N1"), 2, -9999, TYPE_RESULTAT_NATATION_INT_FINALE_B_PLACE, QStringLiteral("1"));
    resultat(QStringLiteral("N1"), 1, -9999, TYPE_RESULTAT_NATATION_INT_FINALE_B_PLACE, QStringLiteral("1"),
             QStringLiteral("S2"));
    EXPECT_FALSE(TRgNatationGet::existResultatsForFinale(S, 1));
    // The key is compared as plain text, quotes included, so it matches no stored row.
    EXPECT_FALSE(TRgNatationGet::existResultatsForFinale(QStringLiteral("S1' OR '1'='1"), 1));
    // One non-zero place in finale_B, in the right competition, is enough.
    resultat(QStringLiteral("N2"), 1, -9999, TYPE_RESULTAT_NATATION_INT_FINALE_B_PLACE, QStringLiteral("3"));
    EXPECT_TRUE(TRgNatationGet::existResultatsForFinale(S, 1));
}

} // namespace
