// The swimming entry grid on a real database: the codes each edit writes
// per round, places by time, the finals cleaned after a heats edit (and the
// warning that can keep the time), states, marks, relay rows, and a store
// that refuses putting rows and entries back.

#include "core/aResultats.h"
#include "sports/swimming/rules/rgNatationSaisie.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

namespace {

// Edits a swimming grid of four swimmers and checks the effect in the grid rows, in the entries in
// memory and in the RESULTATS table. SetUp loads the entries from the database and connects them
// to the grid. A test then calls fill to set the heats times and build the rows of a round, edits
// through pointers and row, and reads the written codes back with stored. Each fill rebuilds the
// rows, so references taken from them last only until the next one. The last tests rank rows built
// in memory, without this fixture.
class NatationSaisieTest : public TInscriptionsTest {
protected:
    // Owns the entries that s points to; declared before s, so it is destroyed after it.
    std::unique_ptr<TInscriptions> l;
    TRgNatationSaisie s;
    std::vector<rFeuilleNage> rows;
    int warnings = 0;
    bool answer = true;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_Natation);
        epreuve(1, QStringLiteral("50 NL"), 10, QStringLiteral("Nage libre"));
        for (const char *n : {"A", "B", "C", "D"}) {
            eleve(QLatin1String(n), QStringLiteral("NOM") + QLatin1String(n), QStringLiteral("P"), GENRE_G);
            inscrire(QLatin1String(n), 1, 10);
        }
        l = TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                            INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
        ASSERT_EQ(l->count(), 4);
        s.inscriptions = l.get();
        s.select.structure_numec = S;
        s.select.competition.id = 1;
        s.select.epreuve.id = 10;
        s.select.journee.numero = 1;
        s.select.journee.date_debut = TDateTime::fromDate(QDate(2025, 5, 14));
        s.select.tour.mode_tour = 2;
        // One place in each final: heats place 1 goes to final A, place 2 to final B, place 3 to
        // neither.
        s.select.nbQualifieParTour.finale = 1;
        s.select.nbQualifieParTour.demi = 1;
        s.epreuveField = 10;
        s.confirmFinales = [this] {
            ++warnings;
            return answer;
        };
    }

    TInscription &entry(const QString &numec)
    {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->data.eleve.numec_eleve == numec)
                return *l->item(i);
        throw std::runtime_error("no entry");
    }
    // Series times (and places) in memory, then the rows of the round.
    void fill(int nTour, std::initializer_list<std::pair<const char *, int>> times = {})
    {
        for (int i = 0; i < l->count(); ++i)
            natationOf(l->item(i)->data) = {}; // each case starts afresh
        for (auto [n, t] : times)
            natationOf(entry(QLatin1String(n)).data).serie.perf = t;
        // The finals depend on the heats places, so round 1 is built and ranked first, and its
        // places are copied into the entries before the rows of nTour are built. With A 3000, B
        // 3100, C 3200 and D 3300, A becomes the finalist of round 2 and B that of round 3.
        s.select.tour.current = 1;
        rows = s.fillRows();
        TRgNatationSaisie::computePlaces(pointers(), true);
        for (const rFeuilleNage &r : rows)
            natationOf(entry(r.eleve.numec).data).serie.place = r.tour.place;
        s.select.tour.current = nTour;
        rows = s.fillRows();
    }
    rInscriptionSerie &serieOfTour(const char *numec, int nTour)
    {
        return TRgNatationSaisie::serieOf(entry(QLatin1String(numec)), nTour);
    }
    // Points into rows without copying, so places computed through the result show up in row().
    TRgNatationSaisie::TRows pointers()
    {
        TRgNatationSaisie::TRows p;
        for (rFeuilleNage &r : rows)
            p.push_back(&r);
        return p;
    }
    rFeuilleNage &row(const QString &numec)
    {
        for (rFeuilleNage &r : rows)
            if (r.eleve.numec == numec)
                return r;
        throw std::runtime_error("no row");
    }
    // Gives the results of one swimmer as text such as 12|4321, code then value, in the order of
    // the codes. Tests compare whole lists, so an extra code fails as well as a missing one.
    QStringList stored(const QString &numec)
    {
        return queryRows(QStringLiteral("SELECT TYPE_RESULTAT, VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ?"
                                        " AND COMPETITION_ID = 1 AND EPREUVE_ID = 10 ORDER BY TYPE_RESULTAT"),
                         {numec});
    }
    void clearStore() { iAccessDB->execSQL(QStringLiteral("DELETE FROM RESULTATS")); }
};

