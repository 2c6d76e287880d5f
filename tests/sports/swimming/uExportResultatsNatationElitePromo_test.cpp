// The Elite and Promotionnel result texts: what one swimmer sends after a
// state, a final or a relay verdict, the individual, relay and team texts of
// a small fixture byte for byte, and the teams with nothing to write.

#include "sports/swimming/uExportResultatsNatationElitePromo.h"

#include "core/aChampionnatsParametres.h"
#include "sports/swimming/rules/NatationEquipesFixture.h"
#include "sports/swimming/rules/rgNatationElitePromoResultats.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/uNatationEnvois.h"
#include "support/ResultatsJson.h"
#include "support/SportKinds.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Checks what is sent for Elite and Promotionnel swimming by filling entries by hand and comparing
// the result with literal values. A test picks the kind with use(), which also empties the shared
// entry list m.l, then adds swims, relays or teams and writes places, times and states straight
// into their rounds. resultats() then gives the rules object of the current kind, which the text
// functions take along with the entries. Entries are read back by their position in m.l, so the
// order in which a test adds them is part of its expectations.
class NatationElitePromoTextes : public NatationEquipesTest {
protected:
    // Must come before any entry is added, since it drops whatever the list holds. This is what
    // lets a loop run several kinds or cases in one test without the entries of the previous pass
    // being counted.
    void use(eChampionnatSports k)
    {
        championnat(k);
        kind(k);
        m.l->list.clear();
    }
    // The concrete class carries the difference between the two kinds, while callers see the
    // common base. The choice follows the inherited elite flag at the moment of the call, so an
    // object obtained before another use() keeps the rules of the earlier kind.
    std::unique_ptr<TRgNatationElitePromoResultats> resultats() const
    {
        if (elite)
            return std::make_unique<TRgNatationEliteResultats>();
        return std::make_unique<TRgNatationPromotionnelResultats>();
    }
    // Needs at least one entry: on an empty list the index would be -1.
    TInscription &last() const { return *m.l->item(m.l->count() - 1); }
};

