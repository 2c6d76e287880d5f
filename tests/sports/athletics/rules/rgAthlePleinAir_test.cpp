// Outdoor athletics: event and group classification, default rounds,
// planned heat minutes, qualification, sort keys, hand-timing correction,
// points through installed tables, and the later-round results in RESULTATS.

#include "core/DataModSGBD.h"
#include "core/aResultats.h"
#include "core/uDisplayValueTools.h"
#include "core/uSortedStringList.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthleCotations.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics/rules/rgAthlePleinAirKindTables.h"
#include "sports/athletics/rules/rgAthleRules.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "support/CurrentKind.h"
#include "support/SportKinds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Pins the outdoor rules as tables of inputs and expected answers, nearly all through static
// functions that take the competition and event labels as text and classify them first. A label
// that cannot be classified therefore stops what depends on it, which is why classification comes
// before rounds, sort keys, hand timing and display. Some functions take the championship kind as
// an argument and others read the current one, a global that the fixture resets after each test.
// The last tests use a database instead and follow the rows of RESULTATS by their type number.
class AthlePleinAirTest : public ::testing::Test {
protected:
    void TearDown() override { resetCurrentChampionnat(); }
};

// The relay labels need the most care, since the label and the competition both count. A plain
// 4X60M is mixed under "BF BG" and not under "BF"; NON MIXTE in the label overrides the
// competition, and MIXTE forces the mixed relay even under "BF". 4X400M and Medley are mixed under
// a single competition too.
TEST_F(AthlePleinAirTest, EventLabelsClassifyByExactToken)
{
    const struct {
        const char *competition;
        const char *epreuve;
        enumAthlePleinAirEpreuve expected;
    } rows[] = {
        {"BF", "50M", apae_50m},
        {"BF", "80M", apae_80m},
        {"CJG", "100M", apae_100m},
        {"BG", "120M", apae_120m},
        {"CJF", "200M", apae_200m},
        {"CJF", "400M", apae_400m},
        {"CJF", "800M", apae_800m},
        {"MG", "1000M", apae_1000m},
        {"MG", "2000M", apae_2000m},
        {"CJG", "3000M", apae_3000m},
        {"BF", "50M HAIES", apae_50mh},
        {"MF", "80m haies", apae_80mh},
        {"CJF", "100M HAIES", apae_100mh},
        {"CJG", "110M HAIES", apae_110mh},
        {"MG", "200M HAIES", apae_200mh},
        {"CJG", "400M HAIES", apae_400mh},
        {"BF", "Longueur", apae_longueur},
        {"BF", "Hauteur", apae_hauteur},
        {"CJG", "Triple saut", apae_triplesaut},
        {"CJG", "Perche", apae_perche},
        {"MG", "Poids", apae_poids},
        {"MG", "Javelot", apae_javelot},
        {"MF", "Disque", apae_disque},
        {"MF", "Marteau", apae_marteau},
        // the relay of a mixed competition is the mixed relay
        {"BF BG", "4X60M", apae_relai_mixte},
        {"MF MG", "4x60m", apae_relai_mixte},
        {"Relais mixte", "4X60M", apae_relai_mixte},
        {"BF", "4X60M", apae_relai},
        {"BF BG", "4X60M NON MIXTE", apae_relai},
        {"CJG", "4X100M", apae_relai},
        {"BF", "4X60M MIXTE", apae_relai_mixte},
        {"CJF", "4X400M", apae_relai_mixte},
        {"CJG", "Medley", apae_relai_mixte},
        // accents go, case goes
        {"BF", "hAuTeUr", apae_hauteur},
        {"BF", "Lóngueur", apae_longueur},
    };
    for (const auto &r : rows)
        EXPECT_EQ(TRgAthlePleinAir::getEpreuve(QString::fromUtf8(r.competition), QString::fromUtf8(r.epreuve)),
                  r.expected)
            << r.competition << " / " << r.epreuve;
}

// Matching is on the whole label: an inner space as in "100 m", a leading space as in " 100M" or a
// missing final M as in "4X60" is enough to refuse it. The message quotes the label unchanged, so
// the space can be seen.
TEST_F(AthlePleinAirTest, UnknownLabelsRaiseTheirTexts)
{
    for (const char *label : {"saut en hauteur", "100 m", "", " 100M", "4X60"})
        EXPECT_EQ(raisedText([&] { TRgAthlePleinAir::getEpreuve(QStringLiteral("BF"), QString::fromUtf8(label)); }),
                  QStringLiteral("Message d'erreur : Epreuve inconnu \"") + QString::fromUtf8(label) +
                      QStringLiteral("\" dans la methode \"TRgAthlePleinAir.getEpreuve\" !"));
    // a group is told in French with the names expected, as the download tells it
    EXPECT_EQ(raisedText([] { TRgAthlePleinAir::getGroupe(QStringLiteral("Courses")); }),
              QStringLiteral("Le groupe d'épreuves « Courses » n'est pas un groupe de l'athlétisme de plein air : les "
                             "noms attendus sont SAUTS, LANCERS, VITESSE, HAIES, DISTANCE et RELAIS."));
    // The find form answers with an empty optional where the get form raises, and it also ignores
    // case: "Sauts" is found as SAUTS.
    EXPECT_FALSE(TRgAthlePleinAir::findGroupe(QStringLiteral("COURSES")));
    EXPECT_EQ(TRgAthlePleinAir::findGroupe(QStringLiteral("Sauts")), apag_Sauts);
    // every reader of a label lets the classification's exception through
    EXPECT_FALSE(raisedText([] { TRgAthlePleinAir::getModePlacement(QStringLiteral("X")); }).isEmpty());
    EXPECT_FALSE(raisedText([] {
                     TRgAthlePleinAir::convertIntegerToDisplay(1, QStringLiteral("BF"), QStringLiteral("X"));
                 }).isEmpty());
    EXPECT_FALSE(raisedText([] {
                     TRgAthlePleinAirCotations::getSortCotation(QStringLiteral("BF"), QStringLiteral("X"));
                 }).isEmpty());
}

