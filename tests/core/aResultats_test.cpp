/*
 * Checks how results are stored in the RESULTATS table, then how their integer codes are shifted
 * by day and named. The database tests write through the functions under test, mostly by way of
 * put(), then read the whole table back as sorted text lines, so a row too many shows up as well
 * as a missing one. Those helpers and the tested functions share the connection iAccessDB, and
 * dialogs.messages holds what the user would have been shown. A refusal for a missing or unknown
 * student is expected to stay silent, while a write the database refuses must give one message.
 * The last two tests need no database.
 */
#include "core/DataModSGBD.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "platform/FbClient.h"
#include "sports/climbing/rules/uEscaladeResultatCodes.h"
#include "sports/cross/rules/uCrossResultatCodes.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/SportKinds.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// The helpers are static and keep no state: rows() queries the table anew at each call, so a list
// taken before a deletion, such as "after" in the interval test, doesn't follow later changes.
class ResultatsTest : public TDialogDatabaseTest {
protected:
    // "student:structure:competition:event:code=value", ordered by the key.
    static QStringList rows()
    {
        // The five sort columns are the whole key, so the order is fully determined and a test can
        // compare with a literal list. Codes sort as numbers: 1, 2, 12, 130, where text order
        // would give 1, 12, 130, 2.
        QStringList out;
        auto ds = iAccessDB->getQueryDataset(
            QStringLiteral("SELECT NUMEC_ELEVE, STRUCTURE_NUMEC, COMPETITION_ID, EPREUVE_ID, TYPE_RESULTAT,"
                           " VALEUR_RESULTAT FROM RESULTATS ORDER BY 1, 2, 3, 4, 5"));
        // NULL is spelled out because toString() would turn it into an empty text, the same as a
        // stored empty value. The six texts go into one arg() call, which replaces all the markers
        // in a single pass, so a percent sign inside a value such as "12%:x" is not taken for a
        // marker.
        for (const QVariantList r : ds->rows())
            out << QStringLiteral("%1:%2:%3:%4:%5=%6")
                       .arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(), r[4].toString(),
                            r[5].isNull() ? QStringLiteral("NULL") : r[5].toString());
        return out;
    }
    static QList<int> codes()
    {
        // Field 4 of "E1:S1:1:2:9992=1" is "9992=1", and the part before its first equals sign is
        // 9992. A colon or an equals sign inside the value comes later in the line and does no
        // harm; a colon in the student or structure would shift the fields.
        QList<int> out;
        for (const QString &r : rows())
            out << r.section(QLatin1Char(':'), 4, 4).section(QLatin1Char('='), 0, 0).toInt();
        return out;
    }
    // The code comes before the value here so that the value can default to "1";
    // insertOrUpdateResultat takes them the other way round. ASSERT_TRUE can only be used in a
    // function returning void, and a failure leaves put() alone: the calling test goes on.
    static void put(const QString &eleve, const QString &structure, int competition, int epreuve, int code,
                    const QString &value = QStringLiteral("1"))
    {
        ASSERT_TRUE(insertOrUpdateResultat(eleve, structure, competition, epreuve, value, code));
    }
};

