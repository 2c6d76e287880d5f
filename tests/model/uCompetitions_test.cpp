// The competition events of a championship and the days, on the demo
// database: the merge of one event's sex-and-category pairs, counts,
// relay flag, start and rounds parameters, lookups; the structure's days and
// the days of one event; the current championship's parameters.

#include "core/DataModSGBD.h"
#include "core/aCompetitions.h"
#include "core/aCompetitionsParametres.h"
#include "core/aEpreuves.h"
#include "core/aGenreCategories.h"
#include "core/aJournees.h"
#include "core/aStructures.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "model/uChampionnats.h"
#include "model/uChampionnatsParametres.h"
#include "model/uCompetitions.h"
#include "model/uJournees.h"
#include "sports/cross/rules/uCrossDemo.h"
#include "sports/cross/rules/uCrossKinds.h"
#include "support/ChampionnatTest.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks the lists that TCompetitions and TJournees build from the database, and the parameters
// stored beside them. Before each test the fixture builds the demo and selects its current
// championship, since several calls take no championship and use igCurrentChampionnat. Tests then
// add entries, days, relays or parameters through iAccessDB and the static setters, build a list
// and compare its items. Rows are inserted before the list is built, because counts and start
// times are read from the items.
const QString STRUCTURE = QStringLiteral("S0001");

class CompetitionsTest : public TChampionnatTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the demo is built on what it prepares, and the selection
        // comes last because it needs the demo rows. A fatal failure here makes the test framework
        // skip the test body.
        TChampionnatTest::SetUp();
        buildDemoDatabase(0);
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(demoDatabase().championnatCourant, STRUCTURE));
    }
    void TearDown() override
    {
        // The provider is global and may hold a lambda that refers to local variables of a
        // finished test. It is cleared here so that no later test can call it.
        setCompetitionParametreDefaultProvider({});
        TChampionnatTest::TearDown();
    }
    // Adds one entry for one event and one day, always for STRUCTURE. An actif of 0 stores a
    // disabled entry, which the counts of events and days must leave out.
    void entry(int inscription, int competition, int epreuve, int journee, int actif)
    {
        iAccessDB->execSQL(QStringLiteral("INSERT INTO INSCRIPTIONS_JOURNEES (FK_INSCRIPTIONS_ID, FK_JOURNEES_NUMERO,"
                                          " FK_STRUCTURES_NUMEC, FK_COMPETITIONS_ID, FK_EPREUVES_ID, FLAG_ACTIF)"
                                          " VALUES (?, ?, ?, ?, ?, ?)"),
                           {inscription, journee, STRUCTURE, competition, epreuve, actif});
    }
    // Keeps the items in list order, so comparing the result checks the sorting as well as the
    // content.
    static QStringList pairs(const TCompetitions &l)
    {
        QStringList out;
        for (int i = 0; i < l.list.count(); ++i)
            out << QStringLiteral("%1/%2").arg(l.item(i)->data.libelle, l.item(i)->data.epreuve.value);
        return out;
    }
    // Works on its own copy. It lets a test check which sexes were merged without depending on the
    // order in which they were met: GF and FG both become FG.
    static QString sorted(QString s)
    {
        std::sort(s.begin(), s.end());
        return s;
    }
};

