// Points tables and the ranking of rope teams: shared ranks, the lead
// priority, the girls' speed factor, absent rope teams and the trace.

#include "EscaladeFixture.h"
#include "sports/climbing/rules/rgEscaladeRangs.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Checks how climbing results become ranks: first the points tables and the text keys alone, then
// whole rope teams ranked by TEscaladeRangs. Climbers and rope teams are kept in memory, with
// performances given in their text form. The calculation writes points and ranks into the rope
// teams of that memory, where the tests read them, while the ranking object itself keeps only the
// trace they compare. A function given to the constructor says how many boulders and routes of an
// event count.
TEST(EscaladePointsTest, BoulderAndSpeedTables)
{
    struct Bloc {
        int s1, s2, top, points;
    };
    // The result is the best of the three parts, not their sum: section 1 at 1 is worth 30, yet
    // with section 2 at 3 the boulder gives 50. The other rows stand on the edges: a top at 20
    // still earns 5 and at 21 nothing, section 1 earns 5 at 6 and nothing at 7, and a top of 0
    // earns nothing.
    for (const Bloc &b : {Bloc{1, 3, -9999, 50}, Bloc{-9999, -9999, 20, 5}, Bloc{-9999, -9999, 21, 0},
                          Bloc{6, -9999, -9999, 5}, Bloc{7, 13, 0, 0}, Bloc{1, 1, 1, 100}})
        EXPECT_EQ(getEscaladeBlocPoints(b.s1, b.s2, b.top).best, b.points) << b.s1 << " " << b.s2 << " " << b.top;
    EXPECT_EQ(getEscaladeBlocSection1Points(1), 30);
    struct Vitesse {
        int rang, points;
    };
    // The rows sit where the step changes: 10 points a rank down to 160 at rank 5, then 5 down to
    // 135 at rank 10, then 2 down to 125 at rank 15, then 1 until rank 139 earns the last point.
    // Rank 0, meaning unranked, earns none.
    for (const Vitesse &v : {Vitesse{1, 200}, Vitesse{5, 160}, Vitesse{6, 155}, Vitesse{10, 135}, Vitesse{11, 133},
                             Vitesse{15, 125}, Vitesse{16, 124}, Vitesse{139, 1}, Vitesse{140, 0}, Vitesse{0, 0}})
        EXPECT_EQ(getEscaladeVitessePoints(v.rang), v.points) << v.rang;
}

TEST(EscaladePointsTest, KeysSortAsRanked)
{
    // A key is eight digits followed by a three-digit priority, 999 standing for none. Points are
    // taken from 99999999 so that more points sort first: 50 gives 99999949. Times are written as
    // they are, since the shortest wins.
    EXPECT_EQ(escaladeKeyPoints(50), QStringLiteral("99999949999"));
    EXPECT_EQ(escaladeKeyTemps(1800), QStringLiteral("00001800999"));
    EXPECT_LT(escaladeKeyPointsPriorite(50, 1), escaladeKeyPointsPriorite(50, 2));
    // Priority 0 means none was given, so it sorts after every real priority.
    EXPECT_LT(escaladeKeyPointsPriorite(50, 2), escaladeKeyPointsPriorite(50, 0));
    TEscaladeRangsListe l;
    for (const char *k : {"b", "a", "a", "c"})
        l.add(QLatin1String(k));
    // A rank is one more than the number of smaller keys: two "a" share rank 1 and "b" gets 3. A
    // key never added gives 0.
    EXPECT_EQ(l.rang(QStringLiteral("a")), 1);
    EXPECT_EQ(l.rang(QStringLiteral("b")), 3);
    EXPECT_EQ(l.rang(QStringLiteral("z")), 0);
}

class EscaladeRangsTest : public ::testing::Test {
protected:
    TEscaladeMemory m;
    // every boulder and route stored counts
    const TEscaladeComptes tout = [](int, int) { return recEscaladeComptes{}; };
    const TEscaladeCordee &cordee(int id) const { return *m.c.getCordeeEx(1, 1, 1, id); }
    // Loads the climbers, ranks them and returns the ranking object for its trace. A caller
    // interested only in ranks can drop the result, because these stay in m.
    TEscaladeRangs classe(std::initializer_list<TGrimpeur> grimpeurs, bool bNonMixte = false)
    {
        m.cordees(grimpeurs);
        // The second argument turns the trace on; the first says that the championship is not
        // mixed, which brings in the girls' speed factor.
        TEscaladeRangs rangs(bNonMixte, true, tout);
        rangs.calculateForAllCompetitions(m.c, *m.l);
        return rangs;
    }
};

