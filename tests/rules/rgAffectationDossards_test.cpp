/*
 * Checks bib numbering at two levels: first the text of exceptions on its own, turned into
 * intervals, then whole runs against a database. In the second part a test writes the
 * championship, events and entries, load() takes a snapshot of them into a list and into separate
 * rows, number() runs the rule over those rows, and stored() reads the outcome back through
 * another list. A bib thus exists in three places, the store, the list and the rows, and several
 * tests compare them. Entries have to be written before load(), and load() has to come before
 * number(), because the snapshot does not follow later writes.
 */
#include "rules/rgAffectationDossards.h"

#include "core/uWaitBox.h"
#include "model/uSportHooks.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <QMap>
#include <QSet>

#include <vector>

namespace {

// ---------------------------------------------------------------- exceptions

TEST(DossardsExceptions, TextGivesIntervals)
{
    using I = std::vector<std::pair<int, int>>;
    // Bounds are inclusive, and intervals that overlap or touch become one: 10:20 and 15:30 share
    // 15 to 20 and give 10 to 30, while 40 stays apart because 31 to 39 lie between. A piece that
    // can't be read is dropped without an error.
    const struct {
        const char *text;
        I expected;
    } cases[] = {
        {"15;45:50;56", {{15, 15}, {45, 50}, {56, 56}}},
        {"45:45", {}},                   // start equal to end: nothing
        {"50:45", {}},                   // backwards: nothing
        {"a12b", {{12, 12}}},            // the digits only
        {"1:99999999", {{1, 99999999}}}, // one interval, not 10^8 numbers
        {"1:2:3", {}},                   // three pieces: nothing
        {"", {}},                        //
        {"0;-5;abc", {{5, 5}}},          // 0 and no digits add nothing; "-5" is 5
        {"15 ;16", {{15, 16}}},          // a blank does not split; touching numbers merge
        {"10:20;15:30;40", {{10, 30}, {40, 40}}},
    };
    for (const auto &c : cases) {
        // A new object per text, so intervals of an earlier case can't reach the next one.
        TDossardsExceptions e;
        e.fill(QString::fromUtf8(c.text));
        EXPECT_EQ(e.intervals(), c.expected) << c.text;
    }
}

TEST(DossardsExceptions, FirstFreeNumberSkipsEveryException)
{
    TDossardsExceptions e;
    e.fill(QStringLiteral("15;45:50;56;57"));
    // The start itself is returned when it is free, otherwise the number after the interval that
    // holds it. 45 lies in 45:50 and gives 51; 56 and 57 were typed apart but follow each other,
    // so 56 gives 58 and not 57.
    const struct {
        int from, expected;
    } cases[] = {{14, 14}, {15, 16}, {44, 44}, {45, 51}, {50, 51}, {56, 58}, {58, 58}};
    for (const auto &c : cases)
        EXPECT_EQ(e.firstFreeFrom(c.from), c.expected) << c.from;
    EXPECT_TRUE(e.contains(47));
    EXPECT_FALSE(e.contains(51));
}

// ---------------------------------------------------------------- numbering on the database

class ScriptedQuestions : public IDossardsQuestions {
public:
    // When false, premierDossard() returns false and leaves the proposed number as it came in;
    // value is then not read.
    bool answer = true;
    int value = 0;
    // The proposals received, in order. Their count shows how often the question was put, their
    // content which number was offered.
    QList<int> asked;
    bool premierDossard(int &nValue) override
    {
        // Has to come before nValue is overwritten, or the list would hold the scripted answer in
        // place of the proposal.
        asked << nValue;
        if (!answer)
            return false;
        nValue = value;
        return true;
    }
};

// Runs the rule on real entries. The list holds the entries, nodeData holds copies of them, and
// nodes points into nodeData, so a change made through nodes shows in nodeData but not in the list
// unless the rule updates both.
class AffectationDossardsTest : public TInscriptionsTest {
protected:
    static constexpr int C1 = 1, C2 = 2, E1 = 11, E2 = 12, E3 = 13;
    std::unique_ptr<TInscriptions> list;
    // Must not grow once load() has filled nodes: a reallocation would leave those pointers
    // dangling.
    std::vector<rInscription> nodeData; // the rows of the participants list (copies of the entries)
    TRgAffectationDossards::TNodes nodes;
    ScriptedQuestions questions;

