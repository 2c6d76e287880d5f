// Structures, championships, competitions, days and sub-championships.

#include "core/DataModSGBD.h"
#include "core/aChampionnats.h"
#include "core/aCommon.h"
#include "core/aCompetitions.h"
#include "core/aJournees.h"
#include "core/aLocalisations.h"
#include "core/aSousChampionnats.h"
#include "core/aStructures.h"
#include "core/uDialogService.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

namespace {

// Helpers for the tests on structures and championships. flag() reads one link's state straight
// from the table, without the functions under test; championnatWithDays() builds the chain of
// places, championship, competition and days that the date lookups go through.
class StructuresTest : public TDialogDatabaseTest {
protected:
    int flag(const QString &structure, int championnat)
    {
        // The fallback -1 differs from both flag values, so a link that doesn't exist can't pass
        // for one that is switched off.
        return iAccessDB->getQueryIntValue(QStringLiteral("SELECT FLAG_ACTIF FROM STRUCTURES_CHAMPIONNATS"
                                                          " WHERE FK_STRUCTURES_NUMEC = ? AND FK_CHAMPIONNATS_ID = ?"),
                                           -1, {structure, championnat});
    }
    // A championship of structure S1 with competition 11, event 7, and days.
    void championnatWithDays(const QVector<std::pair<TDateTime, int>> &days)
    {
        // Two places in the same town with different names and postcodes, so that days can differ
        // by place alone. An ASSERT that fails here leaves only this helper, and the calling test
        // goes on.
        ASSERT_TRUE(insertOrUpdateLocalisation(1, QStringLiteral("Stade Léo-Lagrange"), QStringLiteral("35000"),
                                               QStringLiteral("Rennes")));
        ASSERT_TRUE(insertOrUpdateLocalisation(2, QStringLiteral("Piscine"), QStringLiteral("35200"),
                                               QStringLiteral("Rennes")));
        ASSERT_TRUE(insertOrUpdateChampionnat(5, QStringLiteral("Athlétisme"), 6, 1, 1, 1));
        // The last argument ties competition 11 to championship 5. Days are stored by competition,
        // so the lookups by championship need this link.
        ASSERT_TRUE(insertOrUpdateCompetition(11, QStringLiteral("Benjamins"), 5));
        // Days are numbered from 1 in the order of the list, each starting and ending on the same
        // date. Note the argument order: event 7 then competition 11 here, but competition then
        // event in getJourneeSiUnique and getJourneeNumero.
        int n = 0;
        for (const auto &[date, place] : days)
            ASSERT_TRUE(insertOrUpdateJournee(++n, date, date, QStringLiteral("S1"), 7, 11, place));
    }
};

TEST_F(StructuresTest, AnImportSwitchesOffWhatLeftTheListAndBackOnWhatCameBack)
{
    // "S10" begins with "S1", so an update that matched structures by prefix would change it too.
    for (const char *s : {"S1", "S10"})
        ASSERT_TRUE(insertOrUpdateStructure(QString::fromLatin1(s), QStringLiteral("Structure"), QStringLiteral("SD"),
                                            QString(), QString(), QString()));
    for (int c : {1, 2})
        for (const char *s : {"S1", "S10"})
            ASSERT_TRUE(insertOrUpdateStructureChampionnat(QString::fromLatin1(s), c));
    // the next import of S1 lists championship 2 only
    setFlagActif(QStringLiteral("S1"), QStringLiteral("STRUCTURES_CHAMPIONNATS"), 0);
    // An import works in two steps, in this order: switch off all the structure's links, then
    // write those on the new list, which sets their flag back to 1. Done the other way round,
    // everything would end up switched off.
    ASSERT_TRUE(insertOrUpdateStructureChampionnat(QStringLiteral("S1"), 2));
    EXPECT_EQ(flag(QStringLiteral("S1"), 1), 0);
    EXPECT_EQ(flag(QStringLiteral("S1"), 2), 1);
    EXPECT_EQ(flag(QStringLiteral("S10"), 1), 1); // another structure is untouched
    // The upsert finds the existing row and sets its flag to 1 again, so a championship that
    // returns needs no special call.
    ASSERT_TRUE(insertOrUpdateStructureChampionnat(QStringLiteral("S1"), 1));
    EXPECT_EQ(flag(QStringLiteral("S1"), 1), 1);

    ASSERT_TRUE(insertOrUpdateStructureCompetition(QStringLiteral("S1"), 2, 21));
    ASSERT_TRUE(insertOrUpdateStructureCompetition(QStringLiteral("S1"), 2, 22));
    setCompetitionFlagActif(QStringLiteral("S1"), 2, 0);
    // Both links must be off for the sum to be 0; one left on would give 1.
    EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT SUM(FLAG_ACTIF) FROM STRUCTURES_COMPETITIONS"), -1),
              0);
    // The flag plays no part in this lookup: both competitions were just switched off and are
    // still listed, joined by a comma. A structure without any gives an empty text.
    EXPECT_EQ(getCompetitionIds(QStringLiteral("S1"), 2), QStringLiteral("21,22"));
    EXPECT_EQ(getCompetitionIds(QStringLiteral("S10"), 2), QString());