// What an event counts: the boulders and routes of its configuration, none of a discipline it does not run, at most
// the five stored.
TEST(EscaladeComptesTest, AnEventCountsWhatItRuns)
{
    const auto parametres = [](bool bloc, bool difficulte, int nbBlocs, int nbVoies) {
        recEscaladeParametres p;
        p.type_epreuve = {bloc, difficulte, true};
        p.nb_blocs = nbBlocs;
        p.nb_voies = nbVoies;
        return p;
    };
    // A default configuration counts 3 boulders and 4 routes. A discipline switched off counts 0
    // even with 3 boulders configured, 7 boulders are cut to 5, and a count of -1 becomes 0.
    const struct {
        recEscaladeParametres parametres;
        int blocs, voies;
    } cases[] = {
        {recEscaladeParametres{}, 3, 4},       {parametres(true, true, 5, 1), 5, 1},
        {parametres(false, true, 3, 4), 0, 4}, {parametres(true, false, 3, 4), 3, 0},
        {parametres(true, true, 7, -1), 5, 0},
    };
    for (const auto &c : cases) {
        const recEscaladeComptes comptes = escaladeComptes(c.parametres);
        EXPECT_EQ(comptes.blocs, c.blocs);
        EXPECT_EQ(comptes.voies, c.voies);
    }
}

// Boulder 4 and route 5 stored, on an event of three boulders and four routes: neither adds points nor ranks.
TEST_F(EscaladeRangsTest, OnlyTheEventsBouldersAndRoutesCount)
{
    // Rope team B would win both disciplines if the extra items counted: 90 + 100 boulder points
    // against 100, and 15 + 90 route points against 20. Its second places therefore prove that
    // they are left out.
    m.cordees({{"A1", "G", 1, "B1:1|1:2|1:T|1;V1|20;"},
               {"A2", "G", 1},
               {"B1", "G", 2, "B1:1|1:2|2:T|3;B4:1|1:2|1:T|1;V1|15;V5|90;"},
               {"B2", "G", 2}});
    TEscaladeRangs(false, false, [](int, int) {
        return recEscaladeComptes{3, 4};
    }).calculateForAllCompetitions(m.c, *m.l);
    const auto &b = cordee(2).rangs;
    EXPECT_EQ(b.g1.blocs.points, 90);
    EXPECT_EQ(b.g1.difficultes.points, 15);
    EXPECT_EQ(cordee(2).getRang(mcp_Bloc, 4).points, 0);
    EXPECT_EQ(cordee(2).getRang(mcp_Voie, 5).points, 0);
    EXPECT_EQ(cordee(1).rangs.cordee.blocs.rang, 1);
    EXPECT_EQ(cordee(1).rangs.cordee.voies.rang, 1);
    EXPECT_EQ(cordee(1).rangs.rang, 1);
    EXPECT_EQ(b.rang, 2);
    // the record keeps them
    EXPECT_EQ(escaladeOf(m.l->item(2)->data).voie_5.valeur, 90);
}

TEST_F(EscaladeRangsTest, EqualOverallPointsShareTheRankAndAnAbsentRopeTeamIsLeftOut)
{
    // A makes 30 + 10 and B 20 + 20, so both have 40 lead points by different splits. D, whose
    // climbers carry state 2, would lead with 180 if it were ranked.
    classe({{"A1", "G", 1, "V1|30;"},
            {"A2", "G", 1, "V1|10;"},
            {"B1", "G", 2, "V1|20;"},
            {"B2", "G", 2, "V1|20;"},
            {"C1", "G", 3, "V1|5;"},
            {"C2", "G", 3, "V1|5;"},
            {"D1", "G", 4, "V1|90;", 2},
            {"D2", "G", 4, "V1|90;", 2}});
    // the same lead points: both climbers' speed and boulders are alike too
    EXPECT_EQ(cordee(1).rangs.points, cordee(2).rangs.points);
    EXPECT_EQ(cordee(1).rangs.rang, 1);
    EXPECT_EQ(cordee(2).rangs.rang, 1);
    // Two rope teams share rank 1, so the next one is third and rank 2 stays empty.
    EXPECT_EQ(cordee(3).rangs.rang, 3);
    EXPECT_EQ(cordee(4).rangs.rang, 0);
    EXPECT_EQ(cordee(4).rangs.points, 0);
    EXPECT_EQ(cordee(1).getRang(mcp_Voie, 1).points, 40);
}