TEST_F(CompetitionsTest, OneItemPerEventOfTheActiveCompetitions)
{
    auto l = TCompetitions::CreateForChampionnat();
    // one competition per category, as the outdoor prints and rules read them
    EXPECT_EQ(pairs(*l),
              (QStringList{"BF/4x60m",    "BF/50m",       "BF/50m haies", "BF/Hauteur",   "BF/Javelot",  "BF/Longueur",
                           "BF/Poids",    "BG/4x60m",     "BG/50m",       "BG/50m haies", "BG/Hauteur",  "BG/Javelot",
                           "BG/Longueur", "BG/Poids",     "MF/120m",      "MF/4x60m",     "MF/80m",      "MF/80m haies",
                           "MF/Hauteur",  "MF/Javelot",   "MF/Longueur",  "MF/Poids",     "MG/120m",     "MG/4x60m",
                           "MG/80m",      "MG/80m haies", "MG/Hauteur",   "MG/Javelot",   "MG/Longueur", "MG/Poids"}));
    const rCompetition &d = l->getItem(1011, 2)->data;
    EXPECT_EQ(d.championnatIdentifiant, demoDatabase().championnatCourant);
    EXPECT_EQ(d.structure_numec, STRUCTURE);
    // one pair, although the competition belongs to four sub-championships
    EXPECT_EQ(d.categories.nombre, 1);
    // An event repeated once per sub-championship would show up here as several identifiers
    // separated by commas.
    EXPECT_EQ(d.genre_categorie_ids.split(QLatin1Char(',')).size(), 1);
    EXPECT_EQ(sorted(d.genres_lib), QStringLiteral("G"));
    // and none of the four is named its own: not the first for every event
    EXPECT_EQ(d.sous_championnat.id, 0);
    EXPECT_EQ(d.sous_championnat.libelle, QString());
    EXPECT_EQ(d.groupes, QStringLiteral("SAUTS"));
    EXPECT_EQ(d.nb_journees, 1);
    // Event 4 is the relay of the same competition. The flag therefore belongs to the event and
    // not to the competition as a whole.
    EXPECT_TRUE(l->getItem(1011, 4)->data.is_relais);
    EXPECT_FALSE(d.is_relais);

    // one competition; an inactive competition is left out of the championship's list
    EXPECT_EQ(TCompetitions::CreateWithParams(STRUCTURE, demoDatabase().championnatCourant, 1012)->list.count(), 8);
    iAccessDB->execSQL(
        QStringLiteral("UPDATE STRUCTURES_COMPETITIONS SET FLAG_ACTIF = 0 WHERE FK_COMPETITIONS_ID = 1012"));
    // The 8 events of 1012 disappear from the 30, which leaves 22.
    EXPECT_EQ(TCompetitions::CreateForChampionnat()->list.count(), 22);
}

TEST_F(CompetitionsTest, PairsOfOneEventMerge)
{
    // G, then F twice: three pairs, each sex once
    ASSERT_TRUE(insertOrUpdateCompetitionEpreuveGenreCategorie(1011, 3, 12)); // BF
    // The demo already gives this event its BG pair. With these two, B and F each occur in two
    // pairs, which is what the merge has to handle.
    ASSERT_TRUE(insertOrUpdateCompetitionEpreuveGenreCategorie(1011, 3, 22)); // MF
    auto l = TCompetitions::CreateWithParams(STRUCTURE, demoDatabase().championnatCourant, 1011);
    const rCompetition &d = l->getItem(1011, 3)->data;
    EXPECT_EQ(d.categories.nombre, 3);
    // The pairs carry G, F and F. The sexes are reduced to one of each, while nombre still counts
    // three pairs.
    EXPECT_EQ(sorted(d.genres_lib), QStringLiteral("FG"));
    QStringList ids = d.genre_categorie_ids.split(QLatin1Char(','));
    // Sorted before comparing, because the order in which pairs are merged is not part of what is
    // checked.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{QStringLiteral("1|1"), QStringLiteral("1|2"), QStringLiteral("2|2")}));
    // With several categories merged, no single label is given. Code that needs the categories has
    // to use the identifiers.
    EXPECT_TRUE(d.categories.libelle.isEmpty());
}

