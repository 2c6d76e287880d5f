// What the Elite and Promotionnel entry windows show of a swim: the time
// cell of each attempt with its points, the first column, the points of a
// row from the kind's tables.

#include "core/uConstantes.h"
#include "core/uDisplayValueTools.h"
#include "sports/swimming/rules/rgNatationElitePromoSaisie.h"
#include "sports/swimming/rules/uFeuilleNage.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/CurrentKind.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

TEST(NatationElitePromoSaisie, TimeCell)
{
    const QString t = convertIntegerToDisplayChrono(5123, emc_Screen);
    struct Case {
        bool elite;
        int perf, points, etat, motif;
        bool second, incorrect, debug;
        QString expected;
    } cases[] = {
        // a disqualified Promotionnel relay attempt: its point, the state and reason under it
        {false, 5123, 30, NATATION_ETAT_DISQUALIFIE, NATATION_ETAT_MOTIF_VIRAGE_INCORRECT, true, false, false,
         "1 pts\r\nDisqualifié - VI"},
        // without second attempts, the points only
        {true, 5123, 30, NATATION_ETAT_DISQUALIFIE, NATATION_ETAT_MOTIF_VIRAGE_INCORRECT, false, false, false, "1 pts"},
        {true, 0, 0, NATATION_ETAT_NON_PARTANT, 0, false, false, false, "0 pts"},
        {true, 0, 0, 0, 0, false, false, false, "Aucune\r\nperformance"},
        {true, 5123, 30, 0, 0, false, false, false, t + "\r\n30 pts"},
        // an incorrect relay counts one point
        {false, 5123, 30, 0, 0, true, true, false, "N.C(" + t + ")\r\n1 pts"},
        {true, 5123, 30, 0, 0, false, false, true, t + "\r\n[Cat]\r\n30 pts"},
    };
    for (const Case &c : cases) {
        TRgNatationElitePromoSaisie s(c.elite);
        EXPECT_EQ(s.performanceText(c.perf, c.points, "Cat", c.etat, c.motif, c.second, c.incorrect, c.debug),
                  c.expected)
            << c.expected.toStdString();
    }
}

TEST(NatationElitePromoSaisie, FirstColumn)
{
    rFeuilleNage relais;
    relais.description = "Relais A";
    relais.inscription.relais.id = 4;
    relais.inscription.equipe = {7, "Equipe 7", false};
    relais.inscription.relais.informations.membres.filles = 3;
    relais.inscription.relais.informations.membres.garcons = 1;
    EXPECT_EQ(TRgNatationElitePromoSaisie::descriptionText(relais),
              "Relais A, équipe : Equipe 7\r\nNbre de membres : 4, composition : 3F1G");
    rFeuilleNage eleve;
    eleve.description = "NOM Prénom";
    eleve.eleve.numec = "N1";
    eleve.eleve.categories = "BF";
    EXPECT_EQ(TRgNatationElitePromoSaisie::descriptionText(eleve), "NOM Prénom\r\nN1, catégories : BF");
    EXPECT_EQ(TRgNatationElitePromoSaisie::enTetesEssais(true).value(3), "Performance P2");
    EXPECT_EQ(TRgNatationElitePromoSaisie::enTetesEssais(false).value(3), "");
}

TEST(NatationElitePromoSaisie, PointsOfARow)
{
    setCurrentKind(cs_NatationPromotionnel);
    rFeuilleNage r;
    r.inscription.competition.lib = "Promotionnel BF";
    r.inscription.epreuve.lib = "50m dos";
    r.genre.libelle_court = "F";
    r.categorie.libelle_court = "B";
    r.tour.performance = 1;
    TRgNatationElitePromoSaisie s(false);
    s.calculateCotations(r, QString());
    EXPECT_EQ(r.tour.cotation.points, 100);
    EXPECT_FALSE(r.tour.cotation.categorie.contains("Promotionnel")) << r.tour.cotation.categorie.toStdString();
    // an event outside the kind's tables: no points, no crash
    r.inscription.epreuve.lib = "800m NL";
    s.calculateCotations(r, QString());
    EXPECT_EQ(r.tour.cotation.points, 0);
}

} // namespace
