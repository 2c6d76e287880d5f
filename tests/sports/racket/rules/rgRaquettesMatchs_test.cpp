// Stored racket matches: the text read and written back, the counting of
// sets and points, the slots of an entry, the set rows, the edit guards and
// the clearing of a championship's racket results.

#include "RaquettesFixture.h"
#include "sports/racket/rules/rgRaquettesMatchs.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Builds the match record of a stored text on a fresh record, so a piece the text lacks keeps what
// the reader gives it. The code passed is that of the first pool match for every text; `equipe`
// makes the reader treat the text as a team championship's.
recInscriptionRaquetteMatch lu(const QString &text, bool equipe = false)
{
    recInscriptionRaquetteMatch m;
    raquette_initRaquettesNumeroEtPointsParSets(m, TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1, text, equipe);
    return m;
}

// The rules of the cases: badminton sets of 21 (30 at most), table-tennis sets of 11, team meetings with any winner;
// the match won by most of its set rows.
recRaquetteRegleMatch regleBadminton(int nSets)
{
    // The cap of 30 is what makes 30-29 a won set although the lead is one point; below it, 21-20
    // gives the set to nobody.
    return {{false, true, 21, 30}, nSets};
}
recRaquetteRegleMatch regleTennisDeTable(int nSets)
{
    // With 0 in place of a cap, a set may run past 11: 12-14 is won by the second side, while
    // 21-15 is no possible set.
    return {{false, false, 11, 0}, nSets};
}
recRaquetteRegleMatch regleRencontres(int nRencontres)
{
    // No target score applies here: 40-41 is won by the second side and only an equal score such
    // as 40-40 has no winner.
    return {{true, false, 0, 0}, nRencontres};
}

// One pair of texts and the count expected from it. The sets and points are each side's own; the
// same figures serve as the other side's losses. `decisif` is the number of the set that settled
// the match, 0 when none did.
struct CompteCase {
    const char *cas;
    recRaquetteRegleMatch regle;
    const char *p1;
    const char *p2;
    int sets1, sets2, points1, points2, etat1, etat2, victoire1, victoire2, decisif;
};

