// The climbing result texts: sent to the stand-in platform from a real
// database, one post per competition-event label, each text parsed back as
// JSON; and the objects of single rope teams built in memory.

#include "core/aPurgeDatabase.h"
#include "core/uSession.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "sports/climbing/rules/EscaladeFixture.h"
#include "sports/climbing/rules/rgEscaladeInscriptionsHooks.h"
#include "sports/climbing/rules/rgEscaladeRangs.h"
#include "sports/climbing/rules/uEscaladeDemo.h"
#include "sports/climbing/rules/uEscaladeResultatCodes.h"
#include "sports/climbing/uExportResultatsEscalade.h"
#include "support/SportKinds.h"
#include "support/UploadFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

QJsonArray parsed(const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << text.toStdString();
    return doc.array();
}

class EscaladeEnvoiTest : public UploadTest {
protected:
    void SetUp() override
    {
        UploadTest::SetUp();
        registerEscaladeRules(sportHooks());
        exportResultatsBuilders().set(cs_Escalade, buildResultatsEscalade, envoiResultatsEscalade());
        championnat(cs_Escalade);
        // Both events carry the same label, so only the competition's label tells the two posts
        // apart.
        epreuve(1, QStringLiteral("Benjamins"), 1, QStringLiteral("Difficulté"));
        epreuve(2, QStringLiteral("Minimes"), 2, QStringLiteral("Difficulté"));
        paire(1, 1, CAT_B, GENRE_F);
        paire(1, 1, CAT_B, GENRE_G);
    }
    void TearDown() override
    {
        // The hooks are reached through a shared accessor, so the climbing rules are removed
        // before the next test starts.
        sportHooks().clear();
        UploadTest::TearDown();
    }
    // Stores a team, then for each climber the pupil, the entry in that team and a first route
    // score. The competition number is also passed as the event number, which works because SetUp
    // gives both the same one.
    void cordee(int competition, const QString &nom, const QString &g1, int v1, const QString &g2, int v2)
    {
        const int equipe = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, nom, S, CHAMPIONNAT, 1, 0);
        // A failed assertion leaves this helper only; the calling test goes on.
        ASSERT_GT(equipe, 0);
        for (auto [numec, v] : {std::pair{g1, v1}, {g2, v2}}) {
            eleve(numec, QStringLiteral("NOM") + numec, QStringLiteral("P"), GENRE_F);
            inscrire(numec, competition, competition, 1, equipe);
            resultat(numec, competition, competition, TYPE_RESULTAT_ESCALADE_PERFORMANCES,
                     QStringLiteral("V1|%1;").arg(v));
        }
    }
};

TEST_F(EscaladeEnvoiTest, EachCompetitionEventIsOnePostOfItsRankedRopeTeams)
{
    // Quotes and an ampersand in the name show that the text is escaped properly: the parsed name
    // must equal this one exactly.
    const QString guillemets = QStringLiteral("Cordée \"Les As\" & Co");
    cordee(1, QStringLiteral("Cordée A"), QStringLiteral("A1"), 10, QStringLiteral("A2"), 12);
    cordee(1, guillemets, QStringLiteral("B1"), 30, QStringLiteral("B2"), 20);
    cordee(2, QStringLiteral("Cordée M"), QStringLiteral("M1"), 5, QStringLiteral("M2"), 5);
    ASSERT_TRUE(client->envoyerResultats(cs_Escalade));
    const auto requests = sent();
    // Three teams but two labels, so two posts; the first one holds both Benjamins teams.
    ASSERT_EQ(requests.size(), 2);
    const TFields &benjamins = requests[0].second;
    EXPECT_EQ(requests[0].first, QStringLiteral("set_resultats_generique"));
    QHash<QString, QString> fields;
    for (const auto &[k, v] : benjamins)
        fields.insert(k, v);
    // The individual results are still sent, as an empty list, although climbing fills in only the
    // team results.
    EXPECT_EQ(fields.value(QStringLiteral("resultats_individuel")), QStringLiteral("[]"));
    const QJsonArray equipes = parsed(fields.value(QStringLiteral("resultats_equipe")));
    ASSERT_EQ(equipes.size(), 2);
    // name order: "Cordée \"…" before "Cordée A"; the better one ranks first
    const QJsonObject premier = equipes[0].toObject()[QStringLiteral("equipes")].toArray()[0].toObject();
    const QJsonObject equ = premier[QStringLiteral("equ")].toObject();
    const QJsonObject competition = equ[QStringLiteral("competitions")].toArray()[0].toObject();
    EXPECT_EQ(competition[QStringLiteral("equipe")].toObject()[QStringLiteral("nom")].toString(), guillemets);
    // A team created here has no platform id, and the key must then be absent rather than empty.
    EXPECT_FALSE(competition[QStringLiteral("equipe")].toObject().contains(QStringLiteral("id")));
    // Ranks travel as strings. This team's climbers scored 30 and 20 against 10 and 12, so it
    // comes first.
    EXPECT_EQ(competition[QStringLiteral("rang")].toString(), QStringLiteral("1"));
    EXPECT_EQ(competition[QStringLiteral("type_resultat")].toString(), QStringLiteral("T"));
    EXPECT_EQ(equ[QStringLiteral("numec_coord")].toString(), QStringLiteral("U1"));
    const QJsonArray ind = premier[QStringLiteral("ind")].toArray();
    ASSERT_EQ(ind.size(), 2);
    // The second climber's own entry is read here: it must carry the team's rank, 1.
    const QJsonObject epreuve = ind[1]
                                    .toObject()[QStringLiteral("competitions")]
                                    .toArray()[0]
                                    .toObject()[QStringLiteral("epreuves")]
                                    .toArray()[0]
                                    .toObject();
    EXPECT_EQ(epreuve[QStringLiteral("rang")].toString(), QStringLiteral("1"));
    // The codes are sorted before the comparison, so their order in the text does not matter.
    QStringList cat = epreuve[QStringLiteral("cat")].toString().split(QLatin1Char(','));
    cat.sort();
    EXPECT_EQ(cat, QStringList({"P11", "P12"}));
    EXPECT_TRUE(logged(QStringLiteral("Resultats d'Escalade envoyés - succès")));
}

