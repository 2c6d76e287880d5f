// The swimming points in a real entry load: each entry scored from the
// built-in tables, and a label that does not decode leaving that entry
// without points and a line in the load's report, the rest loaded.

#include "core/aResultats.h"
#include "model/uSportHooks.h"
#include "sports/swimming/rules/rgNatationCriteriumCotations.h"
#include "sports/swimming/rules/rgNatationEliteCotations.h"
#include "sports/swimming/rules/rgNatationInscriptionsHooks.h"
#include "sports/swimming/rules/rgNatationTablesFichier.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Runs the real load with the swimming points rules registered. A test stores competitions,
// events, entries and swims, calls load(), then reads the points on each entry and the report in
// cotationsErreurs. The tables and the hooks are shared by the whole process, so SetUp() and
// TearDown() reset them around each test.
class NatationLoadTest : public TInscriptionsTest {
protected:
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        // Tables kept from an earlier test are dropped before the rules are registered, so that
        // each test starts from the built-in ones.
        resetNatationTablesFichiers();
        igNatationCriteriumCotations.reset();
        igNatationEliteCotations.reset();
        registerNatationCotationsRules(sportHooks());
    }
    void TearDown() override
    {
        // Undoes the registration of SetUp(), so that later tests in the same process do not score
        // entries with these rules.
        sportHooks().clear();
        sportHooks().cotations.erase(COTATIONS_SPORT_NATATION_CRIT);
        TInscriptionsTest::TearDown();
    }
    // Gives only the championship and the active state; the criteria left at EMPTY_INT_ID do not
    // narrow the load, so entries of several competitions come back together. Each call reads the
    // store again and returns a new list with its own report.
    std::unique_ptr<TInscriptions> load(int championnat = CHAMPIONNAT)
    {
        return TInscriptions::createWithParams(S, championnat, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                               INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
    }
    // A kind's competition for a Benjamine girl, with the 100 and 2 points rows of her table.
    struct TDeuxEpreuves {
        eChampionnatSports kind;
        const char *competition, *brasse, *nl;
        int brasse100, brasse2, nl100, nl2;
    };
    // The points of a time in a shipped table that knows its 100 and 2 points rows only.
    static int pointsDeuxLignes(int temps, int limite100, int limite2)
    {
        // Limits are inclusive, and a shorter time is better. With limits 11617 and 20694, a time
        // of 11617 gives 100 points, 11717 gives 2 and 20695 gives 1.
        return temps <= limite100 ? 100 : temps <= limite2 ? 2 : 1;
    }
    // One swimmer in two events of one competition: each entry reads the swims
    // stored under its own event, and is scored on its own time.
    void deuxEpreuves(const TDeuxEpreuves &k)
    {
        championnat(k.kind);
        epreuve(1, QLatin1String(k.competition), 11, QLatin1String(k.brasse));
        epreuve(1, QLatin1String(k.competition), 12, QLatin1String(k.nl));
        eleve(QStringLiteral("A"), QStringLiteral("NOM"), QStringLiteral("P"), GENRE_F);
        inscrire("A", 1, 11);
        inscrire("A", 1, 12);
        // The two rows differ in every column, so a value read from the other event's row is
        // noticed whichever field it lands in. The breaststroke is 100 over its 100 points limit
        // and the freestyle 100 under.
        const struct {
            int epreuve, temps, place, serie, ligne, second, reference;
        } swims[] = {
            {11, k.brasse100 + 100, 2, 1, 4, 0, k.brasse100 + 50},
            {12, k.nl100 - 100, 1, 2, 3, k.nl100 - 90, k.nl100 - 50},
        };
        const int points[] = {pointsDeuxLignes(swims[0].temps, k.brasse100, k.brasse2),
                              pointsDeuxLignes(swims[1].temps, k.nl100, k.nl2)};
        // If both times earned the same points, an entry scored on the other's time would pass
        // unnoticed.
        ASSERT_NE(points[0], points[1]) << "the two times fall in different rows";
        for (const auto &w : swims) {
            resultat("A", 1, w.epreuve, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, w.temps);
            resultat("A", 1, w.epreuve, TYPE_RESULTAT_NATATION_INT_SERIE_PLACE, w.place);
            resultat("A", 1, w.epreuve, TYPE_RESULTAT_NATATION_INT_SERIE_SERIE, w.serie);
            resultat("A", 1, w.epreuve, TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE, w.ligne);
            resultat("A", 1, w.epreuve, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS_2, w.second);
            resultat("A", 1, w.epreuve, TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS, w.reference);
        }
        auto l = load();
        ASSERT_EQ(l->count(), 2);
        for (size_t n = 0; n < 2; ++n) {
            const auto &w = swims[n];
            SCOPED_TRACE(w.epreuve);
            const rInscription *r = nullptr;
            // Looked up by event id, since the order of the loaded entries is not part of what is
            // tested.
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->data.epreuve.id == w.epreuve)
                    r = &l->item(i)->data;
            ASSERT_TRUE(r);
            const auto &s = natationOf(*r).serie;
            EXPECT_EQ(s.perf, w.temps);
            EXPECT_EQ(s.place, w.place);
            EXPECT_EQ(s.serie, w.serie);
            EXPECT_EQ(s.ligne, w.ligne);
            EXPECT_EQ(s.second_essai.perf, w.second);
            EXPECT_EQ(natationOf(*r).reference.perf, w.reference);
            EXPECT_EQ(s.cotation.points, points[n]);
        }
    }
    // The reference points into the given list, so it is valid only as long as that list. A
    // missing numec throws, which fails the test under its name instead of reading a wrong entry.
    static const rInscription &of(const TInscriptions &l, const char *numec)
    {
        for (int i = 0; i < l.count(); ++i)
            if (l.item(i)->data.eleve.numec_eleve == QLatin1String(numec))
                return l.item(i)->data;
        throw std::runtime_error(numec);
    }
};