    void athle()
    {
        // One competition with three events, so that a student can hold several entries under the
        // same competition.
        championnat(cs_AthlePleinAir_CJ);
        epreuve(C1, QStringLiteral("Benjamins"), E1, QStringLiteral("50m"));
        epreuve(C1, QStringLiteral("Benjamins"), E2, QStringLiteral("Longueur"));
        epreuve(C1, QStringLiteral("Benjamins"), E3, QStringLiteral("Hauteur"));
    }
    // Padding makes text order equal to number order: 7 gives N007. Without it N10 would sort
    // before N2, and a list sorted by text would no longer follow the loops that create the
    // students.
    QString numec(int i) const { return QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0')); }
    // n students entered in E1, numecs N001...
    void entrants(int from, int n, int competition = C1, int ep = E1)
    {
        // The start is included and n is a count, so entrants(2, 35) creates N002 to N036. The
        // name is padded like the numec, so sorting by either gives the same order.
        for (int i = from; i < from + n; ++i) {
            eleve(numec(i), QStringLiteral("Nom%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("P"), GENRE_G);
            inscrire(numec(i), competition, ep);
        }
    }
    // Loads every entry (active or not) and makes one row per entry, in list order.
    void load()
    {
        list =
            TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 99, EMPTY_INT_ID);
        nodeData.clear();
        // Filled by index, so nodeData[i] and list->item(i) describe the same entry. A test that
        // sets a bib in both places with one index relies on this.
        for (int i = 0; i < list->count(); ++i)
            nodeData.push_back(list->item(i)->data);
        // The pointers are taken in a second loop, when nodeData has its final size. Taken during
        // the push_back calls, the earlier ones could dangle after a reallocation.
        nodes.clear();
        for (auto &d : nodeData)
            nodes.append(&d);
    }
    // What the database holds now: numec|competition -> bib, read by a fresh load.
    QMap<QString, int> stored() const
    {
        // A separate list is built here because the member list may have been changed in memory by
        // the rule; reading that one would not prove that anything was written.
        auto l =
            TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 99, EMPTY_INT_ID);
        QMap<QString, int> m;
        for (int i = 0; i < l->count(); ++i) {
            const rInscription &d = l->item(i)->data;
            // The event is part of the key too. With student and competition alone, two events of
            // one competition would share a key and the later entry would replace the earlier.
            m.insert(QStringLiteral("%1|%2|%3").arg(d.eleve.numec_eleve).arg(d.competition.id).arg(d.epreuve.id),
                     d.common.dossard);
        }
        return m;
    }
    int bibOf(const QString &n, int competition = C1, int ep = E1) const
    {
        // -1 means that no such entry was read, while 0 is an entry without a bib, so a wrong id
        // in a test can't pass for "no bib". Each call loads the store again.
        return stored().value(QStringLiteral("%1|%2|%3").arg(n).arg(competition).arg(ep), -1);
    }
    bool number(const QString &exceptions = QString(), const QString &filtre = QString())
    {
        // The rule object lives for this call, yet its results stay visible: it works on the
        // fixture's own list and reaches the rows through pointers.
        TRgAffectationDossards a(*list, &questions);
        return a.affectationDossards(nodes, filtre, exceptions);
    }
};

TEST_F(AffectationDossardsTest, ContinuesAfterTheHighestBibAndSkipsTheExceptions)
{
    athle();
    entrants(1, 1);
    // Gives the numbering a highest bib to start from; it is stored before load() so that the
    // snapshot contains it.
    resultatChampionnat(numec(1), TYPE_RESULTAT_CROSS_STR_DOSSARD, 14);
    entrants(2, 35);
    load();
    ASSERT_TRUE(number(QStringLiteral("15;45:50;56")));
    QList<int> bibs;
    for (int i = 2; i <= 36; ++i)
        bibs << bibOf(numec(i));
    // 14 is the highest bib and 15 is excepted, so the run starts at 16. 16 to 44 gives 29
    // numbers, 51 to 55 five more, and 57 is the thirty-fifth.
    QList<int> expected;
    for (int b = 16; expected.size() < 35; ++b)
        if (!(b >= 45 && b <= 50) && b != 56)
            expected << b;
    EXPECT_EQ(bibs, expected);
    EXPECT_EQ(bibs.mid(0, 10), (QList<int>{16, 17, 18, 19, 20, 21, 22, 23, 24, 25}));
    EXPECT_EQ(bibOf(numec(1)), 14);
    // memory follows the store: the rows and the list
    EXPECT_EQ(nodes.last()->common.dossard, expected.last());
    EXPECT_EQ(list->item(list->count() - 1)->data.common.dossard, expected.last());
}

TEST_F(AffectationDossardsTest, OneBibPerStudentOverHisEvents)
{
    athle();
    entrants(1, 2);
    inscrire(numec(1), C1, E2);
    inscrire(numec(1), C1, E3);
    // N002 already carries 7 from another event: his new entry gets it again
    resultatChampionnat(numec(2), TYPE_RESULTAT_CROSS_STR_DOSSARD, 7);
    load();
    // Clears the row copy alone; the list and the store keep 7. The rule therefore has to look
    // beyond the row to find the bib again.
    for (auto &d : nodeData)
        if (d.eleve.numec_eleve == numec(2) && d.epreuve.id == E1)
            d.common.dossard = 0; // a row not yet showing it
    ASSERT_TRUE(number());
    // 8 follows the highest bib, 7, and serves all three events of N001 instead of 8, 9 and 10.
    EXPECT_EQ(bibOf(numec(1), C1, E1), 8);
    EXPECT_EQ(bibOf(numec(1), C1, E2), 8);
    EXPECT_EQ(bibOf(numec(1), C1, E3), 8);
    EXPECT_EQ(bibOf(numec(2)), 7);
}

TEST_F(AffectationDossardsTest, InactiveAndNumberedEntriesKeepTheirState)
{
    athle();
    entrants(1, 2);
    eleve(numec(3), QStringLiteral("Inactif"), QStringLiteral("P"), GENRE_G);
    inscrire(numec(3), C1, E1, 1, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 0);
    resultatChampionnat(numec(2), TYPE_RESULTAT_CROSS_STR_DOSSARD, 3);
    load();
    ASSERT_TRUE(number());
    // Numbering goes on after the 3 held by N002, so N001 gets 4. N002 is not renumbered, and N003
    // keeps 0 although load() put him among the rows.
    EXPECT_EQ(bibOf(numec(1)), 4);
    EXPECT_EQ(bibOf(numec(2)), 3);
    EXPECT_EQ(bibOf(numec(3)), 0);
}

TEST_F(AffectationDossardsTest, TeamMembersShareTheirTeamsNumber)
{
    championnat(cs_Vtt_Equipe);
    epreuve(C1, QStringLiteral("VTT"), E1, QStringLiteral("Course"));
    const int t1 = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("ASA 1"), S, CHAMPIONNAT, C1, 0);
    const int t2 = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("ASA 2"), S, CHAMPIONNAT, C1, 0);
    ASSERT_GT(t1, 0);
    for (int i = 1; i <= 5; ++i)
        eleve(numec(i), QStringLiteral("Nom%1").arg(i), QStringLiteral("P"), GENRE_G);
    // The two teams alternate, so members of one team are not entered one after the other. A rule
    // that handed out a number per entry would give 1, 2, 3, 4 here.
    inscrire(numec(1), C1, E1, 1, t1);
    inscrire(numec(2), C1, E1, 1, t2);
    inscrire(numec(3), C1, E1, 1, t1);
    inscrire(numec(4), C1, E1, 1, t2);
    inscrire(numec(5), C1, E1); // no team: no bib
    load();
    ASSERT_TRUE(number());
    EXPECT_EQ(bibOf(numec(1)), 1);
    EXPECT_EQ(bibOf(numec(3)), 1);
    EXPECT_EQ(bibOf(numec(2)), 2);
    EXPECT_EQ(bibOf(numec(4)), 2);
    EXPECT_EQ(bibOf(numec(5)), 0);

