/*
 * Exercises the writes and reads of students, their licences, their categories per sport and their
 * links to structures, against a real test database. The functions report a failure by their
 * return value and a dialog message, so the tests check the answer, the rows left in the tables
 * and the collected messages together. Several tests build state step by step, and the order of
 * their calls matters. Identifiers and texts have special "empty" values, and how each one is
 * stored or compared is a large part of what is checked.
 */
#include "core/DataModSGBD.h"
#include "core/aEleves.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using ElevesAccessTest = TDialogDatabaseTest;

// A licence is looked for by local identifier, then by platform identifier, then by number, and a
// row is created only when all three fail.
TEST_F(ElevesAccessTest, LicenceKeyPicking)
{
    iAccessDB->execSQL("INSERT INTO LICENCES (ID, TESSOR_LICENCE_ID, NUMERO) VALUES (5, 500, 'N5')");
    iAccessDB->execSQL("INSERT INTO LICENCES (ID, TESSOR_LICENCE_ID, NUMERO) VALUES (6, NULL, 'N6')");
    // Rows 5 and 6 were inserted with fixed identifiers, which does not move the generator.
    // Setting it to 6 makes the next generated value 7; otherwise it could give out an identifier
    // already taken.
    iAccessDB->execSQL("SET GENERATOR GEN_LICENCES TO 6");

    // The cases run in order on the same rows. The first gives row 5 the platform identifier 600,
    // and only because of that does the second one find row 5 through 600.
    struct {
        int id, tessor;
        const char *numero;
        int expectedId;
        const char *expectedRow; // ID|TESSOR|NUMERO of the row with the expected identifier
    } cases[] = {
        // the local identifier first, even when the platform one points elsewhere
        {5, 600, "N5bis", 5, "5|600|N5bis"},
        // then the platform identifier
        {EMPTY_INT_ID, 600, "N5ter", 5, "5|600|N5ter"},
        // then the number: the known row is updated and its identifier answered
        {0, EMPTY_INT_ID, "N6", 6, "6|NULL|N6"},
        {CLEAR_INT_ID, 0, "N6", 6, "6|NULL|N6"},
        // a new number makes a row with a generated identifier
        {EMPTY_INT_ID, EMPTY_INT_ID, "N7", 7, "7|NULL|N7"},
        {EMPTY_INT_ID, 800, "N8", 8, "8|800|N8"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(insertOrUpdateLicence(c.id, c.tessor, c.numero), c.expectedId) << c.numero;
        EXPECT_EQ(
            queryRows(
                QStringLiteral("SELECT ID, TESSOR_LICENCE_ID, NUMERO FROM LICENCES WHERE ID = %1").arg(c.expectedId)),
            QStringList{c.expectedRow})
            << c.numero;
    }
    // Six calls added just two rows, 7 and 8, to the two known ones; the other four were updates.
    EXPECT_EQ(queryRows("SELECT COUNT(*) FROM LICENCES"), QStringList{"4"});
    EXPECT_EQ(getLocalLicenceId(800), 8);
    // An unknown platform identifier answers 0, not the -9999 that a failed write answers.
    EXPECT_EQ(getLocalLicenceId(123), 0);

    // Unlike the upsert, this always inserts; the generator stood at 8, so the new row is 9.
    const int id = insertLicenceAndGetId(900, "N9");
    EXPECT_EQ(id, 9);
    EXPECT_EQ(queryRows("SELECT ID, TESSOR_LICENCE_ID, NUMERO FROM LICENCES WHERE ID = 9"), QStringList{"9|900|N9"});
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // a failure answers -9999 after its message
    iAccessDB->execSQL("CREATE EXCEPTION E_REFUS 'refus'");
    // The trigger refuses a single number, which makes the database itself fail in the middle of a
    // normal call while other inserts go on working.
    iAccessDB->execSQL("CREATE TRIGGER T_REFUS FOR LICENCES BEFORE INSERT AS BEGIN"
                       " IF (NEW.NUMERO = 'refus') THEN EXCEPTION E_REFUS; END");
    // The error does not leave the function as an exception: the caller sees only -9999, and the
    // user the message.
    EXPECT_EQ(insertOrUpdateLicence(EMPTY_INT_ID, EMPTY_INT_ID, "refus"), EMPTY_INT_ID);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith("Erreur insertOrUpdateLicence :"));
}

