// Indoor athletics and indoor triathlon: event and group labels, default
// rounds, hand timing, sort keys and orders, points through installed
// tables, sub-championship of an event, later-round results.

#include "core/DataModSGBD.h"
#include "core/aResultats.h"
#include "core/aSousChampionnats.h"
#include "core/uDisplayValueTools.h"
#include "demo/uDemoDatabase.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthleCotations.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "sports/athletics_indoor/rules/uAthleIndoorDemo.h"
#include "sports/cross/rules/uCrossDemo.h"
#include "support/CurrentKind.h"
#include "support/SportKinds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Each row sends one label through the indoor classifiers. Case is ignored, but a label has to
// match as written: "Saut en hauteur" and "Triple" are not known here as jumps and drop into the
// running branch, which takes whatever is neither a known jump nor a known throw.
TEST(AthleIndoor, EventLabels)
{
    const struct {
        const char *label;
        // Expected from both isEpreuveSerieEtCouloir and isEpreuveCourses, so the two have to
        // agree on every row, unrecognised labels included.
        bool serieEtCouloir;
        enumAthleIndoorEpreuve epreuve;
        // 2 for the 50 m and 60 m, flat or hurdles, 1 for the 200 m, the shot, the long jump and
        // the triple jump. High jump, pole vault, the 1000 m and unrecognised labels get 0, so 0
        // does not by itself mean an unknown event.
        int tours;
        bool course5060, haies;
    } rows[] = {
        {"Hauteur", false, aie_Hauteur, 0, false, false},
        {"PERCHE", false, aie_Perche, 0, false, false},
        {"Poids", false, aie_Autre, 1, false, false},
        {"Triple saut", false, aie_Autre, 1, false, false},
        {"longueur", false, aie_Autre, 1, false, false},
        {"1000m", true, aie_Autre, 0, false, false},
        {"200M", true, aie_Autre, 1, false, false},
        {"50M", true, aie_Autre, 2, true, false},
        {"60m Haies", true, aie_Autre, 2, true, true},
        {"50 m", true, aie_Autre, 0, false, false}, // a blank breaks the token
        {"Saut en hauteur", true, aie_Autre, 0, false, false},
        {"Triple", true, aie_Autre, 0, false, false},
    };
    for (const auto &r : rows) {
        const QString e = QString::fromUtf8(r.label);
        EXPECT_EQ(TRgAthleIndoor::isEpreuveSerieEtCouloir(e), r.serieEtCouloir) << r.label;
        EXPECT_EQ(TRgAthleIndoor::isEpreuveCourses(e), r.serieEtCouloir) << r.label;
        EXPECT_EQ(TRgAthleIndoor::getEpreuve(e), r.epreuve) << r.label;
        EXPECT_EQ(TRgAthleIndoor::getNombreTourDefault(e), r.tours) << r.label;
        EXPECT_EQ(TRgAthleIndoor::is_50M_or_60M(e), r.course5060) << r.label;
        EXPECT_EQ(TRgAthleIndoor::is_50M_or_60M_Haies(e), r.haies) << r.label;
    }
    // The mark is found inside a longer label, here after "Cadets ", whereas the event labels
    // above have to match whole.
    EXPECT_TRUE(TRgAthleIndoor::isCJG(QStringLiteral("Cadets CJG")));
    EXPECT_FALSE(TRgAthleIndoor::isCJG(QStringLiteral("CJF")));
}