    // removing one member's bib removes it from every member carrying it
    load();
    // The row to act on is looked up by student and points into nodeData, so it must be found
    // again after each load().
    const rInscription *focused = nullptr;
    for (auto &d : nodeData)
        if (d.eleve.numec_eleve == numec(3))
            focused = &d;
    // The removal asks for confirmation, so the answer has to be in place before the call.
    dialogs.answers = {mrYes};
    TRgAffectationDossards a(*list, &questions);
    EXPECT_TRUE(a.supprimerDossard(focused));
    // Only N003's row was handed over, yet N001 loses bib 1 as well because he carries the same
    // number. N002 with bib 2 is left alone.
    EXPECT_EQ(bibOf(numec(1)), 0);
    EXPECT_EQ(bibOf(numec(3)), 0);
    EXPECT_EQ(bibOf(numec(2)), 2);
}

TEST_F(AffectationDossardsTest, CrossCountryNumbersPerCompetition)
{
    championnat(cs_Cross);
    epreuve(C1, QStringLiteral("Cross BG"), E1, QStringLiteral("Course"));
    epreuve(C2, QStringLiteral("Cross MG"), E2, QStringLiteral("Course"));
    entrants(1, 2, C1, E1);
    inscrire(numec(1), C2, E2);
    eleve(numec(9), QStringLiteral("Ancien"), QStringLiteral("P"), GENRE_G);
    inscrire(numec(9), C2, E2);
    // This bib belongs to C2, but it also raises the starting number for the entries of C1.
    resultat(numec(9), C2, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD, 40);
    load();
    ASSERT_TRUE(number());
    // after the highest bib of the whole championship; one bib per competition
    const int a = bibOf(numec(1), C1, E1), b = bibOf(numec(1), C2, E2);
    // Which entry gets which number is left open here. The bounds and the sorted list together
    // prove that 41, 42 and 43 were each given once, two of them to N001 for his two competitions.
    EXPECT_GE(a, 41);
    EXPECT_GE(b, 41);
    EXPECT_NE(a, b);
    EXPECT_EQ(bibOf(numec(9), C2, E2), 40);
    QList<int> all = {a, b, bibOf(numec(2), C1, E1)};
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (QList<int>{41, 42, 43}));
}