TEST_F(NatationElitePromoTextes, WhatOneSwimmerSends)
{
    // Rounds left as {} are all zeros, meaning not swum, without place and without state. Times
    // are written as digits of seconds and hundredths, so 4900 is sent as 49"00. The heat is the
    // same in each row, 50"00 with 10 points and place 4, so that a differing value shows which
    // round or verdict replaced it.
    struct Case {
        const char *nom;
        eChampionnatSports kind;
        bool relais;
        int etat;
        int finaleA[3]; // perf, place, state
        int second[3];  // perf, points, state
        int correct;
        // Either a time or the code that takes its place: DSQ, NP, or NC for an incorrect relay.
        const char *valeur;
        int points, rang;
        // Names the round that gave the rank, the time and the points, one by one. It tells apart
        // rows whose values agree by chance: 10 points remain those of the heat even when final A
        // gives both the rank and the time.
        const char *debug;
    } cases[] = {
        {"heats",
         cs_NatationElite,
         false,
         0,
         {},
         {},
         RELAIS_CORRECT,
         "50\"00",
         10,
         4,
         "RANG:SERIE - PERF:SERIE - POINTS:SERIE"},
        {"disqualified",
         cs_NatationElite,
         false,
         PARTICIPANT_ETAT_DISQUALIFIE,
         {},
         {},
         RELAIS_CORRECT,
         "DSQ",
         1,
         4,
         "RANG:SERIE - PERF:SERIE - POINTS:SERIE - ETAT : DSQ"},
        {"forfeit",
         cs_NatationPromotionnel,
         false,
         PARTICIPANT_ETAT_FORFAIT,
         {},
         {},
         RELAIS_CORRECT,
         "NP",
         0,
         4,
         "RANG:SERIE - PERF:SERIE - POINTS:SERIE - ETAT : NP"},
        // a non-starter is sent "NP" with the 0 points the kind's rule gives it, as a forfeit
        {"non-starter elite",
         cs_NatationElite,
         false,
         PARTICIPANT_ETAT_NON_PARTANT,
         {},
         {},
         RELAIS_CORRECT,
         "NP",
         0,
         4,
         "RANG:SERIE - PERF:SERIE - POINTS:SERIE - ETAT : NP"},
        {"non-starter without second chance promotionnel",
         cs_NatationPromotionnel,
         false,
         PARTICIPANT_ETAT_FORFAIT_SANS_REPECHAGE,
         {},
         {},
         RELAIS_CORRECT,
         "NP",
         0,
         4,
         "RANG:SERIE - PERF:SERIE - POINTS:SERIE - ETAT : NP"},
        {"slower in final A",
         cs_NatationElite,
         false,
         0,
         {5100, 2, 0},
         {},
         RELAIS_CORRECT,
         "50\"00",
         10,
         2,
         "RANG:FINALE A - PERF:SERIE - POINTS:SERIE"},
        {"faster in final A",
         cs_NatationElite,
         false,
         0,
         {4900, 1, 0},
         {},
         RELAIS_CORRECT,
         "49\"00",
         10,
         1,
         "RANG:FINALE A - PERF: FINALE A - POINTS:SERIE"},
        {"final A state",
         cs_NatationElite,
         false,
         0,
         {4900, 8, PARTICIPANT_ETAT_DISQUALIFIE},
         {},
         RELAIS_CORRECT,
         "50\"00",
         10,
         8,
         "RANG:FINALE A - PERF: SERIE[FINALE A:DSQ] - POINTS:SERIE"},
        {"incorrect relay",
         cs_NatationElite,
         true,
         0,
         {4900, 1, 0},
         {},
         RELAIS_INCORRECT,
         "NC",
         1,
         0,
         "RANG:SERIE - PERF:SERIE - POINTS:SERIE - RELAIS INCORRECT : NC"},
        {"promotionnel second attempt",
         cs_NatationPromotionnel,
         true,
         0,
         {},
         {5200, 12, 0},
         RELAIS_CORRECT,
         "52\"00",
         12,
         4,
         "RANG:SERIE - PERF:SERIE(2) - POINTS:SERIE(2)"},
        {"elite never the second attempt",
         cs_NatationElite,
         true,
         0,
         {},
         {5200, 12, 0},
         RELAIS_CORRECT,
         "50\"00",
         10,
         4,
         "RANG:SERIE - PERF:SERIE - POINTS:SERIE"},
    };
    // In final A the rank and the time are decided separately. With 5100 and place 2 the rank
    // becomes 2 but the heat's 50"00 stays, being faster; with 4900 and place 1 both come from the
    // final. With 4900, place 8 and a disqualification, the rank 8 is kept while the time falls
    // back to 50"00.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nom);
        use(c.kind);
        // The last argument is the heat's points, 10 in both branches. A relay entry is needed
        // where the verdict on the relay or the second attempt is under test; the other rows use a
        // plain individual swim.
        rInscription &r =
            c.relais ? relay(QStringLiteral("A1"), 1, 11, nn_RelaisNL, 10) : swim(QStringLiteral("A1"), 1, nn_Dos, 10);
        // Place 4 differs from each final A place in the table, so an expected rank of 4 can come
        // from nothing but the heat. The incorrect relay expects 0: the verdict removes the rank,
        // even with a faster final A won in 49"00.
        natationOf(r).serie.place = 4;
        natationOf(r).serie.etat = c.etat;
        natationOf(r).finale_A.perf = c.finaleA[0];
        natationOf(r).finale_A.place = c.finaleA[1];
        natationOf(r).finale_A.etat = c.finaleA[2];
        // The second attempt is slower, 52"00 against 50"00, but worth 12 points against 10.
        // Promotionnel therefore sends 52"00 and 12 points with the heat's rank 4, which shows
        // that points decide and not time. Elite ignores the same attempt and keeps 50"00 and 10.
        natationOf(r).serie.second_essai.perf = c.second[0];
        natationOf(r).serie.second_essai.cotation.points = c.second[1];
        natationOf(r).serie.second_essai.etat = c.second[2];
        r.relais.is_correct_relais = c.correct;
        // Built anew for each row, because the rows alternate between the two kinds.
        const auto res = resultats();
        const recNatationElitePromoBestValues best =
            prepareResultatsNatationElitePromo_ParticipantGetBestValues(*res, last());
        EXPECT_EQ(best.valeur, QString::fromUtf8(c.valeur));
        EXPECT_EQ(best.points, c.points);
        EXPECT_EQ(best.rang, c.rang);
        EXPECT_EQ(best.debug, QString::fromUtf8(c.debug));
    }
}