// Group labels are compared without regard to case or to blanks at either end, as " groupe ii "
// shows. The group then settles the performance type, the placement mode and the display format
// together.
TEST(AthleIndoor, GroupsOneToFive)
{
    const struct {
        const char *label;
        enumAthleIndoorGroupe groupe;
        enumTypePerformance type;
        enumModePlacement placement;
    } rows[] = {
        {"GROUPE I", aig_Groupe_1, tp_Chrono, mp_SerieEtCouloir},
        {" groupe ii ", aig_Groupe_2, tp_Chrono, mp_SerieEtCouloir},
        {"Groupe III", aig_Groupe_3, tp_Chrono, mp_SerieEtCouloir},
        {"Groupe IV", aig_Groupe_4, tp_Saut, mp_SerieEtPassage},
        {"groupe v", aig_Groupe_5, tp_Lancer, mp_SerieEtPassage},
    };
    for (const auto &r : rows) {
        const QString g = QString::fromUtf8(r.label);
        EXPECT_EQ(athleIndoorGroupeStrToEnum(g), r.groupe) << r.label;
        EXPECT_EQ(TRgAthleIndoor::getTypePerformance(g), r.type) << r.label;
        EXPECT_EQ(TRgAthleIndoor::getModePlacement(g), r.placement) << r.label;
        EXPECT_EQ(TRgAthleIndoor::isGroupeSerieEtCouloir(g), r.placement == mp_SerieEtCouloir) << r.label;
        EXPECT_EQ(TRgAthleIndoor::formatPerformance(1234, g), r.type == tp_Chrono
                                                                  ? convertIntegerToDisplayChrono(1234, emc_Screen)
                                                                  : convertIntegerToDisplayHauteur(1234, emc_Screen))
            << r.label;
    }
    for (const char *label : {"GROUPE VI", "Groupe 1", "", "GROUPE  I", "Groupe ÎV"})
        EXPECT_EQ(raisedText([&] { TRgAthleIndoor::getTypePerformance(QString::fromUtf8(label)); }),
                  QStringLiteral("Message d'erreur : athleIndoorGroupeStrToEnum Groupe inconnu \"") +
                      QString::fromUtf8(label) + QLatin1Char('"'));
}

// The find functions are the non-raising twins of the ones tested above: for a label that is no
// group they return an empty optional where getTypePerformance raises.
TEST(AthleIndoor, FindingByGroupAnswersNoneForAnUnknownGroup)
{
    // The expected texts come from the display functions themselves, so a change of display format
    // does not break the rows below; what is checked is which of the two formats gets chosen.
    const QString chrono = convertIntegerToDisplayChrono(1234, emc_Screen);
    const QString hauteur = convertIntegerToDisplayHauteur(1234, emc_Screen);
    const struct {
        const char *label;
        std::optional<enumAthleIndoorGroupe> groupe;
        std::optional<enumTypePerformance> type;
        std::optional<QString> texte;
        // An empty optional and one holding false compare unequal, so "Groupe IV" (false) stays
        // distinct from "GROUPE VI" (no answer). Callers have to keep that difference too.
        std::optional<bool> serieEtCouloir;
    } rows[] = {
        {" groupe ii ", aig_Groupe_2, tp_Chrono, chrono, true},
        {"Groupe IV", aig_Groupe_4, tp_Saut, hauteur, false},
        {"GROUPE V", aig_Groupe_5, tp_Lancer, hauteur, false},
        {"GROUPE VI", {}, {}, {}, {}},
        {"Groupe 1", {}, {}, {}, {}},
        {"", {}, {}, {}, {}},
    };
    for (const auto &r : rows) {
        const QString g = QString::fromUtf8(r.label);
        // An exception from any of the four lookups becomes a failure of this row, and the loop
        // goes on with the next label.
        EXPECT_NO_THROW({
            EXPECT_EQ(findAthleIndoorGroupe(g), r.groupe) << r.label;
            EXPECT_EQ(TRgAthleIndoor::findTypePerformance(g), r.type) << r.label;
            EXPECT_EQ(TRgAthleIndoor::findFormatPerformance(1234, g), r.texte) << r.label;
            EXPECT_EQ(TRgAthleIndoor::findGroupeSerieEtCouloir(g), r.serieEtCouloir) << r.label;
        });
    }
}