// What a download says of an outdoor content: each unknown event group once, with its event and the names
// expected; the indoor kinds and the groups it reads say nothing.
TEST_F(AthlePleinAirTest, ADownloadTellsTheEventGroupsItCannotRead)
{
    const auto pleinAir = makeAthleRules(kf_AthlePleinAir);
    // Each item is competition, event, group. The third has an unknown event "X" and an empty
    // group, yet nothing is reported: the group alone is judged, and an empty one is passed over.
    EXPECT_TRUE(pleinAir->libellesIncompris({{"BF", "50M", "VITESSE"}, {"BF", "Longueur", "SAUTS"}, {"BF", "X", ""}})
                    .isEmpty());
    // COURSES appears twice, under BF and then BG; it is told once, with the first event that used
    // it.
    const QString texte = pleinAir->libellesIncompris(
        {{"BF", "50M", "COURSES"}, {"BG", "50M", "COURSES"}, {"BF", "Longueur", "SAUTS"}, {"MF", "Poids", "Jets"}});
    const QString attendus =
        QStringLiteral(" n'est pas un groupe de l'athlétisme de plein air : les noms attendus sont "
                       "SAUTS, LANCERS, VITESSE, HAIES, DISTANCE et RELAIS.");
    EXPECT_EQ(
        texte.split(QStringLiteral("\r\n")),
        (QStringList{QStringLiteral("Ce championnat d'athlétisme nomme des groupes d'épreuves que le programme ne "
                                    "sait pas lire :"),
                     QStringLiteral("- Le groupe d'épreuves « COURSES »") + attendus +
                         QStringLiteral(" (épreuve « 50M » de « BF »)"),
                     QStringLiteral("- Le groupe d'épreuves « Jets »") + attendus +
                         QStringLiteral(" (épreuve « Poids » de « MF »)"),
                     QStringLiteral("Les places, les équipes et les impressions de ces épreuves ne pourront pas "
                                    "être calculées."),
                     QStringLiteral("Faites corriger ces noms sur Tessor, puis « Mettre à jour le contenu du "
                                    "championnat... » dans la liste des championnats.")}));
    // The same unknown group under the indoor rules gives an empty text, so a caller can show
    // whatever comes back without testing the kind.
    EXPECT_TRUE(makeAthleRules(kf_AthleIndoor)->libellesIncompris({{"BF", "60M", "COURSES"}}).isEmpty());
}

// Covers the form for callers that must go on with an unreadable label: the same classification as
// getEpreuve, relays included, with an empty answer in place of the exception.
TEST_F(AthlePleinAirTest, FindingAnEventAnswersNoneForAnUnknownLabel)
{
    const struct {
        const char *competition, *epreuve;
        std::optional<enumAthlePleinAirEpreuve> expected;
    } rows[] = {
        {"BF", "Hauteur", apae_hauteur},
        {"BF BG", "4x60m", apae_relai_mixte},
        {"BF", "4X60M", apae_relai},
        {"BF", "saut en hauteur", {}},
        {"BF", "100 m", {}},
        {"BF", "", {}},
        {"BF", "4X60", {}},
    };
    for (const auto &r : rows) {
        // Declared outside the assertion so that the value is still there to compare once the call
        // has been shown not to throw.
        std::optional<enumAthlePleinAirEpreuve> found;
        EXPECT_NO_THROW(
            found = TRgAthlePleinAir::findEpreuve(QString::fromUtf8(r.competition), QString::fromUtf8(r.epreuve)));
        EXPECT_EQ(found, r.expected) << r.competition << " / " << r.epreuve;
    }
}

// The group alone, without the event, decides how entries are placed and how a result is read.
// Jumps and throws are placed by series and order of passage, the four others by series and lane.
TEST_F(AthlePleinAirTest, GroupsGivePlacementAndPerformanceType)
{
    const struct {
        const char *label;
        enumAthlePleinAirGroupe groupe;
        enumModePlacement placement;
        enumTypePerformance type;
        bool courseOuRelais;
    } rows[] = {
        {"Sauts", apag_Sauts, mp_SerieEtPassage, tp_Saut, false},
        {"LANCERS", apag_Lancers, mp_SerieEtPassage, tp_Lancer, false},
        {"Vitesse", apag_Vitesse, mp_SerieEtCouloir, tp_Chrono, true},
        {"haies", apag_Haies, mp_SerieEtCouloir, tp_Chrono, true},
        {"Distance", apag_Distance, mp_SerieEtCouloir, tp_Chrono, true},
        {"Relais", apag_Relais, mp_SerieEtCouloir, tp_Chrono, true},
    };
    for (const auto &r : rows) {
        const QString g = QString::fromUtf8(r.label);
        EXPECT_EQ(TRgAthlePleinAir::getGroupe(g), r.groupe) << r.label;
        EXPECT_EQ(TRgAthlePleinAir::getModePlacement(g), r.placement) << r.label;
        EXPECT_EQ(TRgAthlePleinAir::getTypePerformance(g), r.type) << r.label;
        EXPECT_EQ(TRgAthlePleinAir::isGroupeStrCourseOrRelais(g), r.courseOuRelais) << r.label;
    }
    // A relay counts as "course or relay" but not as a "course", so the two questions cannot
    // replace each other.
    EXPECT_FALSE(TRgAthlePleinAir::isGroupeCourse(apag_Relais));
}