TEST_F(ElevesAccessTest, StudentUpsertNullRules)
{
    const TDateTime born = dayOf(2012, 3, 4);
    // EMPTY_VALUE and EMPTY_INT_ID mean "nothing known" and are stored as NULL, unlike an empty
    // text, which is stored as it is.
    ASSERT_TRUE(insertOrUpdateEleve("E1", EMPTY_VALUE, "DUPONT", "DUP", "Zoé", born, EMPTY_INT_ID, EMPTY_VALUE,
                                    EMPTY_VALUE, EMPTY_VALUE, 2, 0));
    const QString columns = "SELECT NUMEC_ELEVE, NOM, NOM_PATRO, PRENOM, DATE_NAISSANCE, FK_ETABLISSEMENTS_NUMEC,"
                            " FK_ASSOCIATIONS_NUMEC, FK_GENRES_ID, FK_LICENCES_ID, TESSOR_ELEVE_NUMEC, FLAG_EDIT,"
                            " FK_TERRITOIRES_NUMEC FROM ELEVES";
    EXPECT_EQ(queryRows(columns), QStringList{"E1|DUPONT|DUP|Zoé|2012-03-04|NULL|NULL|2|NULL|NULL|0|NULL"});

    // the same student again: one row, the second values; empty texts stay empty texts
    ASSERT_TRUE(insertOrUpdateEleve("E1", "", " MARTIN ", "", "Léa", born, 7, "", "AS1", "T35", 1, 1));
    // The blanks around " MARTIN " are trimmed. The update overwrites every column, so the empty
    // family name replaces "DUP" instead of leaving it.
    EXPECT_EQ(queryRows(columns), QStringList{"E1|MARTIN||Léa|2012-03-04||AS1|1|7||1|T35"});

    // no student, no row
    EXPECT_FALSE(insertOrUpdateEleve(EMPTY_VALUE, "", "X", "", "Y", born, 0, "", "", "", 1, 0));
    // A numec made of blanks counts as none. The refusal is silent: false is answered, and no
    // dialog appears.
    EXPECT_FALSE(insertOrUpdateEleve(" ", "", "X", "", "Y", born, 0, "", "", "", 1, 0));
    EXPECT_EQ(queryRows("SELECT COUNT(*) FROM ELEVES"), QStringList{"1"});
    EXPECT_TRUE(dialogs.messages.isEmpty());

    EXPECT_TRUE(existeEleve("MARTIN", "Léa", born));
    EXPECT_EQ(getEleveNumec("MARTIN", "Léa", born), "E1");
    EXPECT_FALSE(existeEleve("MARTIN", "Léa", dayOf(2012, 3, 5)));
    // Names are compared with their accents, so "Lea" is not "Léa". No match gives an empty text.
    EXPECT_EQ(getEleveNumec("MARTIN", "Lea", born), QString());
}

TEST_F(ElevesAccessTest, LicenceOfAStudent)
{
    ASSERT_TRUE(insertOrUpdateEleve("E1", "E1", "A", "", "B", dayOf(2012, 1, 1), 0, "", "", "", 1, 0));
    // The student was created with a licence identifier of 0, which does not count as having a
    // licence.
    EXPECT_FALSE(existeEleveLicence("E1"));
    const int id = insertOrUpdateLicence(EMPTY_INT_ID, 4242, "E1");
    ASSERT_GT(id, 0);
    ASSERT_TRUE(updateEleveLicence("E1", id));
    EXPECT_TRUE(existeEleveLicence("E1"));
    // The platform identifier of the licence leads back to the student; one that no licence
    // carries gives an empty text.
    EXPECT_EQ(getEleveNumecByLicenceTessor(4242), "E1");
    EXPECT_EQ(getEleveNumecByLicenceTessor(4243), QString());
    // a failed licence creation does not pass for a licence
    ASSERT_TRUE(updateEleveLicence("E1", EMPTY_INT_ID));
    // EMPTY_INT_ID is what insertOrUpdateLicence answers on failure, so its result can be passed
    // on unchecked and ends up as NULL, not as a link to a licence -9999.
    EXPECT_EQ(queryRows("SELECT FK_LICENCES_ID FROM ELEVES"), QStringList{"NULL"});
    EXPECT_FALSE(existeEleveLicence("E1"));
    EXPECT_FALSE(existeEleveLicence("absent"));
}