// Throws and jumps have one group each, while races are split by event. The 60 m belongs to none
// of the race groups, so it gives an empty optional, as does an empty event.
TEST(AthleIndoor, FindingATriathlonGroupAnswersNoneForAnUnknownRace)
{
    const struct {
        const char *groupe, *epreuve;
        std::optional<enumAthleIndoorTriathlonGroupe> expected;
    } rows[] = {
        {"LANCERS", "Poids", aitg_Groupe_4},
        {"SAUTS", "Longueur", aitg_Groupe_5},
        {"COURSES", "200M", aitg_Groupe_3},
        {"COURSES", "50m haies", aitg_Groupe_2},
        {"COURSES SALLE", "50M", aitg_Groupe_1},
        {"COURSES", "60M", {}},
        {"COURSES", "", {}},
    };
    for (const auto &r : rows) {
        // Declared outside the macro so that it can be compared afterwards. If findGroupe threw,
        // it would stay empty and the two rows expecting none would still match, so
        // EXPECT_NO_THROW is what catches that case.
        std::optional<enumAthleIndoorTriathlonGroupe> found;
        EXPECT_NO_THROW(
            found = TRgAthleIndoorTriathlon::findGroupe(QString::fromUtf8(r.groupe), QString::fromUtf8(r.epreuve)));
        EXPECT_EQ(found, r.expected) << r.groupe << " / " << r.epreuve;
    }
}

// The triathlon classifies labels more loosely than the indoor rules: "Saut en hauteur" and
// "Triple" are jumps here and "Lancer de poids" is a throw. "Relais" falls in none of the three
// families, so isCourse is not simply the negation of the other two.
TEST(AthleIndoor, TriathlonEventsAndGroups)
{
    using T = TRgAthleIndoorTriathlon;
    const struct {
        const char *label;
        bool saut, lancer, course, hauteurOuPerche, triple;
    } rows[] = {
        {"Saut en hauteur", true, false, false, true, false}, {"Perche", true, false, false, true, false},
        {"Triple", true, false, false, false, true},          {"Triple saut", true, false, false, false, true},
        {"Longueur", true, false, false, false, false},       {"Lancer de poids", false, true, false, false, false},
        {"50m haies", false, false, true, false, false},      {"1000M", false, false, true, false, false},
        {"Relais", false, false, false, false, false},
    };
    for (const auto &r : rows) {
        const QString e = QString::fromUtf8(r.label);
        EXPECT_EQ(T::isSaut(e), r.saut) << r.label;
        EXPECT_EQ(T::isLancer(e), r.lancer) << r.label;
        EXPECT_EQ(T::isCourse(e), r.course) << r.label;
        EXPECT_EQ(T::is_Hauteur_ou_Perche(e), r.hauteurOuPerche) << r.label;
        EXPECT_EQ(T::is_TripleSaut(e), r.triple) << r.label;
        // a race or an unknown label is hand-timed
        EXPECT_EQ(athleIndoorTriathlonIsPerformanceElectrique(e), !(r.saut || r.lancer)) << r.label;
    }

    // Case is ignored but blanks are not trimmed: " COURSES" is no longer a race group and gets
    // tp_Lancer, the type given to whatever is neither races nor jumps. The indoor group labels,
    // by contrast, do tolerate outer blanks.
    const struct {
        const char *groupe;
        enumTypePerformance type;
        bool courses;
    } groupes[] = {
        {"COURSES", tp_Chrono, true},  {"courses salle", tp_Chrono, true},    {"Sauts", tp_Saut, false},
        {"LANCERS", tp_Lancer, false}, {"Autres épreuves", tp_Lancer, false}, {" COURSES", tp_Lancer, false},
    };
    for (const auto &g : groupes) {
        const QString s = QString::fromUtf8(g.groupe);
        EXPECT_EQ(T::getTypePerformance(s), g.type) << g.groupe;
        EXPECT_EQ(T::isGroupeCourses(s), g.courses) << g.groupe;
        // Placement follows from the race test alone: heats and lanes for races, heats and passage
        // order for the other groups, unknown ones included.
        EXPECT_EQ(T::getModePlacement(s), g.courses ? mp_SerieEtCouloir : mp_SerieEtPassage) << g.groupe;
    }

    const struct {
        const char *groupe, *epreuve;
        enumAthleIndoorTriathlonGroupe expected;
    } rowsGroupe[] = {
        {"LANCERS", "Poids", aitg_Groupe_4},     {"SAUTS", "Longueur", aitg_Groupe_5},
        {"COURSES", "1000m", aitg_Groupe_3},     {"COURSES", "200M", aitg_Groupe_3},
        {"COURSES", "50m haies", aitg_Groupe_2}, {"COURSES SALLE", "50M", aitg_Groupe_1},
    };
    for (const auto &r : rowsGroupe)
        EXPECT_EQ(T::getGroupe(QString::fromUtf8(r.groupe), QString::fromUtf8(r.epreuve)), r.expected) << r.epreuve;
    // The same pair for which findGroupe returns an empty optional raises here, so callers of
    // getGroupe need a race that belongs to a group.
    EXPECT_EQ(raisedText([] { T::getGroupe(QStringLiteral("COURSES"), QStringLiteral("60M")); }),
              QStringLiteral("TRgAthleIndoorTriathlon.getGroupe : impossible de déterminer le groupe !"));
    // With the group "Autres" the number is returned as plain digits, with no time or distance
    // formatting.
    EXPECT_EQ(T::formatPerformance(1234, QStringLiteral("Autres")), QStringLiteral("1234"));
    EXPECT_TRUE(T::isGarcon(QStringLiteral("cjg")));
}