TEST_F(EscaladeEnvoiTest, ExportJsonSavesTheSameTextsToFiles)
{
    cordee(1, QStringLiteral("Cordée A"), QStringLiteral("A1"), 10, QStringLiteral("A2"), 12);
    // Only the Benjamins have a team, so the event of the Minimes adds nothing to the count.
    EXPECT_EQ(saveResultatsEscalade(), 1);
    // Saving to files must not post anything.
    EXPECT_TRUE(sent().isEmpty());
    const QDir debug(GetCommonAppDataDirectoryLogs() + QStringLiteral("debug/"));
    const QStringList equipes = debug.entryList({QStringLiteral("*Benjamins_Difficulté_resultats_equipe_*")});
    ASSERT_EQ(equipes.size(), 1);
    QFile f(debug.filePath(equipes.front()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Only the number of teams is compared, so reading accented names as Latin-1 does not affect
    // the result.
    EXPECT_EQ(parsed(QString::fromLatin1(f.readAll()).trimmed()).size(), 1);
}

class EscaladeEnvoiDemoTest : public UploadTest {
protected:
    void SetUp() override
    {
        UploadTest::SetUp();
        // the demo is written in a database without an organiser's data
        cleanDataFromDatabase(false);
        rDemoOptions options;
        // Fifty entries make the 25 teams of two that the test counts.
        demoOptions<rEscaladeDemoOptions>(options).inscriptions = 50;
        buildDemoDatabase(options);
        gStandIn->useAsWebService(); // the demo writes the program's server settings
        igUtilisateur.loadSportIds();
        registerEscaladeRules(sportHooks());
        exportResultatsBuilders().set(cs_Escalade, buildResultatsEscalade, envoiResultatsEscalade());
        ASSERT_TRUE(
            igCurrentChampionnat.setSelectedChampionnat(DEMO_ESCALADE_CHAMPIONNAT, demoDatabase().structureNumec));
    }
    void TearDown() override
    {
        sportHooks().clear();
        UploadTest::TearDown();
    }
};

TEST_F(EscaladeEnvoiDemoTest, TheDemoClimbingSendsEveryRopeTeamWithItsTwoClimbers)
{
    ASSERT_TRUE(client->envoyerResultats(cs_Escalade)) << FGlobalErrorText.toStdString();
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1);
    QString equipe;
    for (const auto &[k, v] : requests[0].second)
        if (k == QLatin1String("resultats_equipe"))
            equipe = v;
    const QJsonArray equipes = parsed(equipe);
    EXPECT_EQ(equipes.size(), 25);
    // The exact ranks depend on the demo's scores, so they are only collected, to check that some
    // team is first.
    QSet<QString> rangs;
    for (const QJsonValue e : equipes) {
        const QJsonObject contenu = e.toObject()[QStringLiteral("equipes")].toArray()[0].toObject();
        EXPECT_EQ(contenu[QStringLiteral("ind")].toArray().size(), 2);
        rangs.insert(contenu[QStringLiteral("equ")]
                         .toObject()[QStringLiteral("competitions")]
                         .toArray()[0]
                         .toObject()[QStringLiteral("rang")]
                         .toString());
    }
    EXPECT_TRUE(rangs.contains(QStringLiteral("1")));
}

// ---- One rope team's object, built in memory

class EscaladeObjetTest : public TInscriptionsTest, public TEscaladeMemory {
protected:
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_Escalade);
        // The list is built in memory, so it is given the current championship's data by hand.
        l->iChampionnat.data = igCurrentChampionnat.data;
        igUtilisateur.data.numec = QStringLiteral("U1");
    }
    // Builds the teams and ranks them at once, because the export leaves out a team whose rank is
    // 0.
    TEscaladeCordeesCompetitions &classees(std::initializer_list<TGrimpeur> grimpeurs)
    {
        TEscaladeCordeesCompetitions &c = cordees(grimpeurs);
        TEscaladeRangs(false).calculateForAllCompetitions(c, *l);
        return c;
    }
    // Returns the team text for competition 1, event 1, and checks on the way that climbing puts
    // nothing in the individual text.
    QString equipes()
    {
        QString individuel, equipe;
        prepareResultatsEscalade(c, *l, 1, 1, individuel, equipe);
        EXPECT_TRUE(individuel.isEmpty());
        return equipe;
    }
};