// A row with a sport NULL is a default category. In SQL, NULL is not equal to NULL, so a plain
// comparison would never find such a row again and each upsert would add one more.
TEST_F(ElevesAccessTest, CategoriesOfAStudent)
{
    const QString rowsSql = "SELECT FK_ELEVES_NUMEC, FK_CATEGORIES_ID, FK_SPORTS_ID FROM ELEVES_CATEGORIES_SPORTS"
                            " ORDER BY 1, 2, 3";
    // the upserts never double a row, a default one (sport NULL) included
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(insertOrUpdateEleveCategorieSport("E1", 3, 58));
        ASSERT_TRUE(insertOrUpdateEleveCategorieSport("E1", 4, EMPTY_INT_ID));
        ASSERT_TRUE(insertOrUpdateEleveCategorieDefaut("E1", 5));
    }
    // Six calls leave three rows. The Defaut variant and a sport of EMPTY_INT_ID lead to the same
    // kind of row, with a NULL sport.
    EXPECT_EQ(queryRows(rowsSql), (QStringList{"E1|3|58", "E1|4|NULL", "E1|5|NULL"}));
    // the plain insert does
    ASSERT_TRUE(insertEleveCategorieSport("E2", 3, 58));
    ASSERT_TRUE(insertEleveCategorieSport("E2", 3, 58));
    EXPECT_EQ(queryRows("SELECT COUNT(*) FROM ELEVES_CATEGORIES_SPORTS WHERE FK_ELEVES_NUMEC = 'E2'"),
              QStringList{"2"});

    // a sport of -9999 compares with NULL and matches nothing
    ASSERT_TRUE(removeEleveAllCategorieSport("E1", EMPTY_INT_ID));
    // The call still answers true although it removed nothing: the three rows of E1 and the two of
    // E2 are all there. Default categories have their own removal function.
    EXPECT_EQ(queryRows(rowsSql).size(), 5);
    ASSERT_TRUE(removeEleveAllCategorieDefaut("E1"));
    // Both defaults of E1, categories 4 and 5, are gone, while its row for sport 58 is untouched.
    EXPECT_EQ(queryRows(rowsSql), (QStringList{"E1|3|58", "E2|3|58", "E2|3|58"}));
    ASSERT_TRUE(removeEleveAllCategorieSport("E2", 58));
    // One call removes both copies of the doubled row.
    EXPECT_EQ(queryRows(rowsSql), (QStringList{"E1|3|58"}));
}

