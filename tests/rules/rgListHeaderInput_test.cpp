// The performance entry of a round on the real database, through a small
// test sport: what a round lists, refusals, stores, places, states and the
// dropping of later rounds.

#include "rules/rgListHeaderInput.h"

#include "core/uKindTable.h"
#include "core/uTools.h"
#include "model/uChampionnatsParametres.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "support/AutrePosteResultats.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/TestSaisieSport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace {

// The ids under which the tests seed and read rows. The QUALIF codes name the series round's
// values in RESULTATS, one row per value, so a place, a state or a lane can be checked apart from
// the performance it goes with.
constexpr int COMPET = 1;
constexpr int EPREUVE = 11;
constexpr int QUALIF_PERFS = TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS;
constexpr int QUALIF_PLACE = TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PLACE;
constexpr int QUALIF_ETAT = TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_ETAT;
constexpr int QUALIF_SERIE = TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_SERIE;
constexpr int QUALIF_COULOIR = TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_COULOIR;

// Fixture for the cases that need the database. A test seeds entries with entrants, picks the
// round with select, loads it with fill, then acts on the rows and compares them with what stored
// reads back. The order matters: select must come before fill, because the listing is built from
// the selected competition, event, day and round.
class ListHeaderInputTest : public TInscriptionsTest {
protected:
    TTestSaisieSport s;
    std::vector<rInscriptionInput> data;
    // Pointers into data, in the same order. They hold only until the next fill, which replaces
    // data; the same goes for a reference obtained from row.
    TRgListHeaderInput::TRows rows;
    QStringList feedback;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_AthleIndoor);
        epreuve(COMPET, QStringLiteral("Benjamins"), EPREUVE, QStringLiteral("50m"));
        epreuve(COMPET, QStringLiteral("Benjamins"), 12, QStringLiteral("Longueur"));
        // The viewer captures this fixture, so it must not outlive it; TearDown takes it away
        // again. Only the lines of each feedback are kept, which lets a test compare them as one
        // flat list.
        setFeedbacksViewer([this](const QString &, const QString &, const QStringList &lines) { feedback << lines; });
    }
    void TearDown() override
    {
        // Removed before the base teardown so that nothing reported from here on reaches the
        // feedback list of a fixture about to be destroyed.
        setFeedbacksViewer(nullptr);
        TInscriptionsTest::TearDown();
    }

    // Students E1.. entered in the event, each with its series performance (0: none).
    void entrants(const QList<int> &perfs)
    {
        // Entries are numbered from 1 in the order of perfs, so perfs[0] belongs to E1 and Nom1.
        // The expected lists of places in the tests are written in this same order.
        for (int i = 0; i < perfs.size(); ++i) {
            const QString numec = QStringLiteral("E%1").arg(i + 1);
            eleve(numec, QStringLiteral("Nom%1").arg(i + 1), QStringLiteral("Prénom"), GENRE_G);
            inscrire(numec, COMPET, EPREUVE);
            // An entry without a performance gets no row at all rather than a stored 0, so stored
            // tells "-" for it until something writes one.
            if (perfs[i] > 0)
                resultat(numec, COMPET, EPREUVE, QUALIF_PERFS, perfs[i]);
        }
    }

    // The default mode 2 is the one that accepts series, semi-final and final alike, so a test
    // names a mode only when it needs a round to be refused. Tests call this again to change
    // round, and must call fill afterwards to see the new list.
    void select(int tour, int modeTour = 2)
    {
        s.create();
        auto &sel = s.selectHeaderIdentifiants;
        sel.structure_numec = S;
        sel.competition.id = COMPET;
        sel.epreuve.id = EPREUVE;
        sel.journee.numero = 1;
        sel.journee.date_debut = TDateTime::fromDate(QDate(2025, 5, 14));
        sel.tour.current = tour;
        sel.tour.mode_tour = modeTour;
    }

    // Data is replaced first and the pointers are rebuilt after it; the other way round rows would
    // point at the records just released. With bFilter true a refused round is also reported in a
    // dialog, with false the list just stays empty.
    void fill(bool bFilter = false)
    {
        data = s.fillData(bFilter);
        rows.clear();
        for (auto &r : data)
            rows.append(&r);
    }

    // Returns a reference into data, so an edit through it is seen through rows as well. An
    // unknown number throws, which fails the test at once instead of letting it go on with a wrong
    // row.
    rInscriptionInput &row(const QString &numec)
    {
        for (auto &r : data)
            if (r.eleve.numec == numec)
                return r;
        throw std::runtime_error("no row");
    }

    // Places in listing order, not in ranking order: {3, 2, 1} means that the first row listed
    // came third.
    QList<int> places() const
    {
        QList<int> out;
        for (const auto &r : data)
            out << r.tour.place;
        return out;
    }

    // The stored value, or "-" when there is none.
    QString stored(const QString &numec, int code, int epreuve = EPREUVE)
    {
        // The count is asked first because a missing row and a stored "0" mean different things
        // here: a row never placed has nothing written, while a cleared place is written as 0.
        // Reading the value alone could blur the two.
        const QString where = QStringLiteral(" FROM RESULTATS WHERE NUMEC_ELEVE = ? AND COMPETITION_ID = ? AND "
                                             "EPREUVE_ID = ? AND TYPE_RESULTAT = ?");
        const SqlParams key{SqlStr(numec), SqlInt(COMPET), SqlInt(epreuve), SqlInt(code)};
        if (iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*)") + where, 0, key) == 0)
            return QStringLiteral("-");
        return iAccessDB->getQueryStrValue(QStringLiteral("SELECT VALEUR_RESULTAT") + where, key);
    }
};

