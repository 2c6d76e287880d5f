// The outdoor result texts: the value each kind of event sends (states, hand
// timing), the individual, relay, team and challenge texts of a small
// fixture byte for byte, and the rankings the individual builder refuses.

#include "sports/athletics/uExportResultatsAthlePleinAir.h"

#include "core/aChampionnatsParametres.h"
#include "platform/FbClient.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"
#include "support/InscriptionsFixture.h"
#include "support/ResultatsJson.h"
#include "support/SportKinds.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using TParticipant = TRgAthlePleinAirResultatIndividuelCompetitionParticipant;
using TRelais = TRgAthlePleinAirResultatIndividuelCompetitionRelais;

// Fixture that hands the text builders small rankings made in memory, so the expected JSON depends
// on the values set here and on the championship's timing method. A test sets that method if its
// values depend on it, fills a ranking, a team list or the challenges, calls the matching builder,
// then reads fields back from the JSON or compares the whole string. Rankings own their
// participants, while teams only point at theirs, which must therefore outlive the call. The whole
// strings pin spacing and key order too, so a harmless-looking change of layout in a builder fails
// here.
class AthlePleinAirTextes : public TInscriptionsTest {
protected:
    TRgAthlePleinAirResultats resultats;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_AthlePleinAir_CJ);
    }
    // Writes the timing method into the championship's stored parameters, where it stays until the
    // next call. It has to run before the text is built, since the method decides whether 1250
    // goes out as 12"70 or 12"50.
    void mesure(const QString &methode) { setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_METHODE_MESURE, methode); }
    // Builds one finished entry without running any calculation. The number given is spread over
    // the name and the platform's identifier, so participant "1" is found in the texts as "T1".
    // The association's AS1 appears in none of the expected texts, whose numec_structure is S1.
    static std::unique_ptr<TParticipant> participant(const QString &numec, const QString &epreuve,
                                                     const QString &groupe, int perf, int rang = 1, int etat = 0)
    {
        auto p = std::make_unique<TParticipant>();
        p->eleve.nom = QStringLiteral("NOM") + numec;
        p->eleve.prenom = QStringLiteral("P") + numec;
        p->eleve.genre_libelle_court = QStringLiteral("F");
        p->eleve.tessor_numec = QStringLiteral("T") + numec;
        p->inscription.tessor_identifiant = 700;
        p->etablissement.numec = QStringLiteral("ET1");
        p->association.numec = QStringLiteral("AS1");
        // The ids 1 and 2 are those the competition and its event carry in the JSON. The event's
        // name comes from the caller and is the one shown in the debug text, even when the
        // ranking's request says 100m.
        p->performance.competition = {1, QStringLiteral("BF")};
        p->performance.epreuve = {2, epreuve};
        p->performance.journee.numero = 1;
        p->performance.groupe = groupe;
        // Filled by position: performance, rank, points, debug text, state. The points are fixed
        // at 12, which is why the expected individual texts repeat "12" in both tot_pts and pts
        // unless a relay is incorrect.
        p->export_tessor = {perf, rang, 12, QStringLiteral("PERF : SERIE"), etat};
        p->sous_championnat_p.calcul_equipe.id = EMPTY_INT_ID;
        return p;
    }
    // An empty ranking for the heats by default, the one round the individual builder accepts. The
    // request always names 100m, whatever event the participants added later carry.
    static std::unique_ptr<TRgAthlePleinAirResultatIndividuelCompetition> classement(int tour = 1)
    {
        auto c = std::make_unique<TRgAthlePleinAirResultatIndividuelCompetition>();
        c->request.competition = {1, QStringLiteral("BF"), QString(), false};
        c->request.epreuve = {2, QStringLiteral("100m")};
        c->request.tours.tour = tour;
        return c;
    }
    // Reads the first competition of the i-th object. This fits the individual texts, where
    // "competitions" sits at the top of each object; the relay, team and challenge texts put it
    // one level down, under "ind" and "equ".
    static QJsonObject competition(const QString &texte, int i = 0)
    {
        return resultatsJsonArray(texte)[i][QStringLiteral("competitions")][0].toObject();
    }
};

