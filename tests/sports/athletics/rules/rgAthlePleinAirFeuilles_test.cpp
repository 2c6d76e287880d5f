// What the outdoor entry sheets decide: the template of an event, a round's
// reference performance and the call to the call room.

#include "model/uInscriptions.h"
#include "sports/athletics/rules/rgAthlePleinAirFeuilles.h"

#include <gtest/gtest.h>

namespace {

// Track events and the high jump and pole vault get their template whatever the categories hold:
// an empty list and "XX" both still match. The long jump, triple jump and throws need a category
// from the BM or CJ group, and a null QString is the expected answer when there is none.
TEST(AthlePleinAirFeuillesTest, TheTemplateFollowsTheEventKindAndTheCategories)
{
    struct {
        enumAthlePleinAirEpreuve epreuve;
        const char *categories;
        QString modele;
    } const cases[] = {
        {apae_100m, "CG,JG", ATHLE_PLEIN_AIR_FEUILLE_COURSES},
        {apae_relai, "", ATHLE_PLEIN_AIR_FEUILLE_COURSES},
        {apae_hauteur, "XX", ATHLE_PLEIN_AIR_FEUILLE_PERCHE_HAUTEUR},
        {apae_perche, "CF", ATHLE_PLEIN_AIR_FEUILLE_PERCHE_HAUTEUR},
        {apae_longueur, "BF,BG", ATHLE_PLEIN_AIR_FEUILLE_SAUT_LANCER_VENT_BM},
        {apae_triplesaut, "JF", ATHLE_PLEIN_AIR_FEUILLE_SAUT_LANCER_VENT_CJ},
        {apae_disque, "CF", ATHLE_PLEIN_AIR_FEUILLE_SAUT_LANCER_CJ},
        {apae_poids, "MG", ATHLE_PLEIN_AIR_FEUILLE_SAUT_LANCER_BM},
        {apae_longueur, "XX", QString()}, // neither BM nor CJ: no template
        {apae_marteau, "", QString()},
    };
    // EXPECT lets the loop go on after a mismatch, so the streamed event and categories tell which
    // row failed.
    for (const auto &c : cases)
        EXPECT_EQ(athlePleinAirFeuilleModele(c.epreuve, QLatin1String(c.categories)), c.modele)
            << c.epreuve << " " << c.categories;
}

TEST(AthlePleinAirFeuillesTest, TheReferenceOfEachRound)
{
    // The values all differ, so a result shows which field it was read from: 1300 is the series
    // reference, 1250 the series performance, 3 the second attempt's state and 5 the semi-final's.
    TInscription e;
    auto &t = e.data.tours;
    t.serie.performance = 1250;
    t.serie.reference = 1300;
    t.serie.etat_2 = 3;
    t.demi.etat = 5;
    // Round numbers don't follow the running order: 3 is the semi-final and 2 the final. A second
    // attempt in round 1 is measured against the first one, hence 1250 instead of 1300.
    struct {
        int tour;
        bool second;
        int demi;
        int reference;
        int etat;
    } const cases[] = {
        {1, false, 0, 1300, 0}, {1, true, 0, 1250, 3},
        {3, false, 0, 1250, 5}, {2, false, 1210, 1210, 0}, // the semi-final performance
        {2, false, 0, 1250, 0},                            // no semi-final: the series one
    };
    for (const auto &c : cases) {
        // The semi-final performance is the one field that changes between rows; 0 stands for
        // none.
        t.demi.performance = c.demi;
        const TAthlePleinAirFeuilleTour r = athlePleinAirFeuilleTour(e, c.tour, c.second);
        ASSERT_TRUE(r.values);
        EXPECT_EQ(r.reference, c.reference) << c.tour;
        EXPECT_EQ(r.etat, c.etat) << c.tour;
    }
    EXPECT_FALSE(athlePleinAirFeuilleTour(e, 4, false).values);
}

TEST(AthlePleinAirFeuillesTest, TheCallRoomTimeBeforeThePlannedStart)
{
    // Fourteen digits, year down to seconds: a start at 14:00.
    const QDateTime depart = athlePleinAirHoraire(QStringLiteral("20260612140000"));
    ASSERT_TRUE(depart.isValid());
    // a 100 m whose own value is 0 takes the runs' default of 20 minutes
    EXPECT_EQ(athlePleinAirHeureChambreAppel(depart, athlePleinAirMinutesChambreAppel(0, true, 20, 35)),
              QStringLiteral("13:40"));
    // With the flag false, the second default applies: 14:00 less 35 minutes.
    EXPECT_EQ(athlePleinAirHeureChambreAppel(depart, athlePleinAirMinutesChambreAppel(0, false, 20, 35)),
              QStringLiteral("13:25"));
    // An event's own non-zero value wins over both defaults.
    EXPECT_EQ(athlePleinAirHeureChambreAppel(depart, athlePleinAirMinutesChambreAppel(10, false, 20, 35)),
              QStringLiteral("13:50"));
    EXPECT_FALSE(athlePleinAirHoraire(QString()).isValid());
    // Right length, but month 13, day 32 and hour 25 don't exist.
    EXPECT_FALSE(athlePleinAirHoraire(QStringLiteral("20261332250000")).isValid());
}

} // namespace
