// Pools on the real database: the distribution in serpentine order against
// an order computed here, partial distributions, the round-robin tables
// checked as round-robins, the stored match numbers of students and teams,
// and the refusals that leave the day as it was.

#include "RaquettesFixture.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/SportKinds.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

QString place(int poule, int ordre)
{
    return QStringLiteral("P%1O%2").arg(poule).arg(ordre);
}

// Seed s (from 0) of n among p pools: rows of p, every other row backwards.
QString serpentin(int s, int p)
{
    // With s = 4 and p = 3, row 1 and position 1 give pool 3 - 1 = 2, order 2. Even rows run up
    // from pool 1, odd rows down from pool p.
    const int rang = s / p;
    const int pos = s % p;
    return place(rang % 2 == 0 ? pos + 1 : p - pos, rang + 1);
}

// Each test stores entries, runs a stage on a tree from arbre() and reads the rows back with
// stored(). Tests that loop over cases call TearDown then SetUp themselves to start each case
// afresh; the two must stay paired in that order, because the framework runs its own SetUp before
// the body and its own TearDown after it.
class RaquettesPoulesTest : public TRaquettesTest {
protected:
    // n table-tennis players, seed i (from 1) at level 2000 - 10 i.
    void joueurs(int n)
    {
        // The level falls as i rises, from 1990 for J01, so player number and seed agree and
        // places can be listed in seed order.
        for (int i = 1; i <= n; ++i)
            joueur(numec(i), QString::number(2000 - 10 * i), 0);
    }
    static QString numec(int i) { return QStringLiteral("J%1").arg(i, 2, 10, QLatin1Char('0')); }
    // What the store holds for each seed, "P1O1"...
    QStringList placesStockees(int n) const
    {
        // A player without a stored row gives an empty value, which toInt turns into 0, so a
        // missing place shows as P0O0 and cannot equal an expected one.
        const auto poules = stored(TYPE_RESULTAT_RAQUETTES_POULES_NUMERO);
        const auto ordres = stored(TYPE_RESULTAT_RAQUETTES_POULES_ORDRE);
        QStringList places;
        for (int i = 1; i <= n; ++i)
            places << place(poules.value(numec(i)).toInt(), ordres.value(numec(i)).toInt());
        return places;
    }
    bool repartir(bool partielle = false)
    {
        // The tree lives only for this call, so callers judge the outcome by what reached the
        // database, not by what a tree holds in memory.
        auto tree = arbre();
        return tree->calculatePoulesRepartition(COMPETITION, EPREUVE, partielle, 1);
    }
};