TEST_F(ElevesAccessTest, ReplacingCategoriesIsAllOrNothing)
{
    iAccessDB->execSQL("INSERT INTO CATEGORIES (ID, LIBELLE, LIBELLE_LONG) VALUES (1, 'B', 'Benjamin')");
    ASSERT_TRUE(insertOrUpdateEleveCategorieDefaut("E1", 1));
    ASSERT_TRUE(insertOrUpdateEleveCategorieSport("E1", 1, 58));
    ASSERT_TRUE(insertOrUpdateEleveCategorieSport("E1", 1, 6)); // another sport: kept

    // The first list holds the new default categories and the second those of sport 58. The former
    // rows of these two kinds are deleted, even when the category is not in the new lists, and
    // other sports are left alone.
    ASSERT_TRUE(replaceEleveCategories("E1", 58, {2, 3}, {4}));
    const QString rowsSql = "SELECT FK_CATEGORIES_ID, FK_SPORTS_ID FROM ELEVES_CATEGORIES_SPORTS ORDER BY 1, 2";
    EXPECT_EQ(queryRows(rowsSql), (QStringList{"1|6", "2|NULL", "3|NULL", "4|58"}));

    // a write refused half-way leaves the former categories
    iAccessDB->execSQL("CREATE EXCEPTION E_REFUS 'refus'");
    // Category 666 is refused by the database while 7 is accepted, so the replacement fails on
    // only one of its two values.
    iAccessDB->execSQL("CREATE TRIGGER T_REFUS FOR ELEVES_CATEGORIES_SPORTS BEFORE INSERT AS BEGIN"
                       " IF (NEW.FK_CATEGORIES_ID = 666) THEN EXCEPTION E_REFUS; END");
    EXPECT_FALSE(replaceEleveCategories("E1", 58, {7}, {666}));
    // Neither the deletion of the old rows nor category 7 may remain: all the steps share one
    // transaction, which the refusal undoes.
    EXPECT_EQ(queryRows(rowsSql), (QStringList{"1|6", "2|NULL", "3|NULL", "4|58"}));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith("Erreur saveEleveCategories :"));
}