TEST_F(ListHeaderInputTest, FillListsTheActiveEntriesOfTheEventDayAndRound)
{
    entrants({1000, 0});
    eleve(QStringLiteral("X1"), QStringLiteral("Ailleurs"), QStringLiteral("A"), GENRE_F);
    inscrire(QStringLiteral("X1"), COMPET, 12); // another event
    eleve(QStringLiteral("X2"), QStringLiteral("Inactif"), QStringLiteral("B"), GENRE_F);
    // The closing 0 is what makes this entry inactive. It is in the right event, so only that flag
    // can keep X2 off the list.
    inscrire(QStringLiteral("X2"), COMPET, EPREUVE, 1, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 0);
    resultat(QStringLiteral("E2"), COMPET, EPREUVE, QUALIF_ETAT, ETAT_DISQUALIFIE);
    // This mark changes nothing in the series list. It is what lets E1 into the final further
    // down, while E2, which has no mark, stays out.
    resultat(QStringLiteral("E1"), COMPET, EPREUVE, TYPE_RESULTAT_COMMON_QUALIFIE_SERIE, 1);

    select(TOUR_SERIE);
    fill();
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(row(QStringLiteral("E1")).tour.performance, 1000);
    EXPECT_EQ(row(QStringLiteral("E1")).eleve.nom, QStringLiteral("Nom1"));
    EXPECT_EQ(row(QStringLiteral("E1")).association.sigle, QStringLiteral("ASA"));
    EXPECT_EQ(s.selectHeaderIdentifiants.nbParticipants, 1); // the disqualified one does not count

    // only the qualified entry runs the final
    select(TOUR_FINALE);
    fill();
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].eleve.numec, QStringLiteral("E1"));
}

// An entry window opened again opens on the competition, event and day chosen last, while the
// same championship is current; once another is made current, it opens on nothing.
TEST_F(ListHeaderInputTest, AnEntryWindowOpensAgainOnTheCompetitionChosenLast)
{
    entrants({1000});
    s.create();
    EXPECT_EQ(s.selectHeaderIdentifiants.competition.id, EMPTY_INT_ID);
    rInscriptionIdentifiants choix;
    choix.structure_numec = S;
    choix.competition.id = COMPET;
    choix.competition.nom = QStringLiteral("Benjamins");
    choix.epreuve.id = EPREUVE;
    choix.epreuve.nom = QStringLiteral("50m");
    // The choice is applied through one object and read back through another, so it has to be kept
    // outside the object that made it. No day is given in the choice; the next opening finds day 1
    // by itself.
    ASSERT_TRUE(s.applyCompetitionChoice(choix));

    TTestSaisieSport ensuite;
    ensuite.create();
    const rInscriptionIdentifiants &sel = ensuite.selectHeaderIdentifiants;
    EXPECT_EQ(sel.competition.id, COMPET);
    EXPECT_EQ(sel.epreuve.id, EPREUVE);
    EXPECT_EQ(sel.journee.numero, 1) << "its only day";
    EXPECT_EQ(ensuite.competitionCaption(), QStringLiteral("Benjamins - 50m"));
    ensuite.selectHeaderIdentifiants.tour.current = TOUR_SERIE;
    EXPECT_EQ(ensuite.fillData(false).size(), 1u) << "its entries listed";

    // Making a championship current drops the remembered choice, so the third object opens like
    // the very first one, with no competition.
    setCurrentKind(cs_AthleIndoor, CHAMPIONNAT, S);
    TTestSaisieSport autre;
    autre.create();
    EXPECT_EQ(autre.selectHeaderIdentifiants.competition.id, EMPTY_INT_ID);
}

TEST_F(ListHeaderInputTest, NothingIsListedWithoutDayForARelayOrForARoundTheCompetitionDoesNotRun)
{
    entrants({1000});
    select(TOUR_SERIE);
    // Each block breaks one condition and leaves the rest valid. The missing day and the relay are
    // loaded with bFilter true and still raise no dialog: the message list is checked as empty
    // after both.
    s.selectHeaderIdentifiants.journee.numero = EMPTY_INT_ID;
    fill(true);
    EXPECT_TRUE(data.empty());

    select(TOUR_SERIE);
    s.selectHeaderIdentifiants.competition.is_relais = true;
    fill(true);
    EXPECT_TRUE(data.empty());

    // Mode 0 runs the series only, so the final is refused. The same refusal is loaded twice:
    // silently with false, then with true, which must give exactly one message.
    select(TOUR_FINALE, 0);
    fill(false);
    EXPECT_TRUE(data.empty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    fill(true);
    EXPECT_TRUE(data.empty());
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("La compétition n'est pas configurée pour gérer ce TOUR !")});
}