// A score stored beyond what can be typed (an older file, a hand-made import)
// is summed in 64 bits and kept at the keys' largest: the points never wrap
// to a negative number that would still rank first.
TEST_F(EscaladeRangsTest, HugeStoredRouteScoresNeverWrap)
{
    // The first climber's two routes add up to 4294967294, which would read as -2 in 32 bits.
    classe({{"A1", "G", 1, "V1|2147483647;V2|2147483647;"},
            {"A2", "G", 1, "V1|2147483647;"},
            {"B1", "G", 2, "V1|40;"},
            {"B2", "G", 2, "V1|40;"}});
    const auto &huge = cordee(1).rangs;
    EXPECT_EQ(huge.g1.difficultes.points, ESCALADE_POINTS_MAX);
    EXPECT_EQ(huge.cordee.voies.points, ESCALADE_POINTS_MAX);
    EXPECT_EQ(cordee(1).getRang(mcp_Voie, 1).points, ESCALADE_POINTS_MAX);
    EXPECT_EQ(huge.points, ESCALADE_POINTS_MAX);
    EXPECT_EQ(huge.identifiant, escaladeKeyPoints(ESCALADE_POINTS_MAX));
    EXPECT_GT(cordee(2).rangs.points, 0);
    EXPECT_EQ(huge.cordee.voies.rang, 1);
    EXPECT_EQ(cordee(2).rangs.cordee.voies.rang, 2);
    EXPECT_EQ(escaladePointsBornes(-5), 0);
    // The cast comes before the product, so the multiplication itself is done in 64 bits and
    // cannot overflow.
    EXPECT_EQ(escaladePointsBornes(qint64(4) * INT_MAX), ESCALADE_POINTS_MAX);
}

TEST_F(EscaladeRangsTest, LeadPriorityOrdersEqualLeadPoints)
{
    // All three have the same 20 lead points, which leaves the priority alone to order them.
    m.cordees({{"A1", "G", 1, "V1|20;"},
               {"A2", "G", 1},
               {"B1", "G", 2, "V1|20;"},
               {"B2", "G", 2},
               {"C1", "G", 3, "V1|20;"},
               {"C2", "G", 3}});
    // Indexed by rope team id less one: A has no priority, B has 2 and C has 1, so the expected
    // order is C, B, A.
    const int priorites[] = {0, 2, 1};
    // The rope teams exist only once cordees has run, and the priorities must be in place before
    // the calculation builds its keys.
    for (int id = 1; id <= 3; ++id)
        m.c.getCordeeEx(1, 1, 1, id)->rangs.exaequo_priorite.difficulte = priorites[id - 1];
    TEscaladeRangs(false, true, tout).calculateForAllCompetitions(m.c, *m.l);
    EXPECT_EQ(cordee(3).rangs.cordee.voies.rang, 1);
    EXPECT_EQ(cordee(2).rangs.cordee.voies.rang, 2);
    EXPECT_EQ(cordee(1).rangs.cordee.voies.rang, 3);
}

TEST_F(EscaladeRangsTest, GirlsOfANonMixedChampionshipRunAtNineTenths)
{
    struct Case {
        const char *genre1, *genre2;
        bool bNonMixte;
        int temps;
    };
    const Case cases[] = {
        {"F", "F", true, 900},  // 10.00 s weighted
        {"F", "G", true, 1000}, // a mixed rope team is not
        {"F", "F", false, 1000},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.genre1) + k.genre2 + (k.bNonMixte ? " non mixte" : " mixte"));
        // Each case reuses the same climber names and rope team id, so it starts from an empty
        // memory.
        m = TEscaladeMemory();
        // The first climber's best of 1000 and 1200 is 1000, or 900 once weighted. The second has
        // 1000 as well, so the rope team's key holds twice the expected time.
        classe({{"X1", k.genre1, 1, "S11|1000;S21|1200;"}, {"X2", k.genre2, 1, "S11|1000;"}}, k.bNonMixte);
        const auto &r = cordee(1).rangs;
        EXPECT_EQ(r.g1.vitesse.p3.value, k.temps);
        EXPECT_EQ(r.cordee.vitesse.identifiant, escaladeKeyTemps(2 * k.temps));
    }
    // 1:10.00 weighted gives 1:03.00
    m = TEscaladeMemory();
    // Times are written as minutes, seconds and hundredths run together, so the factor must apply
    // to the duration: 11000 is 70 seconds, nine tenths is 63, written 10300. Scaling the digits
    // would give 9900. The second run, not made, stays at 99999 without the factor.
    classe({{"Y1", "F", 1, "S11|11000;"}, {"Y2", "F", 1, "S11|11000;"}}, true);
    EXPECT_EQ(cordee(1).rangs.g1.vitesse.p1.value, 10300);
    // no time counts 99999 for each climber
    EXPECT_EQ(cordee(1).rangs.cordee.vitesse.t2.identifiant, escaladeKeyTemps(199998));
}