TEST_F(AffectationDossardsTest, PerCompetitionAStudentKeepsOneBibOverTheEventsOfACompetition)
{
    championnat(cs_Cross);
    epreuve(C1, QStringLiteral("Cross BG"), E1, QStringLiteral("Course"));
    epreuve(C1, QStringLiteral("Cross BG"), E2, QStringLiteral("Relais"));
    entrants(1, 2, C1, E1);
    inscrire(numec(1), C1, E2);
    inscrire(numec(2), C1, E2);
    load();
    // N002's first row already shows his stored bib: his other row takes it again
    resultat(numec(2), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD, 5);
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data.eleve.numec_eleve == numec(2) && list->item(i)->data.epreuve.id == E1)
            list->item(i)->data.common.dossard = nodeData[size_t(i)].common.dossard = 5;
    ASSERT_TRUE(number());
    // A set shrinks to one element only if the rows of a student agree, so comparing it with {6}
    // or {5} checks both of his events at once.
    QMap<QString, QSet<int>> bibs; // per student, the bibs of his rows
    for (const rInscription &d : nodeData)
        bibs[d.eleve.numec_eleve] << d.common.dossard;
    EXPECT_EQ(bibs.value(numec(1)), QSet<int>{6});
    EXPECT_EQ(bibs.value(numec(2)), QSet<int>{5});
    EXPECT_EQ(bibOf(numec(1), C1, E2), 6);
}