// The key is student, structure, competition, event and code. A second write with the same key
// must replace the value, not add a row.
TEST_F(ResultatsTest, UpsertKeepsOneRowPerKeyAndEveryValueForm)
{
    // The second value is what must remain. The arrival times have 17 digits, too many for a
    // 32-bit integer, and must come back digit for digit; "-9999" must survive as an ordinary
    // value; the last one loses its outer spaces on the way in.
    struct {
        int code;
        QString first;
        QString second;
    } cases[] = {
        {TYPE_RESULTAT_CROSS_STR_DOSSARD, "A12", "B7"},
        {TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE, "20260514103000123", "20260514103512999"},
        {TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, "1234", "-9999"},
        {TYPE_RESULTAT_ESCALADE_PERFORMANCES, "T1;Z2|x", "  trimmed  "},
    };
    for (const auto &c : cases) {
        put("E1", "S1", -9999, -9999, c.code, c.first);
        put("E1", "S1", -9999, -9999, c.code, c.second);
        EXPECT_TRUE(existResultat("E1", "S1", -9999, -9999, c.code)) << c.code;
    }
    // Eight writes leave four rows, one per code, and the -9999 competition and event are stored
    // as they are, not as NULL.
    EXPECT_EQ(rows(), (QStringList{"E1:S1:-9999:-9999:1=B7", "E1:S1:-9999:-9999:2=20260514103512999",
                                   "E1:S1:-9999:-9999:12=-9999", "E1:S1:-9999:-9999:130=trimmed"}));
    // an empty value is a value
    put("E1", "S1", 5, 6, TYPE_RESULTAT_CROSS_INT_RANG, QString());
    // The line ends right after the equals sign: a null QString is stored as an empty text,
    // otherwise rows() would show "3=NULL".
    EXPECT_TRUE(rows().contains("E1:S1:5:6:3="));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ResultatsTest, UpsertRefusesAMissingStudentAndReportsDatabaseErrors)
{
    // A missing student is refused by the return value alone. Text made only of spaces counts as
    // missing too.
    EXPECT_FALSE(insertOrUpdateResultat(EMPTY_VALUE, "S1", 1, 1, "x", 1));
    EXPECT_FALSE(insertOrUpdateResultat("  ", "S1", 1, 1, "x", 1));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // a write the database refuses
    iAccessDB->execSQL("CREATE EXCEPTION E_REFUS 'refus'");
    // The trigger raises the exception for the value 'refus' alone and only on an insert. The
    // table is empty at this point, so the write is an insert and reaches it.
    iAccessDB->execSQL("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE INSERT AS BEGIN"
                       " IF (NEW.VALEUR_RESULTAT = 'refus') THEN EXCEPTION E_REFUS; END");
    EXPECT_FALSE(insertOrUpdateResultat("E1", "S1", 1, 1, "refus", 1));
    ASSERT_EQ(dialogs.messages.size(), 1);
    // Only the start is compared: the function's name leads the message, and the rest depends on
    // the database's own error text.
    EXPECT_TRUE(dialogs.messages.first().startsWith("Erreur insertOrUpdateResultat :")) << dialogs.messages.first();
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(ResultatsTest, BulkUpsertIsAllOrNothing)
{
    // Unlike the single upsert, which the other tests call without any row in ELEVES, the bulk
    // call checks its students. E2 has to exist so that its value is refused by the trigger and
    // not by that check.
    for (const char *numec : {"E1", "E2"})
        iAccessDB->execSQL(QStringLiteral("INSERT INTO ELEVES (NUMEC_ELEVE, NOM) VALUES (?, 'Nom')"),
                           {SqlStr(QLatin1String(numec))});
    // In this structure the code comes before the value: code 11 with value "2", then code 10 with
    // "4". The value to be refused belongs to the last entry, so two good ones precede it.
    const QVector<recResultatValeur> valeurs{
        {"E1", "S1", 1, -9999, 11, "2"}, {"E1", "S1", 1, -9999, 10, "4"}, {"E2", "S1", 1, -9999, 11, "refus"}};
    // a row without its student refuses the whole call
    EXPECT_FALSE(insertOrUpdateResultats({{"E1", "S1", 1, -9999, 11, "2"}, {EMPTY_VALUE, "S1", 1, -9999, 10, "4"}}));
    EXPECT_TRUE(rows().isEmpty());

    iAccessDB->execSQL("CREATE EXCEPTION E_REFUS 'refus'");
    iAccessDB->execSQL("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE INSERT AS BEGIN"
                       " IF (NEW.VALEUR_RESULTAT = 'refus') THEN EXCEPTION E_REFUS; END");
    EXPECT_FALSE(insertOrUpdateResultats(valeurs));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith("Erreur insertOrUpdateResultats :")) << dialogs.messages.first();
    EXPECT_TRUE(rows().isEmpty()); // the rows before the refused one are rolled back

    // The same two entries go through once the refused one is left out, which also shows that the
    // failed call did not leave the connection unusable. The next call changes code 10 from 4 to 5
    // and must leave code 11 alone, since a bulk call touches only the keys it is given.
    EXPECT_TRUE(insertOrUpdateResultats(valeurs.mid(0, 2)));
    EXPECT_TRUE(insertOrUpdateResultats({{"E1", "S1", 1, -9999, 10, "5"}}));
    EXPECT_EQ(rows(), (QStringList{"E1:S1:1:-9999:10=5", "E1:S1:1:-9999:11=2"}));
}