// A competition's individual and relay texts, and a team's, from results filled by hand.
// A team the checks refuse is left out of its sub-championship's text: the upload's summary names it with what
// the checks found; a team sent is named nowhere.
TEST_F(NatationElitePromoTextes, ATeamTheChecksRefuseIsNamedWithWhy)
{
    // The same two teams go through both sets of checks. Whether the first one passes may differ
    // by kind, so the expected summary is derived from the traces instead of being written out.
    for (eChampionnatSports k : {cs_NatationElite, cs_NatationPromotionnel}) {
        SCOPED_TRACE(k);
        use(k);
        team(QStringLiteral("A"), 1);
        swim(QStringLiteral("B1"), 2, nn_Dos); // a team of one swim
        const auto res = resultats();
        // Filled by the calculation with one line per failed check. These traces are the source of
        // the expected wording further down, so the test follows the checks if their details
        // change.
        QStringList feedbacks;
        res->calculateResultats(*m.l, &feedbacks);
        // what the checks traced for each team they refused, as the summary words it
        QStringList attendus;
        // The order matters: the expected sentences are compared as a list, so team 1 has to be
        // named before team 2 in the summary too.
        for (const QString &nom : {QStringLiteral("Equipe 1"), QStringLiteral("Equipe 2")}) {
            // A team can fail several checks; their reasons end up in one sentence, joined by " ;
            // ", and not in one sentence each.
            QStringList raisons;
            // "Equipe incorrecte : <team> => <check> : <detail>", the detail often empty
            for (const QString &l :
                 feedbacks.filter(QStringLiteral("Equipe incorrecte : ") + nom + QStringLiteral(" => "))) {
                // Takes everything after the first arrow, so a detail that itself holds an arrow
                // stays whole.
                const QString raison = l.section(QStringLiteral(" => "), 1);
                // An empty detail leaves a dangling " : " of three characters, which is cut:
                // "Equipe incorrecte : Equipe 2 => X : " gives the reason "X". A reason with a
                // detail is kept as traced.
                raisons << (raison.endsWith(QStringLiteral(" : ")) ? raison.chopped(3) : raison);
            }
            // A team without any trace was accepted and must add no sentence, otherwise the
            // summary would be expected to name a team that was sent.
            if (!raisons.isEmpty())
                attendus << QStringLiteral("SC BM : le classement de l'équipe « ") + nom +
                                QStringLiteral(" », refusée : ") + raisons.join(QStringLiteral(" ; ")) +
                                QLatin1Char('.');
        }
        // Guards against an empty success: were the team of one swim accepted, both lists could be
        // empty and equal. The traces are printed on failure because they tell which checks ran.
        ASSERT_FALSE(attendus.filter(QStringLiteral("Equipe 2")).isEmpty()) << feedbacks.join(u'\n').toStdString();
        QStringList nonEnvoyes;
        QString equipesEnvoyees;
        // The summary and the team texts are gathered over all the sends, so a refused team
        // slipping into another send would still be caught.
        for (const recEnvoiResultats &e : natationElitePromoEnvois(*res)) {
            nonEnvoyes << e.nonEnvoyes;
            equipesEnvoyees += e.equipe;
        }
        EXPECT_EQ(nonEnvoyes, attendus);
        EXPECT_FALSE(equipesEnvoyees.contains(QStringLiteral("Equipe 2")));
        // Compares two booleans: team 1 appears in the texts exactly when no refusal is expected
        // for it. This holds for either outcome of the checks.
        EXPECT_EQ(equipesEnvoyees.contains(QStringLiteral("Equipe 1")),
                  attendus.filter(QStringLiteral("Equipe 1")).isEmpty());
    }
}