// A hand time gains 20 hundredths to compare with electric ones: 812 becomes 832. Times are stored
// as minutes, seconds and hundredths, so 5985 (59.85 s) becomes 60.05 s, written 10005. An empty
// method counts as manual and so does an unknown event, while jumps, throws and the values 0 and
// -9999 come back unchanged.
TEST(AthleIndoor, TriathlonHandTimes)
{
    const struct {
        int perf;
        const char *epreuve, *methode;
        int expected;
    } rows[] = {
        {812, "50M", "METHODE_MESURE_MANUELLE", 832},     {5985, "1000M", "", 10005}, // carried into the minutes
        {812, "50M", "METHODE_MESURE_ELECTRIQUE", 812},   {0, "50M", "METHODE_MESURE_MANUELLE", 0},
        {-9999, "50M", "METHODE_MESURE_MANUELLE", -9999}, {450, "Longueur", "METHODE_MESURE_MANUELLE", 450},
        {1020, "Poids", "METHODE_MESURE_MANUELLE", 1020}, {812, "Epreuve inconnue", "METHODE_MESURE_MANUELLE", 832},
    };
    for (const auto &r : rows)
        EXPECT_EQ(athleIndoorTriathlonPerformanceElectrique(r.perf, QString::fromUtf8(r.epreuve),
                                                            QString::fromUtf8(r.methode)),
                  r.expected)
            << r.perf << " " << r.epreuve;
}

// A key is 13 digits: one leading digit, eight for the performance, four for the second argument.
// Keys compare as text, so the fixed widths are what keep the order numeric.
TEST(AthleIndoor, SortKeysAndOrders)
{
    EXPECT_EQ(TRgAthleIndoor::getIdentifiantSort(812, 0, esc_Asc), QStringLiteral("0000008120000"));
    // For a descending order the performance is replaced by its complement: 99999999 - 450 =
    // 99999549. The longest jump thus gets the smallest key and comes first.
    EXPECT_EQ(TRgAthleIndoor::getIdentifiantSort(450, 3, esc_Desc), QStringLiteral("0999995490003"));
    // Without a performance the leading digit is 1 instead of 0, which puts the entry after those
    // that have one, whichever the order.
    EXPECT_EQ(TRgAthleIndoorTriathlon::getIdentifiantSort(0, 1, esc_Desc), QStringLiteral("1999999990001"));
    // -9999 is written as zeros in both fields. Left negative, it would break the fixed width.
    EXPECT_EQ(TRgAthleIndoorTriathlon::getIdentifiantSort(-9999, -9999, esc_Asc), QStringLiteral("1000000000000"));

    // without tables the classification gives the order
    EXPECT_EQ(TRgAthleIndoorTableCotations::getSortCotationEpreuve(QStringLiteral("60M HAIES")), esc_Asc);
    EXPECT_EQ(TRgAthleIndoorTableCotations::getSortCotationEpreuve(QStringLiteral("Triple saut")), esc_Desc);
    EXPECT_EQ(TRgAthleIndoorTriathlonTableCotations::getSortCotationEpreuve(QStringLiteral("Lancer de poids")),
              esc_Desc);
    EXPECT_EQ(TRgAthleIndoorTriathlonTableCotations::getSortCotationEpreuve(QStringLiteral("200M")), esc_Asc);
}