TEST_F(ListHeaderInputTest, RoundsAcceptedByEachRoundMode)
{
    // Mode 0 accepts the series, mode 1 adds the final, mode 2 adds the semi-final, and a mode
    // outside these, such as 7, accepts no round. An empty round is accepted in every mode listed,
    // even 7, since nothing has been chosen that could clash.
    struct {
        int mode;
        bool serie, finale, demi;
    } cases[] = {{0, true, false, false}, {1, true, true, false}, {2, true, true, true}, {7, false, false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_TRUE(TRgListHeaderInput::correctTourForModeTour(EMPTY_INT_ID, c.mode));
        EXPECT_EQ(TRgListHeaderInput::correctTourForModeTour(TOUR_SERIE, c.mode), c.serie);
        EXPECT_EQ(TRgListHeaderInput::correctTourForModeTour(TOUR_FINALE, c.mode), c.finale);
        EXPECT_EQ(TRgListHeaderInput::correctTourForModeTour(TOUR_DEMI, c.mode), c.demi);
    }
}

TEST_F(ListHeaderInputTest, PlacesShareEqualKeysAndSkipTheNext)
{
    // Equal keys share a place and the next one counts them all: with times 1000, 1100, 1100, 1200
    // the places are 1, 2, 2, 4. In the points case higherIsBetter is false and yet 12 points come
    // before 11, so that flag does not turn the order of points.
    struct {
        const char *name;
        bool byPoints, higherIsBetter;
        QList<int> perfs;
        QList<int> expected;
    } cases[] = {
        {"times", false, false, {1200, 1100, 1100, 1000, 0}, {4, 2, 2, 1, 0}},
        {"distances", false, true, {1200, 1100, 1100, 1000, 0}, {1, 2, 2, 4, 0}},
        // points = perf / 100: 0 points gets no place, the others rank without it
        {"points", true, false, {1200, 1100, 1100, 5, 1000}, {1, 2, 2, 0, 4}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Places written by the previous case must go as well as the performances, or the later
        // check for "-" would find an old place. The entries held in memory are then reset so that
        // the next fill reads the new values.
        iAccessDB->execSQL(QStringLiteral("DELETE FROM RESULTATS"));
        s.resetInscriptions();
        // Data is empty only on the first pass, before any fill. The students and entries made
        // then stay for the next passes, which write just their new performances instead of
        // entering the same numbers twice.
        if (data.empty())
            entrants(c.perfs);
        else
            for (int i = 0; i < c.perfs.size(); ++i)
                resultat(QStringLiteral("E%1").arg(i + 1), COMPET, EPREUVE, QUALIF_PERFS, c.perfs[i]);
        s.byPoints = c.byPoints;
        s.higherIsBetter = c.higherIsBetter;
        select(TOUR_SERIE);
        fill();
        // Points are set by hand after fill, which would overwrite them. The division is an
        // integer one: 1200 gives 12, and 5 gives 0, which is how the fourth row of the points
        // case ends up without a place.
        for (auto *r : rows)
            r->tour.points = c.byPoints ? r->tour.performance / 100 : 0;
        s.recalculatePlaceByPointsAndPerformances(rows);
        EXPECT_EQ(places(), c.expected);
        for (int i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(stored(QStringLiteral("E%1").arg(i + 1), QUALIF_PLACE),
                      c.expected[i] ? QString::number(c.expected[i])
                                    : QStringLiteral("-")); // no place, nothing written
    }
}

// The place key orders any performance the store holds, in both directions; none (0 or less) takes no place.
TEST_F(ListHeaderInputTest, PlacesHoldForAnyPerformanceTheStoreHolds)
{
    // The largest int and two neighbours on either side of a change in digit count: a key that
    // overflowed, or that compared digits as text, would put these in the wrong order. Lower is
    // better gives 4, 3, 2, 1 for the first four, higher is better 1, 2, 3, 4.
    const QList<int> perfs{2147483647, 100000000, 99999999, 5, 0, -5};
    entrants(perfs);
    for (const bool higher : {false, true}) {
        SCOPED_TRACE(higher ? "higher is better" : "lower is better");
        s.higherIsBetter = higher;
        s.resetInscriptions();
        select(TOUR_SERIE);
        fill();
        s.recalculatePlaceByPointsAndPerformances(rows);
        // the places worked out here: the rank of each performance among those above 0
        QList<int> marks;
        for (int p : perfs)
            if (p > 0)
                marks << p;
        std::sort(marks.begin(), marks.end());
        if (higher)
            std::reverse(marks.begin(), marks.end());
        // The marks are sorted and all different, so the index of a mark plus one is its place,
        // with no ties to handle. The expectation is thus worked out apart from the code under
        // test.
        QList<int> expected;
        for (int p : perfs)
            expected << (p > 0 ? int(marks.indexOf(p)) + 1 : 0);
        EXPECT_EQ(places(), expected);
    }
}

// Where 0 is a mark of the kind (a judged total), a performance of 0 is shown and takes a place, last when
// higher is better; no performance (EMPTY_INT_ID) takes none and shares none.
TEST_F(ListHeaderInputTest, WhereZeroIsAMarkItTakesAPlace)
{
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    const TKindSaisie *enregistree = registeredKindValues<TKindSaisie>().find(kind);
    ASSERT_TRUE(enregistree);
    // The registration is shared by the whole process, so it must be put back however the test
    // ends. A failed ASSERT returns early, and the destructor still runs then. It holds a copy of
    // the old values, not the pointer found above, because that registration is replaced a few
    // lines down.
    struct TRestore {
        eChampionnatSports kind;
        TKindSaisie avant;
        ~TRestore() { registerKindSaisie(kind, avant); }
    } restore{kind, *enregistree};
    // Starts from the registered values so that zeroMarque is the only difference; any change in
    // the places then comes from that flag.
    TKindSaisie zero = restore.avant;
    zero.zeroMarque = true;
    registerKindSaisie(kind, zero);

    entrants({500, 0, 0, 700});
    for (const bool higher : {false, true}) {
        SCOPED_TRACE(higher ? "higher is better" : "lower is better");
        s.higherIsBetter = higher;
        s.resetInscriptions();
        select(TOUR_SERIE);
        fill();
        // E2 and E3 are seeded alike, so E3 is told apart in memory after the load. With lower
        // better, 0 comes first, 500 second and 700 third; with higher better, 700, 500, 0. E3 has
        // no place in either case and does not push the others down.
        row(QStringLiteral("E3")).tour.performance = EMPTY_INT_ID;
        s.recalculatePlaceByPointsAndPerformances(rows);
        EXPECT_EQ(places(), higher ? (QList<int>{2, 3, 0, 1}) : (QList<int>{2, 1, 0, 3}));
        EXPECT_EQ(s.getText(row(QStringLiteral("E3")), lhc_Performance), QStringLiteral("Aucune\r\nperformance"));
        EXPECT_NE(s.getText(row(QStringLiteral("E2")), lhc_Performance), QStringLiteral("Aucune\r\nperformance"));
    }
}

TEST_F(ListHeaderInputTest, AnEditStoresThePerformanceThenRanksEveryRow)
{
    entrants({1200, 1100, 0});
    select(TOUR_SERIE);
    fill();
    rInscriptionInput &r = row(QStringLiteral("E3"));
    // The new value goes into the row first: the update takes only the row and the list, and reads
    // the performance from there. With 900 against 1200 and 1100, E3 goes from no place to the
    // first.
    r.tour.performance = 900;
    s.vstListeEdited_UpdatePerformance(r, rows);
    EXPECT_EQ(places(), (QList<int>{3, 2, 1}));
    EXPECT_EQ(stored(QStringLiteral("E3"), QUALIF_PERFS), QStringLiteral("900"));
    EXPECT_EQ(stored(QStringLiteral("E1"), QUALIF_PLACE), QStringLiteral("3"));
    // the entry in memory follows
    EXPECT_EQ(s.getInscription(r)->data.tours.serie.performance, 900);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // a second edit writes its performance and only the places it moved, in one transaction
    rInscriptionInput &second = row(QStringLiteral("E2"));
    second.tour.performance = 1300;
    // Created after the first edit so that only the statements of the second one are counted.
    fb::TStatementCounter counter;
    s.vstListeEdited_UpdatePerformance(second, rows);
    EXPECT_EQ(places(), (QList<int>{2, 3, 1}));
    // E2 goes from 1100 to 1300 and falls behind E1. That writes three values: the performance of
    // E2, its place from 2 to 3, and the place of E1 from 3 to 2. E3 stays first, so its place is
    // not written again.
    EXPECT_EQ(counter.count(QStringLiteral("UPDATE OR INSERT INTO RESULTATS")), 3);
    EXPECT_EQ(stored(QStringLiteral("E1"), QUALIF_PLACE), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("E2"), QUALIF_PLACE), QStringLiteral("3"));
}

TEST_F(ListHeaderInputTest, TheCommonGridCorrectsNoHandTime)
{
    // the correction is the sport's: a grid that does not answer shows and compares the time as typed
    setCurrentChampionnatParametre(CHP_PARAM_METHODE_MESURE, CHP_PARAM_METHODE_MESURE_MANUELLE);
    entrants({812});
    select(TOUR_SERIE);
    fill();
    const rInscriptionInput &r = row(QStringLiteral("E1"));
    EXPECT_FALSE(s.isPerformanceElectriqueConvertie(r));
    EXPECT_EQ(s.performanceElectrique(r, 812), 812);
    EXPECT_EQ(s.getText(r, lhc_Performance), QStringLiteral("812"));
}

// Whether the entries keep their round values in the shared record or, as a sport of its own may,
// on their extension slot: a refused write puts them back all the same.
class ListHeaderInputRefusalTest : public ListHeaderInputTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        ListHeaderInputTest::SetUp();
        // Set before any test body loads its entries, so that they are filled in the chosen place
        // from the start. The ASSERT on the extension in the test checks that the parameter really
        // took effect.
        s.inExtension = GetParam();
    }
    // Reads the entry kept in memory, as opposed to the row shown or the value stored. Going
    // through tourValues gives the right record whichever of the two places holds it, so the same
    // checks serve both parameters.
    const recInscriptionTourValues &entree(const QString &numec)
    {
        return s.tourValues(*s.getInscription(row(numec)), TOUR_SERIE);
    }
};