TEST_F(EscaladeRangsTest, TraceOfTwoRopeTeams)
{
    // The four speed times rank 900, 1000, 1100, then none, worth 200, 190, 180 and 170. Both rope
    // teams thus reach 370, and the summed time separates them: 2100 for A against 900 + 99999 =
    // 100899 for B. A's total is 30 lead + 370 speed + 95 boulder = 495.
    const TEscaladeRangs rangs = classe({{"A1", "G", 1, "B1:1|1:2|-9999:T|2;V1|20;S11|1000;"},
                                         {"A2", "G", 1, "V2|10;S11|1100;"},
                                         {"B1", "G", 2, "S11|900;"},
                                         {"B2", "G", 2}});
    const QStringList attendu = {
        QStringLiteral("Trie des cordées de la compétition : C1 / E1"),
        QStringLiteral("  - Cordée A"),
        QStringLiteral("  - Cordée B"),
        QStringLiteral("Calcul des points des cordées de la compétition : C1 / E1"),
        QStringLiteral("  Recherche des rangs et point de la vitesse"),
        QStringLiteral("  "),
        QStringLiteral("  "),
        QStringLiteral("  - Cordée : Cordée A"),
        QStringLiteral("  - G1 : NOMA1 PA1"),
        QStringLiteral("  - G2 : NOMA2 PA2"),
        QStringLiteral("      * Rang global     : 1, points : 495"),
        QStringLiteral("      * Rang Difficulte : 1, points : 30 => 20 - 10 - 0 - 0 - 0"),
        QStringLiteral("      * Rang Vitesse    : 1, points : 370 => G1:190 + G2:180"),
        QStringLiteral("      * identifiant Vitesse    : 00002100999"),
        QStringLiteral("      * Rang Bloc       : 1, points : 95 => 95 - 0 - 0 - 0 - 0"),
        QStringLiteral("      - grimpeur 1 : "),
        QStringLiteral("        * G1 - Difficulte : 1, 20 pts => 20 - 0 - 0 - 0 - 0"),
        QStringLiteral("        * G1 - Vitesse    : 2, 190 pts => 1000 / 99999 : 1000"),
        QStringLiteral("        * G1 - Bloc       : 1, 95 pts => 95 - 0 - 0 - 0 - 0"),
        QStringLiteral("      - grimpeur 2 : "),
        QStringLiteral("        * G2 - Difficulte : 2, 10 pts => 0 - 10 - 0 - 0 - 0"),
        QStringLiteral("        * G2 - Vitesse    : 3, 180 pts => 1100 / 99999 : 1100"),
        QStringLiteral("        * G2 - Bloc       : 2, 0 pts => 0 - 0 - 0 - 0 - 0"),
        QStringLiteral("  "),
        QStringLiteral("  - Cordée : Cordée B"),
        QStringLiteral("  - G1 : NOMB1 PB1"),
        QStringLiteral("  - G2 : NOMB2 PB2"),
        QStringLiteral("      * Rang global     : 2, points : 370"),
        QStringLiteral("      * Rang Difficulte : 2, points : 0 => 0 - 0 - 0 - 0 - 0"),
        QStringLiteral("      * Rang Vitesse    : 2, points : 370 => G1:200 + G2:170"),
        // no time counts 99999
        QStringLiteral("      * identifiant Vitesse    : 00100899999"),
        QStringLiteral("      * Rang Bloc       : 2, points : 0 => 0 - 0 - 0 - 0 - 0"),
        QStringLiteral("      - grimpeur 1 : "),
        QStringLiteral("        * G1 - Difficulte : 3, 0 pts => 0 - 0 - 0 - 0 - 0"),
        QStringLiteral("        * G1 - Vitesse    : 1, 200 pts => 900 / 99999 : 900"),
        QStringLiteral("        * G1 - Bloc       : 2, 0 pts => 0 - 0 - 0 - 0 - 0"),
        QStringLiteral("      - grimpeur 2 : "),
        QStringLiteral("        * G2 - Difficulte : 3, 0 pts => 0 - 0 - 0 - 0 - 0"),
        QStringLiteral("        * G2 - Vitesse    : 4, 170 pts => 99999 / 99999 : 99999"),
        QStringLiteral("        * G2 - Bloc       : 2, 0 pts => 0 - 0 - 0 - 0 - 0"),
    };
    // The whole list is compared, so the order of the lines and their spacing count too; on a
    // mismatch the full trace is printed.
    EXPECT_EQ(rangs.iFeedbacks, attendu) << rangs.iFeedbacks.join(u'\n').toStdString();
}

