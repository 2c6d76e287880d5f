// Criterium results: which entries count and for how much, how a team's
// slots are filled, which teams are ranked and in what order, and the team
// lines of the press.

#include "rules/uPresse.h"
#include "sports/swimming/rules/rgNatationCriteriumResultats.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/CurrentKind.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

class CriteriumResultats : public ::testing::Test {
protected:
    TInscriptionsMemory m;
    int numec = 0;

    void SetUp() override { m.kind(cs_NatationCriterium); }

    // One swim of a team's student (a new student unless one is named).
    rInscription &swim(int equipe, const char *epreuve, int points, int etat = 0, int relais = 0,
                       const char *competition = "Collège Elite", const QString &eleve = QString())
    {
        const QString n = eleve.isEmpty() ? QStringLiteral("N%1").arg(++numec) : eleve;
        rInscription &r = m.add(n, "F", 1, 1, relais);
        r.equipe.id = equipe;
        r.equipe.nom = QStringLiteral("Equipe %1").arg(equipe);
        r.competition.libelle = QString::fromUtf8(competition);
        r.epreuve.libelle = QLatin1String(epreuve);
        natationOf(r).serie.cotation.points = points;
        natationOf(r).serie.etat = etat;
        natationOf(r).serie.perf = 1000;
        return r;
    }
    // A complete team: one swim per individual event, two more 25 m butterfly,
    // and two relays of four.
    void team(int equipe, int base, int medley = 10, int freestyle = 10, const char *competition = "Collège Elite")
    {
        for (const char *e :
             {"25m pap", "50m dos", "50m brasse", "50m NL", "200m NL", "100m 4 nages", "25m pap", "25m pap"})
            swim(equipe, e, base, 0, 0, competition);
        for (int i = 0; i < 4; ++i) {
            swim(equipe, "4x25m 4 nages", medley, 0, equipe * 10 + 1, competition);
            swim(equipe, "4x25m NL", freestyle, 0, equipe * 10 + 2, competition);
        }
    }
    std::unique_ptr<TRgNatationCriteriumResultats> calculate()
    {
        auto r = std::make_unique<TRgNatationCriteriumResultats>();
        r->calculateResultats(*m.l);
        return r;
    }
};

TEST(CriteriumPoints, StatesAndPoints)
{
    struct Case {
        int etat;
        bool correct;
        int points;
    };
    for (const Case &k :
         {Case{0, true, 37}, {1, true, 1}, {2, true, 1}, {3, false, 0}, {4, false, 0}, {-1, false, 0}}) {
        EXPECT_EQ(natationCriterium_correctEtat(k.etat), k.correct) << k.etat;
        EXPECT_EQ(natationCriterium_getPoints(k.etat, 37), k.points) << k.etat;
    }
}

TEST_F(CriteriumResultats, GirlsOfARelay)
{
    // five girls entered in one relay count as four; boys and other relays not at all
    for (int i = 0; i < 5; ++i)
        swim(1, "4x25m NL", 10, 0, 7);
    m.add("G1", "G", 1, 1, 7);
    m.add("F9", "F", 1, 1, 8);
    m.add("F8", "F", 1, 2, 7);
    EXPECT_EQ(natationCriterium_getNbFilles(*m.l, 7, 1, 1), 4);
    EXPECT_EQ(natationCriterium_getNbFilles(*m.l, 8, 1, 1), 1);
    EXPECT_EQ(natationCriterium_getNbFilles(*m.l, 9, 1, 1), 0);
}