TEST_F(RaquettesPoulesTest, DistributionFollowsTheSerpentineOrderOfSeeds)
{
    // The last field is the expected number of pools. For 10 players by 4, accepting fewer rounds
    // 2.5 up to 3 pools and accepting more rounds it down to 2; 3 players by 4 would round down to
    // 0, yet one pool is expected.
    struct {
        int n, taille, accepte, poules;
    } const cases[] = {
        {10, 4, EPREUVE_PARAM_RAQUETTE_POULE_ACCEPTE_MOINS, 3}, {10, 4, EPREUVE_PARAM_RAQUETTE_POULE_ACCEPTE_PLUS, 2},
        {3, 4, EPREUVE_PARAM_RAQUETTE_POULE_ACCEPTE_PLUS, 1},   {8, 4, EPREUVE_PARAM_RAQUETTE_POULE_ACCEPTE_MOINS, 2},
        {7, 2, EPREUVE_PARAM_RAQUETTE_POULE_ACCEPTE_MOINS, 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 par %2, accepte %3").arg(c.n).arg(c.taille).arg(c.accepte).toStdString());
        TearDown();
        SetUp();
        raquette(cs_Raquette_TennisTable, c.taille, c.accepte);
        joueurs(c.n);
        ASSERT_TRUE(repartir());
        QStringList attendu;
        for (int s = 0; s < c.n; ++s)
            attendu << serpentin(s, c.poules);
        EXPECT_EQ(placesStockees(c.n), attendu);
    }
    // the Part's own listing of the first case
    EXPECT_EQ(QStringList({serpentin(0, 3), serpentin(3, 3), serpentin(9, 3)}),
              QStringList({place(1, 1), place(3, 2), place(3, 4)}));
}

TEST_F(RaquettesPoulesTest, PartialDistributionKeepsWhatIsPlacedAndDealsTheRest)
{
    raquette(cs_Raquette_TennisTable, 4);
    joueurs(10);
    // Seed 3 already holds P2O1, where a full distribution would put seed 2. The deal steps over
    // the taken place: seed 1 gets P1O1, seed 2 moves on to P3O1 and seed 4 turns back at P3O2.
    resultat(numec(3), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, 2);
    resultat(numec(3), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_ORDRE, 1);
    ASSERT_TRUE(repartir(true));
    EXPECT_EQ(placesStockees(10), QStringList({place(1, 1), place(3, 1), place(2, 1), place(3, 2), place(2, 2),
                                               place(1, 2), place(1, 3), place(2, 3), place(3, 3), place(3, 4)}));
}

TEST_F(RaquettesPoulesTest, EqualSeedsAreBothDealtAndNobodyIsLeftOut)
{
    raquette(cs_Raquette_Badminton, 3);
    // same name, level, performance and association
    for (const char *n : {"X1", "X2", "X3"}) {
        eleve(QLatin1String(n), QStringLiteral("MARTIN"), QStringLiteral("Léa"), GENRE_F);
        inscrire(QLatin1String(n), COMPETITION, EPREUVE);
    }
    ASSERT_TRUE(repartir());
    // Three players by 3 make one pool, so the set must hold three different orders; an entry
    // dropped or merged with its equal would leave one out.
    const auto ordres = stored(TYPE_RESULTAT_RAQUETTES_POULES_ORDRE);
    EXPECT_EQ(QSet<QString>(ordres.cbegin(), ordres.cend()), QSet<QString>({"1", "2", "3"}));
}

TEST_F(RaquettesPoulesTest, BadPoolSizesAndEmptyDaysWriteNothing)
{
    // Sizes 1 and 8 sit just outside the accepted range of 2 to 7. The count is taken after the
    // players are stored, so only rows written by the refused run could change it.
    for (int taille : {0, 1, 8, 12}) {
        SCOPED_TRACE(taille);
        TearDown();
        SetUp();
        raquette(cs_Raquette_TennisTable, taille);
        joueurs(5);
        const int avant = countResultats();
        EXPECT_EQ(raisedText([&] { repartir(); }),
                  QStringLiteral("Répartition impossible : une poule compte de 2 à 7 participants/équipes "
                                 "(paramétrage : %1).")
                      .arg(taille));
        EXPECT_EQ(countResultats(), avant);
    }
    // pools that accept more would hold 8
    TearDown();
    SetUp();
    // 15 players by 7, rounded down, make 2 pools. The eighth row runs backwards and starts at
    // pool 2, so seed 15 would be its eighth participant: a valid size can still overflow.
    raquette(cs_Raquette_TennisTable, 7, EPREUVE_PARAM_RAQUETTE_POULE_ACCEPTE_PLUS);
    joueurs(15);
    const int sansPoules = countResultats();
    EXPECT_EQ(raisedText([&] { repartir(); }),
              QStringLiteral("Répartition impossible : la poule 2 compterait 8 participants/équipes, 7 au plus."));
    EXPECT_EQ(countResultats(), sansPoules);
    TearDown();
    SetUp();
    raquette(cs_Raquette_TennisTable, 4);
    const int avant = countResultats();
    auto tree = arbre();
    // With no entries both stages return true: having nothing to do is a success, not a refusal.
    EXPECT_TRUE(tree->calculatePoulesRepartition(COMPETITION, EPREUVE, false, 1));
    EXPECT_TRUE(tree->calculatePoulesRencontres(COMPETITION, EPREUVE, 1));
    EXPECT_EQ(countResultats(), avant);
}

TEST_F(RaquettesPoulesTest, ARefusedWriteKeepsNothingOfTheStage)
{
    raquette(cs_Raquette_TennisTable, 4);
    joueurs(8);
    // The trigger refuses rows of J08 only, the last of the 8 seeds, so rows of the other seven
    // would remain if the stage were not undone as a whole.
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS ACTIVE BEFORE INSERT OR UPDATE POSITION 0"
                                      " AS BEGIN IF (NEW.NUMEC_ELEVE = 'J08' AND NEW.TYPE_RESULTAT IN (206, 216))"
                                      " THEN EXCEPTION E_REFUS; END"));
    auto tree = arbre();
    EXPECT_FALSE(tree->calculatePoulesRepartition(COMPETITION, EPREUVE, false, 1));
    EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_POULES_NUMERO).isEmpty());
    // The tree in memory must be put back too, or it would show places that the database does not
    // hold.
    for (const TInscription *i : journee(*tree).inscriptions)
        EXPECT_EQ(raquettesOf(i->data).poule.numero, 0);
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.last().contains(QStringLiteral("Erreur insertOrUpdateResultats")));

    // the schedule of a distributed day, refused at the last entry's sixth slot
    iAccessDB->execSQL(QStringLiteral("ALTER TRIGGER T_REFUS INACTIVE"));
    // The trigger is off just for this distribution, because the schedule needs stored places,
    // J08's included. The tree is then loaded anew, as the earlier one was read before those
    // places existed.
    ASSERT_TRUE(repartir());
    iAccessDB->execSQL(QStringLiteral("ALTER TRIGGER T_REFUS ACTIVE"));
    tree = arbre();
    EXPECT_FALSE(tree->calculatePoulesRencontres(COMPETITION, EPREUVE, 1));
    EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1).isEmpty());
    for (const TInscription *i : journee(*tree).inscriptions)
        EXPECT_EQ(raquettesOf(i->data).poule.matchs.m1.numero, EMPTY_INT_ID);
}