TEST_F(CompetitionsTest, CountsOfTheStructure)
{
    entry(1, 1011, 1, 1, 1);
    entry(2, 1011, 1, 1, 1);
    // Event 1 has three entries, but only the two active ones count. The list of championships
    // differs here: it counts disabled entries too.
    entry(3, 1011, 1, 1, 0); // disabled
    entry(4, 1011, 2, 1, 1);
    // Relays are counted apart from entries, in nb_relais. The row names the structure,
    // championship, competition and event, so it reaches only the item 1011/4.
    iAccessDB->execSQL(
        QStringLiteral("INSERT INTO RELAIS (ID, NOM, STRUCTURE_NUMEC, CHAMPIONNAT_ID, COMPETITION_ID, EPREUVE_ID)"
                       " VALUES (1, 'R1', ?, ?, 1011, 4)"),
        {STRUCTURE, demoDatabase().championnatCourant});
    // A second day for event 1, which already has day 1 in the demo. Its nb_journees becomes 2,
    // and its number of entries must stay at 2.
    ASSERT_TRUE(insertOrUpdateJournee(2, dayOf(2025, 5, 15), dayOf(2025, 5, 15), STRUCTURE, 1, 1011, 1));
    auto l = TCompetitions::CreateForChampionnat();
    EXPECT_EQ(l->getItem(1011, 1)->data.nb_inscrits, 2);
    EXPECT_EQ(l->getItem(1011, 1)->data.nb_journees, 2);
    EXPECT_EQ(l->getItem(1011, 2)->data.nb_inscrits, 1);
    EXPECT_EQ(l->getItem(1011, 4)->data.nb_relais, 1);
    EXPECT_EQ(l->getItem(1012, 8)->data.nb_inscrits, 0); // the minimes' 80m
    // the counts of another structure are not ours
    auto other = TCompetitions::CreateWithParams(QStringLiteral("S0002"), demoDatabase().championnatCourant, 1011);
    // Competition 1011 is still listed for S0002, so getItem finds the event; only the count falls
    // to 0.
    EXPECT_EQ(other->getItem(1011, 1)->data.nb_inscrits, 0);
}

TEST_F(CompetitionsTest, StartAndRoundsFromTheParameters)
{
    const TDateTime dt = TDateTime::fromDateTime(QDateTime(QDate(2025, 5, 14), QTime(10, 15, 0)));
    // Stores the start directly in the database, before any list exists. The list built below must
    // pick it up.
    TCompetitions::setDateDebutBdd(STRUCTURE, 1011, 1, dt);
    setCompetitionParametre(STRUCTURE, 1011, 1, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("2"));
    QStringList asked;
    // Called for parameters with no stored value. The lambda records each request in asked, which
    // it holds by reference, so it must not be called once this test has ended.
    setCompetitionParametreDefaultProvider(
        [&](int c, int e, const QString &sc, const QString &se, const QString &key) -> QString {
            asked << QStringLiteral("%1/%2/%3/%4").arg(c).arg(e).arg(sc, se);
            // Only the number of rounds of event 3 gets a default. An empty string means that
            // there is no default for the other requests.
            return key == COMP_PARAM_NOMBRE_TOURS && e == 3 ? QStringLiteral("1") : QString();
        });
    auto l = TCompetitions::CreateWithParams(STRUCTURE, demoDatabase().championnatCourant, 1011);
    EXPECT_EQ(l->getDateDebut(1011, 1), dt);
    // A listed event without a start and an event that is not listed both give an empty TDateTime,
    // so the result alone does not tell them apart.
    EXPECT_EQ(l->getDateDebut(1011, 2), TDateTime());
    EXPECT_EQ(l->getDateDebut(99, 1), TDateTime());
    // The stored 2 is used for event 1. Event 3 has nothing stored and takes the 1 from the
    // provider.
    EXPECT_EQ(l->getItem(1011, 1)->data.nombre_tour, 2);
    EXPECT_EQ(l->getItem(1011, 3)->data.nombre_tour, 1); // the default, asked with the names
    EXPECT_TRUE(asked.contains(QStringLiteral("1011/3/BG/Poids")));
    // The current championship reads the same stored parameter as the list, so both must agree on
    // 2.
    EXPECT_EQ(igCurrentChampionnat.getParamModeTour(1011, 1), 2);

    const TDateTime later = TDateTime::fromDateTime(QDateTime(QDate(2025, 5, 14), QTime(14, 0, 0)));
    // Changes two places: the item in the list, read back by getDateDebut, and the stored
    // parameter, read back from the database.
    l->setDateDebut(1011, 2, later);
    EXPECT_EQ(l->getDateDebut(1011, 2), later);
    EXPECT_EQ(getDateTimeCompetitionParametre(STRUCTURE, 1011, 2, COMP_PARAM_DATE_DEBUT), later);
    l->setDateDebut(99, 2, later); // not listed: stored all the same
    EXPECT_EQ(getDateTimeCompetitionParametre(STRUCTURE, 99, 2, COMP_PARAM_DATE_DEBUT), later);
}