// Every event, with its label, its default rounds in CJ and in BM, and
// whether it is a field event.
const struct {
    const char *label;
    enumAthlePleinAirEpreuve epreuve;
    // A rounds mode, not a number of rounds: 0 is the series alone, 1 adds a final, 2 adds a
    // semi-final and a final. The qualification test below reads the same codes.
    int toursCJ;
    int toursBM;
    // True for jumps and throws. It serves twice: these events are run in groups rather than
    // heats, and their points tables sort downwards.
    bool concours;
} kEvents[] = {
    {"50M", apae_50m, 0, 2, false},
    {"80M", apae_80m, 0, 2, false},
    {"100M", apae_100m, 2, 2, false},
    {"120M", apae_120m, 0, 2, false},
    {"200M", apae_200m, 0, 2, false},
    {"400M", apae_400m, 1, 2, false},
    {"800M", apae_800m, 1, 2, false},
    {"1000M", apae_1000m, 0, 0, false},
    {"2000M", apae_2000m, 0, 0, false},
    {"3000M", apae_3000m, 0, 2, false},
    {"50M HAIES", apae_50mh, 0, 2, false},
    {"80M HAIES", apae_80mh, 0, 1, false},
    {"100M HAIES", apae_100mh, 1, 1, false},
    {"110M HAIES", apae_110mh, 1, 2, false},
    {"200M HAIES", apae_200mh, 1, 1, false},
    {"400M HAIES", apae_400mh, 0, 2, false},
    {"LONGUEUR", apae_longueur, 1, 0, true},
    {"HAUTEUR", apae_hauteur, 0, 0, true},
    {"TRIPLE SAUT", apae_triplesaut, 1, 0, true},
    {"PERCHE", apae_perche, 0, 0, true},
    {"POIDS", apae_poids, 1, 0, true},
    {"JAVELOT", apae_javelot, 1, 0, true},
    {"DISQUE", apae_disque, 1, 0, true},
    {"MARTEAU", apae_marteau, 1, 0, true},
    {"4X100M", apae_relai, 2, 2, false},
    {"4X400M", apae_relai_mixte, 0, 2, false},
};

// Runs the whole event table through the defaults for CJ and BM, then for an indoor kind, where
// every event gets 0. The competition is fixed for each kind, so the event is what varies.
TEST_F(AthlePleinAirTest, DefaultRoundsByKindAndEvent)
{
    for (const auto &e : kEvents) {
        const QString ep = QString::fromUtf8(e.label);
        EXPECT_EQ(athlePleinAirNombreToursDefaut(cs_AthlePleinAir_CJ, QStringLiteral("CJF"), ep), e.toursCJ) << e.label;
        EXPECT_EQ(athlePleinAirNombreToursDefaut(cs_AthlePleinAir_BM, QStringLiteral("BF"), ep), e.toursBM) << e.label;
        EXPECT_EQ(athlePleinAirNombreToursDefaut(cs_AthleIndoor, QStringLiteral("BF"), ep), 0) << e.label;
        // field events run in groups and are never hand-timed
        EXPECT_EQ(athlePleinAir_getLibelleSerieIsGroupe(QStringLiteral("BF"), ep), e.concours) << e.label;
        // The sort order compares equal to true when it is descending, which is expected of
        // exactly the field events.
        EXPECT_EQ(TRgAthlePleinAirCotations::getSortCotation(QStringLiteral("BF"), ep), e.concours) << e.label;
    }
    // the current championship decides
    setCurrentKind(cs_AthlePleinAir_CJ);
    // The form without a kind reads the current championship: the 800 m gives 1 in CJ and 2 in BM,
    // so the kind must be set before the call.
    EXPECT_EQ(athlePleinAirNombreToursDefaut(QStringLiteral("CJG"), QStringLiteral("800M")), 1);
    setCurrentKind(cs_AthlePleinAir_BM);
    EXPECT_EQ(athlePleinAirNombreToursDefaut(QStringLiteral("MG"), QStringLiteral("800M")), 2);
    // The function takes a plain number; 26 is answered with false, as the display test gets plain
    // digits for it.
    EXPECT_FALSE(TRgAthlePleinAir::isEpreuveWithPerformanceElectriqueEnum(26));
}