// Four entries with one fault at most: OK scores, ZERO has no time, NIVEAU's competition names no
// level and EPREUVE's event is written "50 m NL", with a space that the decoder does not accept.
// The last two get no points and no category, but stay in the list.
TEST_F(NatationLoadTest, CriteriumEntriesAndAnUndecodableLabel)
{
    championnat(cs_NatationCriterium);
    epreuve(1, QStringLiteral("Collège Elite"), 11, QStringLiteral("25m pap"));
    epreuve(2, QStringLiteral("Benjamins"), 12, QStringLiteral("25m pap"));
    epreuve(3, QStringLiteral("Collège Elite"), 13, QStringLiteral("50 m NL"));
    for (const char *numec : {"OK", "NIVEAU", "EPREUVE", "ZERO"})
        eleve(QLatin1String(numec), QStringLiteral("NOM"), QStringLiteral("P"), GENRE_F);
    const struct {
        const char *numec;
        int competition, epreuve, temps;
    } entries[] = {{"OK", 1, 11, 1400}, {"NIVEAU", 2, 12, 1400}, {"EPREUVE", 3, 13, 1400}, {"ZERO", 1, 11, 0}};
    for (const auto &e : entries) {
        inscrire(QLatin1String(e.numec), e.competition, e.epreuve);
        resultat(QLatin1String(e.numec), e.competition, e.epreuve, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, e.temps);
    }

    auto l = load();
    ASSERT_EQ(l->count(), 4);
    // "B" alone: the first-year Benjamin girls' table through its secondary codes
    EXPECT_EQ(natationOf(of(*l, "OK")).serie.cotation.points, 100);
    EXPECT_EQ(natationOf(of(*l, "OK")).serie.cotation.categorie, "Benjamines 1 - Filles");
    EXPECT_EQ(natationOf(of(*l, "ZERO")).serie.cotation.points, 0);
    for (const char *numec : {"NIVEAU", "EPREUVE"}) {
        EXPECT_EQ(natationOf(of(*l, numec)).serie.cotation.points, 0) << numec;
        EXPECT_EQ(natationOf(of(*l, numec)).serie.cotation.categorie, QString()) << numec;
    }
    // ZERO adds no line: a missing time gives 0 points without being an error.
    ASSERT_EQ(l->cotationsErreurs.size(), 2);
    EXPECT_TRUE(l->cotationsErreurs.join('\n').contains("La compétition « Benjamins » ne nomme aucun niveau"));
    EXPECT_TRUE(l->cotationsErreurs.join('\n').contains("L'épreuve « 50 m NL » n'est pas une nage du Critérium"));
    // The line carries the entry's identifiant, which lets a reader of the report find the entry
    // at fault.
    EXPECT_TRUE(l->cotationsErreurs[0].contains(QString::number(of(*l, "NIVEAU").identifiant)));

    // a load without fault leaves the report empty
    ASSERT_TRUE(insertOrUpdateCompetition(2, QStringLiteral("Lycée Elite"), CHAMPIONNAT));
    ASSERT_TRUE(insertOrUpdateEpreuve(13, QStringLiteral("50m NL")));
    l = load();
    ASSERT_EQ(l->count(), 4);
    EXPECT_TRUE(l->cotationsErreurs.isEmpty()) << l->cotationsErreurs.join('\n').toStdString();
}