    // A table name can't be bound as an SQL parameter, so the function accepts only certain names.
    // ELEVES is a real table and is still refused, and an accepted name followed by more text is
    // refused as a whole. The error is an exception, not a message to the user.
    EXPECT_THROW(setFlagActif(QStringLiteral("S1"), QStringLiteral("ELEVES"), 0), std::invalid_argument);
    EXPECT_THROW(setFlagActif(QStringLiteral("S1"), QStringLiteral("STRUCTURES_CHAMPIONNATS; DELETE FROM SPORTS"), 0),
                 std::invalid_argument);
}

TEST_F(StructuresTest, StructureIdentifiersWithWildcardsAreValues)
{
    // Read as LIKE patterns, "S%" would match all three identifiers and "S_1" would match "SA1" as
    // well. As plain values each matches only itself.
    for (const char *s : {"S%", "S_1", "SA1"}) {
        ASSERT_TRUE(insertOrUpdateStructureChampionnat(QString::fromLatin1(s), 1));
        ASSERT_TRUE(insertOrUpdateStructureCompetition(QString::fromLatin1(s), 1, 10));
    }
    setFlagActif(QStringLiteral("S%"), QStringLiteral("STRUCTURES_CHAMPIONNATS"), 0);
    setCompetitionFlagActif(QStringLiteral("S_1"), 1, 0);
    EXPECT_EQ(flag(QStringLiteral("S%"), 1), 0);
    // Had "S%" acted as a pattern, this flag and the next would be 0 too. The count below makes
    // the same check on the competitions: 1 row off for "S_1", where a pattern would give 2.
    EXPECT_EQ(flag(QStringLiteral("S_1"), 1), 1);
    EXPECT_EQ(flag(QStringLiteral("SA1"), 1), 1);
    EXPECT_EQ(iAccessDB->getQueryIntValue(
                  QStringLiteral("SELECT COUNT(*) FROM STRUCTURES_COMPETITIONS WHERE FLAG_ACTIF = 0"), -1),
              1);

    insertOrUpdateSousChampionnats(1, QStringLiteral("Courses"));
    insertOrUpdateStructureSousChampionnat(QStringLiteral("S_1"), 1, 1);
    // The sub-championship is linked to "S_1" only, so "SA1" must not find it. An id of -9999 is
    // the answer for nothing found.
    EXPECT_EQ(getSousChampionnatStructure(QStringLiteral("SA1"), 1, QStringLiteral("cour")).id, -9999);
    // Part of the name is enough and case is ignored: "cour" finds "Courses".
    EXPECT_EQ(getSousChampionnatStructure(QStringLiteral("S_1"), 1, QStringLiteral("cour")).id, 1);
    // the search text's own wildcards match only themselves
    EXPECT_EQ(getSousChampionnatStructure(QStringLiteral("S_1"), 1, QStringLiteral("C_urses")).id, -9999);
    EXPECT_EQ(getSousChampionnatStructure(QStringLiteral("S_1"), 1, QStringLiteral("%")).id, -9999);
    insertOrUpdateSousChampionnats(2, QStringLiteral("Épreuves de sauts"));
    insertOrUpdateStructureSousChampionnat(QStringLiteral("S_1"), 1, 2);
    // Ignoring case must also work beyond ASCII: the small accented letter typed here has to match
    // the capital one stored.
    EXPECT_EQ(getSousChampionnatStructure(QStringLiteral("S_1"), 1, QStringLiteral("épreuves")).nom,
              QStringLiteral("Épreuves de sauts"));
    // "Courses" doesn't begin with an s, so this shows that the text is searched anywhere in the
    // name. With two matches the function gives none rather than choosing one.
    EXPECT_EQ(getSousChampionnatStructure(QStringLiteral("S_1"), 1, QStringLiteral("s")).id, -9999); // both match
}

