// Reference tables: sports, sexes, categories, events, groups, schools,
// associations and the sub-championship of an association.

#include "core/DataModSGBD.h"
#include "core/aAssociations.h"
#include "core/aCategories.h"
#include "core/aEpreuves.h"
#include "core/aEtablissements.h"
#include "core/aGenreCategories.h"
#include "core/aGenres.h"
#include "core/aGroupes.h"
#include "core/aIdLibelle.h"
#include "core/aSports.h"
#include "core/uDialogService.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class ReferenceTablesTest : public TDialogDatabaseTest {
protected:
    // Takes a whole statement with its values. The default of -1 cannot be a real count, so it
    // never passes for 0 rows.
    int count(const QString &sql, const SqlParams &params = {}) { return iAccessDB->getQueryIntValue(sql, -1, params); }
};

TEST_F(ReferenceTablesTest, UpsertKeepsOneRowWithTheLastLabel)
{
    EXPECT_TRUE(insertOrUpdateSport(58, QStringLiteral("Natation")));
    EXPECT_TRUE(insertOrUpdateSport(58, QStringLiteral("  Natation sportive ")));
    // The second call with ID 58 updated the row, and the blanks around the new label were trimmed
    // before it was stored.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SPORTS")), 1);
    EXPECT_EQ(iAccessDB->getQueryStrValue(QStringLiteral("SELECT LIBELLE FROM SPORTS WHERE ID = 58")),
              QStringLiteral("Natation sportive"));
}

TEST_F(ReferenceTablesTest, WriterErrorsAreShownUnderTheirNameAndAnswerFalse)
{
    // The added constraints refuse any identifier that is not positive, so the -1 used below
    // brings on a genuine database error while the tables remain in place.
    iAccessDB->execSQL(QStringLiteral("ALTER TABLE SPORTS ADD CONSTRAINT CHK_SPORTS CHECK (ID > 0)"));
    iAccessDB->execSQL(QStringLiteral("ALTER TABLE GENRES ADD CONSTRAINT CHK_GENRES CHECK (ID > 0)"));
    EXPECT_FALSE(insertOrUpdateSport(-1, QStringLiteral("Natation")));
    EXPECT_FALSE(insertOrUpdateGenre(-1, QStringLiteral("Garçon"), QStringLiteral("G")));
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages.at(0).startsWith(QStringLiteral("Erreur insertOrUpdateSport :")))
        << qPrintable(dialogs.messages.at(0));
    EXPECT_TRUE(dialogs.messages.at(1).startsWith(QStringLiteral("Erreur insertOrUpdateGenre :")));
    // The refused write leaves no row behind.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SPORTS")), 0);
}

TEST_F(ReferenceTablesTest, DoubleLabelUpsertOnlyOnTablesOfThatShape)
{
    // The table name is given in lower case and still accepted, and the second label lands in
    // LIBELLE_LONG.
    EXPECT_TRUE(insertOrUpdateIdDoubleLibelles(QStringLiteral("m"), 3, QStringLiteral("Cadet"),
                                               QStringLiteral("Cadets"), QStringLiteral("categories")));
    EXPECT_EQ(iAccessDB->getQueryStrValue(QStringLiteral("SELECT LIBELLE_LONG FROM CATEGORIES WHERE ID = 3")),
              QStringLiteral("Cadets"));
    // a name that is not such a table never reaches the statement text
    for (const char *bad : {"SPORTS", "GENRES; DROP TABLE SPORTS", "ELEVES", ""})
        EXPECT_FALSE(insertOrUpdateIdDoubleLibelles(QStringLiteral("m"), 1, QStringLiteral("a"), QStringLiteral("b"),
                                                    QString::fromLatin1(bad)))
            << bad;
    // The system table still lists SPORTS, so the DROP hidden in one of the names above was not
    // executed.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'SPORTS'")), 1);
}