// Each case gets its own ranking of a single participant, so the first object of the text is the
// one under test and nothing carries over except the timing method, which is written again every
// time.
TEST_F(AthlePleinAirTextes, ValueOfEachKindOfEvent)
{
    // Times are stored as digits, not as a count of hundredths: 31250 reads 3 min 12 s 50, and the
    // hand timing correction of 20 hundredths makes it 3'12"70. Likewise 6000 is 60 s 00, written
    // 1'00"00. Jumps and throws are in centimetres, so 520 gives 5m20.
    struct {
        const char *methode, *epreuve, *groupe;
        int perf, etat;
        const char *valeur, *rang, *type;
    } cases[] = {
        // hand timing sends the corrected time, never for jumps and throws
        {"METHODE_MESURE_MANUELLE", "100m", "Vitesse", 1250, 0, "12\"70", "1", "T"},
        {"METHODE_MESURE_ELECTRIQUE", "100m", "Vitesse", 1250, 0, "12\"50", "1", "T"},
        {"METHODE_MESURE_MANUELLE", "Longueur", "Sauts", 520, 0, "5m20", "1", "D"},
        {"METHODE_MESURE_MANUELLE", "Poids", "Lancers", 1034, 0, "10m34", "1", "D"},
        {"METHODE_MESURE_MANUELLE", "1000m", "Distance", 31250, 0, "3'12\"70", "1", "T"},
        {"METHODE_MESURE_MANUELLE", "100m", "Vitesse", 1250, PARTICIPANT_ETAT_DISQUALIFIE, "DSQ", "", "T"},
        {"METHODE_MESURE_MANUELLE", "Longueur", "Sauts", 0, 0, "0", "1", "D"},
        // the 200 m and the 400 m hurdles are sent as timed, the 200 m hurdles corrected
        {"METHODE_MESURE_MANUELLE", "200m", "Vitesse", 2512, 0, "25\"12", "1", "T"},
        {"METHODE_MESURE_MANUELLE", "400m haies", "Haies", 6000, 0, "1'00\"00", "1", "T"},
        {"METHODE_MESURE_MANUELLE", "200m haies", "Haies", 2512, 0, "25\"32", "1", "T"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.epreuve) + " " + c.methode);
        // Set before the builder is called, and changed between cases of the same test: the second
        // 100m case expects 12"50 right after the first got 12"70, so a builder that kept the
        // earlier method would fail.
        mesure(QLatin1String(c.methode));
        auto ranking = classement();
        ranking->participants.add(QStringLiteral("k"), participant(QStringLiteral("1"), QLatin1String(c.epreuve),
                                                                   QLatin1String(c.groupe), c.perf, 1, c.etat));
        const QJsonObject o = competition(prepareResultatsAthlePleinAir_Individuels(resultats, *ranking));
        EXPECT_EQ(o[QStringLiteral("valeur")].toString(), QString::fromUtf8(c.valeur));
        // A disqualified runner keeps her entry but loses her rank, sent as an empty string. A
        // jump of 0 with no state is different: it sends the value "0" and keeps rank 1.
        EXPECT_EQ(o[QStringLiteral("rang")].toString(), QLatin1String(c.rang));
        EXPECT_EQ(o[QStringLiteral("type_resultat")].toString(), QLatin1String(c.type));
        // The points do not depend on the value or the state: the disqualified case still sends
        // the 12 it was given.
        EXPECT_EQ(o[QStringLiteral("tot_pts")].toString(), QStringLiteral("12"));
    }
}

// The text reads the database per text, never per participant.
TEST_F(AthlePleinAirTextes, NoQueryPerParticipant)
{
    // One statement count for a ranking of 2 participants, one for a ranking of 40. Comparing the
    // two needs no fixed number, so a new query made once per text does not break the test, while
    // one made per participant does.
    int statements[2] = {};
    for (int n : {0, 1}) {
        auto ranking = classement();
        for (int i = 0; i < (n == 0 ? 2 : 40); ++i)
            ranking->participants.add(
                QStringLiteral("k%1").arg(i),
                participant(QString::number(i), QStringLiteral("100m"), QStringLiteral("Vitesse"), 1250 + i));
        // Created once the ranking is filled, so that only the statements of the text itself are
        // counted.
        fb::TStatementCounter counter;
        EXPECT_EQ(resultatsJsonArray(prepareResultatsAthlePleinAir_Individuels(resultats, *ranking)).size(),
                  n == 0 ? 2 : 40);
        statements[n] = counter.count();
    }
    // Guards the comparison below: if the counter saw nothing, 0 would equal 0 and the test would
    // prove nothing.
    EXPECT_GT(statements[0], 0);
    EXPECT_EQ(statements[0], statements[1]);
}

