// One racket event played on two days: each day keeps its own pools, draw
// and places, a day cleared leaves the other, the draw completeness counts
// one day, and a value stored before the days were told apart is read on
// its student's first day once moved.

#include "RaquettesFixture.h"
#include "sports/racket/rules/aRaquettesTableau.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/SportKinds.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

// Checks that results of one racket event held on two days stay separate, from the write through
// to the read. Values go into the store through a day's entries, through the stage calculations or
// as rows without a day, and are then read back from a newly built tree, so that a check sees what
// was stored and not what an older tree still holds. The fixture adds day 2 to what the base
// set-up provides, and each test enters its own players before it builds a tree. Several tests
// also compare the raw stored codes, since the day is carried by the code.
class RaquettesJourneesTest : public TRaquettesTest {
protected:
    void SetUp() override
    {
        TRaquettesTest::SetUp();
        raquette(cs_Raquette_Badminton);
        // A fatal failure here makes GoogleTest skip the test body, so no test runs with day 2
        // missing.
        ASSERT_TRUE(insertOrUpdateJournee(2, TDateTime::fromDate(QDate(2025, 5, 15)),
                                          TDateTime::fromDate(QDate(2025, 5, 15)), S, EPREUVE, COMPETITION, 1));
    }
    // Players P1..Pn entered on days 1 and 2.
    void joueursDeuxJours(int n)
    {
        // The third argument falls as the number rises, 9 for P1 and 8 for P2, so players differ
        // in it for n up to 9. The explicit enrolment adds day 2 only; day 1 comes with the
        // player.
        for (int i = 1; i <= n; ++i) {
            joueur(QStringLiteral("P%1").arg(i), QString(), 10 - i);
            inscrire(QStringLiteral("P%1").arg(i), COMPETITION, EPREUVE, 2);
        }
    }
    // Values written as the stages write them, for one day's entries.
    static void ecrire(TInscriptionsExpertJournee &j, const QString &numec, const QVector<QPair<int, QString>> &valeurs)
    {
        // The student must already be entered on the day of j, because the entry is dereferenced
        // unchecked. Passing that entry's data along with the plain code is what lets the value
        // land on the right day: callers give the same code for both days.
        QVector<recResultatValeur> v;
        for (const auto &[code, valeur] : valeurs)
            v << TInscriptionsExpertRaquettes::valeurResultat(j.getInscription(numec)->data, code, valeur);
        // A fatal assertion leaves only this helper, not the calling test, which goes on with its
        // later checks.
        ASSERT_TRUE(insertOrUpdateResultats(v));
    }
    const rInscription &lu(TInscriptionsExpertRaquettes &tree, const QString &numec, int jour) const
    {
        // The result refers into the tree, so the tree must outlive it. As in the write helper, a
        // student not entered on that day would be a null dereference.
        return tree.getJournee(COMPETITION, EPREUVE, jour)->getInscription(numec)->data;
    }
};

} // namespace

TEST_F(RaquettesJourneesTest, TheSameStudentOnTwoDaysKeepsEachDaysValues)
{
    joueursDeuxJours(1);
    // Each case gives the two days different numbers, so a value read from the wrong day cannot
    // pass by chance. Match values are written as text with the match number before the first
    // colon, and the reader returns that number alone.
    struct {
        int code;
        const char *jour1, *jour2;
        std::function<int(const rInscription &)> valeur; // as the day's entry reads it
    } const cas[] = {
        {TYPE_RESULTAT_RAQUETTES_CONSOLANTE, "1", "2", [](const rInscription &r) { return raquettesOf(r).consolante; }},
        {TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, "3", "4",
         [](const rInscription &r) { return raquettesOf(r).poule.numero; }},
        {TYPE_RESULTAT_RAQUETTES_POULES_MATCH_2, "5:11;11:2", "6:3;3:2",
         [](const rInscription &r) { return raquettesOf(r).poule.matchs.at(2).numero; }},
        {TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH, "7", "8",
         [](const rInscription &r) { return raquettesOf(r).pre_tour.match.numero; }},
        {TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, "9", "10",
         [](const rInscription &r) { return raquettesOf(r).tableau.indice.calcule; }},
        {TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1, "11:11;11:2", "12:5;5:1",
         [](const rInscription &r) { return raquettesOf(r).tableau.matchs.at(1).numero; }},
        {TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_15, "13", "14",
         [](const rInscription &r) { return raquettesOf(r).tableau.matchs.at(15).numero; }},
        {TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_MANUEL, "15", "16",
         [](const rInscription &r) { return raquettesOf(r).rang_classement_final.manuel; }},
    };
    auto tree = arbre();
    for (const auto &c : cas) {
        ecrire(*tree->getJournee(COMPETITION, EPREUVE, 1), QStringLiteral("P1"),
               {{c.code, QString::fromUtf8(c.jour1)}});
        ecrire(*tree->getJournee(COMPETITION, EPREUVE, 2), QStringLiteral("P1"),
               {{c.code, QString::fromUtf8(c.jour2)}});
    }
    // Built again after all the writes, so the values below come from the store.
    tree = arbre();
    for (const auto &c : cas) {
        SCOPED_TRACE(c.code);
        const QString jour1 = QString::fromUtf8(c.jour1), jour2 = QString::fromUtf8(c.jour2);
        // Without a colon, section returns the whole text, so "9" gives 9 while "11:11;11:2" gives
        // 11. One expression thus serves plain numbers and matches.
        EXPECT_EQ(c.valeur(lu(*tree, QStringLiteral("P1"), 1)), jour1.section(QLatin1Char(':'), 0, 0).toInt());
        EXPECT_EQ(c.valeur(lu(*tree, QStringLiteral("P1"), 2)), jour2.section(QLatin1Char(':'), 0, 0).toInt());
        // day 1 keeps the code itself: what the store, the satellite file and the upload held before
        EXPECT_EQ(stored(c.code).value(QStringLiteral("P1")), jour1);
        // Day 2 is stored under the plain code plus 10000, with the full text unchanged, scores
        // included.
        EXPECT_EQ(stored(c.code + 10000).value(QStringLiteral("P1")), jour2);
    }
    // a match slot keeps its own code, which the writers move to the day again
    EXPECT_EQ(raquettesOf(lu(*tree, QStringLiteral("P1"), 2)).tableau.matchs.at(1).type_resultat,
              TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1);
    // the windows' look-up of a student's entry finds the day shown
    for (int jour : {1, 2})
        EXPECT_EQ(tree->getInscription(QStringLiteral("P1"), COMPETITION, EPREUVE, jour)->data.journee.numero, jour);
}