// A set counts once both sides hold a score and it has a winner as the sport counts it; a match counts once one side
// has won most of its sets (or the other side's state ended it); until then it counts nothing.
TEST(RaquettesMatchCompte, SetsPointsAndWinnerOfEachTextPair)
{
    // In the first row the points are 21+15+21 = 57 against 18+21+12 = 51, and the third set
    // decides. In the five-set row the sums stop at the third set, 33 to 15, so the 9-11 typed
    // afterwards adds neither a set nor points. In the rows with one state, the 10-21 lost by the
    // first side is dropped: it wins one set to none with no points at all, and the set holding
    // the state is the deciding one. An empty rule compares sets won and lost over the whole text,
    // here 2 to 1.
    const CompteCase cases[] = {
        {"two sets to one, 57 points to 51", regleBadminton(3), "1003:21!-9999;15!-9999;21!-9999;:2",
         "2003:18!-9999;21!-9999;12!-9999;:2", 2, 1, 57, 51, 0, 0, 1, 0, 3},
        {"21 to 0 in one set: the 0 adds nothing and loses the set", regleBadminton(1), "1001:21!-9999;:2",
         "2001:0!-9999;:2", 1, 0, 21, 0, 0, 0, 1, 0, 1},
        {"one side scored only: no set, no win", regleBadminton(1), "1001:-9999!-9999;:1", "2001:11!-9999;:1", 0, 0, 0,
         0, 0, 0, 0, 0, 0},
        {"both sets typed on one side only (21 21 against nothing): nothing counts", regleBadminton(3),
         "1002:21!-9999;21!-9999;:1", "2002:-9999!-9999;-9999!-9999;:1", 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"one set won of three, the second typed on one side: not decided, nothing counts", regleBadminton(3),
         "1002:21!-9999;21!-9999;:1", "2002:15!-9999;-9999!-9999;:1", 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"equal scores count for nobody", regleBadminton(1), "1001:15!-9999;:1", "2001:15!-9999;:1", 0, 0, 0, 0, 0, 0,
         0, 0, 0},
        {"a score the sport gives no winner (21-20) is no set", regleBadminton(1), "1001:21!-9999;:1",
         "2001:20!-9999;:1", 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"21-15 is no table-tennis set", regleTennisDeTable(3), "1001:21!-9999;21!-9999;:2",
         "2001:15!-9999;15!-9999;:2", 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"three sets of five won: decided, a fourth set typed after it is none of the match", regleTennisDeTable(5),
         "1004:11!-9999;11!-9999;11!-9999;9!-9999;:2", "2004:4!-9999;6!-9999;5!-9999;11!-9999;:2", 3, 0, 33, 15, 0, 0,
         1, 0, 3},
        {"a state in P2's second set wipes the first set and ends the match", regleBadminton(3),
         "1002:10!-9999;-9999!-9999;:2", "2002:21!-9999;-9999!7;:2", 1, 0, 0, 0, 0, 7, 1, 0, 2},
        {"a set after the state is none of the match", regleBadminton(3), "1002:10!-9999;-9999!-9999;21!-9999;:2",
         "2002:21!-9999;-9999!7;5!-9999;:2", 1, 0, 0, 0, 0, 7, 1, 0, 2},
        {"both sides with a state: nobody wins", regleBadminton(3), "1002:-9999!3;:2", "2002:-9999!7;:2", 0, 0, 0, 0, 3,
         7, 0, 0, 0},
        {"generated only: no winner", regleBadminton(3), "1003", "2003", 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"a team meeting of 75 to 52", regleRencontres(1), "1001:75!-9999;:2", "2001:52!-9999;:2", 1, 0, 75, 52, 0, 0,
         1, 0, 1},
        {"a team meeting one side cleared", regleRencontres(1), "1001:75!-9999;:1", "2001:-9999!-9999;:1", 0, 0, 0, 0,
         0, 0, 0, 0, 0},
        {"a rule of no event: more sets won than lost", recRaquetteRegleMatch{}, "1001:3!-9999;5!-9999;7!-9999;:2",
         "2001:1!-9999;6!-9999;2!-9999;:2", 2, 1, 15, 9, 0, 0, 1, 0, 3},
    };
    for (const CompteCase &c : cases) {
        // The rows share one test, so a failure has to say which row it came from.
        SCOPED_TRACE(c.cas);
        // Only the sets are handed over: the match number and the closing progress digit of the
        // text have no part in the count.
        const recGetPouleMatchPoints r =
            getPouleMatchPoints(lu(QLatin1String(c.p1)).sets, lu(QLatin1String(c.p2)).sets, c.regle);
        EXPECT_EQ(r.p1.sets.gagnes, c.sets1);
        // What one side loses must be exactly what the other wins, so the expected values are
        // crossed between the two records, for sets here and for points below.
        EXPECT_EQ(r.p1.sets.perdus, c.sets2);
        EXPECT_EQ(r.p2.sets.gagnes, c.sets2);
        EXPECT_EQ(r.p2.sets.perdus, c.sets1);
        EXPECT_EQ(r.p1.points.gagnes, c.points1);
        EXPECT_EQ(r.p1.points.perdus, c.points2);
        EXPECT_EQ(r.p2.points.gagnes, c.points2);
        EXPECT_EQ(r.p2.points.perdus, c.points1);
        EXPECT_EQ(r.p1.etat, c.etat1);
        EXPECT_EQ(r.p2.etat, c.etat2);
        EXPECT_EQ(recPouleMatchClassement_isVictoire(r.p1), c.victoire1);
        EXPECT_EQ(recPouleMatchClassement_isVictoire(r.p2), c.victoire2);
        EXPECT_EQ(r.decisif, c.decisif);
        // At most one of the two flags is set in a row, so the order of the tests does not matter;
        // 0 stands for a match nobody has won.
        const int vainqueur = c.victoire1 ? 1 : c.victoire2 ? 2 : 0;
        EXPECT_EQ(r.vainqueur, vainqueur);
        // The same winner must come out of the full count, the short question and the decided
        // flag. If they disagreed, a match could be ranked as won and still be open to input.
        EXPECT_EQ(vainqueurMatch(lu(QLatin1String(c.p1)).sets, lu(QLatin1String(c.p2)).sets, c.regle), vainqueur);
        EXPECT_EQ(raquetteMatchDecide(lu(QLatin1String(c.p1)), lu(QLatin1String(c.p2)), c.regle), vainqueur != 0);
    }
}

