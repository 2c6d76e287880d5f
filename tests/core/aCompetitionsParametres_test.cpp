// Competition and event parameters in COMPETITIONS_PARAMETRES: the event's
// row and the competition's row, empty values, defaults from a provider,
// typed readers, many rows at once, the next round; and the texts of the
// championship parameter values.

#include "core/DataModSGBD.h"
#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

namespace {

const QString NUMEC = QStringLiteral("S0001");

// Builds on the database fixture and adds two helpers that go straight to the table, so that the
// tests can set up and count rows without the functions under test.
class CompetitionsParametresTest : public TDatabaseTest {
protected:
    void TearDown() override
    {
        // The default provider outlives a test, and the one set in DefaultsComeFromTheProvider
        // captures a local list by reference. Without this reset a later test would call it after
        // that list is gone.
        setCompetitionParametreDefaultProvider({});
        TDatabaseTest::TearDown();
    }
    // A row as another writer may leave it: no event (NULL).
    void insertSansEpreuve(int competition, const QString &key, const QString &value)
    {
        // Plain SQL, because the writer under test takes an event identifier; the NULL in
        // EPREUVES_ID is what makes the row the competition's own.
        iAccessDB->execSQL(
            QStringLiteral("INSERT INTO COMPETITIONS_PARAMETRES (STRUCTURES_NUMEC, COMPETITIONS_ID, CLE, VALEUR,"
                           " EPREUVES_ID) VALUES (?, ?, ?, ?, NULL)"),
            {NUMEC, competition, key, value});
    }
    int rows(int competition, const QString &key)
    {
        // Counts over all events and structures, so a doubled row shows up wherever it was
        // written. An answer of -1 would mean that the query gave nothing.
        return iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM COMPETITIONS_PARAMETRES"
                                                          " WHERE COMPETITIONS_ID = ? AND CLE = ?"),
                                           -1, {competition, key});
    }
};

TEST_F(CompetitionsParametresTest, WritingTwiceKeepsOneRowOfTheEvent)
{
    EXPECT_FALSE(existCompetitionParametre(NUMEC, 10, 12, QStringLiteral("RELAIS_MAX")));
    setCompetitionParametre(NUMEC, 10, 12, QStringLiteral("RELAIS_MAX"), QStringLiteral("5"));
    // The second write replaces the value of the same row, and the blanks around it are gone when
    // it is read back: " 6 " gives "6".
    setCompetitionParametre(NUMEC, 10, 12, QStringLiteral("RELAIS_MAX"), QStringLiteral(" 6 "));
    EXPECT_TRUE(existCompetitionParametre(NUMEC, 10, 12, QStringLiteral("RELAIS_MAX")));
    EXPECT_EQ(rows(10, QStringLiteral("RELAIS_MAX")), 1);
    EXPECT_EQ(getCompetitionParametre(NUMEC, 10, 12, QStringLiteral("RELAIS_MAX")), QStringLiteral("6"));
    EXPECT_EQ(getIntCompetitionParametre(NUMEC, 10, 12, QStringLiteral("RELAIS_MAX")), 6);
    // another event, another structure, another key: nothing
    EXPECT_EQ(getCompetitionParametre(NUMEC, 10, 13, QStringLiteral("RELAIS_MAX")), QString());
    EXPECT_EQ(getCompetitionParametre(QStringLiteral("S0002"), 10, 12, QStringLiteral("RELAIS_MAX")), QString());
    // Keys are compared with their case, so the lower-case spelling finds nothing.
    EXPECT_EQ(getCompetitionParametre(NUMEC, 10, 12, QStringLiteral("relais_max")), QString());
}

