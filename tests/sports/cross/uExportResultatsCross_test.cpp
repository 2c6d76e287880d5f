// The cross-country result texts from a real database: each race's texts
// parsed back as JSON with their values and key order, relays and teams, the
// awkward names, and the upload of every race to the stand-in platform.

#include "core/aChampionnatsParametres.h"
#include "core/aEtablissements.h"
#include "core/aPurgeDatabase.h"
#include "core/aRelais.h"
#include "core/uSession.h"
#include "demo/uDemoDatabase.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uCompetitions.h"
#include "model/uSportHooks.h"
#include "rules/rgInscriptionsHooks.h"
#include "sports/cross/rules/uCrossChampionnatParametres.h"
#include "sports/cross/rules/uCrossDemo.h"
#include "sports/cross/rules/uCrossResultatCodes.h"
#include "sports/cross/rules/uFinishersEquipes.h"
#include "sports/cross/uExportResultatsCross.h"
#include "support/SportKinds.h"
#include "support/SportsLectures.h"
#include "support/UploadFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

// The one event used by the three races.
constexpr int EP = 10;
constexpr int C1 = 1; // "Benjamins"
constexpr int C2 = 2; // "Relais benjamins"
constexpr int C3 = 3; // "Minimes", nobody arrived

// A text that is not valid JSON is reported with its content and gives an empty array. The checks
// here do not stop the test, so callers assert the size before they use an index.
QJsonArray parsed(const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(doc.isArray()) << text.toStdString();
    return doc.array();
}

// The keys of a text in the order written.
QStringList cles(const QString &text)
{
    // Takes quoted lower-case names followed by a colon from the raw text. A parsed QJsonObject
    // sorts its keys, so the written order can only be seen here.
    static const QRegularExpression key(QStringLiteral("\"([a-z_]+)\"\\s*:"));
    QStringList l;
    for (auto it = key.globalMatch(text); it.hasNext();)
        l << it.next().captured(1);
    return l;
}

// An absent or empty array gives an empty object, so calls can be chained and the check on the
// value fails instead of the access.
QJsonObject premiere(const QJsonObject &o, const char *tableau)
{
    return o[QLatin1String(tableau)].toArray().at(0).toObject();
}

// An absent key and a value that is not a string both read as an empty text. Comparing with an
// empty text therefore does not prove that the key was written.
QString texte(const QJsonObject &o, const char *cle)
{
    return o[QLatin1String(cle)].toString();
}