// The duration depends on the kind, then the event, and for some events on the competition. In CJ
// a high jump group takes 60 minutes for CJF and 75 for CJG. A combination that is not planned
// gives 0, while kinds other than the two outdoor ones give 4 whatever the event, even a high jump
// in a swimming championship.
TEST_F(AthlePleinAirTest, PlannedMinutesPerHeat)
{
    const struct {
        eChampionnatSports kind;
        // Compared with its case: "cjf" is not CJF, and the high jump then gets 0. A name with two
        // categories can count too: "BF MF" gives 75 for the triple jump, while MF alone gives 0.
        const char *competition;
        enumAthlePleinAirEpreuve epreuve;
        int minutes;
    } rows[] = {
        {cs_AthlePleinAir_CJ, "CJF", apae_100m, 3},
        {cs_AthlePleinAir_CJ, "CJF", apae_400m, 4},
        {cs_AthlePleinAir_CJ, "CJF", apae_800m, 6},
        {cs_AthlePleinAir_CJ, "CJG", apae_3000m, 15},
        {cs_AthlePleinAir_CJ, "CJG", apae_110mh, 5},
        {cs_AthlePleinAir_CJ, "CJF", apae_100mh, 5},
        {cs_AthlePleinAir_CJ, "CJF", apae_200mh, 5},
        {cs_AthlePleinAir_CJ, "CJF", apae_longueur, 60},
        {cs_AthlePleinAir_CJ, "CJF", apae_triplesaut, 60},
        {cs_AthlePleinAir_CJ, "CJF", apae_poids, 60},
        {cs_AthlePleinAir_CJ, "CJF", apae_disque, 60},
        {cs_AthlePleinAir_CJ, "CJF", apae_marteau, 60},
        {cs_AthlePleinAir_CJ, "CJF", apae_hauteur, 60},
        {cs_AthlePleinAir_CJ, "CJG", apae_hauteur, 75},
        {cs_AthlePleinAir_CJ, "cjf", apae_hauteur, 0},
        {cs_AthlePleinAir_CJ, "CJF", apae_javelot, 75},
        {cs_AthlePleinAir_CJ, "CJF", apae_relai, 7},
        {cs_AthlePleinAir_CJ, "CJF", apae_relai_mixte, 7},
        {cs_AthlePleinAir_CJ, "CJF", apae_perche, 0},
        {cs_AthlePleinAir_CJ, "CJF", apae_200m, 0},
        {cs_AthlePleinAir_BM, "BF", apae_50m, 3},
        {cs_AthlePleinAir_BM, "BF", apae_80m, 3},
        {cs_AthlePleinAir_BM, "MG", apae_120m, 3},
        {cs_AthlePleinAir_BM, "MG", apae_1000m, 7},
        {cs_AthlePleinAir_BM, "MG", apae_2000m, 14},
        {cs_AthlePleinAir_BM, "BG", apae_50mh, 4},
        {cs_AthlePleinAir_BM, "MF", apae_50mh, 5},
        {cs_AthlePleinAir_BM, "MF", apae_80mh, 5},
        {cs_AthlePleinAir_BM, "MG", apae_100mh, 5},
        {cs_AthlePleinAir_BM, "MG", apae_200mh, 5},
        {cs_AthlePleinAir_BM, "BF", apae_relai, 5},
        {cs_AthlePleinAir_BM, "BF BG", apae_relai_mixte, 5},
        {cs_AthlePleinAir_BM, "BF", apae_triplesaut, 75},
        {cs_AthlePleinAir_BM, "MF", apae_triplesaut, 0},
        {cs_AthlePleinAir_BM, "BG", apae_triplesaut, 60},
        {cs_AthlePleinAir_BM, "MG", apae_triplesaut, 75},
        {cs_AthlePleinAir_BM, "BF MF", apae_triplesaut, 75},
        {cs_AthlePleinAir_BM, "XX", apae_triplesaut, 0},
        {cs_AthlePleinAir_BM, "BF", apae_javelot, 75},
        {cs_AthlePleinAir_BM, "MF", apae_javelot, 60},
        {cs_AthlePleinAir_BM, "BG", apae_javelot, 60},
        {cs_AthlePleinAir_BM, "MG", apae_javelot, 60},
        {cs_AthlePleinAir_BM, "XX", apae_javelot, 0},
        {cs_AthlePleinAir_BM, "MF", apae_disque, 75},
        {cs_AthlePleinAir_BM, "BG", apae_disque, 75},
        {cs_AthlePleinAir_BM, "MG", apae_disque, 60},
        {cs_AthlePleinAir_BM, "XX", apae_disque, 0},
        {cs_AthlePleinAir_BM, "MG", apae_marteau, 75},
        {cs_AthlePleinAir_BM, "MG", apae_100m, 0},
        {cs_AthlePleinAir_BM, "MG", apae_longueur, 0},
        {cs_AthlePleinAir_BM, "MG", apae_perche, 0},
        {cs_AthlePleinAir_BM, "MG", apae_3000m, 0},
        {cs_AthleIndoor, "BF", apae_100m, 4},
        {cs_Natation, "BF", apae_hauteur, 4},
    };
    for (const auto &r : rows)
        EXPECT_EQ(athlePleinAirMinutesParSerie(r.kind, QString::fromUtf8(r.competition), r.epreuve), r.minutes)
            << r.kind << " " << r.competition << " " << r.epreuve;
}