// A reader looks for the row of the event first and falls back to the row without event. Both
// insertion orders are tried, because a lookup that merely took the first or the last row found
// would pass with one of them only.
TEST_F(CompetitionsParametresTest, TheEventsRowWinsOverTheCompetitionsRowInAnyOrder)
{
    // competition 10: the row without event first; competition 11: last
    insertSansEpreuve(10, QStringLiteral("NOMBRE_TOURS"), QStringLiteral("1"));
    setCompetitionParametre(NUMEC, 10, 12, QStringLiteral("NOMBRE_TOURS"), QStringLiteral("2"));
    setCompetitionParametre(NUMEC, 11, 12, QStringLiteral("NOMBRE_TOURS"), QStringLiteral("2"));
    insertSansEpreuve(11, QStringLiteral("NOMBRE_TOURS"), QStringLiteral("1"));
    for (int competition : {10, 11}) {
        EXPECT_EQ(getIntCompetitionParametre(NUMEC, competition, 12, QStringLiteral("NOMBRE_TOURS")), 2) << competition;
        // Event 13 has no row of its own yet, so it reads the 1 of the competition's row.
        EXPECT_EQ(getIntCompetitionParametre(NUMEC, competition, 13, QStringLiteral("NOMBRE_TOURS")), 1) << competition;
    }
    // the competition's row is not the event's: writing the event's adds one
    EXPECT_FALSE(existCompetitionParametre(NUMEC, 10, 13, QStringLiteral("NOMBRE_TOURS")));
    setCompetitionParametre(NUMEC, 10, 13, QStringLiteral("NOMBRE_TOURS"), QStringLiteral("0"));
    // The three rows are those of event 12, of event 13 and the one without event.
    EXPECT_EQ(rows(10, QStringLiteral("NOMBRE_TOURS")), 3);
    // The event's "0" is a real value and hides the competition's 1; only an empty text lets the
    // fallback through.
    EXPECT_EQ(getIntCompetitionParametre(NUMEC, 10, 13, QStringLiteral("NOMBRE_TOURS")), 0);

    TCompetitionParametresIndex index;
    // EMPTY_INT_ID in place of a championship means no filter on it, so the rows of competitions
    // 10 and 11 both enter the index.
    index.add(getCompetitionParametresRows(NUMEC, EMPTY_INT_ID));
    EXPECT_EQ(index.value(11, 12, QStringLiteral("NOMBRE_TOURS")), QStringLiteral("2"));
    // Event 99 has no row, so the index must fall back to the competition's row exactly as the
    // single reader does.
    EXPECT_EQ(index.value(11, 99, QStringLiteral("NOMBRE_TOURS")), QStringLiteral("1"));
    EXPECT_EQ(index.value(12, 12, QStringLiteral("NOMBRE_TOURS")), QString());
}

TEST_F(CompetitionsParametresTest, AnEmptyValueCountsAsMissing)
{
    insertSansEpreuve(10, QStringLiteral("TEMPS_SERIE"), QStringLiteral("7"));
    // The event's row now exists but is empty, and must not hide the competition's 7.
    setCompetitionParametre(NUMEC, 10, 12, QStringLiteral("TEMPS_SERIE"), QString());
    EXPECT_EQ(getCompetitionParametre(NUMEC, 10, 12, QStringLiteral("TEMPS_SERIE")), QStringLiteral("7"));
    setCompetitionParametre(NUMEC, 10, 14, QStringLiteral("CHAMBRE_APPEL"), QString());
    EXPECT_EQ(getCompetitionParametre(NUMEC, 10, 14, QStringLiteral("CHAMBRE_APPEL")), QString());

    TCompetitionParametresIndex index;
    // The list restricts the rows loaded to the named keys. The index knows nothing of the others,
    // so a key left out of the list reads as empty even if the table holds it.
    index.add(getCompetitionParametresRows(NUMEC, EMPTY_INT_ID, {QStringLiteral("TEMPS_SERIE")}));
    EXPECT_EQ(index.value(10, 12, QStringLiteral("TEMPS_SERIE")), QStringLiteral("7"));
    EXPECT_EQ(index.value(10, 14, QStringLiteral("CHAMBRE_APPEL")), QString()); // not asked for
}