// Stores a championship with three races in a real database and offers helpers to add teams,
// runners and relays. The texts are then read from that database, either directly through textes
// or through an upload.
class CrossEnvoiTest : public UploadTest {
protected:
    void SetUp() override
    {
        UploadTest::SetUp();
        // the relays' composition check
        registerInscriptionsRules(sportHooks());
        registerSportsRules(sportHooks());
        // Registers the function that builds the texts together with the description of how they
        // are sent; the upload looks both up by sport.
        exportResultatsBuilders().set(cs_Cross, buildResultatsCross, envoiResultatsCross());
        championnat(cs_Cross);
        ASSERT_TRUE(insertOrUpdateEtablissement(QStringLiteral("ET1"), QStringLiteral("Collège Un"),
                                                QStringLiteral("Rennes"), QString()));
        ASSERT_TRUE(insertOrUpdateEtablissement(QStringLiteral("ET2"), QStringLiteral("Collège Deux"),
                                                QStringLiteral("Vitré"), QString()));
        course(C1, QStringLiteral("Benjamins"));
        course(C2, QStringLiteral("Relais benjamins"));
        course(C3, QStringLiteral("Minimes"));
    }
    void TearDown() override
    {
        // The session is global, and the relay test switches its debug mode on.
        igSession.mode_debug = false;
        sportHooks().clear();
        UploadTest::TearDown();
    }
    // The race is opened for one category and gender, the same that coureur gives to its students.
    void course(int competition, const QString &nom)
    {
        epreuve(competition, nom, EP, QStringLiteral("Cross"));
        paire(competition, EP, CAT_B, GENRE_G);
    }
    // By default a team takes four runners and counts three. A test that calls this again only
    // changes the mode; the entries stay.
    void parametres(const QString &mode, int nb = 4, int calcul = 3)
    {
        ASSERT_TRUE(
            setChampionnatParametres(S, CHAMPIONNAT,
                                     {{CHP_PARAM_CROSS_RESULTATS_EQUIPE, mode},
                                      {CHP_PARAM_CROSS_RESULTATS_NB_PAR_EQUIPE, QString::number(nb)},
                                      {CHP_PARAM_CROSS_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, QString::number(calcul)}}));
    }
    // The empty first number asks for a new team, whose number is returned. Teams belong to the
    // individual race C1, and without an outside number their block carries no "id".
    int equipe(const QString &nom, int tessor = EMPTY_INT_ID)
    {
        const int id = insertOrUpdateEquipe(EMPTY_INT_ID, tessor, nom, S, CHAMPIONNAT, C1, 0);
        EXPECT_GT(id, 0);
        return id;
    }
    // A runner of that school: arrived at that place (0: not arrived), with that state.
    void coureur(const QString &numec, const QString &nom, int competition, int rang, int etat = 0,
                 int nEquipe = EMPTY_INT_ID, int nRelais = EMPTY_INT_ID, const QString &etab = QStringLiteral("ET1"))
    {
        // The licence number follows the count of runners so far, so it differs for each new
        // student.
        const int licence = insertLicenceAndGetId(9000 + int(licences.size()), QStringLiteral("L-") + numec);
        licences.insert(numec, licence);
        // The association is AS1 whatever the school, so runners of ET1 and ET2 can meet in one
        // automatic team.
        ASSERT_TRUE(insertOrUpdateEleve(numec, numec, nom, nom, QStringLiteral("Prénom"),
                                        TDateTime::fromDate(QDate(2013, 3, 4)), licence, etab, QStringLiteral("AS1"),
                                        EMPTY_VALUE, GENRE_G, 0));
        ASSERT_TRUE(insertOrUpdateStructureEleve(S, numec));
        ASSERT_TRUE(insertOrUpdateEleveCategorieDefaut(numec, CAT_B));
        inscrire(numec, competition, EP, 1, nEquipe, nRelais);
        // Place 0 stores neither arrival nor place. Those who arrive share one time, so only the
        // place tells them apart.
        if (rang > 0) {
            resultat(numec, competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE,
                     QStringLiteral("20261105143110000"));
            resultat(numec, competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_RANG, rang);
        }
        // Stored independently of the arrival, so a runner can have a place and a state together.
        if (etat != 0)
            resultat(numec, competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_ETAT, etat);
    }
    // Makes a relay in C2 with its members, who share the place. The state goes to the first
    // member only, which shows whether it stays his own or reaches the others.
    int relais(const QString &nom, std::initializer_list<QString> membres, int rang, int etat = 0,
               int tessor = EMPTY_INT_ID)
    {
        const int id = insertOrUpdateRelais(EMPTY_INT_ID, nom, tessor, S, CHAMPIONNAT, C2, EP);
        EXPECT_GT(id, 0);
        for (const QString &m : membres)
            coureur(m, QStringLiteral("NOM") + m, C2, rang, m == *membres.begin() ? etat : 0, EMPTY_INT_ID, id);
        return id;
    }
    // Builds the two texts of a race anew from the database: first the individual one, then the
    // one of the teams.
    static std::pair<QString, QString> textes(int competition)
    {
        std::pair<QString, QString> t;
        prepareResultatsCross(competition, t.first, t.second);
        return t;
    }
    // The student numecs of the objects of an "ind" array.
    static QStringList numecs(const QJsonArray &ind)
    {
        QStringList l;
        for (const QJsonValue v : ind)
            l << texte(v.toObject(), "numec");
        return l;
    }
    // A team or relay block's competition object.
    static QJsonObject equ(const QJsonValue &bloc)
    {
        return premiere(bloc.toObject()[QStringLiteral("equ")].toObject(), "competitions");
    }