// A value with no student behind it refuses the whole call, as an empty NUMEC does.
TEST_F(ResultatsTest, BulkUpsertRefusesAStudentItDoesNotKnow)
{
    // One character more than the column can hold. Such an identifier must count as an unknown
    // student and give a plain refusal, not a database error from an overlong parameter; its first
    // 100 characters are a valid student.
    const QString longue(101, QLatin1Char('E'));
    for (const QString &numec : {QStringLiteral("E1"), longue.left(100)})
        iAccessDB->execSQL(QStringLiteral("INSERT INTO ELEVES (NUMEC_ELEVE, NOM) VALUES (?, 'Nom')"), {SqlStr(numec)});
    const struct {
        const char *nom;
        QString numec;
        bool accepte;
    } cases[] = {
        {"known", QStringLiteral("E1"), true},
        {"known at the column's width", longue.left(100), true},
        {"unknown", QStringLiteral("E9"), false},
        {"longer than any NUMEC", longue, false},
        {"empty", EMPTY_VALUE, false},
    };
    // E1's value is good in each call, so a refusal must drop it as well: the table holds two rows
    // or none, never one.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nom);
        iAccessDB->execSQL(QStringLiteral("DELETE FROM RESULTATS"));
        EXPECT_EQ(insertOrUpdateResultats({{"E1", "S1", 1, -9999, 11, "2"}, {c.numec, "S1", 1, -9999, 10, "4"}}),
                  c.accepte);
        EXPECT_EQ(rows().size(), c.accepte ? 2 : 0);
    }
    // many students are looked up eight at a time, the last list filled up with its last student
    QVector<recResultatValeur> valeurs;
    // 250 students make 31 full lists of eight (248 students) and a last one with N248 and N249,
    // where N249 fills the six places left. That gives the 32 statements expected below.
    for (int i = 0; i < 250; ++i) {
        const QString numec = QStringLiteral("N%1").arg(i);
        iAccessDB->execSQL(QStringLiteral("INSERT INTO ELEVES (NUMEC_ELEVE, NOM) VALUES (?, 'Nom')"), {SqlStr(numec)});
        valeurs.append({numec, "S1", 2, -9999, 10, "1"});
    }
    fb::TStatementCounter counter;
    EXPECT_TRUE(insertOrUpdateResultats(valeurs));
    EXPECT_EQ(counter.count(QStringLiteral("SELECT COUNT(*) FROM ELEVES")), 32);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // one unknown student among 20 (two full lists and one filled up), wherever it falls, refuses them all
    iAccessDB->execSQL(QStringLiteral("DELETE FROM RESULTATS"));
    // N0 to N19 make the lists N0 to N7, N8 to N15, and N16 to N19 with N19 repeated four times. A
    // count that overlooked the repeats would go wrong in the last list, so each student is taken
    // out in turn.
    const QVector<recResultatValeur> vingt = valeurs.mid(0, 20);
    for (const recResultatValeur &inconnu : vingt) {
        SCOPED_TRACE(inconnu.eleve_numec.toStdString());
        // The student is put back at the end of the turn, so exactly one is unknown each time and
        // the refusal can be laid to its position.
        iAccessDB->execSQL(QStringLiteral("DELETE FROM ELEVES WHERE NUMEC_ELEVE = ?"), {SqlStr(inconnu.eleve_numec)});
        EXPECT_FALSE(insertOrUpdateResultats(vingt));
        EXPECT_TRUE(rows().isEmpty());
        iAccessDB->execSQL(QStringLiteral("INSERT INTO ELEVES (NUMEC_ELEVE, NOM) VALUES (?, 'Nom')"),
                           {SqlStr(inconnu.eleve_numec)});
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ResultatsTest, ExistenceTests)
{
    // Both questions are first asked of an empty table, so a later true comes from the row written
    // by put().
    EXPECT_FALSE(existResultats());
    EXPECT_FALSE(existResultat("E1", "S1", 1, 2, 3));
    // a row whose value is NULL holds no value
    iAccessDB->execSQL("INSERT INTO RESULTATS VALUES ('E0', 'S1', 1, 2, 3, NULL)");
    EXPECT_FALSE(existResultats());
    put("E1", "S1", 1, 2, 3);
    EXPECT_TRUE(existResultats());
    EXPECT_TRUE(existResultat("E1", "S1", 1, 2, 3));
    // Each entry differs from the stored key in one part only. "S10" and "S" surround the stored
    // "S1": a comparison by prefix, in either direction, would wrongly find a row.
    struct {
        const char *eleve, *structure;
        int competition, epreuve, code;
    } misses[] = {{"E2", "S1", 1, 2, 3}, {"E1", "S10", 1, 2, 3}, {"E1", "S", 1, 2, 3},
                  {"E1", "S1", 9, 2, 3}, {"E1", "S1", 1, 9, 3},  {"E1", "S1", 1, 2, 4}};
    for (const auto &m : misses)
        EXPECT_FALSE(existResultat(m.eleve, m.structure, m.competition, m.epreuve, m.code))
            << m.eleve << m.structure << m.competition << m.epreuve << m.code;
}

