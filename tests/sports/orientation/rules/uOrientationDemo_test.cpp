// The demonstration championship of orienteering, written through its demo hook: its benjamins run the race,
// every one timed, and the places its entry grid gave are those of the times, equal times sharing theirs.

#include "sports/orientation/rules/uOrientationDemo.h"
#include "sports/orientation/rules/uOrientationKinds.h"
#include "sports/orientation/rules/uOrientationResultatCodes.h"
#include "support/TestDatabase.h"

#include "core/DataModSGBD.h"
#include "demo/uDemoSports.h"
#include "model/uChampionnats.h"

#include <gtest/gtest.h>

#include <QHash>

#include <algorithm>

namespace {

// Writes the orienteering demonstration championship into a test database and checks that the
// stored places agree with the stored times. SetUp() saves the global list of demonstrations and
// empties it, so that only this sport is built, and TearDown() puts the list back for the tests
// that follow. The test reads times and places through values(), then works out each place again
// from the times alone.
class OrientationDemoTest : public TDatabaseTest {
protected:
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        registerOrientationKinds();
        saved = demoSports();
        demoSports().clear();
        registerOrientationDemo(demoSports());
    }
    void TearDown() override
    {
        demoSports() = saved;
        TDatabaseTest::TearDown();
    }
    // The values stored under that code for the race, by student.
    static QHash<QString, int> values(int code)
    {
        QHash<QString, int> out;
        auto ds = iAccessDB->getQueryDataset(
            QStringLiteral("SELECT NUMEC_ELEVE, VALEUR_RESULTAT FROM RESULTATS WHERE COMPETITION_ID = ? AND "
                           "EPREUVE_ID = ? AND TYPE_RESULTAT = ?"),
            {SqlInt(DEMO_ORIENTATION_COMPETITION), SqlInt(DEMO_ORIENTATION_EPREUVE), SqlInt(code)});
        for (ds->first(); !ds->eof(); ds->next())
            out.insert(ds->value(0).toString(), ds->value(1).toInt());
        return out;
    }
    TDemoSports saved;
};

TEST_F(OrientationDemoTest, ItsRunnersAreTimedAndPlacedByTheirTimes)
{
    buildDemoDatabase(rDemoOptions{});
    EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT FK_SPORTS_ID FROM CHAMPIONNATS WHERE ID = ?"), 0,
                                          {SqlInt(DEMO_ORIENTATION_CHAMPIONNAT)}),
              SPORTS_ORIENTATION_ID_DEFAULT);
    EXPECT_EQ(convertChampionnatSportToEnum(SPORTS_ORIENTATION_ID_DEFAULT, {}, {}, {}), cs_Orientation);

    const QHash<QString, int> temps = values(TYPE_RESULTAT_ORIENTATION_TEMPS);
    const QHash<QString, int> places = values(TYPE_RESULTAT_ORIENTATION_PLACE);
    const int inscrits = iAccessDB->getQueryIntValue(
        QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES WHERE FK_COMPETITIONS_ID = ?"), 0,
        {SqlInt(DEMO_ORIENTATION_COMPETITION)});
    // Without this, an empty race would pass: the sizes would agree at 0 and the loop below would
    // check nothing.
    ASSERT_GT(inscrits, 3);
    EXPECT_EQ(temps.size(), inscrits) << "every runner timed";
    EXPECT_EQ(places.size(), inscrits);
    bool ex = false;
    for (auto it = temps.begin(); it != temps.end(); ++it) {
        const int plusRapides = int(std::count_if(temps.begin(), temps.end(), [&](int t) { return t < it.value(); }));
        const int egaux = int(std::count(temps.begin(), temps.end(), it.value()));
        // A place is one more than the number of strictly faster runners, so ranks 1, 2, 2, 4
        // follow from one tie for second. A runner without a stored place reads as 0, which can
        // never match.
        EXPECT_EQ(places.value(it.key()), 1 + plusRapides) << it.key().toStdString();
        ex = ex || egaux > 1;
    }
    // Makes sure the demonstration data really contains a tie; otherwise the sharing of places
    // would go unchecked.
    EXPECT_TRUE(ex) << "two runners share a time, and their place";
}

} // namespace