TEST_F(CompetitionsParametresTest, DefaultsComeFromTheProvider)
{
    // With no provider set, a missing parameter simply reads as an empty text.
    EXPECT_EQ(getCompetitionParametre(NUMEC, 10, 12, QStringLiteral("NOMBRE_TOURS")), QString());
    QStringList calls;
    // The provider records its calls, which lets the test check when it is asked as well as what
    // it answers.
    setCompetitionParametreDefaultProvider(
        [&](int c, int e, const QString &sc, const QString &se, const QString &key) -> QString {
            calls << QStringLiteral("%1/%2/%3/%4/%5").arg(c).arg(e).arg(sc, se, key);
            if (e == 66)
                throw std::runtime_error("Message d'erreur : Epreuve inconnu");
            return key == QLatin1String("NOMBRE_TOURS") ? QStringLiteral("2") : QString();
        });
    EXPECT_EQ(getIntCompetitionParametre(NUMEC, 10, 12, QStringLiteral("NOMBRE_TOURS")), 2);
    // One read makes one call. The third and fourth arguments arrive empty here, hence the three
    // slashes in a row.
    EXPECT_EQ(calls, QStringList{QStringLiteral("10/12///NOMBRE_TOURS")});
    setCompetitionParametre(NUMEC, 10, 12, QStringLiteral("NOMBRE_TOURS"), QStringLiteral("0"));
    EXPECT_EQ(getIntCompetitionParametre(NUMEC, 10, 12, QStringLiteral("NOMBRE_TOURS")), 0); // a stored 0 is a value
    // Still one call: a stored value is answered without asking the provider.
    EXPECT_EQ(calls.size(), 1);
    // a default that cannot be computed reads as empty
    EXPECT_EQ(getCompetitionParametre(NUMEC, 10, 66, QStringLiteral("NOMBRE_TOURS")), QString());
    EXPECT_EQ(getIntCompetitionParametre(NUMEC, 10, 66, QStringLiteral("NOMBRE_TOURS")), 0);
    // The readers above swallow the provider's exception, while getCompetitionParametreDefault
    // lets it through. A caller that uses it directly has to be ready to catch.
    EXPECT_THROW(getCompetitionParametreDefault(10, 66, QStringLiteral("NOMBRE_TOURS")), std::runtime_error);
}

TEST_F(CompetitionsParametresTest, TypedReaders)
{
    // Blanks around a number are accepted, but "1.5" is not cut to 1: text that is not a whole
    // integer reads as 0, the same answer as a stored "0".
    const struct {
        const char *stored;
        int integer;
    } ints[] = {{"12", 12}, {" 12 ", 12}, {"abc", 0}, {"1.5", 0}, {"-3", -3}};
    for (const auto &i : ints) {
        setCompetitionParametre(NUMEC, 10, 12, QStringLiteral("X"), QString::fromUtf8(i.stored));
        EXPECT_EQ(getIntCompetitionParametre(NUMEC, 10, 12, QStringLiteral("X")), i.integer) << i.stored;
    }
    const TDateTime dt = TDateTime::fromDateTime(QDateTime(QDate(2025, 5, 14), QTime(9, 30, 0)));
    setCompetitionParametre(NUMEC, 10, 12, COMP_PARAM_DATE_DEBUT, DatetimeToYYYYMMDDHHmmss(dt));
    // The date is written as text and must come back as the same moment.
    EXPECT_EQ(getDateTimeCompetitionParametre(NUMEC, 10, 12, COMP_PARAM_DATE_DEBUT), dt);
    EXPECT_EQ(getDateTimeCompetitionParametre(NUMEC, 10, 13, COMP_PARAM_DATE_DEBUT), TDateTime());
    // Month 13 and day 99 cannot exist; the reader answers the default TDateTime, as it does for a
    // missing row, and does not throw.
    setCompetitionParametre(NUMEC, 10, 13, COMP_PARAM_DATE_DEBUT, QStringLiteral("20251399")); // not a date
    EXPECT_EQ(getDateTimeCompetitionParametre(NUMEC, 10, 13, COMP_PARAM_DATE_DEBUT), TDateTime());
}