TEST_P(ListHeaderInputRefusalTest, PlacesAreWrittenAllOrNone)
{
    entrants({1200, 1100, 1000});
    select(TOUR_SERIE);
    fill();
    s.recalculatePlaceByPointsAndPerformances(rows);
    ASSERT_EQ(places(), (QList<int>{3, 2, 1}));
    ASSERT_EQ(s.getInscription(row(QStringLiteral("E1")))->data.extension.holds<recTestSaisieTours>(), GetParam());

    // the store refuses the last place of the batch
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    // The trigger refuses one value only, the place of E3. Everything else could be written, so
    // whatever is missing afterwards was undone together with that refused place and not refused
    // itself.
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE INSERT OR UPDATE AS BEGIN "
                                      "IF (NEW.NUMEC_ELEVE = 'E3' AND NEW.TYPE_RESULTAT = %1) THEN EXCEPTION "
                                      "E_REFUS; END")
                           .arg(QUALIF_PLACE));
    // At 900, E1 would go from third to first, E2 to third and E3 to second. All three places
    // move, so the refusal of E3 has changes on the other two to undo.
    row(QStringLiteral("E1")).tour.performance = 900;
    s.recalculatePlaceByPointsAndPerformances(rows);

    EXPECT_EQ(places(), (QList<int>{3, 2, 1})); // rows as before
    EXPECT_EQ(stored(QStringLiteral("E1"), QUALIF_PLACE), QStringLiteral("3"));
    EXPECT_EQ(entree(QStringLiteral("E1")).place, 3);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Erreur insertOrUpdateResultat : ")));

    // an edit is one write with the places it moves: a refused place keeps its performance out too
    dialogs.messages.clear();
    rInscriptionInput &e3 = row(QStringLiteral("E3"));
    e3.tour.performance = 1300; // last: its place would be written
    s.vstListeEdited_UpdatePerformance(e3, rows);
    EXPECT_EQ(places(), (QList<int>{3, 2, 1}));
    // All three copies are compared: store, entry and row. E1 also counts here: its row was set to
    // 900 by hand before the first refusal and must read 1200 again, as stored.
    for (auto [numec, perf, place] : {std::tuple{"E1", 1200, 3}, {"E2", 1100, 2}, {"E3", 1000, 1}}) {
        const QString n = QLatin1String(numec);
        EXPECT_EQ(stored(n, QUALIF_PERFS), QString::number(perf)) << numec;
        EXPECT_EQ(stored(n, QUALIF_PLACE), QString::number(place)) << numec;
        // the entries and the rows tell what is stored, not the refused value
        EXPECT_EQ(entree(n).performance, perf) << numec;
        EXPECT_EQ(entree(n).place, place) << numec;
        EXPECT_EQ(row(n).tour.performance, perf) << numec;
    }
    // The performance and its places are given up together, so the user is told once and not once
    // per value.
    EXPECT_EQ(dialogs.messages.size(), 1);

    // the next edit ranks from what is stored: the refused time is nowhere
    iAccessDB->execSQL(QStringLiteral("DROP TRIGGER T_REFUS"));
    rInscriptionInput &e2 = row(QStringLiteral("E2"));
    // With 1200, 1250 and 1000 the places are 2, 3, 1. Had the refused 1300 of E3 survived in its
    // row or entry, E3 would rank last and the result would be 1, 2, 3.
    e2.tour.performance = 1250;
    s.vstListeEdited_UpdatePerformance(e2, rows);
    EXPECT_EQ(places(), (QList<int>{2, 3, 1}));
    EXPECT_EQ(stored(QStringLiteral("E3"), QUALIF_PERFS), QStringLiteral("1000"));
    EXPECT_EQ(entree(QStringLiteral("E3")).performance, 1000);
}