TEST_F(CompetitionsTest, LookupsAndCopies)
{
    auto l = TCompetitions::CreateForChampionnat();
    EXPECT_EQ(l->getDescription(1012, 9), QStringLiteral("MG"));
    // A pair that is not listed gives its two numbers as text, so the description can be displayed
    // without a test. getItem returns null for the same pair and its callers must check it.
    EXPECT_EQ(l->getDescription(12, 40), QStringLiteral("12/40"));
    EXPECT_EQ(l->getItem(12, 40), nullptr);

    rCompetition node;
    // Marks the completion state of the target as already computed. The copy has to bring over the
    // event, here 120m, without resetting that state.
    node.is_completelyPerformancesFilled.calculated = true;
    node.is_completelyPerformancesFilled.finale.complete = true;
    l->getItem(1012, 9)->assignedToNode(node);
    EXPECT_EQ(node.epreuve.value, QStringLiteral("120m"));
    EXPECT_TRUE(node.is_completelyPerformancesFilled.calculated);
    EXPECT_TRUE(node.is_completelyPerformancesFilled.finale.complete);
}

TEST_F(CompetitionsTest, RelayCompetitions)
{
    // Outside cross-country the groups decide: RELAIS is found among several groups, while the
    // name Relais with only COURSES as group is not enough.
    EXPECT_TRUE(isCompetitionRelais(0, QStringLiteral("Benjamins"), QStringLiteral("COURSES, RELAIS")));
    EXPECT_FALSE(isCompetitionRelais(0, QStringLiteral("Relais"), QStringLiteral("COURSES")));
    EXPECT_TRUE(isCompetitionRelaisCrossInclusif(QStringLiteral("Cross inclusif")));

    // in cross-country the name decides and there are no groups
    ASSERT_TRUE(insertOrUpdateCompetition(1024, QStringLiteral("relais mixte"), DEMO_CROSS_CHAMPIONNAT));
    ASSERT_TRUE(insertOrUpdateStructureCompetition(STRUCTURE, DEMO_CROSS_CHAMPIONNAT, 1024));
    ASSERT_TRUE(insertOrUpdateCompetitionEpreuveGenreCategorie(1024, 10, 21));
    // Selected after the new rows are written. From here on CreateForChampionnat lists the
    // cross-country championship instead of the outdoor one.
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_CROSS_CHAMPIONNAT, STRUCTURE));
    auto l = TCompetitions::CreateForChampionnat();
    // Stops the test if the new competition is not listed, as the next line uses the pointer.
    ASSERT_NE(l->getItem(1024, 10), nullptr);
    EXPECT_TRUE(l->getItem(1024, 10)->data.is_relais);
    // Event 10 is a relay in 1024 and not in 1021. The event is the same, so the difference comes
    // from the name of the competition.
    EXPECT_FALSE(l->getItem(1021, 10)->data.is_relais);
    EXPECT_TRUE(l->getItem(1021, 10)->data.groupes.isEmpty());
}