TEST_F(EscaladeObjetTest, ARopeTeamWithAStateIsLeftOutEvenWithAnOldRank)
{
    classees({{"A1", "F", 1, "V1|10;"}, {"A2", "F", 1, "V1|10;"}, {"B1", "F", 2, "V1|20;", 2}});
    // A rank is forced on the team whose climber has a state, so that only the state can explain
    // its absence from the text.
    c.getCordeeEx(1, 1, 1, 2)->rangs.rang = 1;
    const QJsonArray a = parsed(equipes());
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(
        a[0].toObject()[QStringLiteral("equipes")].toArray()[0].toObject()[QStringLiteral("ind")].toArray().size(), 2);
}

TEST_F(EscaladeObjetTest, ThePlatformIdAndTheCoordinatorAreSentWhenKnown)
{
    // An id of 0 means none and leaves the key out, while 77 is sent as the string "77". An empty
    // coordinator is sent as the word EMPTY.
    struct {
        int tessorId;
        const char *coordinateur;
        bool avecId;
        const char *numecCoord;
    } cases[] = {{0, "U1", false, "U1"}, {77, "", true, "EMPTY"}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.tessorId);
        // The entries and teams of the previous case are removed, so that the first team read
        // below belongs to this one.
        l->list.clear();
        c.competitions.clear();
        igUtilisateur.data.numec = QLatin1String(k.coordinateur);
        classees({{"A1", "F", 1, "V1|10;"}, {"A2", "F", 1, "V1|10;"}});
        // The id is set after the ranking call because the team object exists only once classees
        // has built it.
        c.getCordeeEx(1, 1, 1, 1)->tessor_id = k.tessorId;
        const QJsonObject equ = parsed(equipes())[0]
                                    .toObject()[QStringLiteral("equipes")]
                                    .toArray()[0]
                                    .toObject()[QStringLiteral("equ")]
                                    .toObject();
        const QJsonObject equipe =
            equ[QStringLiteral("competitions")].toArray()[0].toObject()[QStringLiteral("equipe")].toObject();
        EXPECT_EQ(equipe.contains(QStringLiteral("id")), k.avecId);
        // A missing key reads as an empty string, which is what the case without an id expects.
        EXPECT_EQ(equipe[QStringLiteral("id")].toString(), k.avecId ? QStringLiteral("77") : QString());
        EXPECT_EQ(equ[QStringLiteral("numec_coord")].toString(), QLatin1String(k.numecCoord));
    }
}

TEST_F(EscaladeObjetTest, ARankedRopeTeamWithoutFirstClimberSendsAnEmptyList)
{
    classees({{"A1", "F", 1, "V1|10;"}, {"A2", "F", 1, "V1|10;"}});
    TEscaladeCordee &cordee = *c.getCordeeEx(1, 1, 1, 1);
    // Makes sure the ranking gave a rank, so that the empty list below comes from the missing
    // climber and not from a rank of 0.
    ASSERT_GT(cordee.rangs.rang, 0);
    cordee.grimpeurs.g1 = {};
    EXPECT_EQ(prepareResultatsEscalade_Equipe(cordee, *l), QStringLiteral("{ \"equipes\" : []}"));
    // With the rank at 0 the team gives an empty string instead of an object with an empty list,
    // and the text of the whole event is then empty too, not "[]".
    cordee.rangs.rang = 0;
    EXPECT_EQ(prepareResultatsEscalade_Equipe(cordee, *l), QString());
    EXPECT_EQ(equipes(), QString());
}

} // namespace
