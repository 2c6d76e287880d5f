#include "core/DataModSGBD.h"
#include "core/aParametres.h"
#include "core/aPurgeDatabase.h"
#include "demo/uDemoDatabase.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using DemoDatabaseTest = TDatabaseTest;

int count(const char *sql)
{
    return iAccessDB->getQueryIntValue(QString::fromUtf8(sql), -1);
}

TEST_F(DemoDatabaseTest, WritesAConsistentDemoOnceOnly)
{
    QStringList progress;
    buildDemoDatabase(50, [&](const QString &l) { progress << l; });
    EXPECT_FALSE(progress.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM ELEVES"), 50);
    // every student has its licence, its structure link and a default category
    EXPECT_EQ(count("SELECT COUNT(*) FROM ELEVES E JOIN LICENCES L ON L.ID = E.FK_LICENCES_ID"), 50);
    EXPECT_EQ(count("SELECT COUNT(*) FROM STRUCTURES_ELEVES WHERE FLAG_ACTIF = 1 AND FK_STRUCTURES_NUMEC = 'S0001'"),
              50);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT FK_ELEVES_NUMEC) FROM ELEVES_CATEGORIES_SPORTS WHERE FK_SPORTS_ID IS NULL"),
              50);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT NOM || PRENOM) FROM ELEVES"), 50);
    EXPECT_GT(count("SELECT COUNT(*) FROM ELEVES WHERE PRENOM = 'Zoé' OR NOM = 'BÉNARD'"), 0);
    // licence identifiers come from the generator, so later licences do not collide
    EXPECT_GE(count("SELECT GEN_ID(GEN_LICENCES, 0) FROM RDB$DATABASE"), count("SELECT MAX(ID) FROM LICENCES"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM STRUCTURES_CHAMPIONNATS WHERE FLAG_ACTIF = 1"), 5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM JOURNEES J LEFT JOIN LOCALISATIONS L ON L.ID = J.FK_LOCALISATIONS_ID"
                    " WHERE L.ID IS NULL"),
              0);
    EXPECT_EQ(getLastChampionnatSelected(), demoDatabase().championnatCourant);
    EXPECT_EQ(getLastStructureNumecSelected(), demoDatabase().structureNumec);
    // the start-up does not offer to empty it
    EXPECT_EQ(getLastYearDatabaseCleaned(), seasonYear(QDate::currentDate()));

    EXPECT_THROW(buildDemoDatabase(5), std::runtime_error);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ELEVES"), 50);
}

TEST_F(DemoDatabaseTest, WithoutStudents)
{
    buildDemoDatabase(0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ELEVES"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CHAMPIONNATS"), 5);
}

} // namespace