// The calls vary one value at a time around place 6. With 2 as fourth argument, a fifth argument
// of 3 lets place 6 through and 2 does not; with 1 as fourth argument, 2 is enough for place 6 but
// not for place 7.
TEST(AthleIndoor, QualificationIsTheOutdoorRule)
{
    recInscriptionTourValues serie, demi;
    serie.performance = 812;
    serie.place = 6;
    EXPECT_TRUE(TRgAthleIndoor::estQualifiePourTour(serie, demi, 12, 2, 3, 6));
    EXPECT_FALSE(TRgAthleIndoor::estQualifiePourTour(serie, demi, 12, 2, 2, 6));
    EXPECT_TRUE(TRgAthleIndoor::estQualifiePourTour(serie, demi, 12, 1, 2, 6));
    serie.place = 7;
    EXPECT_FALSE(TRgAthleIndoor::estQualifiePourTour(serie, demi, 12, 1, 2, 6));
}

// ---- Database

class AthleIndoorDbTest : public TDatabaseTest {
protected:
    void SetUp() override
    {
        // The override replaces the base SetUp, so it has to be called explicitly, and before the
        // demo data is written to the test database.
        TDatabaseTest::SetUp();
        buildDemoDatabase(0);
    }
    void TearDown() override
    {
        // The current championship set by setCurrentKind is shared by the whole program and would
        // otherwise carry over into the next test.
        resetCurrentChampionnat();
        TDatabaseTest::TearDown();
    }
    const QString S = QStringLiteral("S0001");
};

// getSousChampionnat takes only the event, so the championship comes from the current kind set
// beforehand. It answers when exactly one sub-championship fits and gives id -9999 when none or
// several do.
TEST_F(AthleIndoorDbTest, SubChampionshipOfAnEvent)
{
    // the demo's outdoor championship has "Courses", "Sauts" and "Lancers"
    setCurrentKind(cs_AthleIndoor, demoDatabase().championnatCourant, S);
    EXPECT_EQ(TRgAthleIndoor::getSousChampionnat(QStringLiteral("60M")).nom, QStringLiteral("Courses"));
    EXPECT_EQ(TRgAthleIndoor::getSousChampionnat(QStringLiteral("Perche")).id, 2);
    EXPECT_EQ(TRgAthleIndoor::getSousChampionnat(QStringLiteral("POIDS")).nom, QStringLiteral("Lancers"));
    EXPECT_EQ(TRgAthleIndoor::getSousChampionnat(QStringLiteral("Relais")).id, -9999); // every one matches

    // A second name containing "Sauts" makes the jumps ambiguous, so "Longueur" loses the answer
    // it could have had before. The new sub-championship also has to be linked to the championship
    // by the next call to be taken into account.
    insertOrUpdateSousChampionnats(4, QStringLiteral("Sauts minimes"));
    insertOrUpdateStructureSousChampionnat(S, demoDatabase().championnatCourant, 4);
    EXPECT_EQ(TRgAthleIndoor::getSousChampionnat(QStringLiteral("Longueur")).id, -9999);

    // a single sub-championship takes every event
    setCurrentKind(cs_AthleIndoor, DEMO_ATHLE_INDOOR_CHAMPIONNAT, S);
    // No sub-championship is linked to the indoor championship yet, so there is nothing to return.
    EXPECT_EQ(TRgAthleIndoor::getSousChampionnat(QStringLiteral("Relais")).id, -9999);
    insertOrUpdateSousChampionnats(5, QStringLiteral("Salle"));
    insertOrUpdateStructureSousChampionnat(S, DEMO_ATHLE_INDOOR_CHAMPIONNAT, 5);
    EXPECT_EQ(TRgAthleIndoor::getSousChampionnat(QStringLiteral("Relais")).id, 5);
    // The 50 m is recognised as a race and "Salle" does not name races, so being the single
    // candidate is not enough. "Relais", which belongs to no family, does get it.
    EXPECT_EQ(TRgAthleIndoor::getSousChampionnat(QStringLiteral("50M")).id, -9999);
}