TEST_F(RaquettesJourneesTest, ADaysStageLeavesItsEntriesAsALoadReadsThem)
{
    joueursDeuxJours(4);
    ASSERT_TRUE(arbre()->calculatePoulesRepartition(COMPETITION, EPREUVE, false, 2));
    // The second stage starts from a new tree, so it depends on the pools the first stage stored
    // for day 2.
    auto tree = arbre();
    ASSERT_TRUE(tree->calculatePoulesRencontres(COMPETITION, EPREUVE, 2));
    // Loaded after the stage while tree keeps its in-memory result, so the loop compares what the
    // stage left with what a load gives.
    const auto relu = arbre();
    for (const TInscription *i : tree->getJournee(COMPETITION, EPREUVE, 2)->inscriptions) {
        const QString numec = i->data.eleve.numec_eleve;
        SCOPED_TRACE(numec.toStdString());
        EXPECT_GT(raquettesOf(i->data).poule.numero, 0);
        // Without this check, a stage that did nothing would pass the comparisons, both sides
        // being equally empty.
        EXPECT_LE(raquettesOf(lu(*relu, numec, 1)).poule.numero, 0) << "day 1 has no pools";
        // Slots count from 1, hence the minus 1 in the code check: slot 3 must hold the first
        // match code plus 2. A code already moved to day 2 would fail there.
        for (int slot = 1; slot <= recInscriptionRaquettePouleMatchs::COUNT; ++slot) {
            const recInscriptionRaquetteMatch &m = raquettesOf(i->data).poule.matchs.at(slot);
            EXPECT_EQ(m.numero, raquettesOf(lu(*relu, numec, 2)).poule.matchs.at(slot).numero) << slot;
            // the slot's own code, under which a match entered later is written
            EXPECT_EQ(m.type_resultat, TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1 + slot - 1) << slot;
        }
    }
}

TEST_F(RaquettesJourneesTest, ClearingOneDaysDrawLeavesTheOtherDay)
{
    joueursDeuxJours(2);
    auto tree = arbre();
    for (int jour : {1, 2})
        for (const QString &p : {QStringLiteral("P1"), QStringLiteral("P2")})
            ecrire(*tree->getJournee(COMPETITION, EPREUVE, jour), p,
                   {{TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, QString::number(jour)},
                    {TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, p.mid(1)},
                    {TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1, QStringLiteral("%1:11;11:2").arg(jour)}});
    // Both days must refuse the edit first, otherwise the change seen on day 2 after the deletion
    // would prove nothing.
    for (int jour : {1, 2})
        EXPECT_FALSE(TInscriptionsExpertRaquettes::canEditTableauDispatche(COMPETITION, EPREUVE, jour)) << jour;

    // The interval is not tied to a day; the day goes to the deletion as its own argument.
    const recIntervalleResultats tableau = cleanIntervalleResultats_TableauDispatch();
    deleteResultatsJourneeDansIntervalle(S, COMPETITION, EPREUVE, 2, tableau.min, tableau.max);

    EXPECT_TRUE(TInscriptionsExpertRaquettes::canEditTableauDispatche(COMPETITION, EPREUVE, 2));
    EXPECT_FALSE(TInscriptionsExpertRaquettes::canEditTableauDispatche(COMPETITION, EPREUVE, 1));
    tree = arbre();
    for (const QString &p : {QStringLiteral("P1"), QStringLiteral("P2")}) {
        const auto &q1 = raquettesOf(lu(*tree, p, 1));
        EXPECT_EQ(q1.tableau.indice.calcule, p.mid(1).toInt());
        EXPECT_EQ(q1.tableau.matchs.at(1).numero, 1);
        const auto &q2 = raquettesOf(lu(*tree, p, 2));
        // An absent number may be zero or negative, so the check accepts both.
        EXPECT_LE(q2.tableau.indice.calcule, 0);
        EXPECT_LE(q2.tableau.matchs.at(1).numero, 0);
        // the pools lie before the draw: kept on both days
        EXPECT_EQ(q2.poule.numero, 2);
    }
}