INSTANTIATE_TEST_SUITE_P(ValeursDesEntrees, ListHeaderInputRefusalTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &i) {
                             // Gives each run a readable suffix. GoogleTest needs these names to
                             // be unique and made of letters and digits.
                             return std::string(i.param ? "Extension" : "Commun");
                         });

// Two posts type the same entry's time at once: the later one, which the store refuses, is told in French that
// nothing of its typing was written; the store keeps the other post's time and this post's places.
TEST_F(ListHeaderInputTest, ATimeTypedOnTwoPostsAtOnceIsRefusedInFrenchOnTheLaterOne)
{
    entrants({1200, 1100});
    select(TOUR_SERIE);
    fill();
    // Ranks and stores 2 and 1 first, so that there are places whose survival can be checked at
    // the end.
    s.recalculatePlaceByPointsAndPerformances(rows);
    ASSERT_EQ(places(), (QList<int>{2, 1}));
    dialogs.messages.clear();

    // The other post writes 900 for the same student, event and value code that is typed below, so
    // both writes aim at one row.
    TAutrePosteResultats autre(databasePath(),
                               {{QStringLiteral("E1"), S, COMPET, EPREUVE, QUALIF_PERFS, QStringLiteral("900")}});
    rInscriptionInput &e1 = row(QStringLiteral("E1"));
    e1.tour.performance = 1000;
    s.vstListeEdited_UpdatePerformance(e1, rows);
    // Proves that the two writes really met. Without the wait, the checks below would say nothing
    // about a conflict.
    ASSERT_TRUE(autre.aAttenduUnEcrivain()) << "the typed time did not wait for the other post's";

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0],
              QStringLiteral("Un autre poste enregistre en ce moment les mêmes résultats : aucune donnée de cette "
                             "saisie n'a été enregistrée. Réessayez dans quelques instants."));
    EXPECT_EQ(stored(QStringLiteral("E1"), QUALIF_PERFS), QStringLiteral("900"));
    EXPECT_EQ(stored(QStringLiteral("E1"), QUALIF_PLACE), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("E2"), QUALIF_PLACE), QStringLiteral("1"));
    // The typed 1000 would have put E1 ahead of the 1100 of E2. The places still being 2 and 1
    // shows that the refused time took no part in the ranking.
    EXPECT_EQ(places(), (QList<int>{2, 1}));
}