TEST_F(StructuresTest, ImportTimesGoToTheNamedColumnOnly)
{
    ASSERT_TRUE(insertOrUpdateStructure(QStringLiteral("S1"), QStringLiteral("SD 35"), QStringLiteral("SD"), QString(),
                                        QString(), QString()));
    // The month and day are both small numbers, so a swap would show: 1 March must read back as
    // 01/03/2025, day first.
    const TDateTime when = TDateTime::fromDateTime(QDateTime(QDate(2025, 3, 1), QTime(10, 30, 15)));
    EXPECT_TRUE(setStructureDernierImportDateTime(QStringLiteral("S1"), when, STRUCTURE_DHDI_ELEVES));
    // NOM is a real column of the table, but not one that holds an import time. The call returns
    // false, shows no message, and the name read below is unchanged.
    EXPECT_FALSE(setStructureDernierImportDateTime(QStringLiteral("S1"), when, QStringLiteral("NOM")));
    EXPECT_EQ(iAccessDB->getQueryStrValue(QStringLiteral("SELECT DHDI_ELEVES FROM STRUCTURES")),
              QStringLiteral("01/03/2025 10:30:15"));
    EXPECT_EQ(iAccessDB->getQueryStrValue(QStringLiteral("SELECT NOM FROM STRUCTURES")), QStringLiteral("SD 35"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(StructuresTest, ChampionshipForeignKeysWithoutValueAreNull)
{
    // Each of these three values stands for "no value". Stored as they are, they would point to
    // rows that don't exist in the linked tables.
    for (int none : {0, -9999, -9998}) {
        ASSERT_TRUE(insertOrUpdateChampionnat(1, QStringLiteral("Cross"), none, none, none, none));
        // All four columns are tested in one condition, so a single one left with a number gives
        // 0. The championship keeps id 1 in each turn and is rewritten, which is why the count
        // stays at 1.
        EXPECT_EQ(iAccessDB->getQueryIntValue(
                      QStringLiteral(
                          "SELECT COUNT(*) FROM CHAMPIONNATS WHERE FK_SPORTS_ID IS NULL AND FK_MODE_SPORTS_ID IS NULL"
                          " AND FK_NIVEAUX_ID IS NULL AND FK_TYPE_SPORTS_ID IS NULL"),
                      -1),
                  1)
            << none;
    }
    // A NULL sport reads back as 0 and a NULL type as an empty text, so a caller meets neither
    // NULL nor -9999.
    EXPECT_EQ(getChampionnatSport(1), 0);
    EXPECT_EQ(getTypeSportChampionnat(1), QString());
    iAccessDB->execSQL(QStringLiteral("INSERT INTO TYPE_SPORTS VALUES (3, 'Critérium')"));
    iAccessDB->execSQL(QStringLiteral("INSERT INTO MODE_SPORTS VALUES (2, 'Ind. et équipe')"));
    // The four keys follow the order sport, mode, level, type: 58, 2, 1, 3. The type and mode rows
    // were added first because the two lookups below return their names, not their numbers.
    ASSERT_TRUE(insertOrUpdateChampionnat(1, QStringLiteral("Natation"), 58, 2, 1, 3));
    EXPECT_EQ(getChampionnatSport(1), 58);
    EXPECT_EQ(getTypeSportChampionnat(1), QStringLiteral("Critérium"));
    EXPECT_EQ(getModeSportChampionnat(1), QStringLiteral("Ind. et équipe"));
}

TEST_F(StructuresTest, DateAndPlaceOnlyWhenAllDaysShareThem)
{
    // Two days alike in date and place count as one answer: it is the number of distinct dates and
    // places that decides, not the number of rows.
    championnatWithDays({{dayOf(2025, 5, 14), 1}, {dayOf(2025, 5, 14), 1}});
    EXPECT_EQ(getDateEtLieuChampionnatSiUnique(QStringLiteral("S1"), 5),
              QStringLiteral("Le 14/05/2025, Stade Léo-Lagrange, 35000 Rennes"));
    EXPECT_EQ(getDateEtLieuChampionnatSiUnique(QStringLiteral("S2"), 5), QString());
    // The new day belongs to another event, 8, at the same place. The question is asked for the
    // championship as a whole, so this one differing date is enough to empty the answer.
    ASSERT_TRUE(insertOrUpdateJournee(3, dayOf(2025, 5, 15), dayOf(2025, 5, 15), QStringLiteral("S1"), 8, 11, 1));
    EXPECT_EQ(getDateEtLieuChampionnatSiUnique(QStringLiteral("S1"), 5), QString()); // two dates
    // With days on 14 and 15 May the earliest is returned. A championship without days gives a
    // null date, not an error.
    EXPECT_EQ(getPremiereJourneeChampionnat(QStringLiteral("S1"), 5).toDate(), QDate(2025, 5, 14));
    EXPECT_TRUE(getPremiereJourneeChampionnat(QStringLiteral("S1"), 6).isNull());
}

TEST_F(StructuresTest, SingleDayLookupsDecideByTheNumberOfRows)
{
    championnatWithDays({{dayOf(2025, 5, 14), 1}});
    // With a single day for this structure, competition and event, the lookup needs no date to
    // choose it.
    recJourneeData j = getJourneeSiUnique(QStringLiteral("S1"), 11, 7);
    EXPECT_EQ(j.numero, 1);
    EXPECT_EQ(j.date_debut.toDate(), QDate(2025, 5, 14));
    EXPECT_EQ(getJourneeNumero(QStringLiteral("S1"), 11, 7), 1);
    // Nothing found is 0 here, while the record lookups below signal it with a numero of -9999. A
    // caller has to test for the right one.
    EXPECT_EQ(getJourneeNumero(QStringLiteral("S1"), 11, 8), 0);

    ASSERT_TRUE(insertOrUpdateJournee(2, dayOf(2025, 5, 21), dayOf(2025, 5, 21), QStringLiteral("S1"), 7, 11, 2));
    // Two rows are as good as none when no date is given: the function doesn't pick one.
    EXPECT_EQ(getJourneeSiUnique(QStringLiteral("S1"), 11, 7).numero, -9999);
    EXPECT_EQ(getJourneeSiUnique_deprecated(QStringLiteral("S1"), 11, 7).numero, -9999);
    EXPECT_EQ(getJourneeSiUniqueOrSameDate(QStringLiteral("S1"), 11, 7, dayOf(2025, 5, 21)).numero, 2);
    // Only the date part is compared: 14 May at 15:00 still finds the day stored for 14 May.
    const TDateTime afternoon = TDateTime::fromDateTime(QDateTime(QDate(2025, 5, 14), QTime(15, 0)));
    EXPECT_EQ(getJourneeSiUniqueOrSameDate(QStringLiteral("S1"), 11, 7, afternoon).numero, 1);
    // Several days and none on that date: the lookup doesn't fall back to the nearest one.
    EXPECT_EQ(getJourneeSiUniqueOrSameDate(QStringLiteral("S1"), 11, 7, dayOf(2025, 6, 1)).numero, -9999);

    TMemDataset ds;
    // Both days are expected, since this call lists them without choosing. fieldIndex() tells
    // whether the HORAIRE column is in the result, whatever its content.
    getJournees(QStringLiteral("S1"), 11, 7, &ds);
    EXPECT_EQ(ds.recordCount(), 2);
    EXPECT_GE(ds.fieldIndex(QStringLiteral("HORAIRE")), 0);
}

TEST_F(StructuresTest, CompetitionPairs)
{
    iAccessDB->execSQL(QStringLiteral("INSERT INTO GENRES VALUES (1, 'Garçon', 'G')"));
    iAccessDB->execSQL(QStringLiteral("INSERT INTO GENRES VALUES (2, 'Fille', 'F')"));
    iAccessDB->execSQL(QStringLiteral("INSERT INTO CATEGORIES VALUES (1, 'B', 'Benjamin')"));
    iAccessDB->execSQL(QStringLiteral("INSERT INTO CATEGORIES VALUES (2, 'M', 'Minime')"));
    // The last two numbers are the category, then the genre: 12 is "BF", category 1 with genre 2.
    // Two of the pairs share category B and two share genre F, which the list checks below rely
    // on.
    iAccessDB->execSQL(QStringLiteral("INSERT INTO GENRE_CATEGORIES VALUES (11, 'BG', 1, 1)"));
    iAccessDB->execSQL(QStringLiteral("INSERT INTO GENRE_CATEGORIES VALUES (12, 'BF', 1, 2)"));
    iAccessDB->execSQL(QStringLiteral("INSERT INTO GENRE_CATEGORIES VALUES (22, 'MF', 2, 2)"));
    ASSERT_TRUE(insertOrUpdateCompetition(11, QStringLiteral("Benjamins-Minimes"), 5));
    // The competition itself exists already; this asks for a link with event 7, and there is none
    // yet.
    EXPECT_FALSE(existCompetitionEpreuve(11, 7));
    // Pair 22 is written twice on purpose: the second call must succeed without adding a row, so
    // three pairs remain.
    for (int pair : {11, 12, 22, 22})
        ASSERT_TRUE(insertOrUpdateCompetitionEpreuveGenreCategorie(11, 7, pair));
    EXPECT_TRUE(existCompetitionEpreuve(11, 7));
    EXPECT_EQ(getCompetitionLibelle(11), QStringLiteral("Benjamins-Minimes"));
    EXPECT_EQ(getGenreCategoryCompetition(11, 7).split(QLatin1Char(',')).size(), 3);
    // F comes from two pairs but must appear once. The list is sorted before comparing because no
    // order is expected of the function.
    QStringList genres = getGenresCompetition(11, 7).split(QLatin1Char(','));
    genres.sort();
    EXPECT_EQ(genres, (QStringList{"F", "G"}));
    // Three entries for two categories: unlike the genres, this list is not reduced to distinct
    // values, so a caller must expect repeats.
    EXPECT_EQ(getCategoryCompetition(11, 7).split(QLatin1Char(',')).size(), 3);
}

TEST_F(StructuresTest, SubChampionshipsByName)
{
    const struct {
        int id;
        const char *nom;
    } names[] = {{1, "Courses"}, {2, "Épreuves de sauts"}, {3, "Critérium courses"}, {4, "Lancers"}};
    // Sub-championship 4 is tied to competition 12 and the other three to 11. This gives one
    // competition with a single sub-championship and one with several, for the checks at the end.
    for (const auto &n : names) {
        insertOrUpdateSousChampionnats(n.id, QString::fromUtf8(n.nom));
        insertOrUpdateSousChampionnatCompetition(QStringLiteral("S1"), 5, n.id, n.id == 4 ? 12 : 11);
    }
    insertOrUpdateSousChampionnatCompetition(QStringLiteral("S1"), 5, 1, 11); // the same link once
    EXPECT_EQ(getSousChampionnatsSautId(QStringLiteral("S1"), 5).id, 2);      // accents ignored
    // Ids 1 and 3 both contain the word searched for. This lookup keeps the last one, unlike
    // getSousChampionnatStructure, which answers -9999 when several match.
    EXPECT_EQ(getSousChampionnatsCourseId(QStringLiteral("S1"), 5).id, 3);    // two match: the last read
    EXPECT_EQ(getSousChampionnatsCriteriumId(QStringLiteral("S1"), 5, 11).nom, QStringLiteral("Critérium courses"));
    EXPECT_EQ(getSousChampionnatsLancerId(QStringLiteral("S1"), 5).id, 4);
    // The name exists, but its link is with competition 12, so asking within 11 finds nothing.
    EXPECT_EQ(getSousChampionnatsId(QStringLiteral("S1"), 5, QStringLiteral("LANCERS"), 11).id, -9999);
    EXPECT_EQ(getSousChampionnatsChampionnatId(QStringLiteral("S1"), 5, -9999).id, -9999);

    EXPECT_EQ(getSousChampionnatCompetition(QStringLiteral("S1"), 5, 12), 4);
    // Ids 1, 2 and 3 all belong to competition 11. Several and none give the same -9999, so the
    // caller can't tell them apart from the result.
    EXPECT_EQ(getSousChampionnatCompetition(QStringLiteral("S1"), 5, 11), -9999); // several
    EXPECT_EQ(getSousChampionnatCompetition(QStringLiteral("S1"), 5, 13), -9999); // none
}

TEST_F(StructuresTest, DatabaseErrorsGiveDefaultsOrTheDocumentedError)
{
    // Dropping a table makes the next statement that uses it fail, a simple way to bring out how
    // each function handles an error. The drops add up through the test, so the order of the calls
    // matters.
    dropTable(QStringLiteral("INSCRIPTIONS_JOURNEES"));
    try {
        updateSousChampionnatInscriptionJournee(QStringLiteral("S1"), 1, 1, 1, 1, 3);
        // FAIL() records the failure and returns from the test; without it, a call that raised
        // nothing would pass unnoticed.
        FAIL() << "no error";
    } catch (const std::runtime_error &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Message d'erreur : "))) << e.what();
    }
    dropTable(QStringLiteral("JOURNEES"));
    // With JOURNEES gone these lookups give the same answers as for no day found, so a caller
    // can't tell an error from an empty result.
    EXPECT_EQ(getJourneeSiUnique(QStringLiteral("S1"), 11, 7).numero, -9999);
    EXPECT_EQ(getJourneeNumero(QStringLiteral("S1"), 11, 7), 0);
    EXPECT_EQ(getDateEtLieuChampionnatSiUnique(QStringLiteral("S1"), 5), QString());
    EXPECT_TRUE(getPremiereJourneeChampionnat(QStringLiteral("S1"), 5).isNull());
    // The messages have been gathered since the start of the test, so this also proves that the
    // earlier calls stayed silent. Only getPremiereJourneeChampionnat reported its error.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(QStringLiteral("Erreur getPremiereJourneeChampionnat :")));
    EXPECT_FALSE(insertOrUpdateJournee(1, dayOf(2025, 1, 1), dayOf(2025, 1, 1), QStringLiteral("S1"), 7, 11, 1));
    dropTable(QStringLiteral("SOUS_CHAMPIONNATS_COMPETITIONS"));
    // On the same missing table three behaviours are expected: this lookup returns its default,
    // the write below does nothing visible, and the search by name lets the exception through, so
    // its callers must be ready to catch it.
    EXPECT_EQ(getSousChampionnatCompetition(QStringLiteral("S1"), 5, 12), -9999);
    insertOrUpdateSousChampionnatCompetition(QStringLiteral("S1"), 5, 1, 11); // silent
    EXPECT_ANY_THROW(getSousChampionnatsCourseId(QStringLiteral("S1"), 5));
}

} // namespace