TEST_F(ResultatsTest, IntervalDeletesTakeBoundsInEitherOrder)
{
    // 9993 and 9998 are the bounds, 9995 lies between them, and 9992 and 9999 are the nearest
    // codes outside. The other three rows per code differ from the target in one part of the key
    // each: student, structure or event.
    for (int code : {9992, 9993, 9995, 9998, 9999}) {
        put("E1", "S1", 1, 2, code);
        put("E2", "S1", 1, 2, code);
        put("E1", "S10", 1, 2, code);
        put("E1", "S1", 1, 3, code);
    }
    // The larger bound is given first. The result must be the same as for 9993 to 9998, with both
    // bounds included.
    deleteResultatIntervalle("E1", "S1", 1, 2, 9998, 9993);
    const QStringList after = rows();
    EXPECT_TRUE(after.contains("E1:S1:1:2:9992=1"));
    EXPECT_TRUE(after.contains("E1:S1:1:2:9999=1"));
    for (int code : {9993, 9995, 9998}) {
        EXPECT_FALSE(after.contains(QStringLiteral("E1:S1:1:2:%1=1").arg(code)));
        // other student, structure and event untouched
        EXPECT_TRUE(after.contains(QStringLiteral("E2:S1:1:2:%1=1").arg(code)));
        EXPECT_TRUE(after.contains(QStringLiteral("E1:S10:1:2:%1=1").arg(code)));
        EXPECT_TRUE(after.contains(QStringLiteral("E1:S1:1:3:%1=1").arg(code)));
    }

    // the no-text marker: every student of that structure, competition and event
    deleteResultatIntervalle(EMPTY_VALUE, "S1", 1, 2, 9993, 9999);
    // The interval now reaches 9999, so of E2's five rows in this structure and event only 9992
    // may remain.
    for (const QString &r : rows())
        EXPECT_FALSE(r.startsWith("E2:S1:1:2:") && !r.contains(":9992=")) << r;
    EXPECT_TRUE(rows().contains("E1:S10:1:2:9999=1"));

    // every structure, competition and student
    deleteFullResultatIntervalle(9993, 9998);
    // In row order: E1 in S1 keeps 9992 for event 2, its 9999 having gone with the previous call,
    // then 9992 and 9999 for event 3; E1 in S10 keeps 9992 and 9999; E2 keeps 9992.
    EXPECT_EQ(codes(), (QList<int>{9992, 9992, 9999, 9992, 9999, 9992}));
}

TEST_F(ResultatsTest, DeletingOneCodeNeedsAStudentOrTheExplicitCall)
{
    put("E1", "S1", 1, 2, 1);
    put("E2", "S1", 1, 2, 1);
    put("E1", "S1", 1, 2, 3);
    put("E3", "S10", 1, 2, 1);
    // Without a student the call returns false and deletes nothing, so a blank identifier can't
    // clear a whole event by accident. deleteResultatIntervalle differs: there the marker does
    // mean every student.
    EXPECT_FALSE(deleteResultat(EMPTY_VALUE, "S1", 1, 2, 1));
    EXPECT_FALSE(deleteResultat(QString(), "S1", 1, 2, 1));
    EXPECT_EQ(rows().size(), 4);

    EXPECT_TRUE(deleteResultat("E1", "S1", 1, 2, 1));
    EXPECT_EQ(rows(), (QStringList{"E1:S1:1:2:3=1", "E2:S1:1:2:1=1", "E3:S10:1:2:1=1"}));

    // E1's row with code 1 is already gone, so this takes E2's. Code 3 and structure S10 stay.
    deleteResultatTousEleves("S1", 1, 2, 1);
    EXPECT_EQ(rows(), (QStringList{"E1:S1:1:2:3=1", "E3:S10:1:2:1=1"}));
}