// A disqualified or non-starting row leaves the ranking; cancelling its state
// takes the state's point away with it.
TEST_F(ListHeaderInputTest, AStateClearsThePlacementAndThePlaceAndItsCancelItsPoint)
{
    const struct {
        const char *nom;
        int etat, cotation;
    } cases[] = {
        {"disqualified", ETAT_DISQUALIFIE, 1},
        {"non-starter", ETAT_NON_PARTANT, 0},
    };
    entrants({1000, 1100, 1200});
    // A heat and a lane are stored for E1 so that clearing them has something to clear. The
    // running order is set in the row only, further down.
    resultat(QStringLiteral("E1"), COMPET, EPREUVE, QUALIF_SERIE, 2);
    resultat(QStringLiteral("E1"), COMPET, EPREUVE, QUALIF_COULOIR, 4);
    select(TOUR_SERIE);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nom);
        // The previous case changed the entries in memory; without this reset the fill would not
        // be sure to start from the stored values.
        s.resetInscriptions();
        fill();
        s.recalculatePlaceByPointsAndPerformances(rows);
        ASSERT_EQ(places(), (QList<int>{1, 2, 3}));
        s.cotationEtat = c.cotation;
        rInscriptionInput &r = row(QStringLiteral("E1"));
        r.tour.ordre_de_passage = 7;

        ASSERT_TRUE(s.MenuEtatAction(r, c.etat, rows));
        EXPECT_EQ(r.tour.etat, c.etat);
        EXPECT_EQ(r.tour.performance, 0);
        EXPECT_EQ(r.tour.serie + r.tour.couloir + r.tour.ordre_de_passage, 0);
        // The point given for a state goes into the row's points but earns no place here: even
        // with 1 point the disqualified row stays at 0 in the places checked next.
        EXPECT_EQ(r.tour.points, c.cotation);
        EXPECT_EQ(places(), (QList<int>{0, 1, 2})); // no place; the others moved up
        // Cleared values are written as 0 and not deleted, so "-" would be wrong for each of these
        // codes. The state itself is stored as its number.
        for (auto [code, value] : {std::pair{QUALIF_ETAT, QString::number(c.etat)},
                                   {QUALIF_PERFS, QStringLiteral("0")},
                                   {QUALIF_SERIE, QStringLiteral("0")},
                                   {QUALIF_COULOIR, QStringLiteral("0")},
                                   {QUALIF_PLACE, QStringLiteral("0")}})
            EXPECT_EQ(stored(QStringLiteral("E1"), code), value) << code;
        EXPECT_EQ(stored(QStringLiteral("E2"), QUALIF_PLACE), QStringLiteral("1"));

        // cancelling the state: no point is left, the row has no performance to rank with
        ASSERT_TRUE(s.MenuEtatAction(r, ETAT_AUCUN, rows));
        EXPECT_EQ(r.tour.etat, ETAT_AUCUN);
        EXPECT_EQ(r.tour.points, 0);
        EXPECT_EQ(s.getInscription(r)->data.tours.serie.points, 0);
        EXPECT_EQ(stored(QStringLiteral("E1"), QUALIF_ETAT), QStringLiteral("0"));

        // the performance typed again ranks it
        resultat(QStringLiteral("E1"), COMPET, EPREUVE, QUALIF_PERFS, 1000);
    }
}

TEST_F(ListHeaderInputTest, AnAbandonWithOnePointRanksAfterTheRowsWithMorePoints)
{
    entrants({1200, 1000, 1100});
    s.byPoints = true;
    s.cotationEtat = 1;
    select(TOUR_SERIE);
    fill();
    // Gives 12, 10 and 11 points. The abandon then replaces the 10 of E2 with the single point of
    // the state, which ranks it third behind 12 and 11.
    for (auto *r : rows)
        r->tour.points = r->tour.performance / 100;
    ASSERT_TRUE(s.MenuEtatAction(row(QStringLiteral("E2")), ETAT_ABANDON, rows));
    EXPECT_EQ(places(), (QList<int>{1, 3, 2}));

    s.cotationEtat = 0; // a sport giving no point: the abandoned row takes no place
    ASSERT_TRUE(s.MenuEtatAction(row(QStringLiteral("E2")), ETAT_ABANDON, rows));
    EXPECT_EQ(places(), (QList<int>{1, 0, 2}));
}

