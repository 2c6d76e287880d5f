// Sort keys of competitions and events by the words of each kind: the
// first word found decides, accents and case ignored, fixed ranks where the
// kind gives them, and the two keys of the labels no word names.

#include "rules/rgSortCompetitions.h"
#include "support/CurrentKind.h"
#include "support/SportKinds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class SortCompetitionsTest : public TDatabaseTest {
protected:
    void TearDown() override
    {
        resetCurrentChampionnat();
        TDatabaseTest::TearDown();
    }
};

TEST_F(SortCompetitionsTest, CompetitionKeys)
{
    setCurrentKind(cs_AthleIndoor);
    const struct {
        eChampionnatSports kind;
        const char *label, *expected;
    } rows[] = {
        // climbing: a shorter word tested first shadows the longer one
        {cs_Escalade, "Escalade MFG", "003"},
        {cs_Escalade, "Escalade CFG", "006"},
        {cs_Escalade, "Escalade BFG", "000"},
        {cs_Escalade, "Escalade JFG", "009"},
        // fixed ranks of outdoor athletics, pairs before singles
        {cs_AthlePleinAir_BM, "BF BG relais", "003"},
        {cs_AthlePleinAir_BM, "MG", "006"},
        {cs_AthlePleinAir_CJ, "Medley CJ", "011"},
        // words ending in a space need one after them in the label
        {cs_AthleIndoor, "BF", "999*****BF"},
        {cs_AthleIndoor, "BF salle", "000"},
        {cs_Cross, "Cross MG2", "007"},
        {cs_NatationElite, "200m open garçons", "001"},
        {cs_NatationElite, "BF relais", "002"},
        {cs_Raquette_Badminton, "Benjamines simple", "000"},
        {cs_Raquette_Badminton, "Benjamins simple", "001"},
        {cs_Raquette_Badminton, "Juniors", "999*****Juniors"},
        // kinds without words
        {cs_Natation, "BF", "---*****BF"},
        {cs_NatationCriterium, "BF", "---*****BF"},
        {cs_GymnastiquePromotionelMixte, "BF", "---*****BF"},
        {cs_GymnastiquePromotionelLycee, "BF", "---*****BF"},
        {cs_Vtt_Individuel, "BF", "---*****BF"},
        // no sport registered it
        {cs_None, "BF", "---*****BF"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(getSortCompetitionStringWithSport(QString::fromUtf8(row.label), row.kind),
                  QString::fromUtf8(row.expected))
            << row.kind << " " << row.label;
    EXPECT_EQ(getSortCompetitionString(QStringLiteral("CJG ")), QStringLiteral("005"));
}

TEST_F(SortCompetitionsTest, IndoorTriathlonReadsTheLabelWithATrailingSpace)
{
    setCurrentKind(cs_AthleIndoorTriathlon_CJ);
    EXPECT_EQ(getSortCompetitionString(QStringLiteral("BF")), QStringLiteral("000"));
    EXPECT_EQ(getSortCompetitionString(QStringLiteral("MG")), QStringLiteral("003"));
    // whatever the kind asked
    EXPECT_EQ(getSortCompetitionStringWithSport(QStringLiteral("BF"), cs_AthleIndoor), QStringLiteral("000"));
    // the label itself is kept as it is
    EXPECT_EQ(getSortCompetitionString(QStringLiteral("Open")), QStringLiteral("999*****Open"));
}

TEST_F(SortCompetitionsTest, EventKeys)
{
    setCurrentKind(cs_GymnastiqueElite);
    const struct {
        eChampionnatSports kind;
        const char *label, *expected;
    } rows[] = {
        {cs_AthlePleinAir_CJ, "4X400M", "005"}, // read as the 400 m
        {cs_AthlePleinAir_CJ, "4x60m mixte", "025"},
        {cs_AthlePleinAir_CJ, "4X100M", "024"},
        {cs_AthlePleinAir_BM, "110m haies", "009"},
        {cs_AthlePleinAir_BM, "Triple saut", "018"},
        {cs_AthleIndoor, "60m Haies", "005"}, // read as the 60 m
        {cs_AthleIndoor, "50m Haies", "002"},
        {cs_AthleIndoorTriathlon_BM, "Poids", "012"},
        {cs_GymnastiqueEliteHomme, "PARALLELES", "002"},
        {cs_GymnastiqueElite, "Mini-trampoline", "006"},
        {cs_NatationElite, "100m NL", "004"},
        {cs_NatationCriterium, "4x25m 4 nages", "006"},
        {cs_Raquette_TennisTable, "Matchs", "000"},
        {cs_AthlePleinAir_CJ, "Marathon", "999*****Marathon"},
        {cs_Cross, "Cross BF1", "---*****Cross BF1"},
        {cs_Escalade, "Bloc", "---*****Bloc"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(getSortEpreuveStringWithSport(QString::fromUtf8(row.label), row.kind),
                  QString::fromUtf8(row.expected))
            << row.kind << " " << row.label;
    EXPECT_EQ(getSortEpreuveString(QStringLiteral("Poutre")), QStringLiteral("003"));
}

TEST_F(SortCompetitionsTest, KeysOrderUnlistedFirstThenRanksThenUnknown)
{
    const QStringList keys = {getSortCompetitionStringWithSport(QStringLiteral("Z"), cs_AthlePleinAir_CJ),
                              getSortCompetitionStringWithSport(QStringLiteral("CJG"), cs_AthlePleinAir_CJ),
                              getSortCompetitionStringWithSport(QStringLiteral("A"), cs_Natation)};
    QStringList sorted = keys;
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList{keys[2], keys[1], keys[0]}));
}

} // namespace