// Looks at a single set without its match. A state does not win a set at this level: 21 against a
// side with state 7 gives 0 here, and it is the match count that turns the state into a win.
TEST(RaquettesMatchCompte, OneSetIsWonOnlyWithBothScoresAndAWinnerByTheSportsCount)
{
    // Both sides need a score before there is a winner: 0 is a score, -9999 is not, so a 0 facing
    // -9999 gives nobody the set.
    const struct {
        recRaquetteRegleSet regle;
        recInscriptionRaquetteMatchSetsData a, b;
        // 1 for `a`, 2 for `b`, 0 for nobody.
        int gagnant;
    } cases[] = {
        {regleBadminton(3).set, {21, -9999}, {19, -9999}, 1},
        {regleBadminton(3).set, {28, -9999}, {30, -9999}, 2},
        {regleBadminton(3).set, {30, -9999}, {29, -9999}, 1},
        {regleBadminton(3).set, {21, -9999}, {20, -9999}, 0},
        {regleBadminton(3).set, {21, -9999}, {-9999, -9999}, 0},
        {regleBadminton(3).set, {-9999, -9999}, {0, -9999}, 0},
        {regleBadminton(3).set, {21, -9999}, {-9999, 7}, 0},
        {regleTennisDeTable(5).set, {11, -9999}, {9, -9999}, 1},
        {regleTennisDeTable(5).set, {12, -9999}, {14, -9999}, 2},
        {regleTennisDeTable(5).set, {21, -9999}, {15, -9999}, 0},
        {regleRencontres(1).set, {40, -9999}, {41, -9999}, 2},
        {regleRencontres(1).set, {40, -9999}, {40, -9999}, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(raquetteSetGagnant(c.a, c.b, c.regle), c.gagnant) << c.a.points << "-" << c.b.points;
}

// A set typed after the sets that decided the match is refused, naming the winner and the score; a set of those that
// decided it is a correction, and an undecided match takes every set.
TEST(RaquettesMatchCompte, ASetAfterTheDecidingOneIsRefusedWithTheWinnerAndTheScore)
{
    // Asks whether set `nSet` may still be typed, with fixed names for the two sides so that the
    // wording can be compared. An empty answer means the set is accepted.
    const auto refus = [](const char *p1, const char *p2, int nSet, const recRaquetteRegleMatch &regle) {
        return raquetteRefusSetApresDecision(lu(QLatin1String(p1)).sets, lu(QLatin1String(p2)).sets, nSet, regle,
                                             QStringLiteral("NOËL Léa"), QStringLiteral("PÉTILLON Mathéo"));
    };
    // 11-4, 11-6 and 11-5: three sets to none, which is the majority of five, reached at set 3.
    const char *p1 = "1001:11!-9999;11!-9999;11!-9999;:2";
    const char *p2 = "2001:4!-9999;6!-9999;5!-9999;:2";
    // The whole sentence is compared because the user reads it: it must name the winner, the score
    // from the winner's side and the refused set, and say how to correct the score.
    EXPECT_EQ(refus(p1, p2, 4, regleTennisDeTable(5)),
              QStringLiteral("Ce match est déjà gagné par NOËL Léa (3 sets à 0) : le set 4 ne se saisit plus. Pour "
                             "corriger le score, modifiez ou effacez d'abord un set déjà saisi."));
    // Sets 1 to 3 made the decision, so they must stay open; otherwise a wrong score that ended
    // the match could not be corrected.
    for (int set = 1; set <= 3; ++set)
        EXPECT_EQ(refus(p1, p2, set, regleTennisDeTable(5)), QString()) << set;
    // two sets won of five: the third is still to play
    EXPECT_EQ(refus("1001:11!-9999;11!-9999;:1", "2001:4!-9999;6!-9999;:1", 3, regleTennisDeTable(5)), QString());
    // the second side won by the first side's forfeit
    EXPECT_TRUE(refus("1001:-9999!7;:2", "2001:-9999!-9999;:2", 2, regleBadminton(3))
                    .startsWith(QStringLiteral("Ce match est déjà gagné par PÉTILLON Mathéo (NOËL Léa : ")));
    // 75-52 and 40-30 give two meetings of three, so the third is refused. Under a team rule the
    // message speaks of "rencontres", in the score and in the refused item alike.
    EXPECT_TRUE(refus("1001:75!-9999;40!-9999;:2", "2001:52!-9999;30!-9999;:2", 3, regleRencontres(3))
                    .startsWith(QStringLiteral("Ce match est déjà gagné par NOËL Léa (2 rencontres à 0) : la "
                                               "rencontre 3 ne se saisit plus.")));
}

// Reading never fails as a whole: a piece that is not a number falls back to its own empty value,
// -9999 for the number, points and state and 0 for the progress, and the other pieces are kept.
TEST(RaquettesMatchTexte, DamagedTextsReadAsNotEnteredAndWrittenTextsReadBackEqual)
{
    // `1003:21!x;:2` loses its state but keeps the 21 and the progress 2, while `1003:21!-9999;:z`
    // loses its progress but keeps the score.
    struct {
        const char *texte;
        int numero, avancement, set1Points, set1Etat;
    } const cases[] = {
        {"", -9999, 0, -9999, -9999},
        {"-9999", -9999, 0, -9999, -9999},
        {"abc", -9999, 0, -9999, -9999},
        {"1003:", 1003, 0, -9999, -9999},
        {"1003", 1003, 0, -9999, -9999},
        {"2004:1", 2004, 1, -9999, -9999},
        {"1003:21!x;:2", 1003, 2, 21, -9999},
        {"1003:21!-9999;:z", 1003, 0, 21, -9999},
        {"1003:-9999!7;:2", 1003, 2, -9999, 7},
        // ten set items: the tenth is not read
        {"1001:1;2;3;4;5;6;7;8;9;10;:2", 1001, 2, 1, -9999},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.texte);
        // Read as a team text, which is what fills `points` from the first set; the check on
        // `m.points` below depends on it.
        const recInscriptionRaquetteMatch m = lu(QLatin1String(c.texte), true);
        EXPECT_EQ(m.numero, c.numero);
        EXPECT_EQ(m.avancement, c.avancement);
        EXPECT_EQ(m.sets.s1.points, c.set1Points);
        EXPECT_EQ(m.sets.s1.etat, c.set1Etat);
        EXPECT_EQ(m.points, c.set1Points); // team championships: the first set's points
        // The text is not expected to come back letter for letter, since a damaged one is written
        // in clean form. What must hold is that reading the written text gives an equal record.
        const QString ecrit = raquette_MatchToStr(m, 3);
        EXPECT_EQ(lu(ecrit, true), m) << ecrit.toStdString();
    }
    // The ninth item is the last one with a place in the record, and it must hold its own 9, not
    // the 10 that follows it in the text.
    EXPECT_EQ(lu(QStringLiteral("1001:1;2;3;4;5;6;7;8;9;10;:2")).sets.s9.points, 9);
    // what the score input writes
    recInscriptionRaquetteMatch m = lu(QStringLiteral("1003"));
    m.sets.s1.points = 21;
    m.sets.s2.etat = 7;
    m.avancement = TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_TERMINE;
    // Asked for three sets, the writer fills up to three: the third, never typed, is written as
    // -9999!-9999. The score and the state of a set are independent, so the second set has a state
    // without points.
    EXPECT_EQ(raquette_MatchToStr(m, 3), QStringLiteral("1003:21!-9999;-9999!7;-9999!-9999;:2"));
    // With no set count and nothing entered, the text is the bare number, the form a generated
    // match has.
    EXPECT_EQ(raquette_MatchToStr(lu(QStringLiteral("1003"))), QStringLiteral("1003"));
}

TEST(RaquettesMatchSlots, LookUpsCompareNumbersModulo1000AndDrawMatchesTakeAFreeSlot)
{
    // One entry goes through the whole test; each step relies on the slots as the previous ones
    // left them.
    rInscription r;
    // The second slot alone holds a match; -9999 marks the other five as free.
    for (int i = 1; i <= 6; ++i)
        raquettesOf(r).poule.matchs.at(i) = lu(i == 2 ? QStringLiteral("2005:21!-9999;:2") : QStringLiteral("-9999"));
    // The thousands digit tells the side, not the match: 1005 and 2005 both leave 5, so either
    // number finds the slot.
    EXPECT_EQ(TInscriptionsExpertRaquettes::getPouleMatch(r, 1005).sets.s1.points, 21);
    recInscriptionRaquetteMatch saisi = lu(QStringLiteral("1005:11!-9999;:2"));
    // The score is stored under the number already in the slot. The input carries 1005, and taking
    // that over would turn this entry from side 2 into side 1.
    const recInscriptionRaquetteMatch slot = TInscriptionsExpertRaquettes::setPouleMatch(r, 5, saisi);
    EXPECT_EQ(slot.numero, 2005);
    EXPECT_EQ(slot.type_resultat, TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1); // the code it was read from
    EXPECT_EQ(raquettesOf(r).poule.matchs.m2.sets.s1.points, 11);
    // No slot leaves 4 modulo 1000, and the free ones leave -999, so the look-up raises instead of
    // returning an empty match that could pass for a real one.
    EXPECT_EQ(raisedText([&] { TInscriptionsExpertRaquettes::getPouleMatch(r, 1004); }),
              QStringLiteral("TInscriptionsExpertRaquettes.getPouleMatch"));
    EXPECT_EQ(raisedText([&] { TInscriptionsExpertRaquettes::getPreTourMatch(r, 1001); }),
              QStringLiteral("TInscriptionsExpertRaquettes.getPreTourMatch"));

    for (int i = 1; i <= 15; ++i)
        raquettesOf(r).tableau.matchs.at(i) = lu(QStringLiteral("-9999"));
    // No draw slot bears 7 yet, so the first free one is taken and gets the number asked for,
    // 2007, not the 1005 carried by the input.
    const recInscriptionRaquetteMatch draw = TInscriptionsExpertRaquettes::setTableauMatch(r, 2007, saisi);
    EXPECT_EQ(draw.numero, 2007);
    EXPECT_EQ(raquettesOf(r).tableau.matchs.m1.numero, 2007);
    EXPECT_EQ(TInscriptionsExpertRaquettes::getTableauMatch(r, 1007).sets.s1.points, 11);
    // Fills all fifteen slots with 1021 to 1035: no free slot is left and none matches 7, which is
    // what the failures below need.
    for (int i = 1; i <= 15; ++i)
        raquettesOf(r).tableau.matchs.at(i).numero = 1000 + 20 + i;
    EXPECT_EQ(raisedText([&] { TInscriptionsExpertRaquettes::getTableauMatch(r, 7); }),
              QStringLiteral("TInscriptionsExpertRaquettes.getTableauMatch7"));
    // The `find` form reports an unknown number with a null pointer where the `get` form raises,
    // so its callers must test the result.
    EXPECT_EQ(TInscriptionsExpertRaquettes::findTableauMatch(r, 7), nullptr);
    ASSERT_NE(TInscriptionsExpertRaquettes::findTableauMatch(r, 1022), nullptr);
    // The address is that of the slot inside the entry, not of a copy: 1022 was put in the second
    // slot.
    EXPECT_EQ(TInscriptionsExpertRaquettes::findTableauMatch(r, 1022), &raquettesOf(r).tableau.matchs.m2);
    // The same call that took a free slot above raises once there is none, so a match is never
    // written over another.
    EXPECT_EQ(raisedText([&] { TInscriptionsExpertRaquettes::setTableauMatch(r, 7, saisi); }),
              QStringLiteral("TInscriptionsExpertRaquettes.setTableauMatch"));
}

TEST(RaquettesMatchSlots, EachMatchCodeNamesItsSlot)
{
    rInscription r;
    // A reference into the entry, so that the addresses in the table are those of the slots the
    // function can return.
    recInscriptionRaquetteData &q = raquettesOf(r);
    // Addresses are compared, not contents: the slots are all alike in a new entry and equal
    // values would prove nothing. Racket codes that are not matches, and 0, must give null.
    const struct {
        int code;
        const recInscriptionRaquetteMatch *slot;
    } cases[] = {
        {TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1, &q.poule.matchs.m1},
        {TYPE_RESULTAT_RAQUETTES_POULES_MATCH_6, &q.poule.matchs.m6},
        {TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH, &q.pre_tour.match},
        {TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1, &q.tableau.matchs.m1},
        {TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_10, &q.tableau.matchs.m10},
        {TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11, &q.tableau.matchs.m11},
        {TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_15, &q.tableau.matchs.m15},
        {TYPE_RESULTAT_RAQUETTES_POULES_PRIORITE_CLASSEMENT, nullptr},
        {TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_MANUEL, nullptr},
        {0, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(raquetteMatchSlot(r, c.code), c.slot);
    }
}

// Gives the tests that need the database their own suite name; the set-up is that of the shared
// fixture.
class RaquettesMatchsDbTest : public TRaquettesTest {};

TEST_F(RaquettesMatchsDbTest, SetRowsFollowMeetingsInTeamsAndWinningSetsOtherwise)
{
    raquette(cs_Raquette_Badminton_Equipe);
    TInscriptionsExpertRaquettes equipes(TBusinessClass::createEmpty<TInscriptions>());
    recEpreuvesParametresCompetitionValues p;
    // The parameter is an index from 0: index 2 stands for three meetings and so three rows.
    // Values outside 0 to 4 give no row at all rather than a nearby count.
    for (auto [index, rows] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}, {-1, 0}}) {
        raquettesParametresOf(p).nb_rencontres = index;
        EXPECT_EQ(equipes.getParametresNombreDeSets(p), rows) << index;
    }
    // The same object and parameters go on under another kind, so the answer has to follow the
    // current kind at each call. `nb_rencontres` is still -1 from the loop above and would give 0
    // rows if it were read here.
    setCurrentKind(cs_Raquette_TennisTable, CHAMPIONNAT, S);
    // The rows are the most sets a match can last, 2 x index + 1: index 2 is three winning sets,
    // hence five rows, as a match can reach 2-2 before the last one.
    for (auto [index, rows] : {std::pair{0, 1}, {1, 3}, {2, 5}, {3, 7}, {4, 0}}) {
        raquettesParametresOf(p).nb_sets_gagnants = index;
        EXPECT_EQ(equipes.getParametresNombreDeSets(p), rows) << index;
    }
}

