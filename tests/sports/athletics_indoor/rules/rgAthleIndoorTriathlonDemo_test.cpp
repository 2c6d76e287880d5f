// The indoor triathlon of the demonstration, loaded from the database: every
// pupil gets a type, a configured speciality the results allow is honoured,
// and the teams are both formed and automatic.

#include "core/uConstantes.h"
#include "demo/uDemoDatabase.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonResultat.h"
#include "sports/athletics_indoor/rules/uAthleIndoorDemo.h"
#include "support/ChampionnatTest.h"
#include "support/SportKinds.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

class AthleIndoorTriathlonDemoTest : public TChampionnatTest {};

TEST_F(AthleIndoorTriathlonDemoTest, TypesAndTeamsOfTheDemonstration)
{
    registerAthleIndoorCotationsTables(sportHooks());
    rDemoOptions options;
    demoOptions<rAthleIndoorDemoOptions>(options).triathlon = true;
    buildDemoDatabase(options);
    const rDemoDatabase &d = demoDatabase();
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_ATHLE_INDOOR_CHAMPIONNAT_TRIATHLON, d.structureNumec));
    ASSERT_EQ(igCurrentChampionnat.getChampionnatSport(), cs_AthleIndoorTriathlon_BM);
    const auto inscriptions = TInscriptions::createForCurrentChampionnat();
    ASSERT_EQ(inscriptions->count(), 140);

    TRgAthleIndoorTriathlonTableResultat calcul;
    calcul.calculateResultats(*inscriptions, EMPTY_INT_ID);
    ASSERT_EQ(calcul.participants.size(), 50u);
    QSet<QString> types;
    for (const auto &p : calcul.participants)
        types.insert(athleIndoorTriathlon_typeTriathlonToStr(p->type_triathlon));
    // a runs speciality configured on one run of each family stays classic
    EXPECT_EQ(types, QSet<QString>({QStringLiteral("Classique"), QStringLiteral("Spécialité Sauts")}));
    bool formee = false, automatique = false;
    for (const auto &e : calcul.equipes)
        (e->bAuto ? automatique : formee) = true;
    EXPECT_TRUE(formee);
    EXPECT_TRUE(automatique);
}

} // namespace
