// The test sport (tests/support/TestSport.h) keeps an event parameter of its
// own, declared and registered from its files alone: the shared parameters
// give its default, write it under its key with the shared ones and read it back.

#include "core/DataModSGBD.h"
#include "rules/uEpreuvesParametres.h"
#include "support/InscriptionsFixture.h"
#include "support/TestSport.h"

#include <gtest/gtest.h>

namespace {

// The kinds are registered before the base set-up and dropped after the base tear-down, so the
// kind exists for as long as the fixture's championship does. The event created here has the ids 1
// and 9 that each lookup below uses.
class TestSportParametresTest : public TInscriptionsTest {
protected:
    void SetUp() override
    {
        test_sport::registerKinds();
        TInscriptionsTest::SetUp();
        championnat(test_sport::kKind);
        epreuve(1, QStringLiteral("Essai"), 9, QStringLiteral("Tentatives"));
    }
    void TearDown() override
    {
        TInscriptionsTest::TearDown();
        test_sport::unregisterKinds();
    }
    QString stored(const QString &key)
    {
        // Reads the row straight from the table, past TEpreuvesParametres. A key with no row gives
        // a null string, so it differs from a stored "0".
        auto ds =
            iAccessDB->getQueryDataset(QStringLiteral("SELECT VALEUR FROM COMPETITIONS_PARAMETRES"
                                                      " WHERE COMPETITIONS_ID = ? AND EPREUVES_ID = ? AND CLE = ?"),
                                       {1, 9, key});
        ds->first();
        return ds->eof() ? QString() : ds->value(0).toString();
    }
};

TEST_F(TestSportParametresTest, ItsOwnParameterHasItsDefaultIsStoredAndReadBack)
{
    const QStringList keys = TEpreuvesParametres::keysForKind(test_sport::kKind);
    EXPECT_EQ(keys.last(), test_sport::kCleEssais) << "its key comes after the shared ones";
    EXPECT_TRUE(keys.contains(QStringLiteral("RELAIS_MIN")));

    TEpreuvesParametres p;
    p.initialiseCurrentChampionnat();
    ASSERT_EQ(p.request.sport.type_championnat, test_sport::kKind);
    TEpreuvesParametresCompetition *item = p.getCompetition(1, 9);
    EXPECT_EQ(test_sport::parametresOf(item->parametres).essais, 3);
    EXPECT_EQ(test_sport::parametresOf(item->param_defaut).essais, 3);

    // Only the current value changes; param_defaut must still be 3 after the reload.
    test_sport::parametresOf(item->parametres).essais = 5;
    p.insertOrUpdate(1, 9);
    EXPECT_EQ(stored(test_sport::kCleEssais), QStringLiteral("5"));
    // Nobody set this shared parameter, so its row shows that the write covers untouched keys too.
    EXPECT_EQ(stored(QStringLiteral("RELAIS_MIN")), QStringLiteral("0"));

    // A second object has to load from the database, so the 5 cannot come from the memory of p.
    TEpreuvesParametres relu;
    relu.initialiseCurrentChampionnat();
    EXPECT_EQ(test_sport::parametresOf(relu.getParametres(1, 9)).essais, 5);
    EXPECT_EQ(test_sport::parametresOf(relu.getCompetition(1, 9)->param_defaut).essais, 3);
}

} // namespace