TEST_F(RaquettesMatchsDbTest, GuardsTurnFalseOnceTheDayHoldsAStageCodeUpToTheLastDrawMatch)
{
    raquette(cs_Raquette_Badminton);
    joueur(QStringLiteral("A"), QString(), 1);
    // Asks the three guards anew at each call, for day 1, in the order pool distribution, pool
    // input, draw distribution.
    const auto guards = [] {
        return std::tuple{TInscriptionsExpertRaquettes::canEditPoulesDispatche(COMPETITION, EPREUVE, 1),
                          TInscriptionsExpertRaquettes::canEditPoulesInput(COMPETITION, EPREUVE, 1),
                          TInscriptionsExpertRaquettes::canEditTableauDispatche(COMPETITION, EPREUVE, 1)};
    };
    // Being placed in a pool closes nothing: the distribution can still be redone.
    resultat(QStringLiteral("A"), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, 1);
    EXPECT_EQ(guards(), std::tuple(true, true, true));
    // The bare number is enough: a generated match closes the pool distribution before any score
    // is typed, because its pairing rests on the pools as they are. Pool input and the draw stay
    // open.
    resultat(QStringLiteral("A"), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1, QStringLiteral("1001"));
    EXPECT_EQ(guards(), std::tuple(false, true, true));
    // another day of the event does not count
    EXPECT_TRUE(TInscriptionsExpertRaquettes::canEditPoulesDispatche(COMPETITION, EPREUVE, 2));
    // Removes the pool match first, so that the three refusals below can come only from the draw
    // match.
    deleteResultatTousEleves(S, COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1);
    // The last match of the draw is the far end of the codes to be covered; a guard stopping short
    // of it would still answer true here.
    resultat(QStringLiteral("A"), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_15,
             QStringLiteral("1015"));
    EXPECT_EQ(guards(), std::tuple(false, false, false));
}