    // A formed team of three counted, one member not starting; a team all of
    // whose members did not start, of another school; runners outside teams.
    void individuelsEtEquipes()
    {
        // Quotes and a final backslash in the name must come back unchanged from the JSON; 77 is
        // the outside number expected as "id".
        const int rennes = equipe(QStringLiteral("Rennes \"1\" \\"), 77);
        coureur(QStringLiteral("A1"), QStringLiteral("NOMA1"), C1, 1, 0, rennes);
        coureur(QStringLiteral("A2"), QStringLiteral("NOMA2"), C1, 3, 0, rennes);
        coureur(QStringLiteral("A3"), QStringLiteral("NOMA3"), C1, 4, 0, rennes);
        // A member who did not start: he belongs to the team but must not appear in its block.
        coureur(QStringLiteral("A4"), QStringLiteral("NOMA4"), C1, 0, PARTICIPANT_ETAT_NON_PARTANT, rennes);
        const int vitre = equipe(QStringLiteral("Vitré"));
        for (const char *n : {"B1", "B2"})
            coureur(QLatin1String(n), QStringLiteral("NOM") + QLatin1String(n), C1, 0, PARTICIPANT_ETAT_NON_PARTANT,
                    vitre, EMPTY_INT_ID, QStringLiteral("ET2"));
        // The name holds a quote, a backslash, a line break, a tab and a control character, which
        // all need escaping in JSON.
        coureur(QStringLiteral("I1"), QStringLiteral("O\"Brien \\ a\nb\tc\x01"), C1, 2);
        // Three ways of having no place: gave up, neither arrived nor any state, did not start.
        // Only the first of them is written as an individual.
        coureur(QStringLiteral("I2"), QStringLiteral("NOMI2"), C1, 0, PARTICIPANT_ETAT_ABANDON);
        coureur(QStringLiteral("I3"), QStringLiteral("NOMI3"), C1, 0);
        coureur(QStringLiteral("I4"), QStringLiteral("NOMI4"), C1, 0, PARTICIPANT_ETAT_NON_PARTANT);
    }
};