TEST(RaquettesPoulesTables, EachTableIsARoundRobinInRounds)
{
    // A code packs two places as tens and units: 73 sets place 7 against place 3. These samples
    // pin the order of matches and of the two sides, which the general checks below would not
    // notice if changed within a round.
    const struct {
        bool badminton;
        int taille, match, code;
    } points[] = {{false, 4, 1, 12}, {false, 4, 2, 34}, {false, 4, 6, 23}, {true, 4, 1, 13},
                  {true, 4, 6, 34},  {false, 7, 9, 73}, {true, 3, 1, 23},  {true, 7, 21, 12}};
    for (const auto &p : points)
        EXPECT_EQ(raquettesPouleRencontres(p.badminton, p.taille).value(p.match - 1), p.code)
            << p.badminton << " " << p.taille << " " << p.match;
    for (bool badminton : {false, true}) {
        EXPECT_TRUE(raquettesPouleRencontres(badminton, 1).isEmpty());
        EXPECT_TRUE(raquettesPouleRencontres(badminton, 8).isEmpty());
        for (int n = 2; n <= 7; ++n) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(badminton).arg(n).toStdString());
            const QVector<int> codes = raquettesPouleRencontres(badminton, n);
            // This is the number of pairs among n places, 15 for n = 6. It is also a whole number
            // of rounds of n / 2 matches, so the loops below never index past the end of codes.
            ASSERT_EQ(codes.size(), n * (n - 1) / 2);
            QSet<QPair<int, int>> paires;
            for (int c : codes) {
                const int a = c / 10, b = c % 10;
                ASSERT_TRUE(a >= 1 && a <= n && b >= 1 && b <= n && a != b) << c;
                // The smaller place goes first, so 37 and 73 would fall on the same pair and leave
                // the set too small.
                paires.insert({std::min(a, b), std::max(a, b)});
            }
            EXPECT_EQ(paires.size(), codes.size()); // every pair once
            const int parTour = n / 2;
            QVector<int> repos(n + 1, 0);
            for (int debut = 0; debut < codes.size(); debut += parTour) {
                QSet<int> joue;
                for (int k = debut; k < debut + parTour; ++k) {
                    EXPECT_FALSE(joue.contains(codes[k] / 10) || joue.contains(codes[k] % 10)) << codes[k];
                    joue << codes[k] / 10 << codes[k] % 10;
                }
                for (int placeRepos = 1; placeRepos <= n; ++placeRepos)
                    repos[placeRepos] += joue.contains(placeRepos) ? 0 : 1;
            }
            // With 5 places there are 5 rounds of 2 matches, so one place rests per round and each
            // must rest once. With an even n, n / 2 matches without a repeated place already
            // occupy everyone.
            if (n % 2 == 1) {
                for (int placeRepos = 1; placeRepos <= n; ++placeRepos)
                    EXPECT_EQ(repos[placeRepos], 1) << placeRepos;
            }
        }
    }
}