// A has a known event and only a heat time, so the heat is scored and finale_A stays at 0. B's
// event is unknown to the Elite tables, which leaves both rounds at 0.
TEST_F(NatationLoadTest, EliteRoundsAndUnknownEvent)
{
    championnat(cs_NatationElite);
    epreuve(1, QStringLiteral("Elite BF"), 11, QStringLiteral("100m Pap"));
    epreuve(2, QStringLiteral("Elite BF"), 12, QStringLiteral("200m NL"));
    for (const char *numec : {"A", "B"})
        eleve(QLatin1String(numec), QStringLiteral("NOM"), QStringLiteral("P"), GENRE_F);
    inscrire("A", 1, 11);
    inscrire("B", 2, 12);
    resultat("A", 1, 11, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, 11020);
    resultat("B", 2, 12, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, 11020);
    // A second time for B makes the scoring fail in two rounds, which is what the check for a
    // single report line needs.
    resultat("B", 2, 12, TYPE_RESULTAT_NATATION_INT_FINALE_A_PERFS, 11020);

    auto l = load();
    ASSERT_EQ(l->count(), 2);
    EXPECT_EQ(natationOf(of(*l, "A")).serie.cotation.points, 100);
    EXPECT_EQ(natationOf(of(*l, "A")).serie.cotation.categorie, "Elite Benjamines - Filles");
    EXPECT_EQ(natationOf(of(*l, "A")).finale_A.cotation.points, 0); // no time
    EXPECT_EQ(natationOf(of(*l, "B")).serie.cotation.points, 0);
    EXPECT_EQ(natationOf(of(*l, "B")).finale_A.cotation.points, 0);
    ASSERT_EQ(l->cotationsErreurs.size(), 1); // one line for the entry, though two rounds failed
    EXPECT_TRUE(l->cotationsErreurs[0].contains("Epreuve inconnue dans natationEliteEpreuveToEnum \"200m NL\""));
}

TEST_F(NatationLoadTest, EachEliteEventReadsItsOwnSwims)
{
    // The breaststroke time is 11617 + 100 = 11717, over the 100 points limit but under 20694: 2
    // points. The freestyle time is 10390 - 100 = 10290: 100 points.
    deuxEpreuves({cs_NatationElite, "Elite BF", "100m Brasse", "100m NL", 11617, 20694, 10390, 14650});
}

TEST_F(NatationLoadTest, EachPromotionnelEventReadsItsOwnSwims)
{
    // Same path through the Promotionnel table: 3906 + 100 = 4006 is within 10510 and gives 2
    // points, 3104 - 100 = 3004 gives 100.
    deuxEpreuves({cs_NatationPromotionnel, "Promotionnel BF", "50m Brasse", "50m NL", 3906, 10510, 3104, 5173});
}

} // namespace
