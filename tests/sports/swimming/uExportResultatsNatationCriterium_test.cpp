// The Criterium result texts of one level, byte for byte: individuals with
// and without a state, a team's three groups and its relays.

#include "sports/swimming/uExportResultatsNatationCriterium.h"

#include "sports/swimming/rules/rgNatationCriteriumResultats.h"
#include "support/InscriptionsFixture.h"
#include "support/ResultatsJson.h"
#include "support/SportKinds.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Builds small Criterium levels by hand and compares the exported text character for character,
// spaces included. A test makes results with resultat, hangs them in the slots of a level or a
// team, and passes the level to the function for individuals or the one for teams. The level
// refers to the results by plain pointers, while the fixture owns them and outlives it.
// Identifiers in the expected texts follow the order in which results are created, so adding one
// in the middle shifts those after it.
class NatationCriteriumTextes : public TInscriptionsTest {
protected:
    // Owns the results. When the vector grows only the unique_ptrs move, not the results, so the
    // pointers handed out stay good until the test ends.
    std::vector<std::unique_ptr<TRgNatationCriteriumResultat>> owned;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_NatationCriterium);
    }
    // Numbers each result by the count of those already made: the first gets inscription 600 and
    // event 1, the second 601 and 2. The pupil's fields are built from numec, so the T1 or T2 in
    // the text tells whose result it is.
    TRgNatationCriteriumResultat *resultat(const QString &numec, const QString &epreuve, int temps, int points,
                                           int rang, eTypeResultat type = etr_Individuel, int etat = 0)
    {
        auto r = std::make_unique<TRgNatationCriteriumResultat>();
        r->eleve.nom = QStringLiteral("NOM") + numec;
        r->eleve.prenom = QStringLiteral("P") + numec;
        r->eleve.tessor_eleve_numec = QStringLiteral("T") + numec;
        r->eleve.genre = QStringLiteral("F");
        r->eleve.association.numec = QStringLiteral("AS1");
        r->eleve.association.etablissement.numec = QStringLiteral("ET1");
        r->inscription.tessor_identifiant = int(owned.size()) + 600;
        r->inscription.competition = {1, QStringLiteral("COLLEGE ELITE")};
        r->inscription.epreuve = {int(owned.size()) + 1, epreuve};
        r->inscription.journee.numero = 1;
        r->performance.value = temps;
        r->performance.cotation_points = points;
        r->performance.rang = rang;
        r->performance.etat.valeur = etat;
        r->type_resultat = type;
        owned.push_back(std::move(r));
        return owned.back().get();
    }
};

// The first result shows the plain form, with 1850 written as 18"50. The second is disqualified,
// so its time of 1700, its rank 2 and its 35 points give way to 0, an empty rank and 0, and DSQ is
// added to the debug labels.
TEST_F(NatationCriteriumTextes, IndividualsOfALevel)
{
    TRgNatationCriteriumResultatNiveau niveau;
    // A braced list is evaluated from left to right, so the first pupil is sure to get 600 and the
    // second 601.
    niveau.epreuves.e25m_pap.participants = {resultat(QStringLiteral("1"), QStringLiteral("25m pap"), 1850, 30, 1),
                                             resultat(QStringLiteral("2"), QStringLiteral("25m pap"), 1700, 35, 2,
                                                      etr_Individuel, PARTICIPANT_ETAT_DISQUALIFIE)};
    // a team member's swim goes only to the team text
    niveau.epreuves.e50m_dos.participants = {
        resultat(QStringLiteral("3"), QStringLiteral("50m dos"), 4000, 20, 1, etr_Equipe)};
    const QString texte = prepareResultatsNatationCriterium_Individuel(niveau);
    EXPECT_EQ(
        texte,
        QStringLiteral(
            R"([{   "inscription_id": "600",   "numec": "T1", "numec_structure": "S1",      "numec_etab": "ET1",     "numec_coord": "EMPTY","competitions": [{"id": "1","journee": "1","type_resultat": "T","valeur": "18\"50","rang": "1","indiv": "1","equip": "1","debug": "COLLEGE ELITE :25M PAP","epreuves": [{"id": "1","type_resultat": "T","valeur": "18\"50","rang": "1","pts": "30","cat": "","debug": "25m pap : 25M PAP","indiv": "1","equip": "1"}]}]},{   "inscription_id": "601",   "numec": "T2", "numec_structure": "S1",      "numec_etab": "ET1",     "numec_coord": "EMPTY","competitions": [{"id": "1","journee": "1","type_resultat": "T","valeur": "0","rang": "","indiv": "1","equip": "1","debug": "COLLEGE ELITE :25M PAP - DSQ","epreuves": [{"id": "2","type_resultat": "T","valeur": "0","rang": "","pts": "0","cat": "","debug": "25m pap : 25M PAP - DSQ","indiv": "1","equip": "1"}]}]}])"));
    // Parses the text as well, since an exact match alone does not show that it is valid JSON.
    EXPECT_EQ(resultatsJsonArray(texte).size(), 2);
    // A level without results still gives an array, not an empty text.
    EXPECT_EQ(prepareResultatsNatationCriterium_Individuel(TRgNatationCriteriumResultatNiveau()), QStringLiteral("[]"));
}