TEST_F(CriteriumResultats, SlotsOfATeam)
{
    swim(1, "25m pap", 10);
    swim(1, "50m dos", 20);
    swim(1, "50m brasse", 30, 1); // disqualified or abandoned: 1 point
    swim(1, "50m NL", 40);
    swim(1, "200m NL", 40);      // equal to the 50 m: the 50 m takes the slot
    swim(1, "100m 4 nages", 50); // counts in the best four only
    swim(1, "25m pap", 6);
    swim(1, "50m dos", 6);     // equal to the butterfly: the first met
    swim(1, "50m dos", 99, 3); // a state that is not counted
    swim(0, "50m dos", 99);    // no team: the swimmer's own result, in no team
    for (int i = 0; i < 4; ++i)
        swim(1, "4x25m 4 nages", i == 0 ? 70 : 5, 0, 11);
    swim(1, "4x25m NL", 60, 0, 12);
    swim(1, "4x25m NL", 60, 0, 0); // a relay event swim without a relay is not a relay swim

    const auto r = calculate();
    const auto &niveau = r->niveaux.college_elite;
    ASSERT_EQ(niveau.equipes.size(), 1u);
    const auto &e = *niveau.equipes[0];
    EXPECT_EQ(e.groupe_1.g25m_pap->performance.cotation_points, 10);
    EXPECT_EQ(e.groupe_1.g50m_brasse->performance.cotation_points, 1);
    EXPECT_EQ(e.groupe_1.g50m_ou_200m_nage_libre->inscription.epreuve.lib, "50m NL");
    EXPECT_EQ(e.groupe_2.gBest_1->inscription.epreuve.lib, "100m 4 nages");
    EXPECT_EQ(e.groupe_2.gBest_2->inscription.epreuve.lib, "200m NL");
    EXPECT_EQ(e.groupe_2.gBest_3->inscription.epreuve.lib, "25m pap");
    EXPECT_EQ(e.groupe_2.gBest_4->inscription.epreuve.lib, "50m dos");
    EXPECT_EQ(e.groupe_3.gBest_relais_4x25m_4_nages.list.size(), 4u);
    EXPECT_EQ(e.groupe_3.gBest_relais_4x25m_4_nages.points, 70); // the first swim of the relay
    EXPECT_EQ(e.groupe_3.gBest_relais_4x25m_nage_libre.list.size(), 1u);
    EXPECT_EQ(e.points, 10 + 20 + 1 + 40 + 50 + 40 + 6 + 6 + 70 + 60);
    EXPECT_EQ(e.place, 1);
    EXPECT_EQ(e.nom, "Equipe 1");
    EXPECT_EQ(e.structure_numec, "S1");
    EXPECT_EQ(niveau.epreuves.e50m_dos.participants.size(), 3u);
    EXPECT_TRUE(r->niveaux.lycee_elite.equipes.empty());
    // the swims no team holds stay the swimmers' own: the one of no team, and those the team left
    std::vector<std::pair<QString, int>> libres;
    for (const auto *list : {&niveau.epreuves.e50m_dos, &niveau.epreuves.eRelais_4x25m_nage_libre})
        for (const TRgNatationCriteriumResultat *s : list->participants)
            if (s->type_resultat == etr_Individuel)
                libres.emplace_back(s->inscription.epreuve.lib, s->performance.cotation_points);
    EXPECT_EQ(libres, (std::vector<std::pair<QString, int>>{{"50m dos", 99}, {"4x25m NL", 60}}));
    EXPECT_FALSE(r->sansEquipe());
    EXPECT_EQ(r->nageursSansEquipe(), 1);
}

TEST_F(CriteriumResultats, LevelsIncompleteTeamsAndTies)
{
    team(1, 10, 10, 10);
    team(2, 10, 12, 8);  // same points as 1, better medley relay
    team(3, 10, 10, 10); // all equal to 1: the name decides
    team(4, 30);
    // a team without a freestyle relay, and one with seven individual swims only
    for (const char *e :
         {"25m pap", "50m dos", "50m brasse", "50m NL", "200m NL", "100m 4 nages", "25m pap", "25m pap"})
        swim(5, e, 90);
    swim(5, "4x25m 4 nages", 90, 0, 51);
    for (const char *e : {"25m pap", "50m dos", "50m brasse", "50m NL", "100m 4 nages", "25m pap", "25m pap"})
        swim(6, e, 90);
    swim(6, "4x25m 4 nages", 90, 0, 61);
    swim(6, "4x25m NL", 90, 0, 62);
    team(7, 5, 10, 10, "Lycée promotionnel");

    const auto r = calculate();
    const auto &niveau = r->niveaux.college_elite;
    // teams in the text order of their identifiers, complete ones only
    std::vector<std::pair<QString, int>> places;
    for (const auto &e : niveau.equipes)
        places.emplace_back(e->nom, e->place);
    EXPECT_EQ(places, (std::vector<std::pair<QString, int>>{
                          {"Equipe 1", 3}, {"Equipe 2", 2}, {"Equipe 3", 4}, {"Equipe 4", 1}}));
    EXPECT_EQ(niveau.equipe_identifiants.count(), 6);
    // the incomplete ones kept aside, unranked, with the points of what they swam
    std::vector<std::tuple<QString, int, int>> incompletes;
    for (const auto &e : niveau.incompletes)
        incompletes.emplace_back(e->nom, e->place, e->points);
    EXPECT_EQ(incompletes, (std::vector<std::tuple<QString, int, int>>{{"Equipe 5", 0, 8 * 90 + 90},
                                                                       {"Equipe 6", 0, 7 * 90 + 2 * 90}}));
    // their swims, which no ranked team holds, are the swimmers' own results
    for (const auto &e : niveau.incompletes)
        for (const TRgNatationCriteriumResultat *s : e->nages())
            EXPECT_EQ(s->type_resultat, etr_Individuel) << e->nom.toStdString();
    for (const TRgNatationCriteriumResultat *s : niveau.equipes[0]->nages())
        EXPECT_EQ(s->type_resultat, etr_Equipe);
    ASSERT_EQ(r->niveaux.lycee_promotionnel.equipes.size(), 1u);
    EXPECT_EQ(r->niveaux.lycee_promotionnel.equipes[0]->place, 1);
    EXPECT_TRUE(r->niveaux.college_promotionnel.equipes.empty());
    // the same key shares a place
    TRgNatationCriteriumResultatEquipe a, b;
    a.nom = b.nom = "X";
    EXPECT_EQ(a.getSortedIdentifiant(), "99999|99999|99999|X");
}