// In these cases the tens of a code follow the round: 12, 22 and 32 are the time in the heats,
// final A and final B. Units 0 and 1 hold the lane and the heat, 3 the place. The reference is the
// exception, a heats value stored as 35.
TEST_F(NatationSaisieTest, EachColumnWritesItsCodesPerRound)
{
    const struct {
        int tour;
        int column;
        const char *who;
        QStringList expected;
    } cases[] = {
        {1, nc_SerieLigne, "A", {QStringLiteral("10|5"), QStringLiteral("11|3")}},
        {2, nc_SerieLigne, "A", {QStringLiteral("20|5"), QStringLiteral("21|3")}},
        {3, nc_SerieLigne, "B", {QStringLiteral("30|5"), QStringLiteral("31|3")}},
        {1, nc_Performance, "A", {QStringLiteral("12|4321")}},
        {2, nc_Performance, "A", {QStringLiteral("22|4321"), QStringLiteral("23|1")}},
        {3, nc_Performance, "B", {QStringLiteral("32|4321"), QStringLiteral("33|1")}},
        {1, nc_Reference, "A", {QStringLiteral("35|4321")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tour << "/" << c.column);
        clearStore();
        fill(c.tour, {{"A", 3000}, {"B", 3100}, {"C", 3200}, {"D", 3300}});
        rFeuilleNage &r = row(QLatin1String(c.who));
        ASSERT_TRUE(r.est_qualifie_dans_la_categorie);
        // Lane and heat are taken from the row, not from the value argument: 5 and 3 are written,
        // and 4321 is not stored for that column.
        r.tour.serie = 3;
        r.tour.ligne = 5;
        ASSERT_TRUE(s.updateValues(pointers(), r, c.column, 4321));
        QStringList got = stored(QLatin1String(c.who));
        // 4321 is slower than D's 3300, so A falls from place 1 to 4. In the finals the place
        // stays in the expected list: the only finalist is first, hence 23|1 and 33|1.
        if (c.tour == 1 && c.column == nc_Performance) // A drops to last in the heats
            got.removeAll(QStringLiteral("13|4"));
        EXPECT_EQ(got, c.expected);
    }
    // the reference and the second attempt belong to the heats
    fill(2);
    EXPECT_FALSE(s.updateValues(pointers(), row(QStringLiteral("A")), nc_Reference, 100));
    EXPECT_FALSE(s.updateValues(pointers(), row(QStringLiteral("A")), nc_Performance2, 100));
}

TEST_F(NatationSaisieTest, PlacesByTimeShareTiesAndSkip)
{
    fill(1, {{"A", 3000}, {"B", 2900}, {"C", 3000}, {"D", 0}});
    EXPECT_EQ(row(QStringLiteral("B")).tour.place, 1);
    EXPECT_EQ(row(QStringLiteral("A")).tour.place, 2);
    EXPECT_EQ(row(QStringLiteral("C")).tour.place, 2);
    EXPECT_EQ(row(QStringLiteral("D")).tour.place, 0);
    // D swims fastest: everyone moves down, each changed place written once
    clearStore();
    // The order becomes D 2000, B 2900, then A and C with 3000: places 1, 2, 3 and 3.
    ASSERT_TRUE(s.updateValues(pointers(), row(QStringLiteral("D")), nc_Performance, 2000));
    EXPECT_EQ(stored(QStringLiteral("D")), (QStringList{QStringLiteral("12|2000"), QStringLiteral("13|1")}));
    EXPECT_EQ(stored(QStringLiteral("A")), (QStringList{QStringLiteral("13|3")}));
    EXPECT_EQ(natationOf(entry(QStringLiteral("A")).data).serie.place, 3);
    // a state takes the place away
    clearStore();
    // Code 14 takes the state and 15 the reason. The place is written as 0 rather than left out,
    // so a stored place does not outlive the state.
    ASSERT_TRUE(s.setEtat(pointers(), row(QStringLiteral("B")), NATATION_ETAT_ABANDON, 0, false));
    EXPECT_EQ(row(QStringLiteral("B")).tour.place, 0);
    EXPECT_EQ(stored(QStringLiteral("B")),
              (QStringList{QStringLiteral("13|0"), QStringLiteral("14|1"), QStringLiteral("15|0")}));
}

// Only D is edited. Its new heats place P is compared with A = 1 and A + B = 2, and what it holds
// in the finals is then kept, moved to the other final or deleted. The warning comes when a final
// time would be moved or deleted; losing only a heat, as in the fourth case, raises none.
TEST_F(NatationSaisieTest, FinalsCleanedAfterAHeatsEdit)
{
    // A = 1 finalist, B = 1: the other two swim 1000 and 2000
    const struct {
        const char *what;
        int time; // D's new heats time: 500 first, 1500 second, 5000 third, 0 none
        int perfA, serieA, perfB, serieB;
        // A moved time arrives without the place and heat of the final it left, both reading
        // -9999; a deleted record reads 0 throughout.
        int wantPerfA, wantPlaceA, wantSerieA, wantPerfB, wantPlaceB, wantSerieB;
        bool warned;
    } cases[] = {
        {"P<=A, A held: B deleted", 500, 100, 1, 200, 2, 100, 0, 1, 0, 0, 0, true},
        {"P<=A, only B held: moved to A", 500, 0, 0, 200, 2, 200, -9999, -9999, 0, 0, 0, true},
        {"A<P<=A+B, only A held: moved to B", 1500, 100, 1, 0, 0, 0, 0, 0, 100, -9999, -9999, true},
        {"A<P<=A+B, B held: A's heat deleted", 1500, 0, 4, 200, 2, 0, 0, 0, 200, 0, 2, false},
        {"P>A+B: both deleted", 5000, 100, 1, 0, 3, 0, 0, 0, 0, 0, 0, true},
        {"no place: left alone", 0, 100, 1, 200, 2, 100, 0, 1, 200, 0, 2, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        clearStore();
        warnings = 0;
        // D starts third, so the 5000 case leaves its place unchanged and still cleans the finals:
        // what counts is the new place, not whether it moved.
        fill(1, {{"A", 1000}, {"B", 2000}, {"C", 0}, {"D", 3000}});
        // The finals are set after fill, which clears the whole record of each entry.
        auto &n = natationOf(entry(QStringLiteral("D")).data);
        n.finale_A = {};
        n.finale_B = {};
        n.finale_A.perf = c.perfA;
        n.finale_A.serie = c.serieA;
        n.finale_B.perf = c.perfB;
        n.finale_B.serie = c.serieB;
        ASSERT_TRUE(s.updateValues(pointers(), row(QStringLiteral("D")), nc_Performance, c.time));
        EXPECT_EQ(warnings, c.warned ? 1 : 0);
        EXPECT_EQ(n.finale_A.perf, c.wantPerfA);
        EXPECT_EQ(n.finale_A.place, c.wantPlaceA);
        EXPECT_EQ(n.finale_A.serie, c.wantSerieA);
        EXPECT_EQ(n.finale_B.perf, c.wantPerfB);
        EXPECT_EQ(n.finale_B.place, c.wantPlaceB);
        EXPECT_EQ(n.finale_B.serie, c.wantSerieB);
    }
}

// D goes from 3000 to 9000 and stays third, so its final B time would be deleted. Declining must
// drop the edit as a whole: the row, the heats time and the final time keep their values, and
// nothing reaches the table.
TEST_F(NatationSaisieTest, DecliningTheFinalsWarningKeepsEverything)
{
    fill(1, {{"A", 1000}, {"B", 2000}, {"D", 3000}});
    auto &n = natationOf(entry(QStringLiteral("D")).data);
    n.finale_B.perf = 2500;
    clearStore();
    answer = false;
    // D would drop out of final B
    EXPECT_FALSE(s.updateValues(pointers(), row(QStringLiteral("D")), nc_Performance, 9000));
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(row(QStringLiteral("D")).tour.performance, 3000);
    EXPECT_EQ(n.serie.perf, 3000);
    EXPECT_EQ(n.finale_B.perf, 2500);
    EXPECT_TRUE(stored(QStringLiteral("D")).isEmpty());
}

// A state is written as three codes: the place set to 0, the state and the reason. Round 3 puts
// the reason in 37, 35 being the code of the reference. Of these cases only the non-starter in a
// final asks for a reload; state 8 in the same final does not.
TEST_F(NatationSaisieTest, StatesWriteTheirCodesAndAForfeitInAFinalReloads)
{
    const struct {
        int tour;
        int etat;
        int motif;
        QStringList expected;
        bool reload;
    } cases[] = {
        {1,
         NATATION_ETAT_DISQUALIFIE,
         NATATION_ETAT_MOTIF_NAGE_INCORRECTE,
         {QStringLiteral("13|0"), QStringLiteral("14|2"), QStringLiteral("15|3")},
         false},
        {2,
         NATATION_ETAT_NON_PARTANT,
         0,
         {QStringLiteral("23|0"), QStringLiteral("24|3"), QStringLiteral("25|0")},
         true},
        {2,
         NATATION_ETAT_FORFAIT_SANS_REPECHAGE,
         0,
         {QStringLiteral("23|0"), QStringLiteral("24|8"), QStringLiteral("25|0")},
         false},
        {3, NATATION_ETAT_ABANDON, 0, {QStringLiteral("33|0"), QStringLiteral("34|1"), QStringLiteral("37|0")}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tour << "/" << c.etat);
        clearStore();
        fill(c.tour, {{"A", 3000}, {"B", 3100}, {"C", 3200}, {"D", 3300}});
        const char *who = c.tour == 3 ? "B" : "A";
        serieOfTour(who, c.tour).perf = 100;
        serieOfTour(who, c.tour).place = 1;
        bool reload = false;
        ASSERT_TRUE(s.setEtat(pointers(), row(QLatin1String(who)), c.etat, c.motif, false, &reload));
        QStringList got = stored(QLatin1String(who));
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(reload, c.reload);
    }
}

// The mark runs from 0 through 4 and back to 0. Finalists of A get 3 and those of B get 4.
TEST_F(NatationSaisieTest, MarksCycleAndFollowTheFinalists)
{
    fill(1, {{"A", 1000}, {"B", 2000}, {"C", 3000}});
    rFeuilleNage &a = row(QStringLiteral("A"));
    QList<int> seen;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(s.toggleQualifie(a));
        seen << a.tour.qualifie;
    }
    EXPECT_EQ(seen, (QList<int>{1, 2, 3, 4, 0}));
    // Five writes leave a single row, because each replaces the value of code 9995 instead of
    // adding another.
    EXPECT_EQ(stored(QStringLiteral("A")).filter(QStringLiteral("9995|")), QStringList{QStringLiteral("9995|0")});
    row(QStringLiteral("C")).tour.qualifie = 1;
    ASSERT_TRUE(s.addQualificationsFinalistes(pointers()));
    EXPECT_EQ(row(QStringLiteral("A")).tour.qualifie, 3);
    EXPECT_EQ(row(QStringLiteral("B")).tour.qualifie, 4);
    EXPECT_EQ(row(QStringLiteral("C")).tour.qualifie, 1); // beyond the finals: kept
    EXPECT_EQ(row(QStringLiteral("D")).tour.qualifie, 0); // no place
    EXPECT_EQ(natationOf(entry(QStringLiteral("B")).data).serie.qualifie, 4);
    ASSERT_TRUE(s.supprimerQualifications(pointers()));
    for (const rFeuilleNage &r : rows)
        EXPECT_EQ(r.tour.qualifie, 0);
}

// With 500, C would take first place and push A to second, so the edit touches more than one row.
// When the write fails, A's place must come back along with C's time, in the rows and in the
// entries.
TEST_F(NatationSaisieTest, ARefusedWritePutsRowsAndEntriesBack)
{
    fill(1, {{"A", 1000}, {"B", 2000}});
    dropTable(QStringLiteral("RESULTATS"));
    EXPECT_FALSE(s.updateValues(pointers(), row(QStringLiteral("C")), nc_Performance, 500));
    EXPECT_EQ(row(QStringLiteral("C")).tour.performance, 0);
    EXPECT_EQ(row(QStringLiteral("A")).tour.place, 1);
    EXPECT_EQ(natationOf(entry(QStringLiteral("C")).data).serie.perf, 0);
    EXPECT_EQ(natationOf(entry(QStringLiteral("A")).data).serie.place, 1);
    EXPECT_EQ(dialogs.messages.size(), 1);
}

// Five entries give two rows: A and B share relay 7, C and D relay 8, and E with relay id 0 gets
// none. Grouping goes by id, as the common name would merge the two relays.
TEST(NatationSaisieRows, OneRowPerRelayIdAndIncorrectRelaysUnplaced)
{
    TInscriptionsMemory m;
    m.kind(cs_Natation);
    // two relays named alike, and a relay entry without its relay
    for (auto [numec, relais] : {std::pair{"A", 7}, {"B", 7}, {"C", 8}, {"D", 8}, {"E", 0}}) {
        rInscription &r = m.add(QLatin1String(numec), QStringLiteral("G"), 2, 20, 1);
        r.relais.id = relais;
        r.relais.nom = QStringLiteral("Relais X");
        // Relay 8 also gets the better time, 1000 against 2000, so only its incorrect state can
        // keep it from first place.
        r.relais.is_correct_relais = relais == 8 ? RELAIS_INCORRECT : RELAIS_CORRECT;
        natationOf(r).serie.perf = relais == 8 ? 1000 : 2000;
    }
    TRgNatationSaisie s;
    s.inscriptions = m.l.get();
    s.select.competition.id = 2;
    s.select.competition.is_relais = true;
    s.select.epreuve.id = 20;
    s.select.journee.numero = 1;
    s.select.tour.current = 1;
    std::vector<rFeuilleNage> rows = s.fillRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].inscription.relais.id, 7);
    EXPECT_EQ(rows[1].inscription.relais.id, 8);
    EXPECT_EQ(rows[0].description, rows[1].description);
    EXPECT_EQ(rows[0].inscription.relais.informations.membres.garcons, 2);
    TRgNatationSaisie::computePlaces({&rows[0], &rows[1]}, true);
    EXPECT_EQ(rows[0].tour.place, 1);
    EXPECT_EQ(rows[1].tour.place, 0); // faster, but badly made up
    EXPECT_EQ(s.inscriptionsOf(rows[1]).size(), 2);
}