TEST_F(RaquettesPoulesTest, SchedulesStoreEachStudentsMatchNumbers)
{
    raquette(cs_Raquette_TennisTable, 4);
    joueurs(4);
    ASSERT_TRUE(repartir());
    auto tree = arbre();
    ASSERT_TRUE(tree->calculatePoulesRencontres(COMPETITION, EPREUVE, 1));
    // table tennis, 4 places: 12, 34, 13, 24, 14, 23; seeds 1 to 4 hold places 1 to 4
    const struct {
        int seed;
        // The thousands give the side and the rest the rank of the match in the table: seed 2 is
        // second in match 1 (12), hence 2001, and first in match 4 (24), hence 1004. Three matches
        // fill three of the six slots; -9999 marks the unused ones.
        QStringList numeros;
    } cases[] = {
        {1, {"1001", "1003", "1005", "-9999", "-9999", "-9999"}},
        {2, {"2001", "1004", "1006", "-9999", "-9999", "-9999"}},
        {3, {"1002", "2003", "2006", "-9999", "-9999", "-9999"}},
        {4, {"2002", "2004", "2005", "-9999", "-9999", "-9999"}},
    };
    for (const auto &c : cases) {
        QStringList numeros;
        for (int code = TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1; code <= TYPE_RESULTAT_RAQUETTES_POULES_MATCH_6; ++code)
            numeros << stored(code).value(numec(c.seed));
        EXPECT_EQ(numeros, c.numeros) << c.seed;
    }
    EXPECT_FALSE(TInscriptionsExpertRaquettes::canEditPoulesDispatche(COMPETITION, EPREUVE, 1));
    // the tree holds what a new load reads
    auto relu = arbre();
    // Comparing by index counts on both trees listing the entries in the same order.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(raquettesOf(journee(*tree).inscriptions[i]->data).poule.matchs.m2,
                  raquettesOf(journee(*relu).inscriptions[i]->data).poule.matchs.m2);
}

TEST_F(RaquettesPoulesTest, TeamMembersShareTheirTeamsPlaceAndSixMatchNumbers)
{
    raquette(cs_Raquette_TennisTable_Equipe, 3);
    QVector<int> equipes;
    for (int e = 0; e < 3; ++e) {
        equipes << equipe(QStringLiteral("Equipe %1").arg(e + 1));
        // Both members of a team share a level, 1500, 1400 or 1300 by team, so the teams rank in
        // creation order and team 1 takes place 1.
        for (int m = 0; m < 2; ++m)
            joueur(QStringLiteral("T%1M%2").arg(e + 1).arg(m + 1), QString::number(1500 - 100 * e), 1, equipes.last());
    }
    // At level 3000 this player would be the first seed and push team 1 off place 1 if entries
    // without a team were dealt.
    joueur(QStringLiteral("SANS"), QStringLiteral("3000"), 1); // no team: not in a team championship
    ASSERT_TRUE(repartir());
    auto tree = arbre();
    ASSERT_TRUE(tree->calculatePoulesRencontres(COMPETITION, EPREUVE, 1));
    const auto poules = stored(TYPE_RESULTAT_RAQUETTES_POULES_NUMERO);
    EXPECT_FALSE(poules.contains(QStringLiteral("SANS")));
    for (int e = 1; e <= 3; ++e) {
        // Covers the order and the six match codes, skipping those in between. Two empty values
        // would also compare equal here, so the exact numbers checked at the end are needed as
        // well.
        for (int code = TYPE_RESULTAT_RAQUETTES_POULES_ORDRE; code <= TYPE_RESULTAT_RAQUETTES_POULES_MATCH_6; ++code) {
            if (code > TYPE_RESULTAT_RAQUETTES_POULES_ORDRE && code < TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1)
                continue;
            const auto values = stored(code);
            EXPECT_EQ(values.value(QStringLiteral("T%1M1").arg(e)), values.value(QStringLiteral("T%1M2").arg(e)))
                << e << " " << code;
        }
    }
    // team 1 holds place 1 of 3: matches 12 and 13
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1).value(QStringLiteral("T1M2")), QStringLiteral("1001"));
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_POULES_MATCH_2).value(QStringLiteral("T1M2")), QStringLiteral("1002"));
}