// One team gives one block. Its relay comes first, under equipes, with its members and its own
// total; then come the results of groups 1 and 2 under ind, and the team itself under equ. The
// relay members are created last, so they carry 603 and 604 although they stand first in the text.
TEST_F(NatationCriteriumTextes, TeamsWithTheirGroupsAndRelays)
{
    TRgNatationCriteriumResultatNiveau niveau;
    auto equipe = std::make_unique<TRgNatationCriteriumResultatEquipe>();
    equipe->nom = QStringLiteral("Equipe A");
    equipe->place = 1;
    // Written out as given, not added up: the results below come to 30 + 25 + 20, plus 40 for the
    // relay, which is 115.
    equipe->points = 150;
    equipe->tessor_id = 44;
    equipe->structure_numec = S;
    equipe->association.etablissement.numec = QStringLiteral("ET1");
    equipe->competition.id = 1;
    equipe->competition.journee.numero = 1;
    // Slots left unset give no entry, so groups 1 and 2 yield three results in all. The debug
    // label comes from the slot, not from the event: the 200m NL swim is shown as 50M/200M NL.
    equipe->groupe_1.g25m_pap = resultat(QStringLiteral("1"), QStringLiteral("25m pap"), 1850, 30, 1, etr_Equipe);
    // a 200 m freestyle in the 50 m or 200 m slot
    equipe->groupe_1.g50m_ou_200m_nage_libre =
        resultat(QStringLiteral("2"), QStringLiteral("200m NL"), 30000, 25, 3, etr_Equipe);
    equipe->groupe_2.gBest_1 = resultat(QStringLiteral("3"), QStringLiteral("50m dos"), 4000, 20, 2, etr_Equipe);
    // The digits of a time read as minutes, seconds and hundredths, so 30000 above becomes
    // 3'00"00, while the 70 seconds in 7000 carry over into 1'10"00.
    TRgNatationCriteriumResultat *m1 =
        resultat(QStringLiteral("1"), QStringLiteral("4x25m 4 nages"), 7000, 40, 2, etr_Equipe);
    TRgNatationCriteriumResultat *m2 =
        resultat(QStringLiteral("2"), QStringLiteral("4x25m 4 nages"), 7000, 40, 2, etr_Equipe);
    // Both members carry the same relay. Its name goes into the equ block of the relay, where the
    // total is 40, the points of one member and not the sum of the two.
    for (TRgNatationCriteriumResultat *m : {m1, m2})
        m->relais = {9, QStringLiteral("Relais A"), 0};
    equipe->groupe_3.gBest_relais_4x25m_4_nages.list = {m1, m2};
    // the freestyle relay has no member: no block
    niveau.equipes.push_back(std::move(equipe));
    const QString texte = prepareResultatsNatationCriterium_Equipe(niveau);
    EXPECT_EQ(
        texte,
        QStringLiteral(
            R"([{"equipes": [{"ind": [{   "inscription_id": "603",   "numec": "T1", "numec_structure": "S1",      "numec_etab": "ET1",     "numec_coord": "EMPTY","competitions": [{"id": "1","journee": "1","type_resultat": "T","valeur": "1'10\"00","rang": "2","indiv": "1","equip": "1","debug": "COLLEGE ELITE : G3 - RELAIS 4x25M 4 NAGES - 0","epreuves": [{"id": "4","type_resultat": "T","valeur": "1'10\"00","rang": "2","pts": "40","cat": "","debug": "G3 - RELAIS 4x25M 4 NAGES - 0","indiv": "1","equip": "1"}]}]},{   "inscription_id": "604",   "numec": "T2", "numec_structure": "S1",      "numec_etab": "ET1",     "numec_coord": "EMPTY","competitions": [{"id": "1","journee": "1","type_resultat": "T","valeur": "1'10\"00","rang": "2","indiv": "1","equip": "1","debug": "COLLEGE ELITE : G3 - RELAIS 4x25M 4 NAGES - 1","epreuves": [{"id": "5","type_resultat": "T","valeur": "1'10\"00","rang": "2","pts": "40","cat": "","debug": "G3 - RELAIS 4x25M 4 NAGES - 1","indiv": "1","equip": "1"}]}]}], "equ": {"numec_structure": "S1","numec_etab": "ET1","numec_coord": "EMPTY","competitions": [{"id": "1","type_resultat": "R","tot_pts": "40","rang": "2","journee": "1","type_equipe": "R","equipe": {"nom": "Relais A"}}]}}], "ind": [{   "inscription_id": "600",   "numec": "T1", "numec_structure": "S1",      "numec_etab": "ET1",     "numec_coord": "EMPTY","competitions": [{"id": "1","journee": "1","type_resultat": "T","valeur": "18\"50","rang": "1","indiv": "1","equip": "1","debug": "COLLEGE ELITE : G1 - 25M PAP","epreuves": [{"id": "1","type_resultat": "T","valeur": "18\"50","rang": "1","pts": "30","cat": "","debug": "G1 - 25M PAP","indiv": "1","equip": "1"}]}]},{   "inscription_id": "601",   "numec": "T2", "numec_structure": "S1",      "numec_etab": "ET1",     "numec_coord": "EMPTY","competitions": [{"id": "1","journee": "1","type_resultat": "T","valeur": "3'00\"00","rang": "3","indiv": "1","equip": "1","debug": "COLLEGE ELITE : G1 - 50M/200M NL","epreuves": [{"id": "2","type_resultat": "T","valeur": "3'00\"00","rang": "3","pts": "25","cat": "","debug": "G1 - 50M/200M NL","indiv": "1","equip": "1"}]}]},{   "inscription_id": "602",   "numec": "T3", "numec_structure": "S1",      "numec_etab": "ET1",     "numec_coord": "EMPTY","competitions": [{"id": "1","journee": "1","type_resultat": "T","valeur": "40\"00","rang": "2","indiv": "1","equip": "1","debug": "COLLEGE ELITE : G2 - PERF 1","epreuves": [{"id": "3","type_resultat": "T","valeur": "40\"00","rang": "2","pts": "20","cat": "","debug": "G2 - PERF 1","indiv": "1","equip": "1"}]}]}], "equ": {"numec_structure": "S1","numec_etab": "ET1","numec_coord": "EMPTY","competitions": [{"id": "1","type_resultat": "R","tot_pts": "150","rang": "1","journee": "1","type_equipe": "ch","equipe": {"nom": "Equipe A","id": "44"}}]}}])"));
    // The outer ind holds the swims of groups 1 and 2 only; the relay members sit in the nested
    // block.
    const QJsonObject bloc = resultatsJsonArray(texte)[0].toObject();
    EXPECT_EQ(bloc[QStringLiteral("equipes")].toArray().size(), 1);
    EXPECT_EQ(bloc[QStringLiteral("ind")].toArray().size(), 3);
}

} // namespace