// A plain swimming grid lists every event of its competition: a 50 m breaststroke time does not
// take a freestyle place.
TEST(NatationPlaces, EachEventRanksItsOwnTimes)
{
    // Event 20 holds 3000, 3100 and 3000: places 1, 3 and 1, the tie using up place 2. Event 21
    // ranks 2500 and 2600 as 1 and 2, and event 2 has one row. The events are mixed in the list,
    // so rows need not arrive grouped.
    const struct {
        int epreuve, temps, place;
    } cases[] = {{20, 3000, 1}, {21, 2500, 1}, {20, 3100, 3}, {21, 2600, 2}, {2, 2900, 1}, {20, 3000, 1}};
    // Sized at once and not grown afterwards, because p keeps pointers to the elements.
    std::vector<rFeuilleNage> rows(std::size(cases));
    TRgNatationSaisie::TRows p;
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].inscription.epreuve.id = cases[i].epreuve;
        rows[i].tour.performance = cases[i].temps;
        rows[i].est_qualifie_dans_la_categorie = true;
        p.push_back(&rows[i]);
    }
    TRgNatationSaisie::computePlaces(p, true);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].tour.place, cases[i].place) << "row " << i;
}

// By points, then time: the points rank as 999 - points on 10 digits did, a total above 999 by that text.
TEST(NatationPlaces, ByPointsThenTime)
{
    // For 1010, 1005 and 1007 points, 999 minus the points is -11, -6 and -8. Padded with zeros,
    // 0000000-11 sorts before 00000000-6 and 00000000-8, so 1005 ranks above 1007. The two rows of
    // 60 points and 3100 share place 4, and at 50 points 2900 takes place 6 ahead of 3000 at 7.
    // Event 21 starts again at 1.
    const struct {
        int epreuve, points, temps, etat, place;
    } cases[] = {{20, 50, 3000, 0, 7},   {20, 60, 3100, 0, 4},   {20, 60, 3100, 0, 4},   {20, 50, 2900, 0, 6},
                 {20, 1005, 3500, 0, 2}, {20, 1010, 3600, 0, 1}, {20, 1007, 3400, 0, 3}, {20, 90, 2000, 1, 0},
                 {20, 90, 0, 0, 0},      {21, 10, 5000, 0, 1}};
    std::vector<rFeuilleNage> rows(std::size(cases));
    TRgNatationSaisie::TRows p;
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].inscription.epreuve.id = cases[i].epreuve;
        rows[i].tour.cotation.points = cases[i].points;
        rows[i].tour.performance = cases[i].temps;
        rows[i].tour.etat = cases[i].etat;
        // A value that must be overwritten: the two rows of 90 points, one with a state and one
        // without a time, have to end at 0.
        rows[i].tour.place = 99;
        rows[i].est_qualifie_dans_la_categorie = true;
        p.push_back(&rows[i]);
    }
    // False ranks by points and lets the time separate equal points; the tests above pass true to
    // rank by time alone.
    TRgNatationSaisie::computePlaces(p, false);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].tour.place, cases[i].place) << "row " << i;
}

} // namespace