TEST_F(ReferenceTablesTest, SexesAndCategoriesByTheirLabels)
{
    ASSERT_TRUE(insertOrUpdateGenre(1, QStringLiteral("Garçon"), QStringLiteral("G")));
    ASSERT_TRUE(insertOrUpdateGenre(2, QStringLiteral("Fille"), QStringLiteral("F")));
    ASSERT_TRUE(insertOrUpdateCategorie(10, QStringLiteral("B"), QStringLiteral("Benjamin")));
    ASSERT_TRUE(insertOrUpdateCategorie(20, QStringLiteral("M"), QStringLiteral("Minime")));
    // A pair has its own identifier and label, followed by the sex and then the category: BG joins
    // sex 1 and category 10.
    ASSERT_TRUE(insertOrUpdateGenreCategorie(101, QStringLiteral("BG"), 1, 10));
    ASSERT_TRUE(insertOrUpdateGenreCategorie(202, QStringLiteral("MF"), 2, 20));
    EXPECT_EQ(getGenreId(QStringLiteral("F")), 2);
    // An unknown label gives 0, so 0 can't serve as the identifier of a sex.
    EXPECT_EQ(getGenreId(QStringLiteral("X")), 0);
    EXPECT_TRUE(existCategorie(QStringLiteral("M")));
    EXPECT_FALSE(existCategorie(QStringLiteral("J")));
    EXPECT_EQ(getCategorieId(QStringLiteral("B")), 10);
    // The text is a list: each label is looked up as a pair, and its category gives the long
    // label, so BG leads to Benjamin and MF to Minime. The order of the result is not guaranteed,
    // hence the two accepted forms.
    const QString longs = getCategoriesLibelleFromGenreCategorie(QStringLiteral("BG, MF"));
    EXPECT_TRUE(longs == QStringLiteral("Benjamin, Minime") || longs == QStringLiteral("Minime, Benjamin"))
        << qPrintable(longs);
    // An empty list gives an empty text, not all the categories.
    EXPECT_EQ(getCategoriesLibelleFromGenreCategorie(QString()), QString());
    // a quote in a label is a value, not SQL
    EXPECT_EQ(getCategoriesLibelleFromGenreCategorie(QStringLiteral("B'G")), QString());
}

TEST_F(ReferenceTablesTest, EventPairsAndGroups)
{
    ASSERT_TRUE(insertOrUpdateEpreuve(7, QStringLiteral("50 m")));
    // The blank inside "B F" is there on purpose: the list read below must give it as "BF".
    ASSERT_TRUE(insertOrUpdateGenreCategorie(1, QStringLiteral("B F"), 2, 10));
    ASSERT_TRUE(insertOrUpdateGenreCategorie(2, QStringLiteral("BG"), 1, 10));
    // The values follow the column order of the table: competition 5, event 7, then the identifier
    // of the pair.
    iAccessDB->execSQL(QStringLiteral("INSERT INTO COMPETITIONS_EPREUVES_GENRE_CAT VALUES (5, 7, 1)"));
    iAccessDB->execSQL(QStringLiteral("INSERT INTO COMPETITIONS_EPREUVES_GENRE_CAT VALUES (5, 7, 2)"));
    EXPECT_EQ(getEpreuveLibelle(7), QStringLiteral("50 m"));
    const QString pairs = getGenreCatForCompetitionEpreuve(5, 7); // every blank removed
    EXPECT_TRUE(pairs == QStringLiteral("BF,BG") || pairs == QStringLiteral("BG,BF")) << qPrintable(pairs);
    // An event without any pair gives an empty text.
    EXPECT_EQ(getGenreCatForCompetitionEpreuve(5, 8), QString());

    ASSERT_TRUE(insertOrUpdateGroupe(1, QStringLiteral("COURSES")));
    ASSERT_TRUE(insertOrUpdateGroupe(2, QStringLiteral("RELAIS")));
    ASSERT_TRUE(insertOrUpdateSportEpreuveGroupe(6, 7, 1));
    ASSERT_TRUE(insertOrUpdateSportEpreuveGroupe(6, 7, 1)); // the same link once
    ASSERT_TRUE(insertOrUpdateSportEpreuveGroupe(6, 7, 2));
    const QString groups = getGroupeEpreuveSport(6, 7);
    // Three calls made only two links, as the repeated one added nothing; the order of the two
    // names is left open.
    EXPECT_TRUE(groups == QStringLiteral("COURSES, RELAIS") || groups == QStringLiteral("RELAIS, COURSES"));
    // No group is passed: all the links of this sport and event go at once, which is why the list
    // is empty afterwards.
    removeSportEpreuveGroupe(6, 7);
    EXPECT_EQ(getGroupeEpreuveSport(6, 7), QString());
}