TEST_F(EscaladeRangsTest, WithoutTraceTheRanksAreTheSame)
{
    // The list's storage lives as long as this variable, so the same climbers can be loaded for
    // both runs. They include a girls' rope team, which is weighted, and an absent one.
    const std::initializer_list<TGrimpeur> grimpeurs = {{"A1", "G", 1, "B1:1|1:2|-9999:T|2;V1|20;S11|1000;"},
                                                        {"A2", "G", 1, "V2|10;S11|1100;"},
                                                        {"B1", "F", 2, "V1|20;S21|900;"},
                                                        {"B2", "F", 2, "V2|10;"},
                                                        {"C1", "G", 3, "S11|900;"},
                                                        {"C2", "G", 3},
                                                        {"D1", "G", 4, "V1|90;", 2},
                                                        {"D2", "G", 4, "V1|90;", 2}};
    // Flattens ranks, points and keys of the four rope teams into text, so that one comparison
    // covers them all. It reads m at the moment of the call.
    const auto rangs = [this] {
        QStringList l;
        for (int id = 1; id <= 4; ++id) {
            const TEscaladeCordee &c = cordee(id);
            const auto &cc = c.rangs.cordee;
            l << QStringLiteral("%1 %2 %3 %4").arg(id).arg(c.rangs.rang).arg(c.rangs.points).arg(c.rangs.identifiant);
            l << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(cc.voies.rang)
                     .arg(cc.voies.identifiant)
                     .arg(cc.blocs.rang)
                     .arg(cc.vitesse.rang)
                     .arg(cc.vitesse.identifiant);
            for (const recEscaladeIdentifiantRangs *g : {&c.rangs.g1, &c.rangs.g2})
                l << QStringLiteral("%1 %2 %3 %4")
                         .arg(g->blocs.rang)
                         .arg(g->difficultes.rang)
                         .arg(g->vitesse.rang)
                         .arg(g->vitesse.points);
            for (enumModeCordee mode : {mcp_Bloc, mcp_Voie})
                for (int i = 1; i <= 5; ++i)
                    l << QString::number(c.getRang(mode, i).rang);
            // Speed ranks are indexed 1 and 2 here, unlike the 11 and 21 that address the stored
            // times.
            for (int t = 1; t <= 2; ++t)
                l << QString::number(c.getRang(mcp_Vitesse, t).rang);
        }
        return l;
    };
    m.cordees(grimpeurs);
    TEscaladeRangs(true, true, tout).calculateForAllCompetitions(m.c, *m.l);
    // Taken before m is replaced, since the first run's ranks disappear with it.
    const QStringList avecTrace = rangs();
    // Starting again from an empty memory keeps ranks of the first run from standing in for some
    // the second failed to write.
    m = TEscaladeMemory();
    m.cordees(grimpeurs);
    TEscaladeRangs sansTrace(true, false, tout);
    sansTrace.calculateForAllCompetitions(m.c, *m.l);
    EXPECT_TRUE(sansTrace.iFeedbacks.isEmpty());
    EXPECT_EQ(rangs(), avecTrace);
    // Two runs that ranked nothing would also be equal, so these fixed values check that ranking
    // took place and that the absent rope team stayed out.
    EXPECT_EQ(cordee(1).rangs.rang, 1);
    EXPECT_EQ(cordee(4).rangs.rang, 0);
}

} // namespace