TEST_F(ElevesAccessTest, StudentsOfAStructure)
{
    const QString rowsSql =
        "SELECT FK_STRUCTURES_NUMEC, FK_ELEVES_NUMEC, FLAG_ACTIF FROM STRUCTURES_ELEVES ORDER BY 1, 2";
    EXPECT_FALSE(insertOrUpdateStructureEleve("S1", EMPTY_VALUE));
    EXPECT_EQ(queryRows(rowsSql), QStringList());
    // This link exists but is inactive. The upsert below must set its flag to 1 and not add a
    // second row.
    iAccessDB->execSQL("INSERT INTO STRUCTURES_ELEVES VALUES ('S1', 'E1', 0)");
    // S1 is the beginning of S10, so a comparison by prefix would mix up the two structures in the
    // counts and removals that follow.
    for (const char *s : {"S1", "S10"})
        for (const char *e : {"E1", "E2"})
            ASSERT_TRUE(insertOrUpdateStructureEleve(s, e));
    EXPECT_EQ(queryRows(rowsSql), (QStringList{"S1|E1|1", "S1|E2|1", "S10|E1|1", "S10|E2|1"}));
    EXPECT_EQ(countStructureEleves("S1"), 2);
    // "S" begins both codes but is the code of neither, so nothing is counted.
    EXPECT_EQ(countStructureEleves("S"), 0);

    EXPECT_TRUE(removeStructureEleve("S1", "E2"));
    EXPECT_EQ(queryRows(rowsSql), (QStringList{"S1|E1|1", "S10|E1|1", "S10|E2|1"}));
    // no student: every link of that structure, and only of it
    EXPECT_TRUE(removeStructureEleve("S10", QString()));
    EXPECT_EQ(queryRows(rowsSql), (QStringList{"S1|E1|1"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ElevesAccessTest, CategoriesReadOneByOneOrManyAtOnceAlike)
{
    iAccessDB->execSQL("INSERT INTO CATEGORIES (ID, LIBELLE, LIBELLE_LONG) VALUES (1, 'B', 'Benjamin')");
    iAccessDB->execSQL("INSERT INTO CATEGORIES (ID, LIBELLE, LIBELLE_LONG) VALUES (2, 'M', 'Minime')");
    iAccessDB->execSQL("INSERT INTO CATEGORIES (ID, LIBELLE, LIBELLE_LONG) VALUES (3, 'C', 'Cadet')");
    // rows of several students interleaved, in an order that is not the identifiers'
    const struct {
        const char *eleve;
        int categorie, sport;
    } rows[] = {{"E2", 3, EMPTY_INT_ID}, {"E1", 2, 58},           {"E2", 1, 58}, {"E1", 3, EMPTY_INT_ID},
                {"E1", 1, EMPTY_INT_ID}, {"E2", 2, EMPTY_INT_ID}, {"E1", 2, 6},  {"E3", 9, EMPTY_INT_ID}};
    for (const auto &r : rows)
        ASSERT_TRUE(insertEleveCategorieSport(r.eleve, r.categorie, r.sport));

    // Turns each record into one line of text, so that a difference in order, content or number
    // shows directly in the failure message.
    const auto text = [](const QVector<recEleveCategorieSport> &v) {
        QStringList out;
        for (const auto &r : v)
            out << QStringLiteral("%1:%2:%3:%4").arg(r.eleve_numec).arg(r.categorie_id).arg(r.sport_id).arg(r.libelle);
        return out;
    };
    // The rows for sport 58 and the defaults are given, the defaults with sport 0 in place of
    // NULL. Category 2 of sport 6 is left out. For E1 the order is that of the inserts, not of the
    // category identifiers.
    EXPECT_EQ(text(getEleveCategoriesSport("E1", 58)), (QStringList{"E1:2:58:M", "E1:3:0:C", "E1:1:0:B"}));
    EXPECT_EQ(text(getEleveCategoriesSport("E3", 58)), QStringList()); // category 9 unknown

    QStringList many;
    for (int i = 0; i < 600; ++i) // more than the identifier lists take
        many << QStringLiteral("X%1").arg(i);
    // The same checks run on a short list and on one of 602 numecs, which also names E2 before E1.
    // The size and order of the list must not change what is found for a student.
    for (const QStringList &numecs : {QStringList{"E1", "E2", "E3"}, many + QStringList{"E2", "E1"}}) {
        QStringList expected;
        for (const QString &row : text(getElevesCategoriesSport(numecs, 58)))
            if (row.startsWith("E1"))
                expected << row;
        // Only the rows of one student are compared, in their order; how the students follow each
        // other in the bulk answer is left open. The prefix filter is enough because the added
        // numecs start with X.
        EXPECT_EQ(expected, text(getEleveCategoriesSport("E1", 58))) << numecs.size();
        QStringList e2;
        for (const QString &row : text(getElevesCategoriesSport(numecs, 58)))
            if (row.startsWith("E2"))
                e2 << row;
        EXPECT_EQ(e2, text(getEleveCategoriesSport("E2", 58))) << numecs.size();
    }
    // No numec means no rows, not the rows of every student.
    EXPECT_TRUE(getElevesCategoriesSport({}, 58).isEmpty());
    // "%" is taken as an ordinary text and not as a pattern that matches every numec.
    EXPECT_TRUE(getElevesCategoriesSport({"%"}, 58).isEmpty());
}

} // namespace

namespace {

// A numec made from the clock takes the first free counter after it.
TEST_F(ElevesAccessTest, NumecFromTheClockIsNeverReused)
{
    const TDateTime naissance = dayOf(2012, 3, 4);
    // Takes the clock value itself, and the next insert takes its first counter, so the next free
    // one is _2.
    ASSERT_TRUE(insertOrUpdateEleve("20261105143000", EMPTY_VALUE, "A", "", "a", naissance, 0, EMPTY_VALUE, EMPTY_VALUE,
                                    EMPTY_VALUE, 1, 0));
    ASSERT_TRUE(insertOrUpdateEleve("20261105143000_1", EMPTY_VALUE, "B", "", "b", naissance, 0, EMPTY_VALUE,
                                    EMPTY_VALUE, EMPTY_VALUE, 1, 0));
    // A free base is answered unchanged, without a counter. For the taken one "_1" is tried and
    // found in use, which leads to "_2".
    const struct {
        const char *base;
        const char *expected;
    } cases[] = {
        {"20261105143001", "20261105143001"},
        {"20261105143000", "20261105143000_2"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(getUnusedEleveNumec(QString::fromLatin1(c.base)), QString::fromLatin1(c.expected)) << c.base;
    EXPECT_TRUE(existeEleveNumec("20261105143000_1"));
    // The "_2" answered above was not reserved: it exists only once a student is written with it,
    // so asking again before that would give the same numec.
    EXPECT_FALSE(existeEleveNumec("20261105143000_2"));
}

} // namespace