TEST_F(AthlePleinAirTextes, IndividualAndRelayTextsByteForByte)
{
    mesure(QStringLiteral("METHODE_MESURE_ELECTRIQUE"));
    auto ranking = classement();
    ranking->participants.add(QStringLiteral("a"), participant(QStringLiteral("1"), QStringLiteral("Longueur"),
                                                               QStringLiteral("Sauts"), 520));
    auto pris = participant(QStringLiteral("2"), QStringLiteral("Longueur"), QStringLiteral("Sauts"), 510, 2);
    // Has to be set before the participant is moved into the ranking, which then owns it. The
    // expected text holds T1 alone, with nothing for T2.
    pris->resultat_individuel = false; // sent with its team
    ranking->participants.add(QStringLiteral("b"), std::move(pris));
    EXPECT_EQ(
        prepareResultatsAthlePleinAir_Individuels(resultats, *ranking),
        QStringLiteral(
            R"([{   "inscription_id": "700",   "numec": "T1","numec_structure": "S1","numec_etab": "ET1","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "1","journee": "1","rang": "1","tot_pts": "12","type_resultat": "D","valeur": "5m20","debug": "BF - Longueur - PERF : SERIE","indiv": "1","equip": "0","epreuves": [{"id": "2","rang": "1","type_resultat": "R","pts": "12","valeur": "5m20","cat": "","indiv": "1","equip": "0"}]}]}])"));

    // an incorrect relay; a relay with a member sent with a team is left out
    auto relais = classement();
    // Marks the request as a relay competition; the relays go in their own list, not among the
    // participants.
    relais->request.competition.is_relais = true;
    // The first relay has two members to be sent individually and appears in the text. In the
    // second, one member of the two is already sent with a team, and that is enough to drop the
    // whole relay, its other member included.
    for (int n = 0; n < 2; ++n) {
        auto r = std::make_unique<TRelais>();
        r->relais.nom = QStringLiteral("Relais %1").arg(n + 1);
        r->tessor_id = n == 0 ? 0 : 31;
        // An incorrect relay sends "NC" and an empty rank for the team and for its members, and 1
        // point in place of the relay's 40 and the members' 12. The members' time of 3000 and rank
        // of 2 are not sent either.
        r->is_correct = false;
        r->performance.competition = {1, QStringLiteral("BF")};
        r->performance.points = 40;
        r->etablissement.numec = QStringLiteral("ET1");
        for (int i = 0; i < 2; ++i) {
            auto m = participant(QStringLiteral("R%1%2").arg(n).arg(i), QStringLiteral("4x60m"),
                                 QStringLiteral("Relais"), 3000, 2);
            m->resultat_individuel = n == 0 || i == 0;
            r->membres.emplace_back(QStringLiteral("m%1").arg(i), std::move(m));
        }
        relais->relais.add(QStringLiteral("r%1").arg(n), std::move(r));
    }
    relais->relais.add(QStringLiteral("r9"), std::make_unique<TRelais>()); // no member: no object
    const QString texte = prepareResultatsAthlePleinAir_Individuels_Relais(resultats, *relais);
    EXPECT_EQ(
        texte,
        QStringLiteral(
            R"([{"ind": [{   "inscription_id": "700",   "numec": "TR00","numec_structure": "S1","numec_etab": "ET1","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "1","journee": "1","rang": "","tot_pts": "1","type_resultat": "T","valeur": "NC","debug": "BF - 4x60m - PERF : SERIE RELAIS INCORRECT","indiv": "1","equip": "0","epreuves": [{"id": "2","rang": "","type_resultat": "R","pts": "1","valeur": "NC","cat": "","indiv": "1","equip": "0"}]}]},{   "inscription_id": "700",   "numec": "TR01","numec_structure": "S1","numec_etab": "ET1","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "1","journee": "1","rang": "","tot_pts": "1","type_resultat": "T","valeur": "NC","debug": "BF - 4x60m - PERF : SERIE RELAIS INCORRECT","indiv": "1","equip": "0","epreuves": [{"id": "2","rang": "","type_resultat": "R","pts": "1","valeur": "NC","cat": "","indiv": "1","equip": "0"}]}]}], "equ": {"numec_structure": "S1","numec_etab": "ET1","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "1","tot_pts": "1","rang": "","journee": "1","type_resultat": "R","type_equipe": "R","equipe": {"nom": "Relais 1"}}]}}])"));
    // Three relays went in and one object comes out.
    EXPECT_EQ(resultatsJsonArray(texte).size(), 1);

    // only the heats' rankings are sent
    for (int tour : {2, 3}) {
        // The ranking has no participants, so the refusal can only come from the round. Catching
        // the exception by hand lets the test compare its message; a call that returns is reported
        // with its round number.
        auto autre = classement(tour);
        try {
            prepareResultatsAthlePleinAir_Individuels(resultats, *autre);
            ADD_FAILURE() << tour;
        } catch (const std::logic_error &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("NOTE DEVELOPPEUR, on n'exporte que les compétitions de type SERIE !!!!"));
        }
    }
}