TEST_F(CriteriumResultats, AnUndecodableLabelStopsTheComputation)
{
    team(1, 10);
    swim(1, "50 m NL", 10);
    TRgNatationCriteriumResultats r;
    EXPECT_EQ(raisedText([&] { r.calculateResultats(*m.l); }),
              natationCriteriumEpreuveInconnue("50 m NL") + " Les temps de ses nageurs sont gardés, sans points. " +
                  NATATION_CRITERIUM_CORRIGER_NOMS);
    // a swim of no team counts, hence is decoded; a state that does not count is not
    TInscriptionsMemory other;
    other.kind(cs_NatationCriterium);
    m.l = std::move(other.l);
    swim(1, "50 m NL", 10, 5);
    EXPECT_NO_THROW(calculate());
    swim(0, "50 m NL", 10);
    EXPECT_THROW(calculate(), ENatationCotation);
}

// Swims without a team make no team: the results print says why it holds none and how to give one.
TEST_F(CriteriumResultats, NoTeamIsToldWithWhatToDo)
{
    EXPECT_TRUE(natationCriteriumSansEquipe(*calculate())
                    .startsWith("Aucune équipe à imprimer : aucune inscription du championnat ne compte pour le "
                                "Critérium"));
    swim(0, "50m NL", 100, 0, 0, "Collège Promotionnel", "A");
    swim(0, "50m brasse", 100, 0, 0, "Collège Promotionnel", "A");
    swim(0, "50m brasse", 1, 0, 0, "Collège Promotionnel", "B");
    swim(0, "50m brasse", 1, NATATION_ETAT_NON_PARTANT, 0, "Collège Promotionnel", "C");
    auto r = calculate();
    EXPECT_TRUE(r->sansEquipe());
    EXPECT_EQ(r->nageursSansEquipe(), 2);
    EXPECT_EQ(r->niveaux.college_promotionnel.epreuves.e50m_brasse.participants.size(), 2u);
    const QString texte = natationCriteriumSansEquipe(*r);
    EXPECT_TRUE(texte.startsWith("Aucune équipe à imprimer : les résultats du Critérium classent les équipes des "
                                 "associations, et les 2 nageurs inscrits n'ont pas d'équipe.\r\n"))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains("« Gestion des équipes... »"));
    // a team, even one that cannot be ranked, prints
    swim(3, "50m NL", 100, 0, 0, "Collège Promotionnel", "D");
    r = calculate();
    EXPECT_FALSE(r->sansEquipe());
    EXPECT_TRUE(natationCriteriumSansEquipe(*r).isEmpty());
}

TEST_F(CriteriumResultats, PressLines)
{
    for (int t = 1; t <= 7; ++t)
        team(t, t * 10);
    // one student swims two slots of team 7: named once
    swim(7, "50m dos", 100, 0, 0, "Collège Elite", QStringLiteral("DOUBLE"));
    swim(7, "25m pap", 100, 0, 0, "Collège Elite", QStringLiteral("DOUBLE"));
    const auto r = calculate();
    TPresse presse;
    presse.config.max_equipe = 5;
    r->preparePrintPresse(presse);
    ASSERT_EQ(presse.list.equipe.size(), 5u);
    QStringList noms;
    for (const auto &item : presse.list.equipe)
        noms << item->nom;
    EXPECT_EQ(noms, QStringList({"Equipe 7", "Equipe 6", "Equipe 5", "Equipe 4", "Equipe 3"}));
    const TPresseItem &first = *presse.list.equipe[0];
    EXPECT_EQ(first.place, 1);
    EXPECT_EQ(first.inscription.competition.prefixe, "01");
    EXPECT_EQ(first.inscription.competition.libelle, "COLLEGE ELITE");
    EXPECT_EQ(first.performance_formatee, QString::number(r->niveaux.college_elite.equipes[6]->points) + " pts");
    EXPECT_EQ(first.nom_as, r->niveaux.college_elite.equipes[6]->association.nom);
    EXPECT_EQ(first.membres.count("NOMDOUBLE PDOUBLE"), 1);
    EXPECT_TRUE(first.membres.startsWith("NOMDOUBLE PDOUBLE - "));
    EXPECT_EQ(first.membres.split(" - ").size(), 7 + 8); // 8 slots with one student twice, 8 relay swimmers
    EXPECT_TRUE(presse.list.individuel.empty());
}

TEST_F(CriteriumResultats, AnIncompleteTeamComesToThePressUnrankedAfterTheRankedOnes)
{
    swim(2, "25m pap", 50); // a team of one swim
    team(1, 10);
    const auto r = calculate();
    TPresse presse;
    presse.config.max_equipe = 5;
    r->preparePrintPresse(presse);
    ASSERT_EQ(presse.list.equipe.size(), 2u);
    const TPresseItem &classee = *presse.list.equipe[0];
    const TPresseItem &incomplete = *presse.list.equipe[1];
    EXPECT_EQ(classee.nom, "Equipe 1");
    EXPECT_FALSE(classee.non_classee);
    EXPECT_EQ(incomplete.nom, "Equipe 2");
    EXPECT_TRUE(incomplete.non_classee);
    EXPECT_EQ(incomplete.performance_formatee, "50 pts");
    EXPECT_EQ(incomplete.membres, "NOMN1 PN1");
}

} // namespace