TEST_F(CompetitionsParametresTest, RowsOfAChampionshipOnly)
{
    // Ties competition 10 to championship 1 for this structure. Competition 20 gets no such link,
    // which is what keeps its row out of the filtered list.
    iAccessDB->execSQL(QStringLiteral("INSERT INTO STRUCTURES_COMPETITIONS (FK_STRUCTURES_NUMEC, FK_CHAMPIONNATS_ID,"
                                      " FK_COMPETITIONS_ID, FLAG_ACTIF) VALUES (?, 1, 10, 1)"),
                       {NUMEC});
    setCompetitionParametre(NUMEC, 10, 12, QStringLiteral("A"), QStringLiteral("1"));
    insertSansEpreuve(10, QStringLiteral("B"), QStringLiteral("2"));
    setCompetitionParametre(NUMEC, 20, 12, QStringLiteral("A"), QStringLiteral("3")); // another championship
    setCompetitionParametre(QStringLiteral("S0002"), 10, 12, QStringLiteral("A"), QStringLiteral("4"));
    const QVector<recCompetitionParametreRow> rows = getCompetitionParametresRows(NUMEC, 1);
    // What remains is the row "A" of event 12 and the row "B" without event. The row of
    // competition 20 and that of structure S0002 are left out.
    ASSERT_EQ(rows.size(), 2);
    for (const recCompetitionParametreRow &r : rows) {
        EXPECT_EQ(r.competition_id, 10);
        EXPECT_EQ(r.sans_epreuve, r.cle == QLatin1String("B"));
        // A NULL event is given as 0, so sans_epreuve is the field to test and not the identifier.
        EXPECT_EQ(r.epreuve_id, r.sans_epreuve ? 0 : 12);
    }
    // Without the championship filter competition 20 comes back, making three rows; S0002 stays
    // out, since the structure still filters.
    EXPECT_EQ(getCompetitionParametresRows(NUMEC, EMPTY_INT_ID).size(), 3);
}

TEST(CompetitionsParametres, NextRound)
{
    // Each line holds the first argument, the current round and the expected next one, with -9999
    // for no next round. With 1 the path is 1, 2, end; with 2 it is 1, 3, 2, end, so the next
    // round is not always the current one plus one. First arguments of 0, 3 or -1 give no next
    // round.
    const int rows[][3] = {
        {0, 1, -9999}, {0, 2, -9999}, {1, 1, 2},         {1, 2, -9999}, {1, 3, -9999},  {2, 1, 3},
        {2, 3, 2},     {2, 2, -9999}, {2, -9999, -9999}, {3, 1, -9999}, {-1, 1, -9999},
    };
    for (const auto &r : rows)
        EXPECT_EQ(competitionNextTour(r[0], r[1]), r[2]) << r[0] << "/" << r[1];
}

TEST(ChampionnatsParametres, ValueTexts)
{
    // An unknown, empty or lower-case value falls back to the text for no team ranking, so the
    // result is never empty here. The measurement texts below do the opposite and answer an empty
    // text for a value they do not know.
    const char *const equipes[][2] = {
        {"AUTO", "EQUIPES AUTO"},  {"FORMEE", "EQUIPES FORMEES"}, {"FORMEE_ET_AUTO", "EQUIPES FORMEES ET AUTO"},
        {"NONE", "SANS CLASSEMENT PAR EQUIPES"}, {"", "SANS CLASSEMENT PAR EQUIPES"},         {"auto", "SANS CLASSEMENT PAR EQUIPES"}};
    for (const auto &e : equipes)
        EXPECT_EQ(getChampionnatModeEquipeStr(QString::fromUtf8(e[0])), QString::fromUtf8(e[1])) << e[0];
    const char *const mesures[][2] = {{"METHODE_MESURE_ELECTRIQUE", "MESURES ELECTRIQUES"},
                                      {"METHODE_MESURE_MANUELLE", "MESURES MANUELLES"},
                                      {"", ""},
                                      {"ELECTRIQUE", ""}};
    for (const auto &m : mesures)
        EXPECT_EQ(getChampionnatTypeMesureStr(QString::fromUtf8(m[0])), QString::fromUtf8(m[1])) << m[0];
}

} // namespace