TEST_F(AffectationDossardsTest, ClimbingAsksTheFirstNumberNeverBelowTheNext)
{
    championnat(cs_Escalade);
    epreuve(C1, QStringLiteral("Escalade"), E1, QStringLiteral("Bloc"));
    entrants(1, 1);
    resultatChampionnat(numec(1), TYPE_RESULTAT_CROSS_STR_DOSSARD, 9);
    entrants(2, 3);
    // The next number is 10 because N001 holds 9. An accepted 100 is used as it is, an accepted 3
    // lies below 10 and is raised to it, and a declined question ignores the 500 and still numbers
    // from 10.
    const struct {
        bool answer;
        int value;
        int expected;
    } cases[] = {{true, 100, 100}, {true, 3, 10}, {false, 500, 10}};
    for (const auto &c : cases) {
        // back to no bib for the three new students
        for (int i = 2; i <= 4; ++i)
            deleteResultat(numec(i), resultatStructureChampionnat(S, CHAMPIONNAT), EMPTY_INT_ID, EMPTY_INT_ID,
                           TYPE_RESULTAT_CROSS_STR_DOSSARD);
        load();
        questions.answer = c.answer;
        questions.value = c.value;
        // The same questions object serves all three cases, so old proposals must go before the
        // check that exactly one was made.
        questions.asked.clear();
        ASSERT_TRUE(number());
        EXPECT_EQ(questions.asked, QList<int>{10});
        EXPECT_EQ(bibOf(numec(2)), c.expected) << c.value;
        // N004 is the third student to be numbered, hence two more than the first: 102 in the
        // first case, 12 in the others.
        EXPECT_EQ(bibOf(numec(4)), c.expected + 2) << c.value;
    }
}

TEST_F(AffectationDossardsTest, RefusedWhileFilteredAndCancelledAfterItsQuestion)
{
    athle();
    entrants(1, 3);
    load();
    EXPECT_FALSE(number(QString(), QStringLiteral("nom")));
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral("Un filtre est actif, l'affectation des dossards ne peut pas s'éffectuer !"));
    EXPECT_EQ(bibOf(numec(1)), 0);

    // Gives the three students 1, 2 and 3, so that the refused and declined cancellations below
    // have bibs to leave in place.
    ASSERT_TRUE(number());
    EXPECT_EQ(bibOf(numec(3)), 3);
    TRgAffectationDossards a(*list, &questions);
    EXPECT_FALSE(a.annulationDossards(nodes, QStringLiteral("x")));
    EXPECT_EQ(bibOf(numec(3)), 3);
    dialogs.answers = {mrNo};
    // A "no" must leave the store and the row as they were; both are compared with 3 afterwards.
    EXPECT_FALSE(a.annulationDossards(nodes, QString()));
    EXPECT_EQ(bibOf(numec(3)), 3);
    EXPECT_EQ(nodes[2]->common.dossard, 3);
    dialogs.answers = {mrYes};
    EXPECT_TRUE(a.annulationDossards(nodes, QString()));
    EXPECT_EQ(stored().values(), (QList<int>{0, 0, 0}));
    EXPECT_EQ(nodes[2]->common.dossard, 0);
    EXPECT_EQ(list->item(2)->data.common.dossard, 0);
}

