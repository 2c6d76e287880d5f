/*
 * Checks the texts shown for performances, places, placements, teams, athlete states and rounds,
 * along with the arithmetic on times. Times come in two integer forms: a plain count of
 * hundredths, and a packed form whose decimal digits are the fields, so that 10520 reads as 1
 * minute 05 seconds 20. Much of the checking is done by tables of actual and expected text, where
 * French wording and line breaks count to the letter. Two pieces of global state matter, the debug
 * flag of igSession and the settings registered for each kind of championship, and the tests that
 * change them put them back.
 */
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uDisplayValueTools.h"
#include "core/uGetTextTools.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "sports/swimming/rules/rgNatationGet.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// The actual text is computed while the row is built; the label is there to identify the row when
// it fails.
struct TextCase {
    const char *what;
    QString actual;
    QString expected;
};

// Uses EXPECT and not ASSERT, so a wrong row does not hide those after it.
void expectAll(std::initializer_list<TextCase> cases)
{
    for (const auto &c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(DisplayValues, ChronoTexts)
{
    // Values are in packed form: from the right, two digits each for hundredths, seconds and
    // minutes, then the hours. 1023000 is 1 h 02 min 30 s and shows as 62 minutes 30. A seconds
    // field above 59 is carried over: 7500 holds 75 seconds and shows as 1 minute 15.
    const struct {
        int value;
        const char *screen;
        // The JSON form has no blanks and puts a backslash before the double quote, so it can
        // stand inside a JSON string.
        const char *json;
    } cases[] = {
        {6000, "1' 00\" 00", "1'00\\\"00"}, // sixty seconds carry into a minute
        {10520, "1' 05\" 20", "1'05\\\"20"},
        {520, "5\" 20", "5\\\"20"},
        {20, "0\" 20", "0\\\"20"}, // below a second: the leading zero
        {5, "0\" 05", "0\\\"05"},
        {100, "1\" 00", "1\\\"00"},
        {1000000, "60' 00\" 00", "60'00\\\"00"}, // hours fold into minutes
        {1023000, "62' 30\" 00", "62'30\\\"00"},
        {7500, "1' 15\" 00", "1'15\\\"00"},
        {0, "", ""},
        {-9999, "", ""},
        {-5, "", ""},
    };
    // Zero and negative values, -9999 among them, mean that there is no time and give empty text
    // in both forms.
    for (const auto &c : cases) {
        EXPECT_EQ(convertIntegerToDisplayChrono(c.value), QString::fromLatin1(c.screen)) << c.value;
        EXPECT_EQ(convertIntegerToDisplayChrono(c.value, emc_JSON), QString::fromLatin1(c.json)) << c.value;
    }
}

TEST(DisplayValues, DistancesHeightsAndGroups)
{
    // Lengths are in centimetres: 1234 shows as "12,34 m" on screen and "12 m34" in JSON, and the
    // part after the metres keeps two digits, as in "0,05 m". The group name picks the format
    // whatever its case, and a group that is neither jumps, throws nor runs gets the bare number.
    // Runs take the screen form even when JSON is asked for.
    expectAll({
        {"distance", convertIntegerToDisplayDistance(1234), QStringLiteral("12,34 m")},
        {"distance JSON", convertIntegerToDisplayDistance(1234, emc_JSON), QStringLiteral("12 m34")},
        {"few centimetres", convertIntegerToDisplayDistance(5), QStringLiteral("0,05 m")},
        {"few centimetres JSON", convertIntegerToDisplayDistance(5, emc_JSON), QStringLiteral("0 m05")},
        {"whole metres", convertIntegerToDisplayDistance(1200), QStringLiteral("12,00 m")},
        {"height", convertIntegerToDisplayHauteur(185), QStringLiteral("1,85 m")},
        {"height JSON", convertIntegerToDisplayHauteur(185, emc_JSON), QStringLiteral("1 m85")},
        {"no value", convertIntegerToDisplayDistance(-9999), QString()},
        {"group jumps", convertIntegerToDisplayGroup(185, emc_JSON, QStringLiteral("Sauts")), QStringLiteral("1 m85")},
        {"group throws", convertIntegerToDisplayGroup(1234, emc_Screen, QStringLiteral("LANCERS")),
         QStringLiteral("12,34 m")},
        {"group runs always screen", convertIntegerToDisplayGroup(10520, emc_JSON, QStringLiteral("courses")),
         QStringLiteral("1' 05\" 20")},
        {"other group", convertIntegerToDisplayGroup(42, emc_Screen, QStringLiteral("RELAIS")), QStringLiteral("42")},
        {"type chrono", convertIntegerToDisplayTypePerformance(520, tp_Chrono), QStringLiteral("5\" 20")},
        {"type throw", convertIntegerToDisplayTypePerformance(1234, tp_Lancer), QStringLiteral("12,34 m")},
        {"type jump", convertIntegerToDisplayTypePerformance(185, tp_Saut), QStringLiteral("1,85 m")},
        {"type, none", convertIntegerToDisplayTypePerformance(0, tp_Lancer), QString()},
        {"relay sexes", convertIntegerToRelaisGenre(2, 3), QStringLiteral("2F3G")},
    });
}

TEST(DisplayValues, TimeCounts)
{
    // 12345 hundredths are 123.45 seconds, or 2 minutes 03 seconds 45, hence 20345 in packed form.
    EXPECT_EQ(convertResultatMsToMsChrono(12345), 20345);
    EXPECT_EQ(convertResultatMsChronoToMs(20345), 12345);
    // The hundredths are dropped, so 123.45 seconds give 123.
    EXPECT_EQ(convertResultatMsChronoToSeconds(20345), 123);
    // Packed 6000 holds 60 in its seconds field. It is not the usual spelling of a minute, which
    // is 10000, but it counts for the same time.
    EXPECT_EQ(convertResultatMsChronoToMs(6000), 6000); // 60 s stay 60 s
    EXPECT_EQ(convertResultatMsChronoToMs(0), 0);
    // The "no value" mark must become zero and not enter the arithmetic as a negative time.
    EXPECT_EQ(convertResultatMsChronoToMs(-9999), 0);
    EXPECT_EQ(convertResultatMsChronoToSeconds(-9999), 0);
    EXPECT_EQ(convertResultatMsToMsChrono(0), 0);
    EXPECT_EQ(convertResultatMsToMsChrono(360000), 1000000); // one hour
    // Going to the packed form and back must lose nothing. The values sit on both sides of the
    // carries: 99 and 100 for a second, 5999 and 6000 for a minute, 359999 and 360001 around an
    // hour.
    for (int hundredths : {1, 99, 100, 5999, 6000, 12345, 359999, 360001, 987654})
        EXPECT_EQ(convertResultatMsChronoToMs(convertResultatMsToMsChrono(hundredths)), hundredths) << hundredths;
    EXPECT_EQ(convertInputToMilliSeconde(-9999), 0);
    EXPECT_EQ(convertInputToMilliSeconde(1020345), 3600000 + 2 * 60000 + 3 * 1000 + 45);
    // Sixty seconds and one minute are two packed spellings of the same time.
    EXPECT_EQ(convertInputToMilliSeconde(6000), convertInputToMilliSeconde(10000));
    // The result stops at the seconds: 3725 s is 1 h 02 min 05 s, written 10205 with no digits for
    // hundredths.
    EXPECT_EQ(convertSecChronoToInput(3725), 10205);
    // The first argument is packed and the second is in plain seconds: 2 min 03 s 45 less 60 s
    // leaves 1 min 03 s 45.
    EXPECT_EQ(substractSecondesToMsChrono(20345, 60), 10345);
    EXPECT_EQ(substractSecondesToMsChrono(1000012, 1), 5959 * 100 + 12); // across the hour
    // Taking 10 seconds from 5 stops at zero instead of going negative.
    EXPECT_EQ(substractSecondesToMsChrono(500, 10), 0);
}

TEST(CellTexts, PlacesPlacementsAndPeople)
{
    // Debug mode adds to the state texts, so the table needs a session with that flag off.
    resetSession();
    // The first argument of getTextTools_Place is the state. A state such as 2 replaces the place
    // and its priority altogether; with 0 the place is shown, followed by the priority when it is
    // above zero. getPlacement keeps a missing first number as 0 when there is a second, "0 / 3",
    // but leaves out a missing second one. In getTextTools_Placement the numbers are heat, lane
    // and running order, and the mode picks among them: 1, 2, 3 give "1 / 2" for heat and lane and
    // "1 / 3" for heat and order.
    expectAll({
        {"no bib", getTextTools_Dossard(0), QStringLiteral("Aucun\r\ndossard")},
        {"bib", getTextTools_Dossard(42), QStringLiteral("42")},
        {"place", getTextTools_Place(0, 3, 0, false, cs_Cross), QStringLiteral("3")},
        {"no place", getTextTools_Place(0, 0, 0, false, cs_Cross), QStringLiteral("Aucune\r\nplace")},
        {"no place short", getTextTools_Place(0, 0, 0, true, cs_Cross), QStringLiteral("Aucune")},
        {"priority", getTextTools_Place(0, 3, 2, false, cs_Cross), QStringLiteral("3\r\n(priorité : 2)")},
        {"priority short", getTextTools_Place(0, 3, 2, true, cs_Cross), QStringLiteral("3\r\n(prio.:2)")},
        {"state", getTextTools_Place(2, 3, 2, true, cs_Cross), QStringLiteral("Disqualifié")},
        {"state 8 in swimming", getTextTools_Place(8, 0, 0, true, cs_Natation), QStringLiteral("Non partant")},
        {"two states", getTextTools_Place_2(1, 3, 4, false, 0), QStringLiteral("Aucune\r\nplace")},
        {"one state of two", getTextTools_Place_2(1, 0, 4, false, 1), QStringLiteral("4\r\n(priorité : 1)")},
        {"intermediate", getTextTools_Place_Intermediaire(0, 4, 2, false, 1, cs_Cross),
         QStringLiteral("4\r\n(intermédiaire : 2)\r\n(priorité : 1)")},
        {"intermediate short", getTextTools_Place_Intermediaire(0, 4, 2, true, 0, cs_Cross),
         QStringLiteral("4\r\n(int.:2)")},
        {"pupil",
         getTextTools_Eleve(QStringLiteral("MARTIN"), QStringLiteral("Léa"), QStringLiteral("N1"), QStringLiteral("L2"),
                            false),
         QStringLiteral("MARTIN Léa\r\n(Numec : N1, Licence : L2)")},
        {"pupil, same numbers",
         getTextTools_Eleve(QStringLiteral("MARTIN"), QStringLiteral("Léa"), QStringLiteral("N1"), QStringLiteral("N1"),
                            false),
         QStringLiteral("MARTIN Léa\r\n(Numec et Licence : N1)")},
        {"pupil separated",
         getTextTools_Eleve(QStringLiteral("MARTIN"), QStringLiteral("Léa"), QStringLiteral("N1"), QStringLiteral("N1"),
                            true),
         QStringLiteral("MARTIN Léa\r\nNumec : N1\r\nLicence : N1")},
        {"team and relay", getTextTools_EquipeRelais(QStringLiteral("Lycée A"), QStringLiteral("R1")),
         QStringLiteral("Equipe : Lycée A\r\nRelais : R1")},
        {"no team", getTextTools_Equipe(0, QStringLiteral("X")), QStringLiteral("Aucune\r\néquipe")},
        {"team", getTextTools_Equipe(5, QStringLiteral("Les Aigles")), QStringLiteral("Les Aigles")},
        {"team without name", getTextTools_Equipe(5, QString()), QStringLiteral("ID = 5")},
        {"association",
         getTextTools_Association(QStringLiteral("AS"), QStringLiteral("AS Lycée"), QStringLiteral("Brest")),
         QStringLiteral("AS Lycée\r\nAS")},
        {"placement, second only", getPlacement(0, 3, false), QStringLiteral("0 / 3")},
        {"placement, none short", getPlacement(0, 0, true), QStringLiteral("Aucun")},
        {"placement, none", getPlacement(0, 0, false), QStringLiteral("Aucun\r\nplacement")},
        {"placement, first only", getPlacement(2, 0, false), QStringLiteral("2")},
        {"order", getTextTools_OrdreDePassage(7, true), QStringLiteral("7")},
        {"mode none", getTextTools_Placement(1, 2, 3, QString(), mp_None), QStringLiteral("Aucun\r\nMode")},
        {"mode heat", getTextTools_Placement(1, 2, 3, QString(), mp_Serie), QStringLiteral("1")},
        {"mode heat and order", getTextTools_Placement(1, 2, 3, QString(), mp_SerieEtPassage), QStringLiteral("1 / 3")},
        {"mode heat and lane", getTextTools_Placement(1, 2, 3, QString(), mp_SerieEtCouloir), QStringLiteral("1 / 2")},
        {"mode order", getTextTools_Placement(1, 2, 3, QString(), mp_OrdreDePassage), QStringLiteral("3")},
        {"mode, nothing placed", getTextTools_Placement(0, 0, 0, QString(), mp_Serie),
         QStringLiteral("Aucun\r\nplacement")},
    });
    // In debug mode the place hidden by the state follows in square brackets. With no place to
    // show, the brackets are left out as well.
    igSession.mode_debug = true;
    EXPECT_EQ(getTextTools_Place(1, 3, 0, false, cs_Cross), QStringLiteral("Abandon\r\n[3]"));
    EXPECT_EQ(getTextTools_Place(1, 0, 0, false, cs_Cross), QStringLiteral("Abandon"));
    EXPECT_EQ(getTextTools_Place_Intermediaire(1, 3, 2, false, 0, cs_Cross), QStringLiteral("Abandon\r\n[3/2]"));
    // The session is global, so the flag must not stay on for later tests.
    resetSession();
}

TEST(CellTexts, Performances)
{
    const QString sfx = QStringLiteral(" (1)");
    // The suffix appears only when there is neither a performance nor points. Points stand alone
    // when the value is missing and otherwise go on a second line. An incorrect relay scores 1
    // point whatever number is passed, here 20, and its time is wrapped in "N.C(...)"; without a
    // time only the point remains. A type other than time, throw or jump shows the bare number.
    expectAll({
        {"none", getTextTools_Performance(0, tp_Chrono, 0, sfx), QStringLiteral("Aucune\r\nperformance (1)")},
        {"points only", getTextTools_Performance(-9999, tp_Chrono, 12, sfx), QStringLiteral("12 pts")},
        {"time", getTextTools_Performance(10520, tp_Chrono, 0, sfx), QStringLiteral("1' 05\" 20")},
        {"throw with points", getTextTools_Performance(1234, tp_Lancer, 15, sfx), QStringLiteral("12,34 m\r\n15 pts")},
        {"jump", getTextTools_Performance(185, tp_Saut, 0, sfx), QStringLiteral("1,85 m")},
        {"other type", getTextTools_Performance(42, enumTypePerformance(3), 0, sfx), QStringLiteral("42")},
        {"correct relay", getTextTools_PerformanceRelais(520, tp_Chrono, 20, sfx, false),
         QStringLiteral("5\" 20\r\n20 pts")},
        {"incorrect relay", getTextTools_PerformanceRelais(520, tp_Chrono, 20, sfx, true),
         QStringLiteral("N.C(5\" 20)\r\n1 pts")},
        {"incorrect relay without time", getTextTools_PerformanceRelais(0, tp_Chrono, 20, sfx, true),
         QStringLiteral("1 pts")},
        {"format", getTextTools_formatRelaisIncorrect(QStringLiteral("x")), QStringLiteral("N.C(x)")},
    });
}

TEST(CellTexts, CountsTakeThePluralAboveOne)
{
    // The "s" is added from two upwards; zero keeps the singular, as French does.
    const QString inscrit = QStringLiteral("inscrit");
    expectAll({
        {"none", getTextTools_Nombre(0, inscrit), QStringLiteral("0 inscrit")},
        {"one", getTextTools_Nombre(1, inscrit), QStringLiteral("1 inscrit")},
        {"two", getTextTools_Nombre(2, inscrit), QStringLiteral("2 inscrits")},
        {"accented", getTextTools_Nombre(3, QStringLiteral("journée")), QStringLiteral("3 journées")},
    });
}

TEST(States, TextsByKind)
{
    // Code 8 depends on the kind: "Non partant" in cs_NatationCriterium but "Forfait" in
    // cs_AthleIndoor. Code 0 means no state and gives empty text, as does the unknown code 42.
    const struct {
        int code;
        eChampionnatSports kind;
        const char *longText;
        const char *shortText;
    } cases[] = {
        {1, cs_Cross, "Abandon", "ABD"},
        {2, cs_Cross, "Disqualifié", "DSQ"},
        {3, cs_Cross, "Non partant", "NP"},
        {4, cs_Cross, "Hors-concours", "HC"},
        {5, cs_Cross, "Absent", "ABS"},
        {6, cs_Cross, "Tenue non règlementaire", "D-TNR"},
        {7, cs_Cross, "Forfait", "FO"},
        {8, cs_NatationCriterium, "Non partant", "NP"},
        {8, cs_AthleIndoor, "Forfait", "FO"},
        {99, cs_Cross, "Non Classé", "NC"},
        {0, cs_Cross, "", ""},
        {42, cs_Cross, "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(getParticipantEtat(c.code, false, c.kind), QString::fromUtf8(c.longText)) << c.code;
        EXPECT_EQ(getParticipantEtat(c.code, true, c.kind), QString::fromUtf8(c.shortText)) << c.code;
    }
    // State 0 has no text of its own, so the caller's default takes its place.
    EXPECT_EQ(getParticipantEtatWithDefault(0, QStringLiteral("-"), true, cs_Cross), QStringLiteral("-"));
    // The legend is sorted by abbreviation and is shorter than the table above: D-TNR, FO and NC
    // are absent. The two cs_Vtt kinds list fewer states still.
    EXPECT_EQ(
        getParticipantEtats(cs_Cross),
        QStringLiteral("ABD : Abandon - ABS : Absent - DSQ : Disqualifié - HC : Hors-concours - NP : Non partant"));
    EXPECT_EQ(getParticipantEtats(cs_Vtt_Individuel),
              QStringLiteral("ABD : Abandon - ABS : Absent - DSQ : Disqualifié - NP : Non partant"));
    EXPECT_EQ(getParticipantEtats(cs_Vtt_Equipe), QStringLiteral("ABD : Abandon - DSQ : Disqualifié"));

    // Swimming has its own function, and its codes do not carry over: 3 is a forfeit here but "Non
    // partant" in cross, and 5 has no text at all.
    EXPECT_EQ(getNatationEtat(3, true), QStringLiteral("FO"));
    EXPECT_EQ(getNatationEtat(8, false), QStringLiteral("Forfait"));
    EXPECT_EQ(getNatationEtat(2, false), QStringLiteral("Disqualifié"));
    EXPECT_EQ(getNatationEtat(5, false), QString());
    // Reasons are numbered separately from states: 2 is an early start here, while state 2 is a
    // disqualification.
    EXPECT_EQ(getNatationEtatMotif(2, false), QStringLiteral("Départ anticipé"));
    EXPECT_EQ(getNatationEtatMotif(4, true), QStringLiteral("A"));
    EXPECT_EQ(getNatationEtatMotif(0, true), QString());
}

TEST(States, RoundNamesAndOrder)
{
    // A round number means nothing without its kind: 3 is "Finale B" in cs_NatationPromotionnel
    // and a semi-final in cs_AthleIndoor. The groups flag turns the first round of
    // cs_AthlePleinAir_CJ from "Séries" into "Groupes" but leaves cs_Natation and cs_Escalade as
    // they are. A round without a name gives empty text for some kinds and its own number for
    // others, such as "7" in badminton.
    const struct {
        int tour;
        eChampionnatSports kind;
        bool groupes;
        const char *expected;
    } cases[] = {
        {1, cs_Natation, true, "Séries"},
        {2, cs_NatationElite, false, "Finale A"},
        {3, cs_NatationPromotionnel, false, "Finale B"},
        {4, cs_Natation, false, ""},
        {1, cs_AthlePleinAir_CJ, true, "Groupes"},
        {1, cs_AthlePleinAir_CJ, false, "Séries"},
        {1, cs_AthleIndoorTriathlon_BM, true, "Groupes"},
        {2, cs_AthleIndoor, false, "Finale"},
        {3, cs_AthleIndoor, false, "Demi-Finale"},
        {21, cs_AthlePleinAir_BM, false, ""},
        {1, cs_Escalade, true, "Qualification"},
        {2, cs_Cross, false, "Finale"},
        {3, cs_Vtt_Equipe, false, "Demi-finale"},
        {7, cs_Raquette_Badminton, false, "7"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(getChampionnatTourWithEpreuve(c.tour, c.kind, c.groupes), QString::fromUtf8(c.expected))
            << c.tour << " " << c.kind;
    EXPECT_EQ(getChampionnatTour(1, cs_AthleIndoor), QStringLiteral("Séries"));

    // running order: heats, semi-final, final
    EXPECT_LT(TourToTourX(COMMON_TOUR_SERIE), TourToTourX(COMMON_TOUR_DEMI));
    // Round numbers do not follow the running order: in the table above the final is 2 and the
    // semi-final 3. Anything that sorts rounds by time needs this conversion.
    EXPECT_LT(TourToTourX(COMMON_TOUR_DEMI), TourToTourX(COMMON_TOUR_FINALE));
    EXPECT_EQ(TourToTourX(21), 3);
}

// A kind's rounds, states, records, qualification marks, bonus and event keys are what
// its sport registered; a kind with nothing registered gets the common answers.
TEST(States, KindResultatsAsRegistered)
{
    // Registrations below are made under this number alone, so the other kinds keep theirs.
    constexpr auto kind = eChampionnatSports(900);
    const auto bonus = [] { return 12; };
    // Asks all the questions whose answers depend on the registration, so the same set can be put
    // before it, during it and after it is cleared.
    const auto check = [&](const char *tour1, const char *groupes, const char *tour5, const char *etat, bool record,
                           const char *qualifie, int points, bool parEpreuve) {
        EXPECT_EQ(getChampionnatTour(1, kind), QString::fromUtf8(tour1));
        EXPECT_EQ(getChampionnatTourWithEpreuve(1, kind, true), QString::fromUtf8(groupes));
        EXPECT_EQ(getChampionnatTour(5, kind), QString::fromUtf8(tour5));
        EXPECT_EQ(getParticipantEtat(PARTICIPANT_ETAT_FORFAIT_SANS_REPECHAGE, true, kind), QString::fromUtf8(etat));
        // Both times are equal on purpose: the answer then depends only on whether equalling a
        // record counts as a record for this kind.
        EXPECT_EQ(isBestRecord(1000, 1000, true, kind), record);
        EXPECT_EQ(qualifiedToStr(3, kind), QString::fromUtf8(qualifie));
        EXPECT_EQ(getBonusValue(kind, JURY_EQUIPE_VALIDE, false, bonus, bonus), points);
        EXPECT_EQ(isChampionnatResultatWithEpreuve(kind), parEpreuve);
    };
    check("Qualification", "Qualification", "5", "FO", false, "", 0, true);

    TKindResultats r;
    // The list starts at round 1, so round 3 is "Petite finale". Once names are registered, a
    // round beyond the list, such as 5, gives empty text and no longer its number.
    r.tours = {QStringLiteral("Manches"), QStringLiteral("Grande finale"), QStringLiteral("Petite finale")};
    r.serieEnGroupes = QStringLiteral("Poules");
    // The last flag works the other way round: with sansEpreuve set,
    // isChampionnatResultatWithEpreuve answers false.
    r.nonPartant = r.recordEgale = r.qualifieFinales = r.bonusJury = r.sansEpreuve = true;
    registerKindResultats(kind, r);
    check("Manches", "Poules", "", "NP", true, "QFA", 12, false);
    EXPECT_EQ(getChampionnatTour(3, kind), QStringLiteral("Petite finale"));
    // Registrations outlive the test. Registering an empty set replaces the previous one and
    // brings back the common answers, which the last check confirms.
    registerKindResultats(kind, {});
    check("Qualification", "Qualification", "5", "FO", false, "", 0, true);
}

TEST(States, TeamBonus)
{
    // Counts how often a stored bonus is read, which the returned values alone would not reveal.
    int lookups = 0;
    // Makes a reader for one value. That value is copied into the inner function, which outlives
    // this call, while the counter is shared by reference.
    auto stored = [&](int v) {
        return [&lookups, v] {
            ++lookups;
            return v;
        };
    };
    // The first reader wins when it gives something other than zero, so 12 hides 30. With 0 in the
    // first, the second one answers.
    EXPECT_EQ(getBonusValue(cs_AthlePleinAir_CJ, JURY_EQUIPE_VALIDE, false, stored(12), stored(30)), 12);
    EXPECT_EQ(getBonusValue(cs_AthleIndoor, JURY_EQUIPE_VALIDE, false, stored(0), stored(30)), 30);
    EXPECT_EQ(getBonusValueStr(cs_AthleIndoorTriathlon_CJ, JURY_EQUIPE_VALIDE, false, stored(0), stored(30)),
              QStringLiteral("30"));
    // The calls above have already read values, so the count starts again before the cases that
    // must read none.
    lookups = 0;
    // Each of the three calls changes one condition: the jury is not valid, the flag is set, or
    // the kind has no bonus. One of these is enough for a result of zero.
    EXPECT_EQ(getBonusValue(cs_AthleIndoor, JURY_EQUIPE_NON_VALIDE, false, stored(12), stored(30)), 0);
    EXPECT_EQ(getBonusValue(cs_AthleIndoor, JURY_EQUIPE_VALIDE, true, stored(12), stored(30)), 0);
    EXPECT_EQ(getBonusValue(cs_NatationElite, JURY_EQUIPE_VALIDE, false, stored(12), stored(30)), 0);
    EXPECT_EQ(lookups, 0); // nothing is looked up when no bonus applies
}

} // namespace
