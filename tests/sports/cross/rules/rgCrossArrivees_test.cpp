/*
 * Checks the cross-country finish line from a runner's scan to the stored result: the answer given
 * to the scan, the rows and next place in memory, and the values written for each runner.
 * CrossArriveesTest starts from an empty line and lets runners arrive alone or in relays.
 * CrossPlacesTest stores places and times first and then opens the line on them, which gives exact
 * times and states such as a repeated place. Many checks look at memory and then at the database,
 * because renumbering, moving or cancelling must change both or neither.
 */
#include "sports/cross/rules/CrossFixture.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "sports/cross/rules/uCrossResultat.h"

#include "core/uDateTools.h"
#include "sports/cross/rules/uCrossResultatCodes.h"

namespace {

class CrossArriveesTest : public TCrossTest {
protected:
    QString n(int i) const { return QStringLiteral("E%1").arg(i); }
    // n runners entered in the race, E1...
    void coureurs(int competition, int from, int count)
    {
        for (int i = from; i < from + count; ++i)
            coureur(n(i), competition);
    }
};

TEST_F(CrossArriveesTest, AnArrivalTakesTheNextPlaceAndTheTimeOfDay)
{
    course(C1, QStringLiteral("Benjamins"));
    // The second race exists only to supply E9, a runner whom the finish line of C1 must refuse.
    course(C2, QStringLiteral("Minimes"));
    coureurs(C1, 1, 3);
    coureur(n(9), C2);
    ouvrir(C1, QStringLiteral("Benjamins"));
    for (int i = 1; i <= 3; ++i)
        ASSERT_EQ(arrivee(n(i), C1), afs_Added);
    EXPECT_EQ(places(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(stocke(n(2), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("2"));
    // This race keeps no secondary places, and an arriving runner then gets -9999 there, not an
    // absent value.
    EXPECT_EQ(stocke(n(2), C1, TYPE_RESULTAT_CROSS_INT_RANG_SECONDAIRE), QStringLiteral("-9999"));
    EXPECT_EQ(stocke(n(2), C1, TYPE_RESULTAT_CROSS_INT_ETAT), QStringLiteral("0"));
    // the clock's time to the millisecond: 14:30 plus two seconds
    EXPECT_EQ(stocke(n(2), C1, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE), QStringLiteral("20261105143002000"));
    EXPECT_EQ(ligne->labelText(), QStringLiteral("Prochain classement : 4"));

    // another race, a second scan: refused, nothing written
    EXPECT_EQ(ligne->canAddFinisher(entree(n(9), C2)), afs_None);
    // canAddFinisher() tells the reason for a refusal. addFinisher() answers afs_None for both
    // reasons, as the next two lines show.
    EXPECT_EQ(ligne->canAddFinisher(entree(n(1), C1)), afs_EleveExist);
    EXPECT_EQ(arrivee(n(1), C1), afs_None);
    EXPECT_EQ(arrivee(n(9), C2), afs_None);
    // The refused second scan came at 14:30:04; the stored time is still that of the first one,
    // 14:30:01.
    EXPECT_EQ(stocke(n(1), C1, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE), QStringLiteral("20261105143001000"));
    EXPECT_TRUE(stocke(n(9), C2, TYPE_RESULTAT_CROSS_INT_RANG).isNull());
    EXPECT_EQ(ligne->rows().size(), 3u);

    // the entries list follows: a reopened finish line reads the same
    EXPECT_EQ(crossOf(*inscriptions->getInscriptionDataByNumec(n(3), C1)).rang, 3);
    // Everything in memory is built again here, so the places and the next place below can only
    // come from what was stored.
    ouvrir(C1, QStringLiteral("Benjamins"));
    EXPECT_EQ(places(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(ligne->labelText(), QStringLiteral("Prochain classement : 4"));
    EXPECT_EQ(ligne->canAddFinisher(entree(n(3), C1)), afs_EleveExist);
}

TEST_F(CrossArriveesTest, ACombinedRaceKeepsPlacesAmongCadetsAndJuniors)
{
    const struct {
        const char *nom;
        bool secondaire;
    } noms[] = {{"CJG", true}, {"cjf", true}, {"CJF 2", false}, {"Cross CJG", false}, {"CJ", false}};
    // The whole name decides, in either case of letters: a text before or after it, or a missing
    // last letter, makes the race an ordinary one.
    for (const auto &c : noms)
        EXPECT_EQ(isCompetitionCrossWithRangSecondaire(QLatin1String(c.nom)), c.secondaire) << c.nom;

    course(C1, QStringLiteral("CJG"));
    coureur(QStringLiteral("CAD1"), C1, {CAT_C});
    coureur(QStringLiteral("JUN1"), C1, {}); // no category: a junior
    coureur(QStringLiteral("CAD2"), C1, {CAT_C});
    ouvrir(C1, QStringLiteral("CJG"));
    // Each arrival takes a place in the race and one in its own group: CAD1 gets 1 and 1, JUN1
    // gets 2 and 1, CAD2 gets 3 and 2. The next places are then 4 overall, 3 for a cadet and 2 for
    // a junior.
    for (const char *numec : {"CAD1", "JUN1", "CAD2"})
        ASSERT_EQ(arrivee(QLatin1String(numec), C1), afs_Added);
    EXPECT_EQ(places(), (QList<int>{1, 2, 3}));
    QList<int> secondaires;
    for (const auto &r : ligne->rows())
        secondaires << r->cross.rang_secondaire;
    EXPECT_EQ(secondaires, (QList<int>{1, 1, 2}));
    EXPECT_EQ(stocke(QStringLiteral("CAD2"), C1, TYPE_RESULTAT_CROSS_INT_RANG_SECONDAIRE), QStringLiteral("2"));
    EXPECT_EQ(ligne->labelText(), QStringLiteral("Prochain classement : 4, Cadet : 3, Junior : 2"));
    // Place in the race on the first line, place among the cadets on the second.
    EXPECT_EQ(ligne->placeText(*ligneDe(QStringLiteral("CAD2"))), QStringLiteral("3\r\n(C : 2)"));
    // reopened, the counters start after the stored places
    ouvrir(C1, QStringLiteral("CJG"));
    EXPECT_EQ(ligne->labelText(), QStringLiteral("Prochain classement : 4, Cadet : 3, Junior : 2"));
}

TEST_F(CrossArriveesTest, AnOrdinaryRelayArrivesAtOnce)
{
    course(C1, QStringLiteral("Relais benjamins"));
    const int r = relais(C1, QStringLiteral("Relais A"));
    for (int i = 1; i <= 4; ++i)
        coureur(n(i), C1, {CAT_B}, r);
    ouvrir(C1, QStringLiteral("Relais benjamins"));
    // One scan, by a member who is not the first, brings in all four.
    ASSERT_EQ(arrivee(n(2), C1), afs_Added);
    ASSERT_EQ(ligne->rows().size(), 1u);
    const rFinisher &row = *ligne->rows().front();
    EXPECT_EQ(row.relais.id, r);
    EXPECT_EQ(row.nb_finishers, 4);
    // Participants are counted as runners, not as rows: one row here, four participants.
    EXPECT_EQ(ligne->getNbParticipants(), 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(stocke(n(i), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("1"));
        // A relay gets 0 as its secondary place, where a lone runner in an ordinary race gets
        // -9999.
        EXPECT_EQ(stocke(n(i), C1, TYPE_RESULTAT_CROSS_INT_RANG_SECONDAIRE), QStringLiteral("0"));
        EXPECT_EQ(stocke(n(i), C1, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE), QStringLiteral("20261105143001000"));
    }
    // E3 was never scanned, so the refusal names the relay and not the runner.
    EXPECT_EQ(ligne->canAddFinisher(entree(n(3), C1)), afs_RelaisExist);
    EXPECT_EQ(arrivee(n(3), C1), afs_None);
}

TEST_F(CrossArriveesTest, ARelayOfIncorrectCompositionIsShownNotClassified)
{
    course(C1, QStringLiteral("Relais benjamins"));
    const int r = relais(C1, QStringLiteral("Relais court"));
    // Two members, where the four of the preceding test made a correct relay.
    for (int i = 1; i <= 2; ++i)
        coureur(n(i), C1, {CAT_B}, r);
    ouvrir(C1, QStringLiteral("Relais benjamins"));
    // The scan is accepted all the same: the composition decides the place, not whether the row is
    // shown.
    ASSERT_EQ(arrivee(n(1), C1), afs_Added);
    const rFinisher &row = *ligne->rows().front();
    EXPECT_TRUE(ligne->isRelaisIncorrect(row));
    EXPECT_EQ(ligne->placeText(row), QStringLiteral("Non Classé"));
    // renumbering gives it no place
    ASSERT_TRUE(ligne->fillRankCorrectly());
    // E2 was not scanned either; the renumbering writes the 0 for the relay's members as a whole.
    EXPECT_EQ(stocke(n(2), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("0"));
}

TEST_F(CrossArriveesTest, AnInclusiveRelayIsPlacedAtItsFourthArrival)
{
    // Apart from its name, this race is declared like the ordinary relay races above.
    course(C1, QStringLiteral("Relais INCLUSIF"));
    coureur(n(9), C1); // a runner placed before the relay
    const int r = relais(C1, QStringLiteral("Relais inclusif A"));
    // Five members, one more than the arrival that completes the relay; E1, E3 and E5 are GENRE_G,
    // E2 and E4 GENRE_F.
    for (int i = 1; i <= 5; ++i)
        coureur(n(i), C1, {CAT_B}, r, 0, i % 2 ? GENRE_G : GENRE_F);
    ouvrir(C1, QStringLiteral("Relais INCLUSIF"));
    ASSERT_TRUE(ligne->isInclusif());
    ASSERT_EQ(arrivee(n(9), C1), afs_Added);
    for (int i = 1; i <= 3; ++i)
        ASSERT_EQ(arrivee(n(i), C1), afs_Added);
    // One row for E9 and one for each of the three waiting members.
    ASSERT_EQ(ligne->rows().size(), 4u);
    for (int i = 1; i <= 3; ++i) {
        const rFinisher *w = ligneDe(n(i));
        ASSERT_TRUE(w && w->temporaire);
        EXPECT_EQ(ligne->placeText(*w), QStringLiteral("En attente\r\nmembres"));
        // A waiting member is already stored, with -9999 as its place, so that no place is used up
        // before the relay is complete.
        EXPECT_EQ(stocke(n(i), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("-9999"));
    }
    // the same member again: refused
    EXPECT_EQ(arrivee(n(2), C1), afs_None);

    ASSERT_EQ(arrivee(n(4), C1), afs_Added);
    // The fourth arrival replaces the three waiting rows with a single row for the relay, leaving
    // E9 and the relay.
    ASSERT_EQ(ligne->rows().size(), 2u);
    const rFinisher &row = *ligne->rows().back();
    EXPECT_FALSE(row.temporaire);
    // The place is taken at the fourth arrival, after E9. The three waiting members have not moved
    // the counter.
    EXPECT_EQ(row.cross.rang, 2);
    EXPECT_EQ(row.nb_finishers, 5);
    // the fourth's time for every member, the earlier ones' replaced
    const QString temps = stocke(n(4), C1, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE);
    // E4 crosses at 14:30:06, since the refused scan of E2 used up the fifth second; E1 to E3 lose
    // their own times of 14:30:02 to 14:30:04.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(stocke(n(i), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("2"));
        EXPECT_EQ(stocke(n(i), C1, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE), temps);
    }
    // the relay arrived as a whole: its fifth member with it
    EXPECT_EQ(stocke(n(5), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("2"));
    EXPECT_EQ(ligne->canAddFinisher(entree(n(5), C1)), afs_RelaisExist);
    // Two rows hold places 1 and 2, so the next one is 3, although six runners now have a stored
    // place.
    EXPECT_EQ(ligne->labelText(), QStringLiteral("Prochain classement : 3"));
}

TEST_F(CrossArriveesTest, CancellingAnArrivalRenumbersTheRowsAfterIt)
{
    course(C1, QStringLiteral("Benjamins"));
    coureurs(C1, 1, 5);
    ouvrir(C1, QStringLiteral("Benjamins"));
    for (int i = 1; i <= 5; ++i)
        ASSERT_EQ(arrivee(n(i), C1), afs_Added);

    // The answer is set before the call because annulerArrivee() asks its question while it runs.
    dialogs.answers = {mrNo};
    // A refusal by the user returns false and changes nothing.
    EXPECT_FALSE(ligne->annulerArrivee(ligneDe(n(3))));
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Confirmez-vous l'annulation de NOME3 Prénom ?"));
    EXPECT_EQ(places(), (QList<int>{1, 2, 3, 4, 5}));

    dialogs.answers = {mrYes};
    // E3 leaves the third row, so E4 goes from 4 to 3 and E5 from 5 to 4, in the rows and in the
    // database.
    ASSERT_TRUE(ligne->annulerArrivee(ligneDe(n(3))));
    EXPECT_EQ(ordre(), (QStringList{n(1), n(2), n(4), n(5)}));
    EXPECT_EQ(places(), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(ligne->currentRank(), 5);
    EXPECT_EQ(stocke(n(5), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("4"));
    // The four values of the arrival are deleted, not set to 0 or -9999: a null text means that
    // nothing is stored.
    for (int code : {TYPE_RESULTAT_CROSS_INT_RANG, TYPE_RESULTAT_CROSS_INT_RANG_SECONDAIRE,
                     TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE, TYPE_RESULTAT_CROSS_INT_ETAT})
        EXPECT_TRUE(stocke(n(3), C1, code).isNull()) << code;
    // cancelled, the runner may arrive again
    ASSERT_EQ(arrivee(n(3), C1), afs_Added);
    EXPECT_EQ(places(), (QList<int>{1, 2, 3, 4, 5}));
    // The runner comes back at the end with a new arrival; the former third place is not kept for
    // him.
    EXPECT_EQ(ordre().last(), n(3));
}

TEST_F(CrossArriveesTest, CancellingARelayRowDeletesEveryMembersArrival)
{
    course(C1, QStringLiteral("Relais benjamins"));
    const int r = relais(C1, QStringLiteral("Relais A"));
    for (int i = 1; i <= 4; ++i)
        coureur(n(i), C1, {CAT_B}, r);
    ouvrir(C1, QStringLiteral("Relais benjamins"));
    ASSERT_EQ(arrivee(n(1), C1), afs_Added);
    dialogs.answers = {mrYes};
    ASSERT_TRUE(ligne->annulerArrivee(ligne->rows().front().get()));
    // The question names the relay, not the member whose scan created the row.
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Confirmez-vous l'annulation de Relais A ?"));
    EXPECT_TRUE(ligne->rows().empty());
    for (int i = 1; i <= 4; ++i)
        for (int code : {TYPE_RESULTAT_CROSS_INT_RANG, TYPE_RESULTAT_CROSS_INT_RANG_SECONDAIRE,
                         TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE, TYPE_RESULTAT_CROSS_INT_ETAT})
            EXPECT_TRUE(stocke(n(i), C1, code).isNull()) << i << " " << code;
    // A member other than the one scanned is accepted again, so the relay as a whole is free to
    // arrive.
    EXPECT_EQ(ligne->canAddFinisher(entree(n(2), C1)), afs_Added);
}

// Places stored by hand, then the finish line opened on them.
class CrossPlacesTest : public CrossArriveesTest {
protected:
    // Enters E1, E2 and so on with the given places, in that order. The places are stored as they
    // are, so a test may repeat one or leave one out; without a start, the race counts as not
    // started.
    void arrives(const QList<int> &rangs, TDateTime start = TDateTime())
    {
        course(C1, QStringLiteral("Benjamins"));
        for (int i = 0; i < rangs.size(); ++i) {
            coureur(n(i + 1), C1);
            resultat(n(i + 1), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_RANG, rangs[i]);
            resultat(n(i + 1), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_ETAT, 0);
            // E1 arrives at 14:31:10, E2 at 14:31:11, one second apart. The second is i + 10 so
            // that it always has two digits, which holds as a valid second for up to 50 runners.
            resultat(n(i + 1), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE,
                     QStringLiteral("202611051431") + QString::number(i + 10) + QStringLiteral("000"));
        }
        ouvrir(C1, QStringLiteral("Benjamins"), start);
    }
};

TEST_F(CrossPlacesTest, CancellingInTheResultsWindowLeavesRunnersWithoutArrivalUnplaced)
{
    arrives({1, 2, 3});
    coureur(n(4), C1);
    // Opened as the results window, the line also shows entries that have no arrival; the race is
    // opened again because E4 was entered after arrives().
    ouvrir(C1, QStringLiteral("Benjamins"), TDateTime(), true);
    // E4 has a row of its own with place 0, after those who arrived.
    ASSERT_EQ(places(), (QList<int>{1, 2, 3, 0}));
    dialogs.answers = {mrYes};
    ASSERT_TRUE(ligne->annulerArrivee(ligneDe(n(2))));
    // E2's row goes and E3 moves up to 2. E4 keeps 0: being next in the list does not make it an
    // arrival.
    EXPECT_EQ(places(), (QList<int>{1, 2, 0}));
    EXPECT_EQ(ligne->currentRank(), 3);
    // The renumbering writes nothing for a runner who has not arrived, not even a 0.
    EXPECT_TRUE(stocke(n(4), C1, TYPE_RESULTAT_CROSS_INT_RANG).isNull());
}

TEST_F(CrossPlacesTest, DraggingInTheResultsWindowMovesOntoARowOnly)
{
    arrives({1, 2, 3});
    ouvrir(C1, QStringLiteral("Benjamins"), TDateTime(), true);
    EXPECT_FALSE(ligne->dropOn(ligneDe(n(3)), nullptr)); // a drop on no row
    // A row dropped on itself is no move either.
    EXPECT_FALSE(ligne->dropOn(ligneDe(n(3)), ligneDe(n(3))));
    EXPECT_EQ(ordre(), (QStringList{n(1), n(2), n(3)}));
    // The dragged row takes the place of the row it is dropped on, and the rows from there on go
    // down by one: E3 takes 1, E1 gets 2, E2 gets 3.
    ASSERT_TRUE(ligne->dropOn(ligneDe(n(3)), ligneDe(n(1))));
    EXPECT_EQ(ordre(), (QStringList{n(3), n(1), n(2)}));
    EXPECT_EQ(stocke(n(2), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("3"));
    // the finish line itself drags nothing
    ouvrir(C1, QStringLiteral("Benjamins"));
    EXPECT_FALSE(ligne->canDrag(ligneDe(n(1))));
}

TEST_F(CrossArriveesTest, TheQualifiedMarkGoesRoundForTheRunnerOrTheWholeRelay)
{
    course(C1, QStringLiteral("Relais benjamins"));
    const int r = relais(C1, QStringLiteral("Relais A"));
    for (int i = 1; i <= 4; ++i)
        coureur(n(i), C1, {CAT_B}, r);
    ouvrir(C1, QStringLiteral("Relais benjamins"));
    ASSERT_EQ(arrivee(n(1), C1), afs_Added);
    // toggleQualifies() changes this row in place, so one pointer serves for the three turns.
    const rFinisher *row = ligne->rows().front().get();
    // The mark starts at 0 and goes 1, 2, then 0 again, with the same value written for the four
    // members at each turn.
    for (int expected : {1, 2, 0}) {
        ASSERT_TRUE(ligne->toggleQualifies(row));
        EXPECT_EQ(row->cross.qualifie, expected);
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(stocke(n(i), C1, TYPE_RESULTAT_COMMON_QUALIFIE), QString::number(expected)) << i;
    }
}

TEST_F(CrossPlacesTest, RepeatedPlacesFailTheCheckAndAreRenumbered)
{
    arrives({1, 2, 2, 4});
    // Place 2 is there twice and 3 is missing; the two faults give one message, headed by the
    // race's name.
    EXPECT_EQ(ligne->incoherences(),
              (QStringList{QStringLiteral(
                  "Benjamins :  Les rangs ne sont pas consécutifs (soit identiques, soit il en manque un) !")}));
    // Places are given again in row order: E1 and E2 keep 1 and 2, E3 goes from 2 to 3 and E4
    // keeps 4.
    ASSERT_TRUE(ligne->fillRankCorrectly());
    EXPECT_TRUE(ligne->incoherences().isEmpty());
    EXPECT_EQ(places(), (QList<int>{1, 2, 3, 4}));
    EXPECT_TRUE(ligne->rankIsCorrectlyFilled());
    EXPECT_EQ(stocke(n(3), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("3"));
    EXPECT_EQ(ligne->currentRank(), 5);
}

TEST_F(CrossPlacesTest, MovingARowShiftsTheRowsBetween)
{
    // Here `from` is both the runner's number and his present place, because each case starts with
    // E1 to E6 in order.
    const struct {
        int from, to;
        QStringList order;
    } cases[] = {
        {5,
         2,
         {QStringLiteral("E1"), QStringLiteral("E5"), QStringLiteral("E2"), QStringLiteral("E3"), QStringLiteral("E4"),
          QStringLiteral("E6")}},
        {2,
         5,
         {QStringLiteral("E1"), QStringLiteral("E3"), QStringLiteral("E4"), QStringLiteral("E5"), QStringLiteral("E2"),
          QStringLiteral("E6")}},
        {3,
         3,
         {QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E3"), QStringLiteral("E4"), QStringLiteral("E5"),
          QStringLiteral("E6")}},
    };
    arrives({1, 2, 3, 4, 5, 6});
    for (const auto &c : cases) {
        const bool moved = ligne->moveRank(ligneDe(n(c.from)), c.to);
        // Moving a row to the place it already has returns false and leaves the order alone.
        EXPECT_EQ(moved, c.from != c.to) << c.from;
        EXPECT_EQ(ordre(), c.order) << c.from << " -> " << c.to;
        EXPECT_EQ(places(), (QList<int>{1, 2, 3, 4, 5, 6}));
        for (int i = 0; i < c.order.size(); ++i)
            EXPECT_EQ(stocke(c.order[i], C1, TYPE_RESULTAT_CROSS_INT_RANG), QString::number(i + 1));
        // and back, for the next case
        if (moved) {
            // The cases share one finish line. Moving E5 from 2 back to 5, for example, restores
            // the order that the next case counts on.
            ASSERT_TRUE(ligne->moveRank(ligneDe(n(c.from)), c.from));
        }
    }
}

TEST_F(CrossPlacesTest, ConsolidationByTimePutsAnArrivalBeforeTheStartLast)
{
    // the start at 14:31:10.5: E1's stored arrival (14:31:10) is before it
    const TDateTime start = YYYYMMDD_HHMMSSMS_To_Datetime(QStringLiteral("20261105143110500"));
    arrives({1, 2, 3}, start);
    ASSERT_TRUE(ligne->fillRankCorrectlyByTime());
    // Sorted by time alone, E1 would come first. An arrival before the start cannot be a run time,
    // so it goes after E2 and E3.
    EXPECT_EQ(ordre(), (QStringList{n(2), n(3), n(1)}));
    EXPECT_EQ(places(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(stocke(n(1), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("3"));
    // before the start, the time of day
    EXPECT_EQ(ligne->tempsText(*ligneDe(n(1))), QStringLiteral("14:31:10\r\n05/11/2026"));
}

TEST_F(CrossPlacesTest, ADurationMovesTheArrivalAndThePlacesFollow)
{
    const TDateTime start = YYYYMMDD_HHMMSSMS_To_Datetime(QStringLiteral("20261105143000000"));
    arrives({1, 2, 3}, start);
    // From the start at 14:30:00 to E1's arrival at 14:31:10.
    EXPECT_EQ(ligne->dureeSecondes(ligneDe(n(1))), 70);
    // The duration is turned back into a time of day, 14:30:00 plus 75 seconds. At 14:31:15, E1 is
    // now behind E2 (14:31:11) and E3 (14:31:12) and drops to third.
    ASSERT_TRUE(ligne->setDuree(ligneDe(n(1)), 75));
    EXPECT_EQ(stocke(n(1), C1, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE), QStringLiteral("20261105143115000"));
    EXPECT_EQ(ordre(), (QStringList{n(2), n(3), n(1)}));
    EXPECT_EQ(stocke(n(1), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("3"));
}

TEST_F(CrossPlacesTest, NoDurationBeforeTheStart)
{
    // No start is given, so there is nothing to add a duration to: the change is refused with a
    // message and the stored arrival stays.
    arrives({1, 2});
    EXPECT_FALSE(ligne->setDuree(ligneDe(n(1)), 75));
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("La compétition n'a pas encore démarré"));
    EXPECT_EQ(stocke(n(1), C1, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE), QStringLiteral("20261105143110000"));
}

TEST_F(CrossPlacesTest, AWaitingInclusiveMemberEndsWithoutPlace)
{
    course(C1, QStringLiteral("Relais INCLUSIF"));
    const int r = relais(C1, QStringLiteral("Relais inclusif A"));
    for (int i = 1; i <= 4; ++i)
        coureur(n(i), C1, {CAT_B}, r);
    ouvrir(C1, QStringLiteral("Relais INCLUSIF"));
    ASSERT_EQ(arrivee(n(1), C1), afs_Added);
    // The relay never gets its fourth arrival. Renumbering ends the wait: the place of the lone
    // member goes from -9999 to 0.
    ASSERT_TRUE(ligne->fillRankCorrectly());
    EXPECT_EQ(places(), (QList<int>{0}));
    EXPECT_EQ(stocke(n(1), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("0"));
    EXPECT_EQ(stocke(n(1), C1, TYPE_RESULTAT_CROSS_INT_RANG_SECONDAIRE), QStringLiteral("0"));
}

TEST_F(CrossPlacesTest, AStoreThatRefusesLeavesEverythingAsItWas)
{
    // With these places, renumbering has to write a 3 for E3, which is the one write of a place
    // that the trigger below refuses.
    arrives({1, 2, 2, 4});
    coureur(n(7), C1);
    // Opened again so that E7, entered after arrives(), is among the entries.
    ouvrir(C1, QStringLiteral("Benjamins"));
    // the store refuses place 3, E7's state and the deletion of E1's state
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    // One trigger serves the three operations, so INSERTING, UPDATING and DELETING choose the
    // condition that applies. It is created only now because the set-up above has to write freely.
    iAccessDB->execSQL(QStringLiteral(
        "CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE INSERT OR UPDATE OR DELETE AS BEGIN "
        "IF ((INSERTING OR UPDATING) AND ((NEW.TYPE_RESULTAT = 3 AND NEW.VALEUR_RESULTAT = '3') OR "
        "(NEW.TYPE_RESULTAT = 4 AND NEW.NUMEC_ELEVE = 'E7'))) THEN EXCEPTION E_REFUS; "
        "IF (DELETING AND OLD.TYPE_RESULTAT = 4 AND OLD.NUMEC_ELEVE = 'E1') THEN EXCEPTION E_REFUS; END"));

    EXPECT_FALSE(ligne->fillRankCorrectly());
    // The rows keep their former places too: memory must not run ahead of a database that refused.
    EXPECT_EQ(places(), (QList<int>{1, 2, 2, 4}));
    EXPECT_EQ(stocke(n(3), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("2"));
    EXPECT_TRUE(dialogs.messages.last().startsWith(QStringLiteral("Erreur fillRankCorrectly")));

    // an arrival: nothing of it written, no row, the next place kept
    EXPECT_EQ(arrivee(n(7), C1), afs_None);
    EXPECT_TRUE(stocke(n(7), C1, TYPE_RESULTAT_CROSS_INT_RANG).isNull());
    // E7 would have taken place 5, which the trigger lets through; only his state is refused.
    // Neither the place nor a row may remain from such a half-accepted arrival.
    EXPECT_EQ(ligne->rows().size(), 4u);
    EXPECT_EQ(ligne->currentRank(), 5);
    EXPECT_FALSE(finishers->existItem(n(7), S, C1));

    // a cancellation: the arrival stays
    dialogs.answers = {mrYes};
    // The user agrees, yet the answer is false, because the deletion itself fails. E1 keeps his
    // place, his row and his item among the finishers, and nobody is renumbered.
    EXPECT_FALSE(ligne->annulerArrivee(ligneDe(n(1))));
    EXPECT_EQ(places(), (QList<int>{1, 2, 2, 4}));
    EXPECT_EQ(stocke(n(1), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("1"));
    EXPECT_TRUE(finishers->existItem(n(1), S, C1));
}

TEST_F(CrossPlacesTest, NonNumericStoredValuesReadAsZero)
{
    course(C1, QStringLiteral("Benjamins"));
    coureur(n(1), C1);
    // Texts that are no numbers in the place and the state, with a valid time: the row must still
    // be shown.
    resultat(n(1), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_RANG, QStringLiteral("abc"));
    resultat(n(1), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_ETAT, QStringLiteral("x"));
    resultat(n(1), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE, QStringLiteral("20261105143110000"));
    ouvrir(C1, QStringLiteral("Benjamins"));
    ASSERT_EQ(ligne->rows().size(), 1u);
    EXPECT_EQ(ligne->rows().front()->cross.rang, 0);
    EXPECT_EQ(ligne->placeText(*ligne->rows().front()), QStringLiteral("Aucun\r\nrang"));
    // A place read as 0 does not count, so the next arrival still takes 1.
    EXPECT_EQ(ligne->labelText(), QStringLiteral("Prochain classement : 1"));
}

} // namespace