TEST_F(RaquettesMatchsDbTest, ClearingTakesEveryRacketCodeOfTheCurrentChampionshipOnly)
{
    raquette(cs_Raquette_TennisTable);
    joueur(QStringLiteral("A"), QStringLiteral("900"), 1);
    // Codes from different parts of the racket results, so that a clearing limited to one stage
    // would leave some behind.
    for (int code : {TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, TYPE_RESULTAT_RAQUETTES_MAX,
                     TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_15})
        resultat(QStringLiteral("A"), COMPETITION, EPREUVE, code, QStringLiteral("1"));
    // another championship of the structure, another structure with the same competition
    ASSERT_TRUE(insertOrUpdateChampionnat(20, QStringLiteral("Autre"), SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT,
                                          CHAMPIONNAT, 1, 0));
    ASSERT_TRUE(insertOrUpdateStructureChampionnat(S, 20));
    epreuve(2, QStringLiteral("Autre"), EPREUVE, QStringLiteral("Simple"), QString(), 1, QDate(2025, 5, 14), 20);
    // This row and the next differ from the first by one thing each, the championship or the
    // structure, and both must survive.
    resultat(QStringLiteral("A"), 2, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, QStringLiteral("1"));
    resultat(QStringLiteral("A"), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, QStringLiteral("1"),
             QStringLiteral("S2"));
    // Takes no argument: what is cleared depends on the current championship, which must be the
    // right one before the call.
    TInscriptionsExpertRaquettes::clearAllResultats();
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_15).size(), 0);
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_MAX).size(), 0);
    // Counted over the whole table, without a structure or competition, to see the two rows that
    // must remain: one of championship 20, one of structure S2. The default of -1 cannot be
    // mistaken for a count.
    EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM RESULTATS WHERE TYPE_RESULTAT = ?"), -1,
                                          {SqlInt(TYPE_RESULTAT_RAQUETTES_POULES_NUMERO)}),
              2);
    // the seeding inputs stay
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_PERF_REF).value(QStringLiteral("A")), QStringLiteral("1"));
}