TEST_F(CrossEnvoiTest, AnIndividualRaceGivesItsRunnersAndItsTeams)
{
    parametres(CROSS_EQUIPE_FORMEE);
    individuelsEtEquipes();
    const auto [individuel, equipes] = textes(C1);

    // runners in a team travel with it; neither the not arrived nor the non-starter
    const QJsonArray ind = parsed(individuel);
    ASSERT_EQ(ind.size(), 2);
    // The order of the two runners is not part of the check, so the position of I1 is looked up
    // first.
    const bool bI1Premier = numecs(ind).first() == QLatin1String("I1");
    EXPECT_EQ(numecs(ind).at(bI1Premier ? 1 : 0), QStringLiteral("I2"));
    // The keys of the first runner, down to his nested "epreuves" object, where names such as "id"
    // and "rang" come a second time. The text may go on after them with the next runner.
    const QStringList ordre{"numec",        "numec_structure",
                            "numec_etab",   "numec_coord",
                            "competitions", "id",
                            "journee",      "rang",
                            "valeur",       "type_resultat",
                            "infos",        "debug",
                            "indiv",        "equip",
                            "epreuves",     "id",
                            "cat",          "rang",
                            "valeur",       "type_resultat",
                            "indiv",        "equip"};
    EXPECT_EQ(cles(individuel).mid(0, ordre.size()), ordre);
    const QJsonObject i1 = ind[bI1Premier ? 0 : 1].toObject();
    EXPECT_EQ(texte(i1, "numec_etab"), QStringLiteral("ET1"));
    EXPECT_EQ(texte(i1, "numec_coord"), QStringLiteral("U1"));
    const QJsonObject c = premiere(i1, "competitions");
    EXPECT_EQ(texte(c, "rang"), QStringLiteral("2"));
    // the control character as the database keeps it
    EXPECT_TRUE(texte(c, "debug").startsWith(QStringLiteral("O\"Brien \\ a\nb\tc")));
    EXPECT_TRUE(texte(c, "debug").endsWith(QStringLiteral(" - Benjamins")));
    EXPECT_EQ(texte(premiere(c, "epreuves"), "cat"), QStringLiteral("P11"));
    // A runner who gave up has an empty place, and his state stands in "valeur".
    const QJsonObject abandon = premiere(ind[bI1Premier ? 1 : 0].toObject(), "competitions");
    EXPECT_EQ(texte(abandon, "rang"), QString());
    EXPECT_EQ(texte(abandon, "valeur"), QStringLiteral("ABD"));

    const QJsonArray blocs = parsed(equipes);
    ASSERT_EQ(blocs.size(), 2);
    // the ranked team: the non-starter left out, its counted places added
    const QJsonObject rennes = blocs[0].toObject();
    EXPECT_EQ(numecs(rennes[QStringLiteral("ind")].toArray()),
              (QStringList{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")}));
    const QJsonObject r = equ(rennes);
    EXPECT_EQ(texte(r, "rang"), QStringLiteral("1"));
    // The places 1, 3 and 4 make 8; place 2 belongs to I1, who is outside the team, and the places
    // are not closed up.
    EXPECT_EQ(texte(r, "tot_pts"), QStringLiteral("8"));
    EXPECT_EQ(texte(r, "type_resultat"), QStringLiteral("Nb"));
    EXPECT_EQ(texte(r, "type_equipe"), QStringLiteral("Ch"));
    EXPECT_EQ(texte(r, "journee"), QStringLiteral("1"));
    EXPECT_EQ(r[QStringLiteral("equipe")].toObject(),
              (QJsonObject{{QStringLiteral("nom"), QStringLiteral("Rennes \"1\" \\")}, {QStringLiteral("id"), "77"}}));
    EXPECT_EQ(texte(rennes[QStringLiteral("equ")].toObject(), "numec_etab"), QStringLiteral("ET1"));
    // The second member scores his place in the race, 3, and not his position in the team, 2.
    const QJsonObject a2 =
        premiere(premiere(rennes[QStringLiteral("ind")].toArray()[1].toObject(), "competitions"), "epreuves");
    EXPECT_EQ(texte(a2, "pts"), QStringLiteral("3"));
    EXPECT_EQ(texte(a2, "rang"), QStringLiteral("3"));
    EXPECT_EQ(texte(a2, "equip"), QStringLiteral("1"));
    // the non-starting team: nobody written, its own school
    const QJsonObject vitre = blocs[1].toObject();
    EXPECT_TRUE(vitre[QStringLiteral("ind")].toArray().isEmpty());
    EXPECT_EQ(texte(equ(vitre), "rang"), QString());
    EXPECT_EQ(texte(equ(vitre), "tot_pts"), QStringLiteral("0"));
    EXPECT_EQ(texte(equ(vitre), "journee"), QStringLiteral("1"));
    EXPECT_EQ(texte(vitre[QStringLiteral("equ")].toObject(), "numec_etab"), QStringLiteral("ET2"));
    // The team was made without an outside number, so the key is absent rather than empty.
    EXPECT_FALSE(equ(vitre)[QStringLiteral("equipe")].toObject().contains(QStringLiteral("id")));
}

TEST_F(CrossEnvoiTest, TheTeamModeDecidesWhoIsAnIndividual)
{
    // The entries are stored once; only the mode changes from case to case.
    individuelsEtEquipes();
    // Each row gives the students expected in the individual text and the number of team blocks.
    // I2, who gave up, stays an individual in all four modes.
    const struct {
        QString mode;
        QStringList individuels;
        int equipes;
    } cases[] = {
        {CROSS_EQUIPE_NONE, {"A1", "A2", "A3", "I1", "I2"}, 0},
        {CROSS_EQUIPE_FORMEE, {"I1", "I2"}, 2},
        // I1 fills the formed team of his association
        {CROSS_EQUIPE_FORMEE_ET_AUTO, {"I2"}, 2},
        // one team of the association: A1, I1, A2 counted, A3 beyond
        {CROSS_EQUIPE_AUTO, {"I2"}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode.toStdString());
        parametres(c.mode);
        const auto [individuel, equipes] = textes(C1);
        QStringList noms = numecs(parsed(individuel));
        // Sorted because only who is in the text matters here, not in which order.
        noms.sort();
        EXPECT_EQ(noms, c.individuels);
        EXPECT_EQ(parsed(equipes).size(), c.equipes);
        // Without team results an individual race still gives an empty array, unlike a relay race,
        // whose second text is an empty string.
        if (c.equipes == 0) {
            EXPECT_EQ(equipes, QStringLiteral("[]"));
        }
    }
}

TEST_F(CrossEnvoiTest, ARelayRaceGivesOneBlockPerRelay)
{
    // The member's own "debug" text is read at the end of this test.
    igSession.mode_debug = true;
    // A full relay of four in place 2, with 55 as the outside number expected in its block.
    relais(QStringLiteral("Relais \"A\""), {"R1", "R2", "R3", "R4"}, 2, 0, 55);
    // two members only: no place, "NC" for each; the student keeps his state
    relais(QStringLiteral("Relais B"), {"S1", "S2"}, 1, PARTICIPANT_ETAT_ABANDON);
    const auto [individuel, equipes] = textes(C2);
    // The relays are in the first text; the second is wholly empty, not "[]".
    EXPECT_EQ(equipes, QString());
    const QJsonArray blocs = parsed(individuel);
    ASSERT_EQ(blocs.size(), 2);
    const QJsonObject a = blocs[0].toObject();
    EXPECT_EQ(numecs(a[QStringLiteral("ind")].toArray()),
              (QStringList{QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3"), QStringLiteral("R4")}));
    EXPECT_EQ(texte(equ(a), "rang"), QStringLiteral("2"));
    EXPECT_EQ(texte(equ(a), "type_equipe"), QStringLiteral("R"));
    EXPECT_EQ(texte(equ(a), "equip"), QStringLiteral("0"));
    EXPECT_EQ(equ(a)[QStringLiteral("equipe")].toObject(),
              (QJsonObject{{QStringLiteral("nom"), QStringLiteral("Relais \"A\"")}, {QStringLiteral("id"), "55"}}));
    const QJsonArray b = blocs[1].toObject()[QStringLiteral("ind")].toArray();
    ASSERT_EQ(b.size(), 2);
    // S1 has a state and S2 has none, yet both get "NC" and lose the stored place 1, because the
    // relay is incomplete.
    for (const QJsonValue m : b) {
        const QJsonObject c = premiere(m.toObject(), "competitions");
        EXPECT_EQ(texte(c, "rang"), QString());
        EXPECT_EQ(texte(c, "valeur"), QStringLiteral("NC"));
    }
    // The state of S1 is still seen here, although his "valeur" says "NC".
    EXPECT_EQ(texte(b[0].toObject(), "debug"), QStringLiteral("NOMS1 Prénom - ABD"));
    EXPECT_EQ(texte(equ(blocs[1]), "valeur"), QStringLiteral("NC"));
}

TEST_F(CrossEnvoiTest, EveryRaceWithResultsIsSentIndividualFirst)
{
    parametres(CROSS_EQUIPE_FORMEE);
    individuelsEtEquipes();
    relais(QStringLiteral("Relais A"), {"R1", "R2", "R3", "R4"}, 1);
    // The third race has an entry but no result, so it exists in the championship and must still
    // send nothing.
    coureur(QStringLiteral("M1"), QStringLiteral("NOMM1"), C3, 0);
    ASSERT_TRUE(client->envoyerResultats(cs_Cross));
    const auto s = sent();
    // the race where nobody arrived sends nothing; the relay race no team text
    ASSERT_EQ(s.size(), 3);
    for (const auto &r : s)
        EXPECT_EQ(r.first, QStringLiteral("set_resultats_cross"));
    // The name of the first field tells which of the two texts a request carries.
    const QStringList champs{s[0].second[0].first, s[1].second[0].first, s[2].second[0].first};
    EXPECT_EQ(champs, (QStringList{"resultats_individuel", "resultats_equipe", "resultats_individuel"}));
    // What was sent must be, character for character, what the race gives when it is read alone.
    EXPECT_EQ(s[0].second[0].second, textes(C1).first);
    EXPECT_EQ(s[1].second[0].second, textes(C1).second);
    EXPECT_EQ(s[2].second[0].second, textes(C2).first);
    // Two empty arrays are what makes the upload pass over this race.
    EXPECT_EQ(textes(C3), (std::pair{QStringLiteral("[]"), QStringLiteral("[]")}));

    // a refused and a slow request: logged, the other races still go, the upload fails
    gStandIn->reset();
    // Answers are used up in the order of the requests: the individual text of C1 is refused, its
    // team text is held, and the text of C2 gets the usual answer.
    gStandIn->answers(QStringLiteral("set_resultats_cross"),
                      {echec(QStringLiteral("Refusé")), wsStatus(0, {}, {{QStringLiteral("hold"), true}})});
    // the held one alone runs out of time: the others are answered however slow the machine
    auto posted = std::make_shared<std::atomic<int>>(0);
    // The count goes up only for this service, because the name is compared first, so the second
    // result request is the one that runs out of time. The counter is shared with the function,
    // which may be called after this statement.
    TStandIn::timeOutOnly([posted](const QString &service, const QList<QPair<QString, QString>> &) {
        return service == QLatin1String("set_resultats_cross") && ++*posted == 2;
    });
    client->setTimeout(1000);
    EXPECT_FALSE(client->envoyerResultats(cs_Cross));
    // All three were posted, so neither the refusal nor the timeout stopped the ones after it.
    EXPECT_EQ(sent().size(), 3);
    EXPECT_TRUE(logged(
        QStringLiteral("Resultats (resultats_individuel) CROSS envoyés pour la compétition : \"Benjamins\" - erreur")));
    EXPECT_TRUE(logged(
        QStringLiteral("Resultats (resultats_individuel) CROSS envoyés pour la compétition : \"Relais benjamins\" - "
                       "succès")));
}

// Uploads the demonstration championship as the program would. The order in SetUp matters: the
// data is cleared, the demonstration written, the server settings put back, and only then the
// championship selected.
class CrossEnvoiDemoTest : public UploadTest {
protected:
    void SetUp() override
    {
        UploadTest::SetUp();
        // the demo is written in a database without an organiser's data
        cleanDataFromDatabase(false);
        buildDemoDatabase(rDemoOptions());
        gStandIn->useAsWebService(); // the demo writes the program's server settings
        igUtilisateur.loadSportIds();
        registerInscriptionsRules(sportHooks());
        registerSportsRules(sportHooks());
        exportResultatsBuilders().set(cs_Cross, buildResultatsCross, envoiResultatsCross());
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_CROSS_CHAMPIONNAT, demoDatabase().structureNumec));
    }
    void TearDown() override
    {
        // The hooks are global and would otherwise stay registered for the next test.
        sportHooks().clear();
        UploadTest::TearDown();
    }
};

TEST_F(CrossEnvoiDemoTest, EveryDemoRaceSendsItsRunnersThenItsTeams)
{
    ASSERT_TRUE(client->envoyerResultats(cs_Cross)) << FGlobalErrorText.toStdString();
    const auto requests = sent();
    // the three races with their runners and their formed teams (a runner of a team goes with it), the two
    // relay races with their relays
    ASSERT_EQ(requests.size(), 8);
    int equipes = 0;
    int individuels = 0;
    for (const auto &[service, fields] : requests) {
        EXPECT_EQ(service, QStringLiteral("set_resultats_cross"));
        ASSERT_EQ(fields.size(), 1);
        const auto &[champ, texte] = fields.first();
        const QJsonArray a = parsed(texte);
        // Three requests carry teams; the other five, relays included, use the individual field.
        if (champ == QStringLiteral("resultats_equipe")) {
            EXPECT_FALSE(a.isEmpty());
            ++equipes;
        } else {
            EXPECT_EQ(champ, QStringLiteral("resultats_individuel"));
            individuels += int(a.size());
        }
    }
    EXPECT_EQ(equipes, 3);
    EXPECT_GT(individuels, 0);
    // the upload reads the championship once for every race: each text is
    // still the one its race gives read alone
    QStringList attendus;
    // Builds the expected texts race by race, in the order of the championship and with the
    // individual text first, since the lists are compared with their order.
    const auto competitions = TCompetitions::CreateForChampionnat();
    for (int i = 0; i < competitions->list.count(); ++i) {
        QString individuel, equipe;
        prepareResultatsCross(competitions->item(i)->data.identifiant, individuel, equipe);
        // A race is left out only if both texts hold no result. An empty array next to a filled
        // text is still expected, while an empty string is not.
        if (isJsonResultatVide(individuel) && isJsonResultatVide(equipe))
            continue;
        for (const QString &t : {individuel, equipe})
            if (!t.isEmpty())
                attendus << t;
    }
    QStringList envoyes;
    for (const auto &r : requests)
        envoyes << r.second.first().second;
    EXPECT_EQ(envoyes, attendus);
}

// The cross shape with texts of the test's own, sent as they are.
const QString kCrossTexteTel = QStringLiteral(R"([{   "numec": "T1","eleve" : {   "nom"           : "O\"Neil"}}])");

TEST_F(UploadTest, CrossSendsBothTextsOfACompetitionWithResults)
{
    championnat(cs_Cross);
    epreuve(1, QStringLiteral("Cross A"), 9, QStringLiteral("Course"));
    paire(1, 9, CAT_B, GENRE_F);
    epreuve(2, QStringLiteral("Cross B"), 9, QStringLiteral("Course"));
    paire(2, 9, CAT_B, GENRE_F);
    // Replaces the builder with one that gives fixed texts: race 1 has two empty arrays, race 2 a
    // filled individual text and an empty team array. This leaves only the sending under test.
    exportResultatsBuilders().set(
        cs_Cross,
        [](const recEnvoiDemande &d) {
            return QVector<recEnvoiResultats>{{QString(), d.nCompetitionId == 2 ? kCrossTexteTel : QStringLiteral("[]"),
                                               QStringLiteral("[]"), QString(), QString()}};
        },
        envoiResultatsCross());
    EXPECT_TRUE(client->envoyerResultats(cs_Cross));
    const auto s = sent();
    // Race 1 has nothing to send, so both requests belong to race 2.
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].first, QStringLiteral("set_resultats_cross"));
    // Spaces and escapes must arrive as they were written; a text parsed and written again would
    // differ.
    EXPECT_EQ(s[0].second, (TFields{{QStringLiteral("resultats_individuel"), kCrossTexteTel}}));
    // The empty team array goes too, because the race has a result in its other text.
    EXPECT_EQ(s[1].second, (TFields{{QStringLiteral("resultats_equipe"), QStringLiteral("[]")}}));
    // Compared as a set, so the order of the lines is not checked, but any other line, such as one
    // for "Cross A", would fail.
    EXPECT_EQ(logs(), (QSet<QString>{
                          QStringLiteral("Envoi des résultats..."),
                          QStringLiteral("Resultats (resultats_individuel) CROSS envoyés pour la compétition : "
                                         "\"Cross B\" - succès"),
                          QStringLiteral("Resultats (resultats_equipe) CROSS envoyés pour la compétition : "
                                         "\"Cross B\" - succès"),
                      }));
    EXPECT_EQ(box.nShowCount, 0);
}

} // namespace
