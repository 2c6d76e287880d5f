// The heat and lane calculator: heat sizes and centre-out lanes for a table
// of pools and swimmer counts, bad configurations included; the pool's
// lanes, the ranks of the slots and an empty calculation.

#include "sports/swimming/rules/rgNatationCalculCouloirs.h"

#include <gtest/gtest.h>

namespace {

// The lanes of each heat in rank order: "4,5,3 / 4,5,3,6,2,7".
QString heatsText(const TNatationAffectations &a)
{
    QStringList heats;
    // Zero stands for no heat yet, so the first slot has to open heat 1 and each later change of
    // heat may only add one.
    int current = 0;
    QStringList lanes;
    for (size_t i = 0; i < a.iList.size(); ++i) {
        const TNatationAffectation &s = a.iList[i];
        // Ranks run on through the whole list and do not restart at a new heat.
        EXPECT_EQ(s.classement, int(i) + 1);
        if (s.numero_serie != current) {
            EXPECT_EQ(s.numero_serie, current + 1);
            if (!lanes.isEmpty())
                heats << lanes.join(QLatin1Char(','));
            lanes.clear();
            current = s.numero_serie;
        }
        lanes << QString::number(s.couloir);
    }
    // The loop writes a heat out only when the next one begins, so the last heat is added here. An
    // empty calculation has none and gives an empty text.
    if (!lanes.isEmpty())
        heats << lanes.join(QLatin1Char(','));
    return heats.join(QStringLiteral(" / "));
}

struct CalculCase {
    const char *name;
    int couloirs, premier, utilisables, nageurs;
    bool decroissant;
    const char *heats;
};

// Heats fill from the last one: 17 on 8 leaves 9 after a full heat, split 6 + 3 rather than 8 + 1,
// and 18 gives 3 + 7 + 8. Lanes spread from the middle of the pool, not of the usable lanes: with
// lanes 1 to 4 of 6 the order is 3, 4, 2, 1, since 5 is skipped. Last to first reverses the lanes
// within each heat and keeps the sizes. An empty text expects no slot at all.
const CalculCase kCalculCases[] = {
    {"17 on 8", 8, 1, 8, 17, false, "4,5,3 / 4,5,3,6,2,7 / 4,5,3,6,2,7,1,8"},
    {"17 on 8 last to first", 8, 1, 8, 17, true, "3,5,4 / 7,2,6,3,5,4 / 8,1,7,2,6,3,5,4"},
    {"6 on 8", 8, 1, 8, 6, false, "4,5,3,6,2,7"},
    {"9 on 8", 8, 1, 8, 9, false, "4,5,3,6 / 4,5,3,6,2"},
    {"16 on 8", 8, 1, 8, 16, false, "4,5,3,6,2,7,1,8 / 4,5,3,6,2,7,1,8"},
    {"18 on 8", 8, 1, 8, 18, false, "4,5,3 / 4,5,3,6,2,7,1 / 4,5,3,6,2,7,1,8"},
    {"19 on 8", 8, 1, 8, 19, false, "4,5,3 / 4,5,3,6,2,7,1,8 / 4,5,3,6,2,7,1,8"},
    {"25 on 8", 8, 1, 8, 25, false, "4,5,3 / 4,5,3,6,2,7 / 4,5,3,6,2,7,1,8 / 4,5,3,6,2,7,1,8"},
    {"9 in a 4-lane pool", 4, 1, 4, 9, false, "2,3 / 2,3,1 / 2,3,1,4"},
    {"first lane 2, 6 usable", 8, 2, 6, 6, false, "4,5,3,6,2,7"},
    {"10 lanes from 0", 10, 0, 10, 10, false, "4,5,3,6,2,7,1,8,0,9"},
    {"9 on 6 of 8", 8, 1, 6, 9, false, "4,5,3,6 / 4,5,3,6,2"},
    {"9 on 4 of 6: partial heats exchanged", 6, 1, 4, 9, false, "3,4 / 3,4,2 / 3,4,2,1"},
    {"1 swimmer", 8, 1, 8, 1, false, "4"},
    {"0 swimmers", 8, 1, 8, 0, false, ""},
    {"5 lanes (championship default)", 5, 1, 5, 5, false, ""},
    {"no usable lane", 8, 1, 0, 5, false, ""},
    {"first lane outside the pool", 8, 9, 4, 5, false, ""},
    {"2 usable lanes for 5 swimmers", 8, 1, 2, 5, false, ""},
    {"2 usable lanes for 2 swimmers", 8, 4, 2, 2, false, "4,5"},
};

TEST(NatationAffectationsTest, HeatSizesAndLanes)
{
    for (const CalculCase &c : kCalculCases) {
        SCOPED_TRACE(c.name);
        TNatationAffectations a;
        a.calculerAffectationsSeries({c.couloirs, c.premier, c.utilisables, c.nageurs,
                                      c.decroissant ? TRI_ORDRE_DECROISSANT : TRI_ORDRE_CROISSANT});
        EXPECT_EQ(heatsText(a), QLatin1String(c.heats));
    }
}

TEST(NatationAffectationsTest, PoolLanesRanksAndEmptyCalculation)
{
    TNatationAffectations a;
    EXPECT_EQ(a.getNbSeries(), 0);
    EXPECT_EQ(a.getClassement(1, 4), 0);

    a.calculerAffectationsSeries({10, 0, 10, 3, TRI_ORDRE_CROISSANT});
    EXPECT_EQ(a.iCouloirs.join(QLatin1Char(',')), "0,1,2,3,4,5,6,7,8,9");
    // Calculating again on the same object replaces the ten lanes above instead of adding to them.
    a.calculerAffectationsSeries({8, 1, 8, 17, TRI_ORDRE_CROISSANT});
    EXPECT_EQ(a.iCouloirs.join(QLatin1Char(',')), "1,2,3,4,5,6,7,8");
    EXPECT_EQ(a.getNbSeries(), 3);
    EXPECT_EQ(a.getClassement(1, 4), 1);
    EXPECT_EQ(a.getClassement(1, 3), 3);
    EXPECT_EQ(a.getClassement(1, 6), 0); // heat 1 has three swimmers
    // Heats of 3, 6 and 8 make 17, and lane 8 is the last one filled in heat 3.
    EXPECT_EQ(a.getClassement(3, 8), 17);
    EXPECT_EQ(a.getClassement(4, 4), 0);

    QStringList lanes;
    TNatationAffectations::initialise_couloirs(8, 2, 7, lanes);
    EXPECT_EQ(lanes.join(QLatin1Char(';')), "4;5;3;6;2;7;8");
    // The list still holds seven lanes from the call above, so a refused pool must also empty it.
    TNatationAffectations::initialise_couloirs(7, 1, 7, lanes);
    EXPECT_TRUE(lanes.isEmpty());
}

} // namespace
