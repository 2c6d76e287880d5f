/*
 * Checks what the finishers of a race hold once read from the stored entries and results: places,
 * states, arrivals, relay members and the time of an inclusive relay. The tests store a race, its
 * runners and their results first and then call ouvrir, which makes the finishers and the finish
 * line from them. Results stored later need another ouvrir, whereas setRang is checked directly in
 * the stored values.
 */
#include "sports/cross/rules/CrossFixture.h"
#include "sports/cross/rules/uCrossResultatCodes.h"

namespace {

class FinishersTest : public TCrossTest {};

TEST_F(FinishersTest, OneFinisherPerEntryWithItsPlaceOnlyOnceArrived)
{
    course(C1, QStringLiteral("Benjamins"));
    // The last argument is the bib number by which the runner is looked up further down.
    coureur(QStringLiteral("A"), C1, {CAT_B}, EMPTY_INT_ID, 12);
    coureur(QStringLiteral("B"), C1);
    coureur(QStringLiteral("C"), C1);
    // A arrived; B only has a place; C has a state
    resultat(QStringLiteral("A"), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE,
             QStringLiteral("20261105143110000"));
    resultat(QStringLiteral("A"), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_RANG, 1);
    resultat(QStringLiteral("B"), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_RANG, 2);
    resultat(QStringLiteral("C"), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_ETAT, PARTICIPANT_ETAT_ABANDON);
    resultat(QStringLiteral("C"), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_RANG, 3);
    ouvrir(C1, QStringLiteral("Benjamins"));
    ASSERT_EQ(finishers->count(), 3);
    // B has a stored place 2 but reads 0, having neither arrival nor state. C did not arrive
    // either, yet his state lets him keep place 3.
    const struct {
        const char *numec;
        int rang, etat;
        bool arrive;
    } cases[] = {{"A", 1, 0, true}, {"B", 0, 0, false}, {"C", 3, PARTICIPANT_ETAT_ABANDON, false}};
    for (const auto &c : cases) {
        // getItem finds each entry of the race, while existItem is true only for the one who
        // arrived.
        const TFinisher *f = finishers->getItem(QLatin1String(c.numec), S, C1);
        ASSERT_TRUE(f) << c.numec;
        EXPECT_EQ(f->data.cross.rang, c.rang) << c.numec;
        EXPECT_EQ(f->data.cross.etat, c.etat) << c.numec;
        EXPECT_EQ(finishers->existItem(QLatin1String(c.numec), S, C1), c.arrive) << c.numec;
    }
    EXPECT_EQ(finishers->inscriptionByDossard(12)->data.eleve.numec_eleve, QStringLiteral("A"));
    EXPECT_EQ(finishers->inscriptionByDossard(13), nullptr);
    // the finish line shows the arrived runner without state only; the results window all three
    EXPECT_EQ(ligne->rows().size(), 1u);
    ouvrir(C1, QStringLiteral("Benjamins"), TDateTime(), true);
    EXPECT_EQ(ligne->rows().size(), 3u);
    // placed rows first, the state's place kept
    EXPECT_EQ(ligne->placeText(*ligne->rows().at(1)), QStringLiteral("Abandon"));
    EXPECT_EQ(ligne->placeText(*ligne->rows().at(2)), QStringLiteral("Aucun\r\nrang"));
}

TEST_F(FinishersTest, ARelayValueReachesEveryMemberAndRemovalIsByStudent)
{
    course(C1, QStringLiteral("Relais benjamins"));
    const int r = relais(C1, QStringLiteral("Relais A"));
    for (const char *numec : {"M1", "M2", "M3", "M4"})
        coureur(QLatin1String(numec), C1, {CAT_B}, r);
    ouvrir(C1, QStringLiteral("Relais benjamins"));
    // Given the relay's number, one call for M1 stores the place for all four members.
    ASSERT_TRUE(finishers->setRang(QStringLiteral("M1"), S, 7, r, C1));
    for (const char *numec : {"M1", "M2", "M3", "M4"})
        EXPECT_EQ(stocke(QLatin1String(numec), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("7")) << numec;
    // Without a relay number the same call changes M1 alone, so M2 still has 7.
    ASSERT_TRUE(finishers->setRang(QStringLiteral("M1"), S, 8, EMPTY_INT_ID, C1));
    EXPECT_EQ(stocke(QStringLiteral("M1"), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("8"));
    EXPECT_EQ(stocke(QStringLiteral("M2"), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("7"));

    // The relay number is passed here too, but only the named student goes; the relay keeps three
    // members.
    finishers->remove(QStringLiteral("M3"), S, r, C1);
    EXPECT_EQ(finishers->count(), 3);
    EXPECT_EQ(finishers->getItem(QStringLiteral("M3"), S, C1), nullptr);
    EXPECT_NE(finishers->getItem(QStringLiteral("M1"), S, C1), nullptr);
    EXPECT_EQ(finishers->relaisMembres(r, S, C1).size(), 3);
}

TEST_F(FinishersTest, AnInclusiveRelaysTimeNeedsExactlyFourArrivals)
{
    course(C1, QStringLiteral("Relais INCLUSIF"));
    const int r = relais(C1, QStringLiteral("Relais A"));
    // Five members, so that one relay can be tried below, at and above four arrivals.
    for (int i = 1; i <= 5; ++i)
        coureur(QStringLiteral("M%1").arg(i), C1, {CAT_B}, r);
    // Stores a value for each of the five, empty beyond the count, so nothing is left from the
    // previous call. The finishers are then read again.
    const auto arrivees = [&](int count) {
        for (int i = 1; i <= 5; ++i)
            resultat(QStringLiteral("M%1").arg(i), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE,
                     i <= count ? QStringLiteral("202611051431") + QString::number(10 + i) + QStringLiteral("000")
                                : QString());
        ouvrir(C1, QStringLiteral("Relais INCLUSIF"));
        return finishers->getDateHeureArriveInclusif(*finishers->getItem(QStringLiteral("M1"), S, C1));
    };
    EXPECT_TRUE(arrivees(3).isNull());
    // M1 to M4 arrive at 14:31:11 to 14:31:14, and the relay takes the last of these times.
    EXPECT_EQ(arrivees(4).toDateTime().time(), QTime(14, 31, 14));
    // A fifth arrival gives no time at all, not the time of the first four.
    EXPECT_TRUE(arrivees(5).isNull());
}

} // namespace