TEST_F(RaquettesPoulesTest, APoolOutsideTwoToSevenIsRefusedBeforeAnythingIsWritten)
{
    struct {
        eChampionnatSports kind;
        int participants;
        const char *texte;
    } const cases[] = {
        {cs_Raquette_Badminton, 8,
         "NOTE DEVELOPPEUR : affectationPoulesMatchs : Trop ou pas assez de participants (8) dans la poule !!!"},
        {cs_Raquette_TennisTable, 8,
         "NOTE DEVELOPPEUR : affectationPoulesMatchs : Trop de participants dans la poule !!!"},
        {cs_Raquette_Badminton, 1,
         "NOTE DEVELOPPEUR : affectationPoulesMatchs : Trop ou pas assez de participants (1) dans la poule !!!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.texte);
        TearDown();
        SetUp();
        raquette(c.kind, 4);
        joueurs(c.participants + 2);
        // pool 1 holds the count of the case, pool 2 two players
        for (int i = 1; i <= c.participants + 2; ++i) {
            // Places are stored directly because the distribution refuses a pool of 8. In that
            // case J09 and J10 take places 1 and 2 of pool 2, whose size is valid, yet nothing may
            // be written for it either.
            const bool premiere = i <= c.participants;
            resultat(numec(i), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, premiere ? 1 : 2);
            resultat(numec(i), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_ORDRE,
                     premiere ? i : i - c.participants);
        }
        const int avant = countResultats();
        auto tree = arbre();
        EXPECT_EQ(raisedText([&] { tree->calculatePoulesRencontres(COMPETITION, EPREUVE, 1); }),
                  QString::fromUtf8(c.texte));
        EXPECT_EQ(countResultats(), avant);
    }
}

TEST_F(RaquettesPoulesTest, TwoEntriesOnOnePlaceAreReportedAndStopTheSchedule)
{
    raquette(cs_Raquette_Badminton, 4);
    joueurs(3);
    for (int i = 1; i <= 3; ++i) {
        resultat(numec(i), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, 1);
        // J01 gets place 1, while J02 and J03 both get place 2.
        resultat(numec(i), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_ORDRE, std::min(i, 2));
    }
    auto tree = arbre();
    TRaquettesJourneeManager &manager = *tree->journeeManager(journee(*tree));
    QStringList lines;
    // Here the collision is just a line in the list; the schedule below raises an error for it and
    // writes nothing.
    manager.fillRepartitionPoules(journee(*tree), lines);
    EXPECT_EQ(lines, QStringList({QStringLiteral("Place de poule déjà occupée - Poule 1, place 2 : NOMJ02 Prénom et "
                                                 "NOMJ03 Prénom")}));
    const int avant = countResultats();
    EXPECT_TRUE(raisedText([&] {
                    tree->calculatePoulesRencontres(COMPETITION, EPREUVE, 1);
                }).startsWith(QStringLiteral("Rencontres non générées")));
    EXPECT_EQ(countResultats(), avant);
}

TEST_F(RaquettesPoulesTest, EveryDayRunSkipsADayWithEnteredSetsButADayAskedAloneIsRedone)
{
    raquette(cs_Raquette_TennisTable, 4);
    joueurs(4);
    ASSERT_TRUE(repartir());
    ASSERT_TRUE(arbre()->calculatePoulesRencontres(COMPETITION, EPREUVE, 1));
    // Seed 1's bare match number 1001 is replaced by one with results after it, which is enough
    // for the whole day to count as having results.
    resultat(numec(1), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1,
             QStringLiteral("1001:21!-9999;:2"));
    auto tree = arbre();
    // Zeros for all three arguments ask for every day. A skipped day does not make the run fail:
    // it returns true and reports the skip in feedbacks.
    ASSERT_TRUE(tree->calculatePoulesRencontres(0, 0, 0));
    EXPECT_EQ(tree->feedbacks, QStringList({QStringLiteral("Rencontres non régénérées sur la "
                                                           "compétition/épreuve/journée : 1/11/1 (résultats déjà "
                                                           "saisis)")}));
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1).value(numec(1)), QStringLiteral("1001:21!-9999;:2"));
    // Naming the day redoes it in spite of the results: the bare 1001 overwrites the stored value
    // and the entered sets are lost.
    ASSERT_TRUE(arbre()->calculatePoulesRencontres(COMPETITION, EPREUVE, 1));
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1).value(numec(1)), QStringLiteral("1001"));
}

} // namespace