TEST_F(CompetitionsTest, DaysOfTheStructureOnceEach)
{
    // events of one day starting at different times are still one day
    TJournees::setDateDebutBdd(STRUCTURE, 1011, 1, 1,
                               TDateTime::fromDateTime(QDateTime(QDate(2025, 5, 14), QTime(9, 0, 0))));
    // Events 1 and 2 now start at 9:00 and 11:00 on day 1. A list that grouped by start time would
    // show this date twice.
    TJournees::setDateDebutBdd(STRUCTURE, 1011, 2, 1,
                               TDateTime::fromDateTime(QDateTime(QDate(2025, 5, 14), QTime(11, 0, 0))));
    // whatever days the demo holds: each date of the structure's days once, in order
    QList<QDate> dates;
    // The expected dates are read from the table itself, so this test does not depend on how many
    // days the demo has. Only the first ten characters, the date part, are parsed.
    for (const QString &d : iAccessDB->getQueryList(
             QStringLiteral("SELECT DISTINCT CAST(DATE_DEBUT AS DATE) FROM JOURNEES WHERE FK_STRUCTURES_NUMEC = ?"),
             {STRUCTURE}))
        dates << QDate::fromString(d.left(10), Qt::ISODate);
    // The query has no ORDER BY, so the dates are put in order here to match the list item by
    // item.
    std::sort(dates.begin(), dates.end());
    // Also protects the indexOf further down, which would give -1 if this date were absent.
    ASSERT_TRUE(dates.contains(QDate(2025, 5, 14)));
    // The value -9999 stands for no competition and no event, which asks for the days of the whole
    // structure.
    auto l = TJournees::createWithParams(STRUCTURE, -9999, -9999);
    ASSERT_EQ(l->list.count(), dates.size());
    for (int i = 0; i < dates.size(); ++i) {
        const rJournee &d = l->item(i)->data;
        EXPECT_EQ(d.date_debut, TDateTime::fromDate(dates[i])) << i;
        // An item here stands for a whole date, not for one day of one event. The number is
        // therefore always 1, the competition, event and place are -9999, and entries are not
        // counted.
        EXPECT_EQ(d.numero, 1);
        EXPECT_EQ(d.competition.id, -9999);
        EXPECT_EQ(d.epreuve.id, -9999);
        EXPECT_EQ(d.localisation.id, -9999);
        EXPECT_EQ(d.nb_inscrits, 0);
    }
    // the day of two start times starts at the earlier
    EXPECT_EQ(l->item(int(dates.indexOf(QDate(2025, 5, 14))))->data.horaire,
              TDateTime::fromDateTime(QDateTime(QDate(2025, 5, 14), QTime(9, 0, 0))));
    // a competition given without an event is the same list
    EXPECT_EQ(TJournees::createWithParams(STRUCTURE, 1011, -9999)->list.count(), dates.size());
    EXPECT_EQ(TJournees::createWithParams(QStringLiteral("S0002"), -9999, -9999)->list.count(), 0);
}