TEST_F(AthlePleinAirTextes, TeamsAndChallengesByteForByte)
{
    mesure(QStringLiteral("METHODE_MESURE_ELECTRIQUE"));
    std::vector<std::unique_ptr<TParticipant>> participants;
    // Makes a participant counted in the team's total and returns a plain pointer to it. The
    // vector keeps the ownership, and its growth moves the smart pointers but not the
    // participants, so pointers handed out earlier stay valid.
    const auto p = [&](const QString &numec, const QString &epreuve, const QString &groupe, int perf) {
        participants.push_back(participant(numec, epreuve, groupe, perf));
        participants.back()->used_to_calcul_equipe = true;
        return participants.back().get();
    };
    TRgAthlePleinAirResultatSousChampionnat sc;
    // Neither this id nor this name is found in the expected text: the teams send competition id
    // 1, the one their members carry.
    sc.request.id = 5;
    sc.request.nom = QStringLiteral("Equipes BF");
    // a formed team with a jump, a run and its relay
    auto formee = std::make_unique<TRgAthlePleinAirResultatEquipe>();
    // The quotes in the name check the escaping: the text must hold them as \" or it would no
    // longer be valid JSON.
    formee->equipe.nom = QStringLiteral("AS \"A\"");
    formee->equipe.tessor_id = 55;
    formee->etablissement.numec = QStringLiteral("ET1");
    formee->total = 120;
    formee->place = 1;
    formee->membres.sauts = {p(QStringLiteral("1"), QStringLiteral("Longueur"), QStringLiteral("Sauts"), 520)};
    formee->membres.courses = {p(QStringLiteral("2"), QStringLiteral("100m"), QStringLiteral("Vitesse"), 1250)};
    // Lives on the stack and is only pointed at by the team, so it must stay in scope until the
    // text is built. Being correct, it sends its own 25 points and rank 2, under competition id 3
    // rather than the team's 1.
    TRelais relais;
    relais.relais.nom = QStringLiteral("Relais A");
    relais.is_correct = true;
    relais.performance.competition = {3, QStringLiteral("BF")};
    relais.performance.points = 25;
    relais.export_tessor.rang = 2;
    // Made without the helper above, so it is not marked as used in the team's calculation. That
    // is what adds "NON PRISE EN COMPTE DANS LE CALCUL" to its debug text, while its time of 30"00
    // is still sent.
    relais.membres.emplace_back(QStringLiteral("m"), participant(QStringLiteral("3"), QStringLiteral("4x60m"),
                                                                 QStringLiteral("Relais"), 3000, 2));
    formee->membres.relais = {&relais};
    sc.equipes.list.add(QStringLiteral("e1"), std::move(formee));
    // an automatic team never sends the platform's id; an unranked team says so
    auto automatique = std::make_unique<TRgAthlePleinAirResultatEquipe>();
    automatique->equipe.nom = QStringLiteral("AS B 1");
    automatique->equipe.tessor_id = 56;
    automatique->equipe.is_auto = true;
    automatique->total = 80;
    automatique->place = 2;
    automatique->membres.lancers = {p(QStringLiteral("4"), QStringLiteral("Poids"), QStringLiteral("Lancers"), 1034)};
    sc.equipes.list.add(QStringLiteral("e2"), std::move(automatique));
    // Kept in a list apart from the ranked teams, yet sent in the same array, after them. Its
    // place of -1 gives an empty rank and the debug text "Non classée".
    auto nonClassee = std::make_unique<TRgAthlePleinAirResultatEquipe>();
    nonClassee->equipe.nom = QStringLiteral("AS C");
    nonClassee->place = -1;
    // The member is given through the general list of entries instead of the jumps, throws or
    // runs, and must still come out under "ind". A time of 0 without a state is sent as "0".
    nonClassee->membres.inscriptions = {p(QStringLiteral("5"), QStringLiteral("100m"), QStringLiteral("Vitesse"), 0)};
    sc.non_classees.add(QStringLiteral("n1"), std::move(nonClassee));
    const QString equipes = prepareResultatsAthlePleinAir_Equipes(resultats, sc);
    EXPECT_EQ(
        equipes,
        QStringLiteral(
            R"([{"equipes": [{"ind": [{   "inscription_id": "700",   "numec": "T3","numec_structure": "S1","numec_etab": "ET1","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "1","journee": "1","rang": "2","tot_pts": "12","type_resultat": "T","valeur": "30\"00","debug": "BF - 4x60m - PERF : SERIE !! NON PRISE EN COMPTE DANS LE CALCUL !!","indiv": "1","equip": "1","epreuves": [{"id": "2","rang": "2","type_resultat": "R","pts": "12","valeur": "30\"00","cat": "","indiv": "1","equip": "1"}]}]}], "equ": {"numec_structure": "S1","numec_etab": "","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "3","tot_pts": "25","rang": "2","journee": "1","type_resultat": "R","type_equipe": "R","equipe": {"nom": "Relais A"}}]}}], "ind": [{   "inscription_id": "700",   "numec": "T1","numec_structure": "S1","numec_etab": "ET1","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "1","journee": "1","rang": "1","tot_pts": "12","type_resultat": "D","valeur": "5m20","debug": "BF - Longueur - PERF : SERIE","indiv": "1","equip": "1","epreuves": [{"id": "2","rang": "1","type_resultat": "R","pts": "12","valeur": "5m20","cat": "","indiv": "1","equip": "1"}]}]},{   "inscription_id": "700",   "numec": "T2","numec_structure": "S1","numec_etab": "ET1","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "1","journee": "1","rang": "1","tot_pts": "12","type_resultat": "T","valeur": "12\"50","debug": "BF - 100m - PERF : SERIE","indiv": "1","equip": "1","epreuves": [{"id": "2","rang": "1","type_resultat": "R","pts": "12","valeur": "12\"50","cat": "","indiv": "1","equip": "1"}]}]}], "equ": {"numec_structure": "S1","numec_etab": "ET1","numec_coord": "EMPTY_POUR_DEBUG_JSON","debug": "","competitions": [{"id": "1","tot_pts": "120","rang": "1","journee": "1","type_resultat": "R","type_equipe": "Ch","equipe": {"nom": "AS \"A\"","id": "55"}}]}},{"equipes": [], "ind": [{   "inscription_id": "700",   "numec": "T4","numec_structure": "S1","numec_etab": "ET1","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "1","journee": "1","rang": "1","tot_pts": "12","type_resultat": "D","valeur": "10m34","debug": "BF - Poids - PERF : SERIE","indiv": "1","equip": "1","epreuves": [{"id": "2","rang": "1","type_resultat": "R","pts": "12","valeur": "10m34","cat": "","indiv": "1","equip": "1"}]}]}], "equ": {"numec_structure": "S1","numec_etab": "","numec_coord": "EMPTY_POUR_DEBUG_JSON","debug": "","competitions": [{"id": "1","tot_pts": "80","rang": "2","journee": "1","type_resultat": "R","type_equipe": "Ch","equipe": {"nom": "AS B 1"}}]}},{"equipes": [], "ind": [{   "inscription_id": "700",   "numec": "T5","numec_structure": "S1","numec_etab": "ET1","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "1","journee": "1","rang": "1","tot_pts": "12","type_resultat": "T","valeur": "0","debug": "BF - 100m - PERF : SERIE","indiv": "1","equip": "1","epreuves": [{"id": "2","rang": "1","type_resultat": "R","pts": "12","valeur": "0","cat": "","indiv": "1","equip": "1"}]}]}], "equ": {"numec_structure": "S1","numec_etab": "","numec_coord": "EMPTY_POUR_DEBUG_JSON","debug": "Non classée","competitions": [{"id": "1","tot_pts": "0","rang": "","journee": "1","type_resultat": "R","type_equipe": "Ch","equipe": {"nom": "AS C"}}]}}])"));
    EXPECT_EQ(resultatsJsonArray(equipes).size(), 3);

    // a challenge of one entry, then an unranked automatic one without entries
    TInscriptionsMemory m;
    // Challenges are built from entries, not from calculated participants, so the values come from
    // the heat's fields set below. The last two arguments come back as competition id 1 and event
    // id 2.
    rInscription &r = m.add(QStringLiteral("6"), QStringLiteral("F"), 1, 2);
    r.competition.libelle = QStringLiteral("BF");
    r.epreuve.libelle = QStringLiteral("100m");
    r.groupes = QStringLiteral("Vitesse");
    r.eleve.tessor_eleve_numec = QStringLiteral("T6");
    r.eleve.etablissement.numec = QStringLiteral("ET1");
    r.tours.serie.performance = 1250;
    r.tours.serie.place = 1;
    r.tours.serie.points = 15;
    r.tours.serie.niveau = QStringLiteral("SERIE");
    r.tours.serie.tour = 1;
    auto classe = std::make_unique<TRgAthlePleinAirChallenge>();
    classe->data.equipe.nom = QStringLiteral("AS A");
    classe->data.equipe.tessor_id = 70;
    classe->data.etablissement.numec = QStringLiteral("ET1");
    classe->points = 15;
    classe->place = 1;
    // The same entry is put in both lists and is expected once in the text. Unlike the
    // participants of the other texts, it carries no inscription_id.
    classe->participants = {{QStringLiteral("k"), m.l->item(0)}};
    classe->membres = classe->participants;
    auto vide = std::make_unique<TRgAthlePleinAirChallenge>();
    vide->data.equipe.nom = QStringLiteral("AS B 1");
    vide->data.equipe.tessor_id = 71;
    vide->data.equipe.auto_ = true;
    // No place is given, so the challenge counts as unranked: these 9 points are sent as 0, with
    // an empty rank. It still gets an object with an empty "ind", whereas a relay without members
    // gets none.
    vide->points = 9;
    resultats.challenges.courses.emplace_back(QStringLiteral("c1"), std::move(classe));
    resultats.challenges.courses.emplace_back(QStringLiteral("c2"), std::move(vide));
    // Takes no ranking: the builder reads the challenges held by the results object, which is why
    // they were added to it above.
    const QString challenges = prepareResultatsAthlePleinAir_Challenges(resultats);
    EXPECT_EQ(
        challenges,
        QStringLiteral(
            R"([{"ind": [{   "numec": "T6","numec_structure": "S1","numec_etab": "ET1","numec_coord": "EMPTY_POUR_DEBUG_JSON","competitions": [{"id": "1","journee": "1","rang": "1","tot_pts": "15","type_resultat": "T","valeur": "12\"50","debug": "PERF : SERIE, PTS : SERIE, RANG : SERIE","indiv": "1","equip": "1","epreuves": [{"id": "2","rang": "1","type_resultat": "R","pts": "15","valeur": "12\"50","cat": "","indiv": "1","equip": "1"}]}]}], "equ": {"numec_structure": "S1","numec_etab": "ET1","numec_coord": "EMPTY_POUR_DEBUG_JSON","debug": "","competitions": [{"id": "1","tot_pts": "15","rang": "1","journee": "1","type_resultat": "R","type_equipe": "Ch","equipe": {"nom": "AS A","id": "70"}}]}},{"ind": [], "equ": {"numec_structure": "S1","numec_etab": "","numec_coord": "EMPTY_POUR_DEBUG_JSON","debug": "non-classée","competitions": [{"id": "1","tot_pts": "0","rang": "","journee": "1","type_resultat": "R","type_equipe": "Ch","equipe": {"nom": "AS B 1"}}]}}])"));
    EXPECT_EQ(resultatsJsonArray(challenges).size(), 2);
}

} // namespace