// Decides whether an entry may appear in a round. The round before it must show no state, a
// performance and a place within the number of qualifiers: with 8 finalists, place 8 passes and
// place 9 does not.
TEST_F(AthlePleinAirTest, QualificationForALaterRound)
{
    // Fills the three values the decision reads, in the order state, performance, place.
    const auto v = [](int etat, int performance, int place) {
        recInscriptionTourValues r;
        r.etat = etat;
        r.performance = performance;
        r.place = place;
        return r;
    };
    const recInscriptionTourValues ok = v(0, 1234, 3);
    const struct {
        recInscriptionTourValues serie;
        recInscriptionTourValues demi;
        // The round numbers do not follow the order of running: 1 is the series, 2 the final and 3
        // the semi-final. The first count of qualifiers applies to the semi-final, the last one to
        // the final.
        int nbDemi, mode, tour, nbFinale;
        // When either count is 0 the entry passes, even with a state and place 99: without a limit
        // nobody is left out. An unknown round gives false, and so does a mode of 3, even for the
        // series.
        bool expected;
    } rows[] = {
        {ok, ok, 16, 1, -9999, 8, false},
        {v(2, 0, 99), ok, 0, 1, 2, 8, true}, // qualifiers not set
        {v(2, 0, 99), ok, 16, 1, 2, 0, true},
        {ok, ok, 16, 0, 1, 8, true},
        {ok, ok, 16, 0, 2, 8, false},
        {v(0, 0, 0), ok, 16, 1, 1, 8, true},
        {v(0, 1234, 8), ok, 16, 1, 2, 8, true},
        {v(0, 1234, 9), ok, 16, 1, 2, 8, false},
        {v(2, 1234, 1), ok, 16, 1, 2, 8, false},
        {v(0, 0, 1), ok, 16, 1, 2, 8, false},
        {ok, ok, 16, 1, 3, 8, false},
        // three rounds: the semi-final reads the series and the semi-finalists,
        // the final the semi-final and the finalists
        {v(0, 1234, 16), v(0, 0, 0), 16, 2, 3, 8, true},
        {v(0, 1234, 17), ok, 16, 2, 3, 8, false},
        {v(1, 1234, 1), ok, 16, 2, 3, 8, false},
        {v(0, 1234, 1), v(0, 1000, 8), 16, 2, 2, 8, true},
        {v(0, 1234, 1), v(0, 1000, 9), 16, 2, 2, 8, false},
        {v(0, 1234, 1), v(3, 1000, 1), 16, 2, 2, 8, false},
        {v(0, 0, 99), v(0, 1000, 1), 16, 2, 2, 8, true},
        {ok, ok, 16, 2, 1, 8, true},
        {ok, ok, 16, 2, 4, 8, false},
        {ok, ok, 16, 3, 1, 8, false},
    };
    int i = 0;
    // With three rounds the final looks at the semi-final alone: a series without performance at
    // place 99 does not stop an entry placed first in its semi-final.
    for (const auto &r : rows) {
        EXPECT_EQ(TRgAthlePleinAir::estQualifiePourTour(r.serie, r.demi, r.nbDemi, r.mode, r.tour, r.nbFinale),
                  r.expected)
            << "row " << i;
        ++i;
    }
}

// An inactive entry takes part in nothing. For an active one, the state of the round and of the
// attempt asked decides, and a round number that does not exist gives false.
TEST_F(AthlePleinAirTest, EntryTakesPartWithoutAStateInTheRound)
{
    recInscriptionTourValues serie, demi, finale;
    serie.etat_2 = 3; // did not start the second attempt
    // Blocks round 3, the semi-final, while round 2, the final, stays open: the two must not be
    // swapped when reading the codes.
    demi.etat = 1;
    const struct {
        bool actif;
        // niveau is the attempt, 1 or 2. The state set on the second attempt of the series leaves
        // the first one valid.
        int tour, niveau;
        bool expected;
    } rows[] = {
        {true, 1, 1, true},  {true, 1, 2, false},  {true, 2, 1, true},   {true, 3, 1, false},
        {true, 4, 1, false}, {false, 1, 1, false}, {false, 2, 1, false},
    };
    for (const auto &r : rows)
        EXPECT_EQ(TRgAthlePleinAir::isCorrectInscription(r.actif, serie, demi, finale, r.tour, r.niveau), r.expected)
            << r.tour << "/" << r.niveau;
}