TEST_F(CompetitionsTest, DaysOfOneEvent)
{
    entry(1, 1011, 1, 1, 1);
    entry(2, 1011, 1, 1, 1);
    entry(3, 1011, 1, 1, 0);
    // An active entry on the same day but for event 2. It must not be added to the count of event
    // 1, which stays at 2 active entries.
    entry(4, 1011, 2, 1, 1);
    // a second day without a place
    ASSERT_TRUE(insertOrUpdateJournee(2, dayOf(2025, 5, 15), dayOf(2025, 5, 15), STRUCTURE, 1, 1011, -9999));
    entry(5, 1011, 1, 2, 1);
    const TDateTime start = TDateTime::fromDateTime(QDateTime(QDate(2025, 5, 15), QTime(13, 30, 0)));
    // Gives the start of day 2 only. The day row itself was created from the date alone, so 13:30
    // in horaire has to come from this call.
    TJournees::setDateDebutBdd(STRUCTURE, 1011, 1, 2, start);

    auto l = TJournees::createWithParams(STRUCTURE, 1011, 1);
    // Items are read by position below, so a wrong count has to end the test here. They are
    // expected in order of day number.
    ASSERT_EQ(l->list.count(), 2);
    const rJournee &j1 = l->item(0)->data;
    EXPECT_EQ(j1.numero, 1);
    EXPECT_EQ(j1.competition.id, 1011);
    EXPECT_EQ(j1.epreuve.id, 1);
    EXPECT_EQ(j1.nb_inscrits, 2);
    EXPECT_EQ(j1.localisation.id, 1);
    EXPECT_EQ(j1.localisation.ville, QStringLiteral("Rennes"));
    EXPECT_EQ(j1.localisation.code_postal, QStringLiteral("35000"));
    const rJournee &j2 = l->item(1)->data;
    EXPECT_EQ(j2.numero, 2);
    EXPECT_EQ(j2.nb_inscrits, 1);
    // A day without a place stays in the list, with -9999 and an empty address. Dropping it would
    // also hide its entry.
    EXPECT_EQ(j2.localisation.id, -9999);
    EXPECT_TRUE(j2.localisation.adresse.isEmpty());
    EXPECT_EQ(j2.horaire, start);

    rJournee copy;
    l->item(1)->assignedToRecord(copy);
    EXPECT_EQ(copy.horaire, start);
    // An event without days gives an empty list and not the days of the structure: only -9999 asks
    // for those.
    EXPECT_EQ(TJournees::createWithParams(STRUCTURE, 1011, 99)->list.count(), 0);
}

TEST_F(CompetitionsTest, CurrentChampionshipParameters)
{
    // Nothing is stored for this key yet, so the default passed by the caller comes back
    // unchanged.
    EXPECT_EQ(getCurrentChampionnatParametre(CHP_PARAM_METHODE_MESURE, QStringLiteral("D")), QStringLiteral("D"));
    setCurrentChampionnatParametre(CHP_PARAM_PP_TEMPS_SERIE, QStringLiteral("abc"));
    // The text abc is stored but is not a number, so the integer getter falls back to the 180 it
    // was given.
    EXPECT_EQ(getCurrentChampionnatParametreInt(CHP_PARAM_PP_TEMPS_SERIE, 180), 180);
    setCurrentChampionnatParametre(CHP_PARAM_PP_TEMPS_SERIE, QStringLiteral("240"));
    setCurrentChampionnatParametre(CHP_PARAM_PP_TEMPS_SERIE, QStringLiteral("120"));
    // The last write wins: abc, then 240, then 120 under the same key.
    EXPECT_EQ(getCurrentChampionnatParametreInt(CHP_PARAM_PP_TEMPS_SERIE, 180), 120);
    // Reads the same value with the structure and championship spelled out, which shows where the
    // shorter call stores it.
    EXPECT_EQ(
        getChampionnatParametre(STRUCTURE, demoDatabase().championnatCourant, CHP_PARAM_PP_TEMPS_SERIE, QString()),
        QStringLiteral("120"));
    // Three writes must leave one row, so a key is updated in place and not added again. The -1
    // returned if the query fails cannot be mistaken for that count.
    EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM CHAMPIONNATS_PARAMETRES WHERE CLE = ?"),
                                          -1, {CHP_PARAM_PP_TEMPS_SERIE}),
              1);
    setCurrentChampionnatParametre(CHP_PARAM_PP_TEMPS_SERIE, QString()); // kept empty: the default again
    EXPECT_EQ(getCurrentChampionnatParametreInt(CHP_PARAM_PP_TEMPS_SERIE, 180), 180);
    // another championship of the structure keeps its own
    EXPECT_EQ(getChampionnatParametre(STRUCTURE, DEMO_CROSS_CHAMPIONNAT, CHP_PARAM_PP_TEMPS_SERIE, QStringLiteral("x")),
              QStringLiteral("x"));
}

} // namespace
