// The kinds of championship and the platform's sports as the sports register
// them: their order, replacement and removal, the neutral answers for a kind
// nobody registered, and the per-kind tables open to any kind.

#include "core/aParametres.h"
#include "core/uConstantes.h"
#include "core/uKindRegistry.h"
#include "core/uKindTable.h"
#include "support/SportKinds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

constexpr eChampionnatSports kA = eChampionnatSports(950);
constexpr eChampionnatSports kB = eChampionnatSports(951);
// beyond the values looked up by place
constexpr eChampionnatSports kFar = eChampionnatSports(100000);
constexpr eKindFamily kFamilyA = eKindFamily(950);
constexpr eKindFamily kFamilyLow = eKindFamily(940);

TKindDescription kindOf(eChampionnatSports kind, eKindFamily family, const char *nom)
{
    TKindDescription d;
    d.kind = kind;
    d.family = family;
    d.nom = QString::fromUtf8(nom);
    d.badge = {12, QStringLiteral("A"), 0x123456};
    return d;
}

class KindRegistryTest : public TDatabaseTest {
protected:
    void TearDown() override
    {
        for (eChampionnatSports k : {kA, kB, kFar})
            unregisterKind(k);
        for (eKindFamily f : {kFamilyA, kFamilyLow})
            unregisterSportPlateforme(f);
        TDatabaseTest::TearDown();
    }
    static int placeOf(eChampionnatSports kind)
    {
        const auto &kinds = registeredKinds();
        const auto it = std::find_if(kinds.begin(), kinds.end(), [kind](const auto &d) { return d.kind == kind; });
        return it == kinds.end() ? -1 : int(it - kinds.begin());
    }
};

TEST_F(KindRegistryTest, EveryNamedKindIsRegisteredOnceWithItsPlatformSport)
{
    std::set<int> seen;
    for (const TKindDescription &d : registeredKinds()) {
        EXPECT_TRUE(seen.insert(int(d.kind)).second) << "twice: " << int(d.kind);
        ASSERT_TRUE(sportPlateforme(d.family)) << "no platform sport for kind " << int(d.kind);
        EXPECT_FALSE(d.nom.isEmpty());
    }
    for (eChampionnatSports k : programKinds())
        EXPECT_TRUE(isKindRegistered(k)) << int(k);
    // the families come in their order: the order of the platform's sport list
    const auto &sports = registeredSportsPlateforme();
    EXPECT_TRUE(
        std::is_sorted(sports.begin(), sports.end(), [](const auto &a, const auto &b) { return a.family < b.family; }));
}

TEST_F(KindRegistryTest, ASecondRegistrationReplacesInPlaceAndRemovalForgets)
{
    registerKind(kindOf(kA, kFamilyA, "Premier"));
    registerKind(kindOf(kB, kFamilyA, "Second"));
    const int a = placeOf(kA);
    ASSERT_GE(a, 0);
    EXPECT_EQ(placeOf(kB), a + 1);

    const int generation = kindRegistryGeneration();
    registerKind(kindOf(kA, kFamilyA, "Premier renommé"));
    EXPECT_EQ(placeOf(kA), a) << "classified where it was first registered";
    EXPECT_EQ(kindNom(kA), QStringLiteral("Premier renommé"));
    EXPECT_NE(kindRegistryGeneration(), generation);

    unregisterKind(kA);
    EXPECT_EQ(placeOf(kA), -1);
    EXPECT_EQ(kindDescription(kB)->nom, QStringLiteral("Second")) << "the others stay found";
}

TEST_F(KindRegistryTest, AKindNobodyRegisteredGetsTheNeutralAnswers)
{
    registerKind(kindOf(kFar, kFamilyA, "Lointain"));
    EXPECT_EQ(kindFamily(kFar), kFamilyA) << "any value a sport gives";
    for (eChampionnatSports kind : {cs_None, eChampionnatSports(-3), kA, eChampionnatSports(100001)}) {
        EXPECT_FALSE(isKindRegistered(kind)) << int(kind);
        EXPECT_EQ(kindDescription(kind), nullptr);
        const TKindDescription &d = sportOf(kind);
        EXPECT_EQ(d.family, kf_None);
        EXPECT_EQ(d.badge.index, SPORTS_ERREUR_IMAGE_INDEX);
        EXPECT_TRUE(d.facts.epreuves);
        EXPECT_FALSE(d.facts.dossard || d.facts.relais || d.facts.points || d.facts.programme);
        EXPECT_EQ(kindNom(kind), QStringLiteral("Type de championnat inconnu"));
    }
    // registering nothing for no kind
    registerKind(kindOf(cs_None, kFamilyA, "Rien"));
    EXPECT_FALSE(isKindRegistered(cs_None));
}

TEST_F(KindRegistryTest, APlatformSportsSettingAndDefaultAreItsOwn)
{
    const TSportPlateforme low{
        kFamilyLow, QStringLiteral("Bas"), QStringLiteral("sport_bas_id"), QStringLiteral("SPORT_BAS_ID"), 77, 0};
    registerSportPlateforme({kFamilyA, QStringLiteral("Essai"), QStringLiteral("sport_essai_id"),
                             QStringLiteral("SPORT_ESSAI_ID"), 4242, 0});
    registerSportPlateforme(low);
    const auto &sports = registeredSportsPlateforme();
    const auto place = [&](eKindFamily f) {
        return std::find_if(sports.begin(), sports.end(), [f](const auto &s) { return s.family == f; }) -
               sports.begin();
    };
    EXPECT_LT(place(kFamilyLow), place(kFamilyA)) << "by family, whatever the order of registration";

    struct Case {
        const char *key;
        const char *stored; // nullptr: not stored
        int expected;
    };
    const Case cases[] = {
        {"SPORT_ESSAI_ID", nullptr, 4242}, {"SPORT_ESSAI_ID", "0", 4242}, {"SPORT_ESSAI_ID", "abc", 4242},
        {"SPORT_ESSAI_ID", "4300", 4300},  {"SPORT_BAS_ID", nullptr, 77}, {"SPORT_INCONNU_ID", nullptr, EMPTY_INT_ID},
    };
    for (const Case &c : cases) {
        const QString key = QString::fromLatin1(c.key);
        if (c.stored)
            setParametre(key, QString::fromLatin1(c.stored));
        EXPECT_EQ(getSportIdParametre(key), c.expected) << c.key << " " << (c.stored ? c.stored : "-");
    }
    EXPECT_EQ(sportIdDefault(QStringLiteral("SPORT_BAS_ID")), 77);

    unregisterSportPlateforme(kFamilyLow);
    EXPECT_EQ(sportIdDefault(QStringLiteral("SPORT_BAS_ID")), EMPTY_INT_ID);
}

TEST_F(KindRegistryTest, AKindTableHoldsAnyKindAndNoNegativeOne)
{
    TKindTable<int> t;
    t.set({cs_Cross, kA, kFar}, 7);
    t.set(eChampionnatSports(-1), 9);
    EXPECT_EQ(t.find(kFar) ? *t.find(kFar) : 0, 7);
    EXPECT_TRUE(t.contains(kA));
    EXPECT_TRUE(t.contains(cs_Cross));
    EXPECT_FALSE(t.contains(eChampionnatSports(-1)));
    EXPECT_FALSE(t.contains(kB));
    t.erase(kA);
    EXPECT_FALSE(t.contains(kA));
    t.clear();
    EXPECT_FALSE(t.contains(kFar));
}

} // namespace