// Follows the semi-final results of one competition from none to some and back to none after a
// clear, asking at the level of the event, the competition and the championship.
TEST_F(AthleIndoorDbTest, LaterRoundResults)
{
    const int C = 1041; // the demo's indoor competition
    EXPECT_FALSE(TRgAthleIndoor::existChampionnatResultatsForDemiOrFinale(S, DEMO_ATHLE_INDOOR_CHAMPIONNAT));
    // A performance of 0 and a heat number are stored before anyone has competed, so neither
    // counts as a result. The place stored for E2 below is what makes the semi-final exist.
    ASSERT_TRUE(insertOrUpdateResultat(QStringLiteral("E1"), S, C, 30, QStringLiteral("0"),
                                       TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PERFS));
    ASSERT_TRUE(insertOrUpdateResultat(QStringLiteral("E1"), S, C, 30, QStringLiteral("4"),
                                       TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_SERIE));
    EXPECT_FALSE(TRgAthleIndoor::existResultatsForDemiFinale(S, C, 30));
    ASSERT_TRUE(insertOrUpdateResultat(QStringLiteral("E2"), S, C, 30, QStringLiteral("2"),
                                       TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PLACE));
    EXPECT_TRUE(TRgAthleIndoor::existResultatsForDemiFinale(S, C, 30));
    EXPECT_TRUE(TRgAthleIndoor::existResultatsForDemiFinale(S, C, 0)); // every event
    EXPECT_FALSE(TRgAthleIndoor::existResultatsForDemiFinale(S, C, 31));
    // Semi-final rows do not make a final exist; the championship question that follows accepts
    // either round.
    EXPECT_FALSE(TRgAthleIndoor::existResultatsForFinale(S, C, 0));
    EXPECT_TRUE(TRgAthleIndoor::existChampionnatResultatsForDemiOrFinale(S, DEMO_ATHLE_INDOOR_CHAMPIONNAT));
    EXPECT_FALSE(TRgAthleIndoor::existChampionnatResultatsForDemiOrFinale(S, DEMO_CROSS_CHAMPIONNAT));

    ASSERT_TRUE(
        insertOrUpdateResultat(QStringLiteral("E2"), S, C, 30, QStringLiteral("1"), TYPE_RESULTAT_COMMON_EXAEQUO_DEMI));
    ASSERT_TRUE(insertOrUpdateResultat(QStringLiteral("E2"), S, C, 30, QStringLiteral("1"),
                                       TYPE_RESULTAT_COMMON_QUALIFIE_DEMI));
    ASSERT_TRUE(insertOrUpdateResultat(QStringLiteral("E2"), S, C, 30, QStringLiteral("812"),
                                       TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS));
    // The event comes before the competition here, the reverse of the exist functions. EMPTY_VALUE
    // in the first position does not restrict the clear to one student: the rows of both E1 and E2
    // go.
    TRgAthleIndoor::clearFullResultats_Demi(EMPTY_VALUE, S, 30, C);
    EXPECT_FALSE(TRgAthleIndoor::existResultatsForDemiFinale(S, C, 30));
    // the indoor clear keeps the qualified flag and the first round
    EXPECT_EQ(iAccessDB->getQueryStrListValue(QStringLiteral("SELECT TYPE_RESULTAT FROM RESULTATS ORDER BY 1"), false),
              QStringLiteral("50,9994"));
}

} // namespace