TEST_F(ResultatsTest, DeleteByStartValueIsLiteralAndKeepsToItsCode)
{
    // Read as LIKE patterns, "12%" would also take "12ab" and "1_" would also take "1ax". Taken
    // literally they match only the first and third values. The last row starts with "12%" too,
    // but under code 225, so it stays.
    put("E1", "S1", 1, 2, 219, "12%:x");
    put("E2", "S1", 1, 2, 219, "12ab");
    put("E3", "S1", 1, 2, 219, "1_x");
    put("E4", "S1", 1, 2, 219, "1ax");
    put("E5", "S1", 1, 2, 225, "12%:y");
    deleteResultatLikeStartValue("S1", 1, 2, 219, "12%");
    deleteResultatLikeStartValue("S1", 1, 2, 219, "1_");
    EXPECT_EQ(rows(), (QStringList{"E2:S1:1:2:219=12ab", "E4:S1:1:2:219=1ax", "E5:S1:1:2:225=12%:y"}));
}

TEST_F(ResultatsTest, DayIntervalAsksOnlyTheStudentsEnteredThatDay)
{
    // E1 (licence 1) entered on day 1, E2 (licence 2) on day 2, both in S1, competition 10, event 20
    iAccessDB->execSQL("INSERT INTO LICENCES (ID, NUMERO) VALUES (1, 'L1')");
    // A day is reached from a student in three steps: ELEVES gives the licence, INSCRIPTIONS the
    // entry made with that licence, and INSCRIPTIONS_JOURNEES the day, structure, competition and
    // event of that entry.
    iAccessDB->execSQL("INSERT INTO LICENCES (ID, NUMERO) VALUES (2, 'L2')");
    iAccessDB->execSQL("INSERT INTO ELEVES (NUMEC_ELEVE, NOM, FK_LICENCES_ID) VALUES ('E1', 'A', 1)");
    iAccessDB->execSQL("INSERT INTO ELEVES (NUMEC_ELEVE, NOM, FK_LICENCES_ID) VALUES ('E2', 'B', 2)");
    iAccessDB->execSQL("INSERT INTO INSCRIPTIONS (ID, FK_LICENCES_ID) VALUES (100, 1)");
    iAccessDB->execSQL("INSERT INTO INSCRIPTIONS (ID, FK_LICENCES_ID) VALUES (200, 2)");
    iAccessDB->execSQL("INSERT INTO INSCRIPTIONS_JOURNEES (FK_INSCRIPTIONS_ID, FK_JOURNEES_NUMERO, FK_STRUCTURES_NUMEC,"
                       " FK_COMPETITIONS_ID, FK_EPREUVES_ID) VALUES (100, 1, 'S1', 10, 20)");
    iAccessDB->execSQL("INSERT INTO INSCRIPTIONS_JOURNEES (FK_INSCRIPTIONS_ID, FK_JOURNEES_NUMERO, FK_STRUCTURES_NUMEC,"
                       " FK_COMPETITIONS_ID, FK_EPREUVES_ID) VALUES (200, 2, 'S1', 10, 20)");
    // E1 is entered on day 2 as well
    iAccessDB->execSQL("INSERT INTO INSCRIPTIONS_JOURNEES (FK_INSCRIPTIONS_ID, FK_JOURNEES_NUMERO, FK_STRUCTURES_NUMEC,"
                       " FK_COMPETITIONS_ID, FK_EPREUVES_ID) VALUES (100, 2, 'S1', 10, 20)");
    // racket day values under their day's code; the reference performance is the event's
    put("E2", "S1", 10, 20, codeJournee(215, 2));
    // The table now holds 10215 for E2 (code 215 on day 2) and, for E1, 200 and 225. A plain 225
    // is a first day's value.
    put("E1", "S1", 10, 20, 200);
    put("E1", "S1", 10, 20, 225);

    // The bounds are plain codes, and the function applies the day. On day 2, 211 to 236 finds
    // E2's 10215, but 225 to 244 finds nothing: E1 is entered that day, yet its 225 belongs to day
    // 1. Code 200 has no day, so E1's value answers for both days.
    struct {
        int journee, min, max;
        bool expected;
    } cases[] = {
        {2, 211, 236, true}, {1, 211, 214, false}, {1, 200, 200, true},  {2, 200, 200, true},  {2, 216, 224, false},
        {2, 215, 215, true}, {1, 225, 244, true},  {2, 225, 244, false}, {1, 215, 215, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(existResultatsJourneeDansIntervalle("S1", 10, 20, c.journee, c.min, c.max), c.expected)
            << c.journee << " " << c.min << "-" << c.max;
    EXPECT_FALSE(existResultatsJourneeDansIntervalle("S10", 10, 20, 2, 211, 236));
    EXPECT_FALSE(existResultatsJourneeDansIntervalle("S1", 10, 21, 2, 211, 236));

    // clearing day 2 leaves day 1's values of the same student
    deleteResultatsJourneeDansIntervalle("S1", 10, 20, 2, 205, 244);
    // Only 10215 went. E1 is entered on day 2 as well, so a deletion going by the student alone
    // would have taken 225 too. The day 1 call then takes 225, and 200 stays because it lies below
    // 205.
    EXPECT_EQ(rows(), (QStringList{"E1:S1:10:20:200=1", "E1:S1:10:20:225=1"}));
    deleteResultatsJourneeDansIntervalle("S1", 10, 20, 1, 205, 244);
    EXPECT_EQ(rows(), QStringList{"E1:S1:10:20:200=1"});
}

TEST_F(ResultatsTest, RacketDayCodes)
{
    // A racket day code grows by 10000 for each day after the first: 244 on day 3 gives 244 + 2 x
    // 10000 = 20244. Day 0 or -9999 leaves it unchanged. 200, 202 and 245 lie just beside the
    // shifted codes and keep their value on any day.
    struct {
        int code, journee, stored;
    } cases[] = {
        {205, 1, 205}, {205, 2, 10205}, {244, 3, 20244}, {201, 2, 10201}, {225, 0, 225}, {225, -9999, 225},
        {200, 2, 200}, {202, 2, 202},   {245, 2, 245},   {9999, 2, 9999}, {15, 4, 15},   {236, 1000, 9990236},
    };
    for (const auto &c : cases)
        EXPECT_EQ(codeJournee(c.code, c.journee), c.stored) << c.code << " " << c.journee;
    // 299999 x 10000 is about 3.0 billion, above the 2147483647 a 32-bit int can hold, so the
    // function throws instead of returning a wrapped code.
    EXPECT_THROW(codeJournee(205, 300000), std::out_of_range);

    // a deletion without a day takes the racket day codes of every day, and nothing else
    for (int code : {200, 205, 244, 245, 9999, 10205, 10244, 20230, 10200})
        put("E1", "S1", 1, 2, code);
    put("E1", "S1", 1, 3, 10205);
    // With the bounds swapped and no day, this removes 205 and 244, then 10205, 10244 and 20230
    // from later days. 10200 stays because 200 is not a day code, and the 10205 left over belongs
    // to event 3.
    deleteResultatIntervalle(EMPTY_VALUE, "S1", 1, 2, 244, 205);
    EXPECT_EQ(codes(), (QList<int>{200, 245, 9999, 10200, 10205}));
    // any other interval is taken as it is
    deleteResultatIntervalle(EMPTY_VALUE, "S1", 1, 2, 200, 9999);
    EXPECT_EQ(codes(), (QList<int>{10200, 10205}));
}

TEST(ResultatsCodes, NamesOfTheCodes)
{
    // A later day's code is named after its first-day code with the day added: 20225 is 225 on day
    // 3. Both conditions must hold: 10240 has no name because 240 has none, and 10200 has none
    // because 200, though named, is not a day code.
    struct {
        int code;
        const char *name;
    } cases[] = {
        {1, "CROSS_DOSSARD"},
        {2, "CROSS_DATE/HEURE ARRIVEE"},
        {4, "CROSS_ETAT"},
        {10, "NATATION_SERIE_LIGNE"},
        {27, "NATATION_SERIE_ETAT_MOTIF_2"},
        {37, "NATATION_FINALE_B_ETAT_MOTIF"},
        {45, "ATHLE_INDOOR_TRIA_QUALIF_REFERENCE"},
        {51, "ATHLE_INDOOR_QUALIF_PERF_REF"},
        {85, "GYMNASTIQUE_INT_QUALIF_GROUPE"},
        {94, "GYMNASTIQUE_FINALE_ORDRE_PASSAGE"},
        {145, "VTT_INDIVIDUEL_TRIAL_Z1S6"},
        {157, "VTT_INDIVIDUEL_TRIAL_PASSAGE"},
        {181, "VTT_EQUIPE_PERF_REFRERENCE"},
        {225, "RAQUETTES_TABLEAU_MATCH_1"},
        {234, "RAQUETTES_TABLEAU_MATCH_10"},
        {9999, "INSCRIPTION"},
        // a racket day code of another day than the first
        {10205, "RAQUETTES_POULES_NUMERO_JOURNEE_2"},
        {20225, "RAQUETTES_TABLEAU_MATCH_1_JOURNEE_3"},
        {10201, "RAQUETTES_CONSOLANTE_JOURNEE_2"},
        // codes without a name
        {5, "NOTE DEVELOPPEUR : convertTypeResultatToStr"},
        {100, "NOTE DEVELOPPEUR : convertTypeResultatToStr"},
        {130, "NOTE DEVELOPPEUR : convertTypeResultatToStr"},
        {158, "NOTE DEVELOPPEUR : convertTypeResultatToStr"},
        {236, "NOTE DEVELOPPEUR : convertTypeResultatToStr"},
        {240, "NOTE DEVELOPPEUR : convertTypeResultatToStr"},
        {9801, "NOTE DEVELOPPEUR : convertTypeResultatToStr"},
        {9998, "NOTE DEVELOPPEUR : convertTypeResultatToStr"},
        {0, "NOTE DEVELOPPEUR : convertTypeResultatToStr"},
        {10200, "NOTE DEVELOPPEUR : convertTypeResultatToStr"},
        {10240, "NOTE DEVELOPPEUR : convertTypeResultatToStr"},
        {19999, "NOTE DEVELOPPEUR : convertTypeResultatToStr"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(convertTypeResultatToStr(c.code), QString::fromUtf8(c.name)) << c.code;

    // exactly the 115 named codes of the ranges
    const QList<QPair<int, int>> named = {{1, 4},     {10, 18},   {20, 27},    {30, 37},   {40, 45},   {50, 55},
                                          {60, 65},   {70, 75},   {80, 85},    {90, 94},   {140, 145}, {150, 157},
                                          {160, 160}, {162, 163}, {170, 174},  {180, 182}, {200, 201}, {205, 206},
                                          {211, 221}, {225, 234}, {9999, 9999}};
    int count = 0;
    // The loop goes one past each end of the plain codes and stops before 10201, the first shifted
    // code with a name, so names of later days don't enter the count.
    for (int code = -1; code <= 10000; ++code) {
        bool expected = false;
        for (const auto &r : named)
            expected = expected || (code >= r.first && code <= r.second);
        const bool hasName = !convertTypeResultatToStr(code).startsWith(QLatin1String("NOTE DEVELOPPEUR"));
        EXPECT_EQ(hasName, expected) << code;
        count += hasName ? 1 : 0;
    }
    // The loop compares the function with the range table; this total also catches a range changed
    // by mistake in the table and the function together.
    EXPECT_EQ(count, 115);
}

TEST(ResultatsCodes, KindsWithEvents)
{
    // Only the plain swimming and cross kinds answer false. The other swimming kinds listed below,
    // and even cs_None, answer true.
    for (eChampionnatSports kind : {cs_Natation, cs_Cross})
        EXPECT_FALSE(isChampionnatResultatWithEpreuve(kind)) << kind;
    for (eChampionnatSports kind : {cs_None, cs_NatationCriterium, cs_NatationElite, cs_AthlePleinAir_BM, cs_Escalade,
                                    cs_Vtt_Equipe, cs_Raquette_TennisTable})
        EXPECT_TRUE(isChampionnatResultatWithEpreuve(kind)) << kind;
    EXPECT_EQ(resultatStructureChampionnat("S1", 101), QStringLiteral("S1|101"));
}

} // namespace
