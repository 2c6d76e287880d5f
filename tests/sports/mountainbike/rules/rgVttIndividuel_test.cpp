// Individual mountain bike in memory: how values are shown and normalised,
// the trial gates a count leaves out, and the places of the five rankings
// (the worked example of two riders, ties, the penalty, the capped gap, the
// cross off, riders without time), with the lines that list them.

#include "VttFixture.h"
#include "core/uConstantes.h"
#include "sports/mountainbike/rules/rgVttIndividuel.h"
#include "sports/mountainbike/rules/rgVttSelection.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttParametres.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// The kind decides how the integer is read. VTT_PERFORMANCE_SECONDES packs minutes and seconds
// (1305 is 13 min 05), VTT_PERFORMANCE_CENTIEMES packs hundredths as well (21523 is 2 min 15 sec
// 23). A zero time shows nothing, while zero points show "0" except for the kind that shows only
// positive points. An unknown kind, here 9, gives an empty string.
TEST(VttValeursTest, DisplayAndNormalisation)
{
    struct Case {
        int kind, value;
        bool bLong;
        const char *expected;
    };
    const Case cases[] = {
        // seconds after minutes, and hundredths, keep two digits: 19"08 never reads 19"8
        {VTT_PERFORMANCE_SECONDES, 1305, true, "13 min 05 sec"},
        {VTT_PERFORMANCE_SECONDES, 1305, false, "13' 05\""},
        {VTT_PERFORMANCE_SECONDES, 1300, true, "13 min 00 sec"},
        {VTT_PERFORMANCE_SECONDES, 45, false, "45\""},
        {VTT_PERFORMANCE_SECONDES, 0, true, ""},
        {VTT_PERFORMANCE_SECONDES, EMPTY_INT_ID, true, ""},
        {VTT_PERFORMANCE_CENTIEMES, 21523, true, "2 min 15 sec 23 ct"},
        {VTT_PERFORMANCE_CENTIEMES, 21523, false, "2' 15\" 23"},
        {VTT_PERFORMANCE_CENTIEMES, 1908, true, "19 sec 08 ct"},
        {VTT_PERFORMANCE_CENTIEMES, 1908, false, "19\" 08"},
        {VTT_PERFORMANCE_CENTIEMES, 20608, false, "2' 06\" 08"},
        {VTT_PERFORMANCE_CENTIEMES, 114505, true, "11 min 45 sec 05 ct"},
        {VTT_PERFORMANCE_CENTIEMES, 102100, true, "10 min 21 sec 00 ct"},
        {VTT_PERFORMANCE_CENTIEMES, 100, true, "1 sec 00 ct"},
        {VTT_PERFORMANCE_CENTIEMES, 10000, true, "1 min 00 sec 00 ct"},
        {VTT_PERFORMANCE_CENTIEMES, 23, true, "23 ct"},
        {VTT_PERFORMANCE_CENTIEMES, 8, false, "0\" 08"},
        // past an hour the minutes go on, as the stored minutes say
        {VTT_PERFORMANCE_CENTIEMES, 1250102, false, "125' 01\" 02"},
        {VTT_PERFORMANCE_CENTIEMES, 1250102, true, "125 min 01 sec 02 ct"},
        {VTT_PERFORMANCE_POINTS, 0, true, "0"},
        {VTT_PERFORMANCE_POINTS_STR, 0, true, "0 pts."},
        {VTT_PERFORMANCE_POINTS_POSITIF_STR, 0, true, ""},
        {VTT_PERFORMANCE_POINTS_POSITIF_STR, 12, true, "12 pts."},
        {VTT_PERFORMANCE_POINTS, EMPTY_INT_ID, true, ""},
        {9, 12, true, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(vttIndividuel_GetDisplayPerformance(c.kind, c.value, c.bLong), QString::fromUtf8(c.expected))
            << c.kind << " " << c.value;

    struct Norm {
        int (*validate)(int);
        int value, expected;
    };
    // The two validators carry at different digits. For the speciality, 9999 is 99 sec 99, so 1
    // min 39 sec 99, packed 13999. For the cross, the same 9999 is 99 min 99 sec, so 100 min 39
    // sec, packed 10039. Empty and zero values come back unchanged.
    const Norm norms[] = {
        {vttIndividuel_ValidateSpecialePerformance, 17523, 21523},
        {vttIndividuel_ValidateSpecialePerformance, 9999, 13999},
        {vttIndividuel_ValidateSpecialePerformance, EMPTY_INT_ID, EMPTY_INT_ID},
        {vttIndividuel_ValidateCrossCountryPerformance, 1275, 1315},
        {vttIndividuel_ValidateCrossCountryPerformance, 9999, 10039},
        {vttIndividuel_ValidateCrossCountryPerformance, 0, 0},
    };
    for (const Norm &n : norms)
        EXPECT_EQ(n.validate(n.value), n.expected) << n.value;
    EXPECT_FALSE(vttIndividuel_ValidateCrossCountryPerformanceInCentiemes());
    // The packed 1315 is 13 x 60 + 15 = 795 seconds; an empty time converts to 0, so a caller
    // can't tell it from a time of zero.
    EXPECT_EQ(vttIndividuel_ConvertInputTempsToSeconds(1315), 795);
    EXPECT_EQ(vttIndividuel_ConvertInputTempsToSeconds(EMPTY_INT_ID), 0);

    EXPECT_EQ(vttIndividuel_ColorEpreuve(VTT_COLOR_INPUT_STATE), (recVttCouleur{255, 127, 127}));
    // A state without a colour of its own gives the default colour value.
    EXPECT_EQ(vttIndividuel_ColorEpreuve(7), recVttCouleur{});
    EXPECT_EQ(vttIndividuel_enumVttIndividuelTypeEpreuveToStr(te_speciale), QStringLiteral("Spéciale"));
    EXPECT_EQ(vttIndividuel_enumVttIndividuelTypeEpreuveToStr(te_All), QStringLiteral("Toutes"));
    EXPECT_EQ(vttIndividuel_TypeEpreuveToStr(te_None), QString());
}

// With a count of 3, only the gates 10, empty and 10 are looked at: the total is 20 and two gates
// are done. The sevens from the fourth gate on would show in either result if the count were not
// respected. In the text form an empty gate is written as 0 so that the positions stay aligned.
TEST(VttValeursTest, GatesBeyondTheCountCountForNothing)
{
    recVttIndividuel v;
    v.trial.portes = {10, EMPTY_INT_ID, 10, 7, 7, 7, 7, 7, 7, 7};
    EXPECT_EQ(vttIndividuel_GetPerformanceTrial(v, 3), 20);
    EXPECT_EQ(vttIndividuel_NbPerformancesTrial(v, 3), 2);
    recPortes points{10, 10, 10, EMPTY_INT_ID, 10, 10, 10, 10, 10, 10};
    EXPECT_EQ(vttIndividuel_GetPortesValuesStr(points, 5), QStringLiteral("10,10,10,0,10"));
    EXPECT_EQ(vttIndividuel_GetPortesValuesStr(points, 0), QString());
}

// Riders are addressed by the order in which they were added, and v() reads the list entry itself,
// so it shows what the latest calculation wrote there.
class VttPlacesTest : public ::testing::Test {
protected:
    TVttMemory m;
    void SetUp() override { m.kind(cs_Vtt_Individuel); }
    const recVttIndividuel &v(int i) const { return vttIndividuelOf(m.l->item(i)->data); }
    void calcule(const recEpreuvesParametresCompetitionValues &p = vttParametres(), QStringList *feedback = nullptr)
    {
        vttIndividuel_CalculatePlacesAndPoints(p, vttInscriptionsAll(), feedback);
    }
    // Takes the whole list without filtering on competition or event; a test that mixes
    // competitions has to use vttInscriptionsOf instead.
    QVector<TInscription *> vttInscriptionsAll() const
    {
        QVector<TInscription *> l;
        for (int i = 0; i < m.l->count(); ++i)
            l << m.l->item(i);
        return l;
    }
    // The gates are filled from gate 1, since at() counts from 1, and those not given keep their
    // initial value. The speciality is packed to the hundredth but the cross only to the second:
    // 2000 is 20 min. The entry is returned so that a test can add a penalty, a state or a
    // priority before calculating.
    rInscription &rider(const char *nom, int speciale, std::initializer_list<int> portes, int cross)
    {
        rInscription &r = m.coureur(QLatin1String(nom));
        vttIndividuelOf(r).speciale.performance_en_ct = speciale;
        int n = 1;
        for (int p : portes)
            vttIndividuelOf(r).trial.portes.at(n++) = p;
        vttIndividuelOf(r).cross.performance = cross;
        return r;
    }
};

// Rider B wins the speciality and the cross, rider A the trial and the intermediate ranking, so
// the final order depends on how the times combine.
TEST_F(VttPlacesTest, TwoRidersOfTheWorkedExample)
{
    rider("A", 21000, {10, 10, 10}, 2000);
    rider("B", 20050, {10}, 1940);
    QStringList feedback;
    calcule(vttParametres(), &feedback);
    struct Expected {
        int speciale, trial, interTemps, inter, ecart, cross, globalTemps, global;
    };
    // Each trial point takes one second off the speciality. A: 2 min 10 less 30 sec is 1 min 40
    // (14000). B: 2 min 00.50 less 10 sec is 1 min 50.50 (15050), so he is 10.50 sec behind
    // (1050). The global time is the cross plus the intermediate time less that gap. A: 20 min + 1
    // min 40 = 21 min 40 (214000). B: 19 min 40 + 1 min 50.50 - 10.50 sec = 21 min 20 (212000),
    // which puts him first.
    const Expected expected[] = {{2, 1, 14000, 1, 0, 2, 214000, 2}, {1, 2, 15050, 2, 1050, 1, 212000, 1}};
    for (int i = 0; i < 2; ++i) {
        const Expected &e = expected[i];
        EXPECT_EQ(QList<int>({v(i).speciale.place, v(i).trial.place, v(i).places.intermediaire.temps,
                              v(i).places.intermediaire.place, v(i).cross.ecart_temps_calcul, v(i).cross.place,
                              v(i).places.global.temps, v(i).places.global.place}),
                  QList<int>({e.speciale, e.trial, e.interTemps, e.inter, e.ecart, e.cross, e.globalTemps, e.global}))
            << i;
    }
    // The key starts with the global time 212000 and the cross time 1940, each padded to eight
    // digits, and ends with the rider's name. A change of width or order in these parts changes
    // the string.
    EXPECT_EQ(v(1).places.global.identifiant, QStringLiteral("0021200000001940000100029999B"));
    EXPECT_TRUE(feedback.contains(QStringLiteral("RECUPERATION DES PLACES")));
    EXPECT_TRUE(feedback.contains(QStringLiteral("Speciale (perf) = 2 min 10 sec 00 ct")));

    // a second run starts from the entries' values again
    calcule();
    EXPECT_EQ(v(1).places.global.place, 1);
}

// The count of six gates matters: the riders differ only at the sixth, and with five they would
// all have 50. A has 60; B and C have 55, so they share place 2 in the trial even though B's
// penalty of 10 brings his points down to 45.
TEST_F(VttPlacesTest, TiesShareAPlaceAndTheNextFollows)
{
    rider("A", 21523, {10, 10, 10, 10, 10, 10}, EMPTY_INT_ID);
    vttIndividuelOf(rider("B", 21523, {10, 10, 10, 10, 10, 5}, EMPTY_INT_ID)).trial.penalite = 10;
    rider("C", 21600, {10, 10, 10, 10, 10, 5}, EMPTY_INT_ID);
    calcule(vttParametres(true, true, true, 6));
    EXPECT_EQ(QList<int>({v(0).speciale.place, v(1).speciale.place, v(2).speciale.place}), QList<int>({1, 1, 2}));
    // the trial ranks the gates' total, the points deduct the penalty
    EXPECT_EQ(QList<int>({v(0).trial.place, v(1).trial.place, v(2).trial.place}), QList<int>({1, 2, 2}));
    EXPECT_EQ(QList<int>({v(0).trial.points, v(1).trial.points, v(2).trial.points}), QList<int>({60, 45, 55}));
}

TEST_F(VttPlacesTest, GapsRidersWithoutTimeAndEventsOff)
{
    // 2 min and 5 min of speciality, no trial: B is 3 min behind, his gap capped at 2
    rider("A", 20000, {}, 1000);
    rider("B", 50000, {}, 1000);
    rider("C", EMPTY_INT_ID, {10, 10, 10, 10, 10, 10, 10}, EMPTY_INT_ID); // gates beyond 5 count for nothing
    vttIndividuelOf(rider("D", 20000, {}, 1000)).cross.etat = PARTICIPANT_ETAT_ABANDON;
    calcule(vttParametres(false, true, true));
    // The real gap is kept beside the one used: B's 3 min stay in ecart_temps as 30000, and only
    // ecart_temps_calcul is cut to 20000.
    EXPECT_EQ(QList<int>({v(0).cross.ecart_temps, v(1).cross.ecart_temps, v(1).cross.ecart_temps_calcul}),
              QList<int>({0, 30000, 20000}));
    // B: 10 min of cross less 2 plus 5 of speciality
    EXPECT_EQ(v(1).places.global.temps, 130000);
    // A has no gap to deduct: 10 min of cross plus 2 min of speciality give 12 min.
    EXPECT_EQ(v(0).places.global.temps, 120000);
    // no speciality time: last in the speciality, ranked after every time under ten minutes
    EXPECT_EQ(v(2).speciale.identifiant, QStringLiteral("99999999"));
    EXPECT_EQ(v(2).places.intermediaire.identifiant, QStringLiteral("000-9999"));
    EXPECT_EQ(v(2).places.intermediaire.place, 3);
    // The calculation writes to the entry itself: gate 7 was given as 10 and is set to 0 because
    // it lies beyond the count of five.
    EXPECT_EQ(v(2).trial.portes.p7, 0);
    // no time at all: no global place; a cross state: none either
    EXPECT_EQ(QList<int>({v(2).places.global.place, v(3).places.global.place}),
              QList<int>({EMPTY_INT_ID, EMPTY_INT_ID}));
    // The state given in the cross alone is carried up to the global ranking, which explains the
    // empty place there.
    EXPECT_EQ(v(3).places.global.etat, PARTICIPANT_ETAT_ABANDON);
    EXPECT_EQ(QList<int>({v(0).places.global.place, v(1).places.global.place}), QList<int>({1, 2}));

    // a cap of 0 minutes: no gap counts; the cross off: the global time is the intermediate time
    calcule(vttParametres(false, true, false, 5, 0));
    // This is a second run on the same entries, so it also shows that the gap of 20000 from the
    // first run is replaced.
    EXPECT_EQ(v(1).cross.ecart_temps_calcul, 0);
    EXPECT_EQ(QList<int>({v(0).places.global.temps, v(1).places.global.temps}), QList<int>({20000, 50000}));
    // An event that is off leaves its place empty, not 0.
    EXPECT_EQ(v(0).cross.place, EMPTY_INT_ID);
}

// The best intermediate time is A's 2 min. C is 10 sec behind and B 1 min, so once the gap is
// deducted both come out at 2 min, against 12 min for A with his cross. On time alone they would
// beat him; having a cross time must therefore count before the global time.
TEST_F(VttPlacesTest, RidersWithoutCrossTimeRankAfterThoseWithOne)
{
    // C and B have not run the cross: their global time is their intermediate time less the gap
    rider("C", 21000, {}, EMPTY_INT_ID);
    rider("A", 20000, {}, 1000);
    rider("B", 30000, {}, EMPTY_INT_ID);
    calcule(vttParametres(false, true, true));
    EXPECT_LT(v(2).places.global.temps, v(1).places.global.temps);
    // The riders are read in the expected order A, C, B, which is not the order in which they were
    // added.
    EXPECT_EQ(QList<int>({v(1).places.global.place, v(0).places.global.place, v(2).places.global.place}),
              QList<int>({1, 2, 3}));
}

// Z, in competition 2, has a better speciality time than A, so a calculation that let him in would
// show in the places.
TEST_F(VttPlacesTest, OnlyThatCompetitionAndEventAndItsLines)
{
    vttIndividuelOf(rider("A", 21000, {10}, 2000)).exaequo_priorite = 2;
    vttIndividuelOf(m.coureur(QStringLiteral("Z"), 2, 1)).speciale.performance_en_ct = 10000;
    vttIndividuel_CalculatePlacesAndPoints(vttParametres(), vttInscriptionsOf(*m.l, 1, 1), nullptr);
    EXPECT_EQ(v(1).speciale.place, 0); // another competition: untouched
    QStringList lines;
    // The empty third argument sets no limit, whereas 99 further down matches no entry.
    vttIndividuel_DisplayPointsAndIdentifiants(1, 1, EMPTY_INT_ID, lines, *m.l);
    // A single rider produces all 27 lines. The checks below go by line number, so a line added to
    // or removed from the layout shifts them.
    ASSERT_EQ(lines.size(), 27);
    EXPECT_EQ(lines.at(0), QStringLiteral("A PA"));
    EXPECT_EQ(lines.at(1), QStringLiteral("  Spéciale : "));
    EXPECT_EQ(lines.at(3), QStringLiteral("           Temps        = 21000"));
    EXPECT_EQ(lines.at(5), QStringLiteral("           Etat         = AUCUN"));
    EXPECT_EQ(lines.at(8), QStringLiteral("           Points       = 10"));
    EXPECT_EQ(lines.at(14), QStringLiteral("            Place        :   1"));
    EXPECT_EQ(lines.at(25), QStringLiteral("            Exaequo      :   2"));
    // The same list is passed again while it still holds the 27 lines; it ends up empty only
    // because the call clears it first.
    vttIndividuel_DisplayPointsAndIdentifiants(1, 1, 99, lines, *m.l);
    EXPECT_TRUE(lines.isEmpty());
}

} // namespace