TEST_F(ListHeaderInputTest, EditsAreRefusedWithTheirMessage)
{
    entrants({1000});
    eleve(QStringLiteral("F1"), QStringLiteral("Finaliste"), QStringLiteral("A"), GENRE_G);
    inscrire(QStringLiteral("F1"), COMPET, EPREUVE);
    // F1 holds results in both later rounds at once, so the message shows which round was looked
    // at: the final from mode 1 or from the semi-final, the semi-final from the series of mode 2.
    resultat(QStringLiteral("F1"), COMPET, EPREUVE, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERFS, 900);
    resultat(QStringLiteral("F1"), COMPET, EPREUVE, TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PERFS, 950);
    const QString finales =
        QStringLiteral("Impossible de modifier les résultats, car il existe des résultats pour les finales !");
    const QString demis =
        QStringLiteral("Impossible de modifier les résultats, car il existe des résultats pour les demi-finales !");
    const QString etat =
        QStringLiteral("Impossible de saisir une performance car un état pour non participation est renseigné !");
    struct {
        const char *name;
        const char *numec;
        int tour, mode, etat;
        bool authorized;
        QString message; // empty: editable
    } cases[] = {
        {"free row", "E1", TOUR_SERIE, 2, 0, false, {}},
        {"state", "E1", TOUR_SERIE, 2, ETAT_DISQUALIFIE, false, etat},
        {"series of mode 1, final held", "F1", TOUR_SERIE, 1, 0, false, finales},
        {"series of mode 2, semi-final held", "F1", TOUR_SERIE, 2, 0, false, demis},
        {"semi-final, final held", "F1", TOUR_DEMI, 2, 0, false, finales},
        {"final", "F1", TOUR_FINALE, 2, 0, false, {}},
        {"later rounds allowed by the sport", "F1", TOUR_SERIE, 2, ETAT_DISQUALIFIE, true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.messages.clear();
        s.authorizeOtherTours = c.authorized;
        select(TOUR_SERIE, c.mode);
        fill();
        // The round is switched after the load. Neither entry is marked as qualified, so loading a
        // later round directly would not list them; the edit check looks at the round current when
        // it is called.
        s.selectHeaderIdentifiants.tour.current = c.tour;
        rInscriptionInput &r = row(QLatin1String(c.numec));
        r.tour.etat = c.etat;
        EXPECT_EQ(s.canEdit(r, lhc_Performance), c.message.isEmpty());
        EXPECT_EQ(dialogs.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // reference and heat follow the column hook alone; the other columns never edit
        EXPECT_TRUE(s.canEdit(r, lhc_Reference));
        EXPECT_FALSE(s.canEdit(r, lhc_Place));
    }
}

TEST_F(ListHeaderInputTest, AStateIsRefusedOnceWhenTheNextRoundHoldsResults)
{
    entrants({1000});
    resultat(QStringLiteral("E1"), COMPET, EPREUVE, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERFS, 900);
    // In mode 1 the final follows the series directly, so the stored final result of E1 is enough
    // to block the change.
    select(TOUR_SERIE, 1);
    fill();
    EXPECT_FALSE(s.MenuEtatAction(row(QStringLiteral("E1")), ETAT_NON_PARTANT, rows));
    EXPECT_EQ(dialogs.messages,
              QStringList{
                  QStringLiteral("Changement d'état impossible, car il existe des résultats pour le tour suivant !")});
    EXPECT_EQ(row(QStringLiteral("E1")).tour.etat, ETAT_AUCUN);
    // Nothing was ever written for the state, not even a 0: the refusal comes before any write.
    EXPECT_EQ(stored(QStringLiteral("E1"), QUALIF_ETAT), QStringLiteral("-"));
}

TEST_F(ListHeaderInputTest, ARowWithoutItsEntryIsReportedAndARelayWriteRaises)
{
    entrants({1000, 1100});
    select(TOUR_SERIE);
    fill();
    rInscriptionInput &ghost = row(QStringLiteral("E2"));
    // An id that matches no entry, while the rest of the row stays valid, stands for a row whose
    // entry has gone.
    ghost.inscription.identifiant = 999999;
    EXPECT_FALSE(s.MenuEtatAction(ghost, ETAT_ABANDON, rows));
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Inscription non trouvée le changement d'état ne peut pas se faire !")});
    dialogs.messages.clear();
    s.recalculatePlaceByPointsAndPerformances(rows);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Inscription non trouvée l'affectation de la place ne peut pas se faire !")});
    // A row without its entry is reported but does not stop the ranking: E1 still gets its place
    // stored. This differs from a write refused by the database, which undoes the places of every
    // row.
    EXPECT_EQ(stored(QStringLiteral("E1"), QUALIF_PLACE), QStringLiteral("1"));

    s.selectHeaderIdentifiants.competition.is_relais = true;
    try {
        s.vstListeEdited_UpdateNodeValue(row(QStringLiteral("E1")), iut_Performance);
        FAIL() << "no error";
    } catch (const std::runtime_error &e) {
        // The whole text is compared, so any change of its wording has to be made here as well.
        EXPECT_STREQ(e.what(), "Message d'erreur : On en gère pas encore ce mode EQUIPE !");
    }
}

TEST_F(ListHeaderInputTest, LaterRoundsOfEntriesNoLongerQualifiedAreDropped)
{
    entrants({1000, 1100});
    for (const char *numec : {"E1", "E2"}) {
        resultat(QLatin1String(numec), COMPET, EPREUVE, TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PERFS, 950);
        resultat(QLatin1String(numec), COMPET, EPREUVE, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERFS, 900);
    }
    // The only difference between the two entries. E2 keeps its later rounds because of this mark,
    // and E1, with the same results but no mark, loses them.
    resultat(QStringLiteral("E2"), COMPET, EPREUVE, TYPE_RESULTAT_COMMON_QUALIFIE_SERIE, 1); // still qualified
    select(TOUR_SERIE);
    fill();

    s.vstListeEditing_RemoveResultatsOthersTours(); // not allowed by the sport: nothing
    EXPECT_TRUE(s.removed.isEmpty());

    s.authorizeOtherTours = true;
    s.vstListeEditing_RemoveResultatsOthersTours();
    // One removal per later round, semi-final before final, and for E1 alone. The feedback lines
    // follow the same order.
    EXPECT_EQ(s.removed, (QList<int>{TOUR_DEMI, TOUR_FINALE}));
    EXPECT_EQ(feedback, (QStringList{QStringLiteral("Suppression des résultats de Nom1 Prénom pour la DEMI"),
                                     QStringLiteral("Suppression des résultats de Nom1 Prénom pour la FINALE")}));
    EXPECT_EQ(stored(QStringLiteral("E1"), TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERFS), QStringLiteral("-"));
    EXPECT_EQ(stored(QStringLiteral("E2"), TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERFS), QStringLiteral("900"));

    // shown round the final: nothing to drop
    s.removed.clear();
    s.selectHeaderIdentifiants.tour.current = TOUR_FINALE;
    s.vstListeEditing_RemoveResultatsOthersTours();
    EXPECT_TRUE(s.removed.isEmpty());
}

TEST_F(ListHeaderInputTest, TheQualificationMarkCyclesAndIsStored)
{
    entrants({1000});
    select(TOUR_SERIE);
    fill();
    rInscriptionInput &r = row(QStringLiteral("E1"));
    // Starting with no mark, three toggles go through 1 and 2 and back to 0. Each step is written
    // at once, and the last one stores "0" rather than removing the row.
    for (int expected : {1, 2, 0}) {
        s.vstListeToogleQualifies(r);
        EXPECT_EQ(r.tour.qualifie, expected);
        EXPECT_EQ(stored(QStringLiteral("E1"), TYPE_RESULTAT_COMMON_QUALIFIE_SERIE), QString::number(expected));
    }
}

TEST_F(ListHeaderInputTest, EmptyingHeatsAndLanesKeepsTheOrder)
{
    entrants({1000, 1100});
    select(TOUR_SERIE);
    fill();
    // Set in the rows only, nothing of it stored. The lane found as "0" afterwards was therefore
    // written by the emptying itself. Unlike a state, which clears all three values, this leaves
    // the running order at 5.
    for (auto *r : rows) {
        r->tour.serie = 2;
        r->tour.couloir = 3;
        r->tour.ordre_de_passage = 5;
    }
    s.viderSerieCouloirOrdrePassage(rows);
    for (auto *r : rows) {
        EXPECT_EQ(r->tour.serie + r->tour.couloir, 0);
        EXPECT_EQ(r->tour.ordre_de_passage, 5);
        EXPECT_EQ(stored(r->eleve.numec, QUALIF_COULOIR), QStringLiteral("0"));
    }
}

// ---- Rules without the database

TEST_F(ListHeaderInputTest, TheChoiceCaptionNamesTheEventUnlessTheKindRunsOneRacePerCompetition)
{
    EXPECT_EQ(s.competitionCaption(), QStringLiteral("Sélectionner une compétition"));
    s.selectHeaderIdentifiants.competition.id = COMPET;
    s.selectHeaderIdentifiants.competition.nom = QStringLiteral("Benjamins");
    s.selectHeaderIdentifiants.epreuve.nom = QStringLiteral("50m");
    EXPECT_EQ(s.competitionCaption(), QStringLiteral("Benjamins - 50m"));
    // The selection is left as it is and only the current championship changes, so the shorter
    // caption comes from the kind being looked up at each call.
    championnat(cs_Cross, CHAMPIONNAT + 1);
    ASSERT_EQ(igCurrentChampionnat.getChampionnatSport(), cs_Cross);
    EXPECT_EQ(s.competitionCaption(), QStringLiteral("Benjamins"));
}

TEST(ListHeaderInputRules, ColumnRatiosWithAndWithoutBibsAndTeam)
{
    // The first flag gives the second column its 8, the second flag the fourth. A hidden column is
    // 0, and its share goes elsewhere: without the team column the two of 19 become 23, and
    // without bibs five columns go from 7 to 9.
    EXPECT_EQ(TRgListHeaderInput::columnRatios(true, true), (QList<int>{7, 8, 19, 8, 7, 19, 7, 7, 7, 9}));
    EXPECT_EQ(TRgListHeaderInput::columnRatios(false, false), (QList<int>{9, 0, 23, 0, 9, 23, 9, 9, 9, 9}));
    EXPECT_EQ(TRgListHeaderInput::columnRatios(true, false), (QList<int>{7, 8, 23, 0, 7, 23, 7, 7, 7, 9}));
}

TEST(ListHeaderInputRules, FilterIgnoresOneCharacterCaseAndAccents)
{
    rInscriptionInput r;
    r.eleve.nom = QStringLiteral("Lefèvre");
    r.eleve.prenom = QStringLiteral("Zoé");
    r.eleve.numec = QStringLiteral("N123");
    r.association.nom = QStringLiteral("Collège Jules Verne");
    r.association.sigle = QStringLiteral("CJV");
    struct {
        // An empty or blank text applies and matches every row, which is how the filter is taken
        // off. A single letter does not apply, so its match is not checked. The rest cover surname
        // with first name, part of the student number, and both names of the association.
        const char *text;
        bool applies, matches;
    } cases[] = {{"", true, true},    {"  ", true, true},      {"z", false, true},  {"LEFEVRE ZOE", true, true},
                 {"n12", true, true}, {"college", true, true}, {"cjv", true, true}, {"Martin", true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TRgListHeaderInput::isFilterText(QString::fromUtf8(c.text)), c.applies);
        if (c.applies) {
            EXPECT_EQ(TRgListHeaderInput::filterMatches(r, QString::fromUtf8(c.text)), c.matches);
        }
    }
}

TEST(ListHeaderInputRules, PlaceSortPutsRowsWithoutPlaceLastBothWays)
{
    const auto mk = [](int place, int etat) {
        rInscriptionInput r;
        r.tour.place = place;
        r.tour.etat = etat;
        return r;
    };
    // The disqualified row carries place 3 on purpose: its state must count before its place.
    const rInscriptionInput first = mk(1, 0), second = mk(2, 0), none = mk(0, 0), dsq = mk(3, ETAT_DISQUALIFIE);
    // ascending: placed rows first, the row without place and the state after them
    EXPECT_LT(TRgListHeaderInput::compareRows(first, second, lhc_Place, false), 0);
    EXPECT_LT(TRgListHeaderInput::compareRows(second, none, lhc_Place, false), 0);
    EXPECT_LT(TRgListHeaderInput::compareRows(second, dsq, lhc_Place, false), 0);
    // descending reverses the comparison: the smallest value, no place, ends last
    EXPECT_GT(TRgListHeaderInput::compareRows(second, first, lhc_Place, true), 0);
    // A row without a place is ranked above 2 in ascending order but below 1 in descending order.
    // The direction has to be known to compareRows for that, since a plain reversal by the caller
    // would bring such rows to the top.
    EXPECT_GT(TRgListHeaderInput::compareRows(first, none, lhc_Place, true), 0);
    EXPECT_GT(TRgListHeaderInput::compareRows(first, dsq, lhc_Place, true), 0);
}

} // namespace