TEST_F(RaquettesJourneesTest, TheStoredDrawMatchesAreCountedPerDay)
{
    joueursDeuxJours(2);
    const int mode = EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT;
    const int taille = EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS;
    const int matchs = createTableau(mode, taille)->getNbMatchsTotal();
    // Stops before the loop if the draw has more matches than an entry has slots.
    ASSERT_LE(matchs, recInscriptionRaquetteTableauMatchs::COUNT);
    // every match of day 1 entered on both sides; day 2 nothing
    auto tree = arbre();
    for (int m = 1; m <= matchs; ++m) {
        // Match codes come in two runs, 1 to 10 and from 11 on. Match 10 gives the first run's
        // base plus 9, match 11 the second run's base itself and match 12 that base plus 1.
        const int code = m <= 10 ? TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1 + m - 1
                                 : TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11 + m - 11;
        // The same two players fill both sides of every match, which is enough because the match
        // number ties the two values together.
        ecrire(journee(*tree), QStringLiteral("P1"), {{code, QStringLiteral("%1:11;11:2").arg(m)}});
        ecrire(journee(*tree), QStringLiteral("P2"), {{code, QStringLiteral("%1:5;5:1").arg(m)}});
    }
    EXPECT_TRUE(isCompletelyFilled(mode, taille, COMPETITION, EPREUVE, 1));
    // Day 2 has the same players but no values, so a count that mixed the days would wrongly
    // report it complete.
    EXPECT_FALSE(isCompletelyFilled(mode, taille, COMPETITION, EPREUVE, 2));
}

TEST_F(RaquettesJourneesTest, AValueStoredWithoutItsDayIsReadOnTheStudentsFirstDayOnceMoved)
{
    joueursDeuxJours(1); // P1: days 1 and 2
    eleve(QStringLiteral("Q"), QStringLiteral("NOMQ"), QStringLiteral("Prénom"), GENRE_G);
    inscrire(QStringLiteral("Q"), COMPETITION, EPREUVE, 2); // Q: day 2 only
    resultat(QStringLiteral("Q"), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_PERF_REF, 5);
    for (const QString &p : {QStringLiteral("P1"), QStringLiteral("Q")}) {
        // These rows carry the plain code, which is also day 1's code. They are therefore already
        // in place for P1, but out of reach for Q, who has no day 1 entry.
        resultat(p, COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, 3);
        resultat(p, COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1, QStringLiteral("5:11;11:3"));
    }
    // Q must be absent from day 1, or the move would have no reason to pick day 2.
    ASSERT_EQ(arbre()->getJournee(COMPETITION, EPREUVE, 1)->getInscription(QStringLiteral("Q")), nullptr);
    EXPECT_LE(raquettesOf(lu(*arbre(), QStringLiteral("Q"), 2)).poule.numero, 0) << "not read before the move";

    moveRaquettesResultatsVersJournee();

    auto tree = arbre();
    const auto &q = raquettesOf(lu(*tree, QStringLiteral("Q"), 2));
    EXPECT_EQ(q.poule.numero, 3);
    EXPECT_EQ(q.tableau.matchs.at(1).numero, 5);
    // a student's first day is day 1: the value stays there, and only there
    EXPECT_EQ(raquettesOf(lu(*tree, QStringLiteral("P1"), 1)).poule.numero, 3);
    // Guards against a move that copies the value to each day or shifts students who do have a day
    // 1 entry.
    EXPECT_LE(raquettesOf(lu(*tree, QStringLiteral("P1"), 2)).poule.numero, 0);
    // the reference performance is the event's, whatever the day
    EXPECT_EQ(q.performance, 5);
    // Still found under its plain code after the move, although Q's only entry is on day 2: the
    // move must leave this code alone.
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_PERF_REF).value(QStringLiteral("Q")), QStringLiteral("5"));
}