// The key is a text of fixed width, so that comparing texts ranks entries. For 450, priority 1,
// descending, 30 points it is 1, 0, 99999549, 0001, 30, 00: prefix, missing-performance flag,
// performance, priority, points, state.
TEST_F(AthlePleinAirTest, SortKeys)
{
    const struct {
        int performance, priorite;
        // Turns the first digit from 1 to 0, which puts the entry before every key built without
        // it, whatever the performance.
        bool prefixe;
        // Ascending writes the performance as it is; descending writes 99999999 minus the
        // performance, so the larger mark gets the smaller text: 450 becomes 99999549.
        eSortCotations order;
        int points, etat;
        // The second digit is 1 when there is no performance. It comes before the performance, so
        // such an entry sorts after every mark in both orders, although its own value is 0.
        const char *key;
    } rows[] = {
        {1234, 0, false, esc_Asc, 12, 0, "100000123400001200"},
        {1234, 2, true, esc_Asc, 5, 0, "000000123400020500"},
        {450, 1, false, esc_Desc, 30, 0, "109999954900013000"},
        {0, 0, false, esc_Asc, 0, 3, "110000000000000003"},
        {0, 0, false, esc_Desc, 1, 99, "119999999900000199"},
        // no value counts as no performance; no priority as 0
        {-9999, -9999, false, esc_Asc, 0, 0, "110000000000000000"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(TRgAthlePleinAir::getIdentifiantSort(r.performance, r.priorite, r.prefixe, r.order, r.points, r.etat),
                  QString::fromUtf8(r.key));
    // the event's table order: a throw is descending, a run ascending
    EXPECT_EQ(TRgAthlePleinAir::getIdentifiantSortEpreuve(1000, 0, QStringLiteral("Poids"), QStringLiteral("MG"), 0, 0),
              QStringLiteral("109999899900000000"));
    EXPECT_EQ(TRgAthlePleinAir::getIdentifiantSortEpreuve(1000, 0, QStringLiteral("100M"), QStringLiteral("MG"), 0, 0),
              QStringLiteral("100000100000000000"));
}

// Shows how the keys give places: sort them, find the first equal key and add 1. The javelin marks
// 1210, 1050, 1050 and 800 take places 1, 2, 2 and 4, and the entry with a state and no mark comes
// last at 5.
TEST_F(AthlePleinAirTest, SortKeysRankAThrowBestFirstWithTiesSharingAPlace)
{
    const struct {
        const char *nom;
        int performance;
        int etat;
        int place;
    } rows[] = {{"A", 1050, 0, 2}, {"B", 1210, 0, 1}, {"C", 0, 3, 5}, {"D", 1050, 0, 2}, {"E", 800, 0, 4}};
    // Equal keys must be kept: if the second 1050 were dropped, the 800 would move up to place 3
    // instead of 4.
    TSortedStringList<> keys(TDuplicates::Accept);
    for (const auto &r : rows)
        keys.add(TRgAthlePleinAir::getIdentifiantSortEpreuve(r.performance, 0, QStringLiteral("JAVELOT"),
                                                             QStringLiteral("MG"), 0, r.etat));
    for (const auto &r : rows)
        EXPECT_EQ(keys.indexOf(TRgAthlePleinAir::getIdentifiantSortEpreuve(r.performance, 0, QStringLiteral("JAVELOT"),
                                                                           QStringLiteral("MG"), 0, r.etat)) +
                      1,
                  r.place)
            << r.nom;
}

// Times are stored as digits in pairs, hours, minutes, seconds and hundredths, so adding 20 as a
// plain number is not enough. 15990 is 1 min 59.90 s and must become 20010, not 16010.
TEST_F(AthlePleinAirTest, HandTimesGainTwentyHundredthsCarried)
{
    const struct {
        int value;
        // An empty method is treated as hand timing, as the 3000 m row shows; the electric method
        // leaves the time as it is.
        const char *methode;
        const char *epreuve;
        // 0 and -9999 mean no time and come back unchanged; adding 20 would turn a missing result
        // into a time of 0.20 s.
        int expected;
    } rows[] = {
        {1234, "METHODE_MESURE_MANUELLE", "100M", 1254},
        {5985, "METHODE_MESURE_MANUELLE", "400M", 10005}, // 59"85 + 0"20 = 1'00"05
        {15990, "METHODE_MESURE_MANUELLE", "800M", 20010},
        {595990, "", "3000M", 1000010}, // carried into the hours
        {1234, "METHODE_MESURE_ELECTRIQUE", "100M", 1234},
        {0, "METHODE_MESURE_MANUELLE", "100M", 0},
        {-9999, "METHODE_MESURE_MANUELLE", "100M", -9999},
        {512, "METHODE_MESURE_MANUELLE", "LONGUEUR", 512}, // never a jump
        {1234, "METHODE_MESURE_MANUELLE", "4X60M", 1254},
        // the 200 m and the 400 m hurdles are read as typed, the 200 m hurdles corrected
        {2512, "METHODE_MESURE_MANUELLE", "200M", 2512},
        {6000, "METHODE_MESURE_MANUELLE", "400M HAIES", 6000},
        {2512, "METHODE_MESURE_MANUELLE", "200M HAIES", 2532},
    };
    for (const auto &r : rows)
        EXPECT_EQ(TRgAthlePleinAir::adjustToPerformanceElectrique(
                      r.value, QStringLiteral("BF"), QString::fromUtf8(r.methode), QString::fromUtf8(r.epreuve)),
                  r.expected)
            << r.value << " " << r.epreuve;
}

// One description per event gathers what the other functions need: the nature of the mark and
// whether hand timing is corrected. The test checks that the older questions still agree with it.
TEST_F(AthlePleinAirTest, EachEventsMarkDecidesBetterAndTheCorrection)
{
    const struct {
        const char *epreuve;
        eNatureMarque nature;
        // Not the same as being timed: the 200 m and the 400 m hurdles are times without
        // correction.
        bool correction;
    } rows[] = {
        {"50M", nm_Temps, true},         {"100M", nm_Temps, true},         {"200M", nm_Temps, false},
        {"400M", nm_Temps, true},        {"3000M", nm_Temps, true},        {"50M HAIES", nm_Temps, true},
        {"200M HAIES", nm_Temps, true},  {"400M HAIES", nm_Temps, false},  {"4X100M", nm_Temps, true},
        {"4X400M", nm_Temps, true},      {"LONGUEUR", nm_Distance, false}, {"TRIPLE SAUT", nm_Distance, false},
        {"MARTEAU", nm_Distance, false}, {"HAUTEUR", nm_Hauteur, false},   {"PERCHE", nm_Hauteur, false},
    };
    for (const auto &r : rows) {
        const QString ep = QString::fromUtf8(r.epreuve);
        const TMarque m = TRgAthlePleinAir::marque(QStringLiteral("BF"), ep);
        EXPECT_EQ(m.nature, r.nature) << r.epreuve;
        EXPECT_EQ(m.correctionManuelle, r.correction) << r.epreuve;
        // Asked through the older function, the answer must match the field above, or a time could
        // be corrected in one place and not in another.
        EXPECT_EQ(TRgAthlePleinAir::isEpreuveWithPerformanceElectrique(QStringLiteral("BF"), ep), r.correction)
            << r.epreuve;
        // the points tables sort times up, distances and heights down
        EXPECT_EQ(TRgAthlePleinAirCotations::getSortCotation(QStringLiteral("BF"), ep), r.nature != nm_Temps)
            << r.epreuve;
        // 1000 beats 1200 for a time and loses to it for a distance or a height.
        EXPECT_EQ(m.meilleure(1000, 1200), r.nature == nm_Temps) << r.epreuve;
    }
    // no mark is never better, and loses to any mark
    const TMarque temps{nm_Temps, true};
    EXPECT_FALSE(temps.meilleure(0, 1200));
    // EMPTY_INT_ID counts as no mark, like 0, although as a number it is smaller than any time and
    // would otherwise win.
    EXPECT_TRUE(temps.meilleure(1200, EMPTY_INT_ID));
    EXPECT_EQ(temps.laMeilleure(EMPTY_INT_ID, 1200), 1200);
    // The correction is left at its default here, since it plays no part in comparing two marks.
    EXPECT_EQ(TMarque{nm_Distance}.laMeilleure(405, 412), 412);
}

// The expected texts come from the shared converters, so the test checks which converter is
// chosen, not the format: distance for the long jump and the hammer, height for the high jump,
// time for the relay.
TEST_F(AthlePleinAirTest, DisplayFollowsTheEvent)
{
    const QString c = QStringLiteral("BF");
    EXPECT_EQ(TRgAthlePleinAir::convertIntegerToDisplay(512, c, QStringLiteral("Longueur")),
              convertIntegerToDisplayDistance(512, emc_Screen));
    EXPECT_EQ(TRgAthlePleinAir::convertIntegerToDisplay(1234, c, QStringLiteral("MARTEAU")),
              convertIntegerToDisplayDistance(1234, emc_Screen));
    EXPECT_EQ(TRgAthlePleinAir::convertIntegerToDisplay(145, c, QStringLiteral("Hauteur")),
              convertIntegerToDisplayHauteur(145, emc_Screen));
    EXPECT_EQ(TRgAthlePleinAir::convertIntegerToDisplay(10520, c, QStringLiteral("4X60M")),
              convertIntegerToDisplayChrono(10520, emc_Screen));
    // A number that leads to no converter gives the value in plain digits, without an exception.
    EXPECT_EQ(TRgAthlePleinAir::convertIntegerToDisplayWithEnum(10520, 26), QStringLiteral("10520"));
}

// Checks a team's girls and boys against the name of its sub-championship. BF accepts 3 girls and
// refuses the same team with one boy; "BF BG" accepts both. The name is compared with its case,
// and a name that is not recognised refuses every team tried.
TEST_F(AthlePleinAirTest, SubChampionshipNamesAndSexes)
{
    const struct {
        const char *nom;
        int filles, garcons;
        bool expected;
    } rows[] = {
        {"BF BG", 2, 2, true},   {"MF MG", 1, 3, true}, {"BF", 3, 0, true},     {"BF", 3, 1, false},
        {"MF", 0, 0, true},      {"BG", 0, 4, true},    {"MG", 1, 4, false},    {"bf", 3, 0, false},
        {"Cadets", 0, 2, false}, {"BF MG", 1, 0, true}, {"BF MG", 0, 1, false},
    };
    for (const auto &r : rows)
        EXPECT_EQ(TRgAthlePleinAir::isGenreCorrectSousChampionnat(QString::fromUtf8(r.nom), r.filles, r.garcons),
                  r.expected)
            << r.nom;
    // Whether a relay has a second performance depends on its kind: the 4x60 does, the medley does
    // not.
    EXPECT_TRUE(
        TRgAthlePleinAir::isRelaisWithSecondePerformance(QStringLiteral("Relais 4x60"), QStringLiteral("4X60M")));
    EXPECT_FALSE(
        TRgAthlePleinAir::isRelaisWithSecondePerformance(QStringLiteral("Relais medley"), QStringLiteral("MEDLEY")));
}

// The rule changes with the kind. In CJ the challenge needs an id and a name containing
// "criterium", accents and case ignored; in BM the id is enough. Both 0 and -9999 count as no id,
// and an indoor kind gives false even with both conditions met.
TEST_F(AthlePleinAirTest, TeamChallengeAndMedleyRelay)
{
    const struct {
        eChampionnatSports kind;
        int id;
        const char *nom;
        bool expected;
    } rows[] = {
        {cs_AthlePleinAir_CJ, 5, "Critérium CJ", true},   {cs_AthlePleinAir_CJ, 5, "Challenge", false},
        {cs_AthlePleinAir_CJ, -9999, "Criterium", false}, {cs_AthlePleinAir_BM, 5, "Challenge", true},
        {cs_AthlePleinAir_BM, 0, "Challenge", false},     {cs_AthleIndoor, 5, "Criterium", false},
    };
    for (const auto &r : rows)
        EXPECT_EQ(TRgAthlePleinAir::isChallengePourEquipe(r.kind, r.id, QString::fromUtf8(r.nom)), r.expected)
            << r.nom << " " << r.id;
    // The word may stand anywhere in the relay's name and in any case.
    EXPECT_TRUE(TRgAthlePleinAir::isRelaisMedley(QStringLiteral("Relais Medley CJF")));
    EXPECT_TRUE(TRgAthlePleinAir::isRelaisMedley(QStringLiteral("relais medley")));
    EXPECT_FALSE(TRgAthlePleinAir::isRelaisMedley(QStringLiteral("Relais 4x60 BG")));
}

// Each row is state, points held, points left. No state keeps the 12; states 1, 2 and 99 leave 1,
// even from 0; states 3, 5 and 8 leave 0. The points look-up gives the same result for the states
// it is tested with.
TEST_F(AthlePleinAirTest, PointsLeftByAState)
{
    const int states[][3] = {{0, 12, 12}, {1, 12, 1}, {2, 12, 1}, {99, 0, 1}, {3, 12, 0}, {5, 12, 0}, {8, 12, 0}};
    for (const auto &s : states)
        EXPECT_EQ(athlePleinAir_getPoints(s[0], s[1]), s[2]) << s[0];
}

// ---- RESULTATS

class AthlePleinAirToursResultatsTest : public TDatabaseTest {
protected:
    const QString S = QStringLiteral("S0001");
    // Stores one value, identified by student, structure, competition, event and type. The
    // assertion inside ends this helper alone: after a failure the calling test is marked as
    // failed but goes on.
    void put(const char *eleve, int type, const char *valeur, int competition = 10, int epreuve = 20)
    {
        ASSERT_TRUE(
            insertOrUpdateResultat(QString::fromUtf8(eleve), S, competition, epreuve, QString::fromUtf8(valeur), type));
    }
    // Lists the types still stored for a student in one event, in rising order, so that a whole
    // round can be checked in one comparison. The structure is not part of the condition.
    QList<int> types(const char *eleve, int competition = 10, int epreuve = 20)
    {
        QList<int> l;
        auto ds = iAccessDB->getQueryDataset(QStringLiteral("SELECT TYPE_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ?"
                                                            " AND COMPETITION_ID = ? AND EPREUVE_ID = ? ORDER BY 1"),
                                             {QString::fromUtf8(eleve), competition, epreuve});
        for (ds->first(); !ds->eof(); ds->next())
            l << ds->value(0).toInt();
        return l;
    }
};

// A later round exists once one student has a performance other than 0 or a state. A stored 0 or a
// place proves nothing, because such rows can be there before anyone has run.
TEST_F(AthlePleinAirToursResultatsTest, LaterRoundsExistOnlyWithAValue)
{
    EXPECT_FALSE(TRgAthlePleinAir::existResultatsPourLaFinale(S, 10, 20));
    put("E1", TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS, "0");
    put("E1", TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PLACE, "3"); // a place is not a result
    EXPECT_FALSE(TRgAthlePleinAir::existResultatsPourLaFinale(S, 10, 20));
    // A state alone is enough: this student has no performance, yet the final has a result.
    put("E2", TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_ETAT, "2");
    EXPECT_TRUE(TRgAthlePleinAir::existResultatsPourLaFinale(S, 10, 20));
    EXPECT_FALSE(TRgAthlePleinAir::existResultatsPourLaFinale(S, 10, 21));
    // The semi-final has types of its own, so the rows of the final do not make it exist.
    EXPECT_FALSE(TRgAthlePleinAir::existResultatsPourLaDemiFinale(S, 10, 20));
    put("E3", TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERFS, "1234");
    EXPECT_TRUE(TRgAthlePleinAir::existResultatsPourLaDemiFinale(S, 10, 20));
}

// Gives two students the same 11 rows over the three rounds, then clears round after round and
// compares the types that remain. The marks for ties and qualification are stored under common
// types and must go with their round.
TEST_F(AthlePleinAirToursResultatsTest, ClearingARoundKeepsTheOthers)
{
    for (const char *e : {"E1", "E2"}) {
        put(e, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, "1234");
        put(e, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_ETAT_2, "3");
        put(e, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE_2, "1");
        put(e, TYPE_RESULTAT_COMMON_QUALIFIE_SERIE, "1");
        put(e, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERFS, "1200");
        put(e, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PASSAGE, "4");
        put(e, TYPE_RESULTAT_COMMON_EXAEQUO_DEMI, "1");
        put(e, TYPE_RESULTAT_COMMON_QUALIFIE_DEMI, "1");
        put(e, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS, "1190");
        put(e, TYPE_RESULTAT_COMMON_EXAEQUO_FINALE, "2");
        put(e, TYPE_RESULTAT_COMMON_QUALIFIE_FINALE, "1");
    }
    put("E1", TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERFS, "1300", 10, 21); // another event

    // The event comes before the competition here, 20 then 10, the reverse of put and of the
    // existResultats functions. Both are integers, so a swap would compile and clear the wrong
    // rows.
    TRgAthlePleinAir::clearFullResultats_Demi(QStringLiteral("E1"), S, 20, 10);
    // Four of the 11 types are gone: performance, passage, tie and qualification of the
    // semi-final. The other student keeps all 11.
    EXPECT_EQ(types("E1"), (QList<int>{100, 108, 110, 128, 9993, 9995, 9996}));
    EXPECT_EQ(types("E2").size(), 11);

    // the no-text marker: every student of the event
    TRgAthlePleinAir::clearFullResultats_Finale(EMPTY_VALUE, S, 20, 10);
    EXPECT_EQ(types("E1"), (QList<int>{100, 108, 128, 9995}));
    // E2 loses the three types of the final, 110, 9993 and 9996, and keeps its semi-final, which
    // was cleared for E1 alone.
    EXPECT_EQ(types("E2"), (QList<int>{100, 108, 120, 126, 128, 9994, 9995, 9997}));

    TRgAthlePleinAir::clearFullResultats_Qualification(QStringLiteral("E1"), S, 20, 10);
    // The performance, 100, and the qualification mark, 9995, are removed; 108 and 128, the state
    // and the series of the second attempt, remain.
    EXPECT_EQ(types("E1"), (QList<int>{108, 128}));
    // The semi-final time in event 21 outlives all three calls, which shows that clearing is
    // limited to the event given.
    EXPECT_EQ(types("E1", 10, 21), (QList<int>{120}));
}

} // namespace