// The positions in the list carry the test: 0 and 1 are the backstroke swims of A1 and A2, 2 and 3
// the members of relay 11, 4 and 5 those of relay 12. Adding an entry in between shifts the flags
// and the participants below.
TEST_F(NatationElitePromoTextes, TextsByteForByte)
{
    use(cs_NatationElite);
    rInscription &a = swim(QStringLiteral("A1"), 1, nn_Dos, 10);
    // Set on this swim alone. It is written with its inscription_id and numec, whereas A1's relay
    // entry, which has neither, is written with a full "eleve" block.
    a.tessor_identifiant = 501;
    a.eleve.tessor_eleve_numec = QStringLiteral("T1");
    a.eleve.etablissement.numec = QStringLiteral("ET1");
    natationOf(a).serie.place = 1;
    swim(QStringLiteral("A2"), 1, nn_Dos, 8); // not flagged for individual export
    // Both members get the same platform id and place, as they share one relay; the id 77 comes
    // out in the "equ" part.
    for (const char *numec : {"A1", "A3"}) {
        rInscription &r = relay(QLatin1String(numec), 1, 11, nn_RelaisNL, 20);
        r.relais.tessor_id = 77;
        natationOf(r).serie.place = 2;
    }
    relay(QStringLiteral("A4"), 1, 12, nn_RelaisNL, 20); // its other member is not flagged
    relay(QStringLiteral("A5"), 1, 12, nn_RelaisNL, 20);
    // Clears the flag of A2's swim and of A5, the second member of relay 12. The first drops one
    // swimmer from the individual text, the second drops the whole relay, although A4 is flagged.
    for (int i = 0; i < m.l->count(); ++i)
        m.l->item(i)->export_json.resultat_individuel = i != 1 && i != 5;

    const auto res = resultats();
    TRgNatationElitePromoResultats_IndividuelCompetition dos;
    // The trailing space is part of the name and is followed by the writer's own separator, hence
    // the two spaces in "C1 BF  - 100m dos".
    dos.competition = {1, QStringLiteral("C1 BF ")};
    dos.epreuve = {2, QStringLiteral("100m dos")};
    dos.participants = {{QStringLiteral("k1"), m.l->item(0)}, {QStringLiteral("k2"), m.l->item(1)}};
    // Its competition and race are left unset: the ids 2 and 7 and the names in the expected text
    // come from the entries.
    TRgNatationElitePromoResultats_IndividuelCompetition relais;
    relais.is_relais = true;
    for (int i = 2; i < 6; ++i)
        relais.participants << qMakePair(QStringLiteral("k%1").arg(i), m.l->item(i));
    relais.relais = QStringList{QStringLiteral("11"), QStringLiteral("12")};
    EXPECT_EQ(
        prepareNatationElitePromo_Individuels(*res, dos),
        QStringLiteral(
            R"([{   "inscription_id": "501",   "sschampionnat_id": "1",   "numec": "T1","numec_structure": "S1","numec_etab": "ET1","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "1","journee": "1","rang": "1","tot_pts": "10","type_resultat": "T","valeur": "50\"00","debug": "RANG:SERIE - PERF:SERIE - POINTS:SERIE - C1 BF  - 100m dos","indiv": "1","equip": "0","epreuves": [{"id": "2","rang": "1","type_resultat": "R","valeur": "50\"00","pts": "10","cat": "","indiv": "1","equip": "0"}]}]}])"));
    EXPECT_EQ(
        prepareNatationElitePromo_Individuels_Relais(*res, relais),
        QStringLiteral(R"([{"ind": [{   "sschampionnat_id": "1","eleve" : {   "nom"           : "NOMA1",   "prenom"        : "PA1",   "genre"         : "F",   "date_naissance": "",   "numec_etab"    : "",   "numec_assos"   : "AS1"},"numec_structure": "S1","numec_etab": "","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "2","journee": "1","rang": "2","tot_pts": "20","type_resultat": "T","valeur": "50\"00","debug": "RANG:SERIE - PERF:SERIE - POINTS:SERIE - C2 BF  - 4x50m NL","indiv": "1","equip": "0","epreuves": [{"id": "7","rang": "2","type_resultat": "R","valeur": "50\"00","pts": "20","cat": "","indiv": "1","equip": "0"}]}]},{   "sschampionnat_id": "1","eleve" : {   "nom"           : "NOMA3",   "prenom"        : "PA3",   "genre"         : "F",   "date_naissance": "",   "numec_etab"    : "",   "numec_assos"   : "AS1"},"numec_structure": "S1","numec_etab": "","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "2","journee": "1","rang": "2","tot_pts": "20","type_resultat": "T","valeur": "50\"00","debug": "RANG:SERIE - PERF:SERIE - POINTS:SERIE - C2 BF  - 4x50m NL","indiv": "1","equip": "0","epreuves": [{"id": "7","rang": "2","type_resultat": "R","valeur": "50\"00","pts": "20","cat": "","indiv": "1","equip": "0"}]}]}], "equ": {"numec_structure": "S1","numec_etab": "","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "2","tot_pts": "20","rang": "2","journee": "1","debug": "RANG:SERIE - PERF:SERIE - POINTS:SERIE","type_resultat": "R","type_equipe": "R","equipe": {"nom": "R11","id": "77"}}]}}])"));

    // a team counting A1's swim and relay 11, A2's swim among the others; the championship's jury bonus
    TRgNatationElitePromoResultats_SousChampionnat sc(*res);
    sc.id = 3;
    auto equipe = std::make_unique<TRgNatationElitePromoResultats_Equipe>(*res);
    equipe->nom = QStringLiteral("Equipe 1");
    equipe->tessor_id = 90;
    equipe->etablissement.numec = QStringLiteral("ETQ");
    // Printed as given, with no bonus added: the text says 38 beside a 50 point jury bonus, and
    // the empty team says 0 beside its 4 points. The sum fits 10 for A1, 20 for the relay and 8
    // for A2.
    equipe->total = 38;
    equipe->place = 1;
    // With the last value true, the points announced are the championship's, 50 and marked
    // [Championnat], in place of the 0 given here. With false, as for the empty team, its own 4
    // points are announced.
    equipe->bonus = {1, 0, true};
    // Counted entries are marked CALCUL EQUIPE and the others MEMBRE EQUIPE. Naming A1's relay
    // entry is enough to mark both members of relay 11. A2 is written here in spite of its cleared
    // export flag, which the individual text obeys.
    equipe->best_cotations = {{QStringLiteral("b1"), m.l->item(0)}, {QStringLiteral("b2"), m.l->item(2)}};
    equipe->others.add(QStringLiteral("o1"), m.l->item(1));
    auto r11 = std::make_unique<TRgNatationElitePromoResultats_Relais>();
    r11->id = 11;
    r11->membres = {{QStringLiteral("m1"), m.l->item(2)}, {QStringLiteral("m2"), m.l->item(3)}};
    equipe->relais.emplace_back(QStringLiteral("r11"), std::move(r11));
    // The sorted list receives a bare pointer while the unique_ptr keeps the ownership, so the
    // team has to live until the text is written.
    sc.equipes.triees.add(QStringLiteral("t1"), equipe.get());
    // a team with nothing written
    auto vide = std::make_unique<TRgNatationElitePromoResultats_Equipe>(*res);
    vide->nom = QStringLiteral("Vide");
    vide->bonus = {1, 4, false};
    sc.equipes.triees.add(QStringLiteral("t2"), vide.get());
    const QString texte = prepareNatationElitePromo_Equipes(*res, sc);
    EXPECT_EQ(
        texte,
        QStringLiteral(
            R"([{"equipes": [{"ind": [{   "sschampionnat_id": "1","eleve" : {   "nom"           : "NOMA1",   "prenom"        : "PA1",   "genre"         : "F",   "date_naissance": "",   "numec_etab"    : "",   "numec_assos"   : "AS1"},"numec_structure": "S1","numec_etab": "","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "2","journee": "1","rang": "2","tot_pts": "20","type_resultat": "T","valeur": "50\"00","debug": "RANG:SERIE - PERF:SERIE - POINTS:SERIE - C2 BF  - 4x50m NL - CALCUL EQUIPE","indiv": "1","equip": "1","epreuves": [{"id": "7","rang": "2","type_resultat": "R","valeur": "50\"00","pts": "20","cat": "","indiv": "1","equip": "1"}]}]},{   "sschampionnat_id": "1","eleve" : {   "nom"           : "NOMA3",   "prenom"        : "PA3",   "genre"         : "F",   "date_naissance": "",   "numec_etab"    : "",   "numec_assos"   : "AS1"},"numec_structure": "S1","numec_etab": "","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "2","journee": "1","rang": "2","tot_pts": "20","type_resultat": "T","valeur": "50\"00","debug": "RANG:SERIE - PERF:SERIE - POINTS:SERIE - C2 BF  - 4x50m NL - CALCUL EQUIPE","indiv": "1","equip": "1","epreuves": [{"id": "7","rang": "2","type_resultat": "R","valeur": "50\"00","pts": "20","cat": "","indiv": "1","equip": "1"}]}]}], "equ": {"numec_structure": "S1","numec_etab": "","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "2","tot_pts": "20","rang": "2","journee": "1","debug": "RANG:SERIE - PERF:SERIE - POINTS:SERIE","type_resultat": "R","type_equipe": "R","equipe": {"nom": "R11","id": "77"}}]}}], "ind": [{   "inscription_id": "501",   "sschampionnat_id": "1",   "numec": "T1","numec_structure": "S1","numec_etab": "ET1","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "1","journee": "1","rang": "1","tot_pts": "10","type_resultat": "T","valeur": "50\"00","debug": "RANG:SERIE - PERF:SERIE - POINTS:SERIE - C1 BF  - 100m dos - CALCUL EQUIPE","indiv": "1","equip": "1","epreuves": [{"id": "2","rang": "1","type_resultat": "R","valeur": "50\"00","pts": "10","cat": "","indiv": "1","equip": "1"}]}]},{   "sschampionnat_id": "1","eleve" : {   "nom"           : "NOMA2",   "prenom"        : "PA2",   "genre"         : "F",   "date_naissance": "",   "numec_etab"    : "",   "numec_assos"   : "AS1"},"numec_structure": "S1","numec_etab": "","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "1","journee": "1","rang": "","tot_pts": "8","type_resultat": "T","valeur": "50\"00","debug": "RANG:SERIE - PERF:SERIE - POINTS:SERIE - C1 BF  - 100m dos - MEMBRE EQUIPE","indiv": "1","equip": "1","epreuves": [{"id": "2","rang": "","type_resultat": "R","valeur": "50\"00","pts": "8","cat": "","indiv": "1","equip": "1"}]}]}], "equ": {"numec_structure": "S1","numec_etab": "ETQ","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "1","tot_pts": "38","rang": "1","debug": "Jury(s) équipe(s) validé(s) : 50 pts [Championnat]","journee": "1","type_resultat": "R","type_equipe": "Ch","equipe": {"nom": "Equipe 1","id": "90"}}]}},{"equipes": [], "ind": [], "equ": {"numec_structure": "S1","numec_etab": "","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "-9999","tot_pts": "0","rang": "","debug": "Jury(s) équipe(s) validé(s) : 4 pts","journee": "-9999","type_resultat": "R","type_equipe": "Ch","equipe": {"nom": "Vide"}}]}}])"));
    const QJsonArray equipes = resultatsJsonArray(texte);
    // Stops the test before the second element is read, should a team be missing.
    ASSERT_EQ(equipes.size(), 2);
    const QJsonObject videEqu = equipes[1][QStringLiteral("equ")][QStringLiteral("competitions")][0].toObject();
    // toString() gives an empty string for a JSON number, so this also requires the value to be
    // sent in quotes.
    EXPECT_EQ(videEqu[QStringLiteral("id")].toString(), QStringLiteral("-9999"));
    EXPECT_EQ(videEqu[QStringLiteral("journee")].toString(), QStringLiteral("-9999"));
    EXPECT_EQ(videEqu[QStringLiteral("debug")].toString(), QStringLiteral("Jury(s) équipe(s) validé(s) : 4 pts"));
}

} // namespace