TEST_F(ReferenceTablesTest, SchoolsByNationalCode)
{
    ASSERT_TRUE(insertOrUpdateEtablissement(QStringLiteral("E1"), QStringLiteral("Collège Zola"),
                                            QStringLiteral("Rennes"), QStringLiteral("0350001A")));
    EXPECT_EQ(countEtablissementBdd(), 1);
    // The school is found by its national code, the last argument of the writer, while the number
    // E1 is what the lookup by code gives back.
    EXPECT_TRUE(existEtablissementByCodeRNE(QStringLiteral("0350001A")));
    EXPECT_FALSE(existEtablissementByCodeRNE(QStringLiteral(" 0350001A "))); // blanks never match
    EXPECT_FALSE(existEtablissementByCodeRNE(QStringLiteral("9999999Z")));
    EXPECT_EQ(getEtablissementNumecByCodeRNE(QStringLiteral("0350001A")), QStringLiteral("E1"));
}

TEST_F(ReferenceTablesTest, AssociationsAndTerritoriesNeedANumec)
{
    // A number made only of blanks counts as missing. The writers then answer false without a
    // message and without touching the table, so this refusal looks different from a database
    // error.
    EXPECT_FALSE(insertOrUpdateAssociation(QStringLiteral("   "), QStringLiteral("AS"), QStringLiteral("Rennes"),
                                           QStringLiteral("AS1")));
    EXPECT_FALSE(insertOrUpdateTerritoire(QStringLiteral(" "), QStringLiteral("Bretagne")));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(countAssociationBdd(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TERRITOIRES")), 0);

    ASSERT_TRUE(insertOrUpdateAssociation(QStringLiteral("A1"), QStringLiteral("AS Zola"), QStringLiteral("Rennes"),
                                          QStringLiteral("ASZ")));
    // Reading the town by the acronym shows that the neighbouring text arguments went into the
    // right columns.
    EXPECT_EQ(iAccessDB->getQueryStrValue(QStringLiteral("SELECT VILLE FROM ASSOCIATIONS WHERE SIGLE = 'ASZ'")),
              QStringLiteral("Rennes"));
    EXPECT_TRUE(existAssociation(QStringLiteral("ASZ")));
    // The acronym is compared exactly; were it used as a pattern, "AS%" would match ASZ.
    EXPECT_FALSE(existAssociation(QStringLiteral("AS%")));
    EXPECT_EQ(getAssociationNumecBySigle(QStringLiteral("ASZ")), QStringLiteral("A1"));
}

TEST_F(ReferenceTablesTest, SubChampionshipOfAnAssociation)
{
    EXPECT_EQ(getChampionnatAssociationFor(QStringLiteral("S1"), 5, QStringLiteral("A1")), 0); // no row
    setChampionnatAssociationFor(QStringLiteral("S1"), 5, QStringLiteral("A1"), 3);
    setChampionnatAssociationFor(QStringLiteral("S1"), 5, QStringLiteral("A1"), 4);
    // Both writes have the same structure, championship and association, so the second replaces 3
    // by 4.
    EXPECT_EQ(getChampionnatAssociationFor(QStringLiteral("S1"), 5, QStringLiteral("A1")), 4);
    // S10 merely begins like S1: the structure must match in full, otherwise 4 would come back
    // here.
    EXPECT_EQ(getChampionnatAssociationFor(QStringLiteral("S10"), 5, QStringLiteral("A1")), 0);
    dropTable(QStringLiteral("CHAMPIONNATS_ASSOCIATIONS"));
    // A failed read gives -1, so the caller can tell it from the 0 that means no sub-championship
    // was set.
    EXPECT_EQ(getChampionnatAssociationFor(QStringLiteral("S1"), 5, QStringLiteral("A1")), -1); // failed read
}

} // namespace