TEST_F(AffectationDossardsTest, NumbersRunningOutAtTheTopOfTheIntegersGiveNoBib)
{
    athle();
    entrants(1, 2);
    load();
    // The interval ends at the largest 32-bit int, so no number follows it. The run reports this
    // and returns false instead of counting past the end.
    EXPECT_FALSE(number(QStringLiteral("1:2147483647")));
    EXPECT_TRUE(dialogs.messages.last().startsWith(QStringLiteral("Plus aucun numéro de dossard disponible")));
    EXPECT_EQ(stored().values(), (QList<int>{0, 0}));
    EXPECT_EQ(nodes[0]->common.dossard, 0);
}

TEST_F(AffectationDossardsTest, AFailedWriteChangesNoBib)
{
    athle();
    entrants(1, 4);
    load();
    // the store refuses the third bib: nothing of the numbering may stay
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    // Only the value 3 is refused, on insert as on update, so bibs 1 and 2 can be accepted before
    // the error arrives.
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE INSERT OR UPDATE AS BEGIN "
                                      "IF (NEW.TYPE_RESULTAT = 1 AND NEW.VALEUR_RESULTAT = '3') THEN EXCEPTION "
                                      "E_REFUS; END"));
    EXPECT_FALSE(number());
    // Zeros for the first two students show that their writes were undone as well. The loops below
    // check that the rows and the list agree with the store.
    EXPECT_EQ(stored().values(), (QList<int>{0, 0, 0, 0}));
    for (const rInscription *n : nodes)
        EXPECT_EQ(n->common.dossard, 0);
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->data.common.dossard, 0);
    EXPECT_TRUE(dialogs.messages.last().startsWith(QStringLiteral("L'enregistrement des dossards a échoué")));
}

TEST_F(AffectationDossardsTest, StickersOnePerIndividualBib)
{
    athle();
    entrants(1, 2);
    inscrire(numec(1), C1, E2);
    load();
    ASSERT_TRUE(number());
    load();
    // No questions object is given: printing stickers has no number to ask for.
    TRgAffectationDossards a(*list);
    auto stickers = a.dossardsAImprimer(nodes);
    // There are three entries but two bibs, since N001 carries one number over both of his events.
    ASSERT_EQ(stickers->count(), 2);
    // The list borrows its items, so it must not be used once the entries behind them are gone.
    EXPECT_FALSE(stickers->list.ownsObjects());
    EXPECT_EQ(a.dossardAImprimer(nodes[0])->count(), 1);
    // A null row gives an empty list and not a null pointer, so count() can be called on the
    // result directly.
    EXPECT_EQ(a.dossardAImprimer(nullptr)->count(), 0);
}

TEST_F(AffectationDossardsTest, OneEntrysBibDialogIsReachedThroughItsHook)
{
    championnat(cs_Vtt_Equipe);
    epreuve(C1, QStringLiteral("VTT"), E1, QStringLiteral("Course"));
    entrants(1, 1);
    load();
    TRgAffectationDossards a(*list);
    EXPECT_FALSE(a.affectationDossard(nodes[0]));
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral("Affectation impossible car le participant n'est pas dans une équipe !"));
    // Changing the row is enough to pass the team check; no team 5 is created. The next call then
    // stops because no dialog is registered in the hook.
    nodeData[0].equipe.id = 5;
    EXPECT_FALSE(a.affectationDossard(nodes[0]));
    EXPECT_TRUE(dialogs.messages.last().contains(QStringLiteral("pas disponible")));
    int called = 0;
    const TInscriptions *given = nullptr;
    // Returns true on its first call and false later, so the result seen by the caller comes from
    // the hook.
    sportHooks().dossardDialog = [&](const rInscription &, const TInscriptions &participants) {
        given = &participants;
        return ++called == 1;
    };
    EXPECT_TRUE(a.affectationDossard(nodes[0]));
    EXPECT_EQ(given, list.get()); // the hub's own entries, whose bibs the dialog checks
    // The lambda captures local variables by reference while the hook outlives this test, so it
    // has to be emptied before they go out of scope.
    sportHooks().dossardDialog = nullptr;
    EXPECT_EQ(called, 1);
}

} // namespace
