// A venue day between a central post and a satellite, on the stored values:
// after each of the satellite's three files the central holds the merged
// marks and states, and the places its grid's rules compute from them.

#include "support/SatelliteJournee.h"

namespace {

class SatelliteVenueDayTest : public TSatelliteJourneeTest {};

TEST_F(SatelliteVenueDayTest, EachFileIsMergedAgainstWhatTheLastImportSettledAndItsRoundsRankedAgain)
{
    journee();
}

// The heats' winner abandons on the satellite, which drops his final there: the central that reads the file holds
// the satellite's 50 m, its final ranked again without him.
TEST_F(SatelliteVenueDayTest, ASatellitesAbandonGivesTheCentralTheSameFinal)
{
    const QString file = abandonSurLeSatellite();
    const QStringList surLeSatellite = sprint(satellite);
    TSatelliteImportBilan bilan;
    EXPECT_EQ(importer(file, {}, &bilan), QString()) << "only the satellite changed the 50 m";
    EXPECT_EQ(sprint(central), surLeSatellite);
    // his final cleared; the two others ranked by their times, 7"78 before 7"92
    const auto valeur = [](const char *numec, int code) {
        return queryRows(QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND "
                                        "COMPETITION_ID = ? AND TYPE_RESULTAT = ?"),
                         {QLatin1String(numec), SPRINT, code})
            .value(0, QStringLiteral("-"));
    };
    EXPECT_EQ(valeur("B1", TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS), QStringLiteral("-"));
    EXPECT_EQ(valeur("B1", TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PLACE), QStringLiteral("-"));
    EXPECT_EQ(valeur("B2", TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PLACE), QStringLiteral("1"));
    EXPECT_EQ(valeur("B3", TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PLACE), QStringLiteral("2"));
    EXPECT_EQ(valeur("B1", TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_ETAT), QString::number(ETAT_ABANDON));
    EXPECT_GT(bilan.effacees, 0);
    EXPECT_EQ(bilan.toursClasses, 2) << "the heats and the final";
}

} // namespace