TEST(RaquettesMatchs, ProgressAndSeparatorsOfTheMatchText)
{
    // Progress steps in a ring, 0 to 1 to 2 and back to 0. A value outside it has a text of its
    // own and steps to 0, so a damaged value can be brought back into the ring.
    struct {
        int avancement;
        const char *text;
        int next;
    } progress[] = {{0, "Non joué", 1},
                    {1, "En cours", 2},
                    {2, "Terminé", 0},
                    {3, "Avancement inconnu !", 0},
                    {-1, "Avancement inconnu !", 0}};
    for (const auto &p : progress) {
        EXPECT_EQ(raquetteAvancementToStr(p.avancement), QString::fromUtf8(p.text)) << p.avancement;
        EXPECT_EQ(raquetteIncAvancement(p.avancement), p.next) << p.avancement;
    }
    // The separators are part of the stored text: with another character here, matches already
    // stored would no longer be read.
    EXPECT_EQ(QChar(TYPE_RESULTAT_RAQUETTES_MATCH_SEPARATEUR_NUMERO), QLatin1Char(':'));

    // a match is finished once decided and only then: most of its sets won (both sides typed) or a state
    const struct {
        const char *p1, *p2;
        // `avant` is the progress before the input and matters when nothing is typed: 2 falls back
        // to 0, while 1 stays 1 because a match may be under way without a score.
        int avant, apres;
    } saisies[] = {
        {"1001:21!-9999;21!-9999;", "2001:15!-9999;18!-9999;", 0, 2},
        {"1001:21!-9999;", "2001:15!-9999;", 0, 1},
        {"1001:21!-9999;", "2001:15!-9999;", 2, 1},                   // one set of three: not decided
        {"1001:21!-9999;15!-9999;", "2001:15!-9999;21!-9999;", 2, 1}, // a set each
        {"1001:21!-9999;21!-9999;", "2001:-9999!-9999;", 2, 1},       // the other side's points not typed
        {"1001:", "2001:", 2, 0},                                     // nothing typed any more
        {"1001:", "2001:", 1, 1},                                     // under way with nothing typed yet
        {"1001:-9999!7;", "2001:", 0, 2},                             // a forfeit ends it
        {"1001:-9999!1;", "2001:-9999!7;", 2, 1},                     // both sides out: nobody wins
    };
    for (const auto &s : saisies) {
        recInscriptionRaquetteMatch a, b;
        // The texts of the table stop before their progress, which is added as 0 on both sides;
        // the earlier progress reaches the function through `s.avant` alone.
        raquette_initRaquettesNumeroEtPointsParSets(a, 0, QLatin1String(s.p1) + QStringLiteral(":0"), false);
        raquette_initRaquettesNumeroEtPointsParSets(b, 0, QLatin1String(s.p2) + QStringLiteral(":0"), false);
        // With three sets, two must be won: 21-15 and 21-18 give 2, while a single 21-15 brings
        // even a match marked finished back to 1.
        EXPECT_EQ(raquetteAvancementApresSaisie(s.avant, a, b, regleBadminton(3)), s.apres)
            << s.p1 << " " << s.p2 << " " << s.avant;
    }
    EXPECT_EQ(QChar(TYPE_RESULTAT_RAQUETTES_MATCH_SEPARATEUR_SETS), QLatin1Char(';'));
    EXPECT_EQ(QChar(TYPE_RESULTAT_RAQUETTES_MATCH_SEPARATEUR_ETATS), QLatin1Char('!'));
}

} // namespace

namespace {

// Why a match has no winner, as its row's hint says it: only when every set typed has a winner by the rule and the
// match none; never for a match decided, not played, half typed, with a set the rule gives nobody, or a state.
TEST(RaquettesMatchSansVainqueur, SaidOnlyWhenEverySetTypedIsWonAndTheMatchIsNot)
{
    // Passed in and quoted as it stands in the hint, so it need not agree with the rule of each
    // row.
    const QString regle = QStringLiteral("3 sets gagnants, sets de 21 points");
    // The end common to all hints: %1 receives the rule's text and %2 what is left to type, sets
    // or meetings.
    const QString suite = QStringLiteral(" pour le gagner (règle de l'épreuve : %1). Saisissez %2, ou, si l'épreuve se "
                                         "joue autrement, changez sa règle dans « Configuration championnat... ».");
    // The number needed is more than half of the rows: 3 of five sets, and 2 of two meetings, so
    // one meeting each leaves such a match with nobody as winner. The score is given from the
    // first side, with "set" or "rencontre" in the singular for 1.
    const struct {
        const char *cas;
        recRaquetteRegleMatch regle;
        const char *p1, *p2;
        QString attendu; // the hint's reason; empty: none
    } cases[] = {
        {"two sets to none of a best of five", regleBadminton(5), "1001:21!-9999;21!-9999;:1",
         "2001:10!-9999;12!-9999;:1", QStringLiteral("2 sets à 0, et il en faut 3")},
        {"a set each, the second side ahead first", regleBadminton(5), "1001:10!-9999;21!-9999;:1",
         "2001:21!-9999;12!-9999;:1", QStringLiteral("1 set à 1, et il en faut 3")},
        {"a meeting each of two", regleRencontres(2), "1001:75!-9999;50!-9999;:1", "2001:60!-9999;75!-9999;:1",
         QStringLiteral("1 rencontre à 1, et il en faut 2")},
        {"decided", regleBadminton(3), "1001:21!-9999;21!-9999;:2", "2001:10!-9999;12!-9999;:2", QString()},
        {"nothing typed", regleBadminton(3), "1001:-9999!-9999;:0", "2001:-9999!-9999;:0", QString()},
        {"a set typed on one side only", regleBadminton(5), "1001:21!-9999;21!-9999;:1", "2001:10!-9999;-9999!-9999;:1",
         QString()},
        {"a set the rule gives nobody", regleBadminton(5), "1001:21!-9999;21!-9999;:1", "2001:10!-9999;20!-9999;:1",
         QString()},
        {"a state", regleBadminton(5), "1001:21!-9999;-9999!-9999;:1", "2001:10!-9999;-9999!1;:1", QString()},
        {"a rule without set rows", regleBadminton(0), "1001:21!-9999;:1", "2001:10!-9999;:1", QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cas);
        // The rule alone tells whether the row is a team meeting; the same flag chooses how the
        // texts are read and which word the hint uses.
        const bool rencontre = c.regle.set.rencontre;
        // A row without a reason expects no text at all, not the opening words with nothing after
        // them.
        const QString attendu = c.attendu.isEmpty()
                                    ? QString()
                                    : QStringLiteral("Ce match n'a pas encore de vainqueur : ") + c.attendu +
                                          suite.arg(regle, rencontre ? QStringLiteral("les rencontres suivantes")
                                                                     : QStringLiteral("les sets suivants"));
        EXPECT_EQ(raquetteMatchSansVainqueur(lu(QLatin1String(c.p1), rencontre).sets,
                                             lu(QLatin1String(c.p2), rencontre).sets, c.regle, regle),
                  attendu);
    }
}

} // namespace
