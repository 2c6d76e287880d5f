// The indoor triathlon's texts for the platform: performances as the
// platform reads them, pupils alone or inside their team, states, unranked
// and automatic teams; and one upload through the stand-in over HTTPS.

#include "core/aChampionnatsParametres.h"
#include "core/uUtilisateurs.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "sports/athletics_indoor/ExportJsonHelpers.h"
#include "sports/athletics_indoor/rules/TriathlonFixture.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonResultat.h"
#include "sports/athletics_indoor/uExportResultatsAthleIndoorTriathlon.h"
#include "support/SportKinds.h"
#include "support/UploadFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Each row gives a stored integer and the text expected for it. A time packs minutes, seconds and
// hundredths in its digits, so 30520 splits into 3, 05 and 20 and reads 3'05"20, while a jump is
// in centimetres, 180 giving 1m80.
TEST(TriathlonPerformance, AsThePlatformReadsIt)
{
    struct Cas {
        int performance;
        const char *epreuve, *groupe, *mesure, *attendu;
    };
    // The same 6"42 is reached twice: electric timing prints 642 as it stands, whereas manual
    // timing adds 20 hundredths to 622. The last row shows that the addition must skip a zero
    // mark, which stays "0" instead of becoming 0"20.
    const Cas cas[] = {
        {642, "50M", "COURSES", "METHODE_MESURE_ELECTRIQUE", "6\"42"},
        {30520, "1000M", "COURSES", "METHODE_MESURE_ELECTRIQUE", "3'05\"20"},
        {180, "HAUTEUR", "SAUTS", "METHODE_MESURE_ELECTRIQUE", "1m80"},
        {622, "50M", "COURSES", "METHODE_MESURE_MANUELLE", "6\"42"},
        {0, "50M", "COURSES", "METHODE_MESURE_MANUELLE", "0"},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(formatPerformanceTriathlon(c.performance, QLatin1String(c.epreuve), QLatin1String(c.groupe),
                                             QLatin1String(c.mesure)),
                  QString::fromUtf8(c.attendu))
            << c.performance << ' ' << c.mesure;
}

// Builds the entries in memory and turns them into the two JSON texts. A test adds its pupils with
// triathlete, adjusts the entries in l if needed, then calls textes and reads equipes and
// individuel.
class TriathlonTextesTest : public TInscriptionsTest, public TTriathlonMemory {
protected:
    QString equipes, individuel;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_AthleIndoorTriathlon_BM);
        // Has to follow championnat, which sets the current championship that the list takes its
        // copy from.
        l->iChampionnat.data = igCurrentChampionnat.data;
        // This user comes back in the texts as numec_coord.
        igUtilisateur.data.numec = QStringLiteral("U1");
    }
    void textes(const char *mode)
    {
        // The team mode is read from the current championship's parameters, so it is set before
        // the texts are built. FORMEE uses the teams given on the entries, AUTO groups pupils who
        // have none.
        igCurrentChampionnat.setParams(CHP_PARAM_ATINTR_RESULTATS_EQUIPE, QLatin1String(mode));
        prepareResultatsAthleIndoorTriathlon(l.get(), QStringLiteral("METHODE_MESURE_ELECTRIQUE"), 1, equipes,
                                             individuel);
    }
};

TEST_F(TriathlonTextesTest, WithoutEntriesBothArraysAreEmpty)
{
    textes("AUTO");
    EXPECT_EQ(individuel, QStringLiteral("[]"));
    EXPECT_EQ(equipes, QStringLiteral("[]"));
    // Both strings still hold "[]" from the call above, so finding them empty proves that a null
    // list clears them and does not just leave them alone.
    prepareResultatsAthleIndoorTriathlon(nullptr, QString(), 1, equipes, individuel);
    EXPECT_TRUE(individuel.isEmpty() && equipes.isEmpty());
}

TEST_F(TriathlonTextesTest, PupilsAloneOrInTheirTeam)
{
    // team 7: four pupils, one of them a non-starter in the run
    triathlete(QStringLiteral("A1"), {{"50M", 30}, {"LONGUEUR", 30}, {"POIDS", 30}}, QString(), 7);
    // The third value is the state: 3 marks the non-starter, with 0 points for that run, and is
    // printed as NP further down.
    triathlete(QStringLiteral("A2"), {{"50M", 0, 3}, {"LONGUEUR", 25}, {"POIDS", 25}}, QString(), 7);
    triathlete(QStringLiteral("A3"), {{"50M", 20}, {"LONGUEUR", 20}, {"POIDS", 20}}, QString(), 7);
    triathlete(QStringLiteral("A4"), {{"50M", 15}, {"LONGUEUR", 15}, {"POIDS", 15}}, QString(), 7);
    // team 8: three pupils, a formed team that cannot be ranked
    for (const char *n : {"B1", "B2", "B3"})
        triathlete(QLatin1String(n), {{"50M", 10}, {"LONGUEUR", 10}, {"POIDS", 10}}, QString(), 8);
    // alone, with a platform entry and a name with quotes and a backslash
    triathlete(QStringLiteral("S1"), {{"50M", 5}, {"LONGUEUR", 5}, {"POIDS", 5}});
    // r is a reference into the list, so these changes reach the builder; they must be made before
    // textes. The platform identifier is put on every member of team 7, and team 8 is left without
    // one.
    for (int n = 0; n < l->count(); ++n) {
        rInscription &r = l->item(n)->data;
        if (r.eleve.numec_eleve == QLatin1String("S1")) {
            r.tessor_identifiant = 4321;
            r.eleve.nom = QStringLiteral("O'Brien \"le\" \\");
        }
        if (r.equipe.id == 7)
            r.equipe.tessor_id = 77;
    }
    textes("FORMEE");

    // Only S1 is expected here, since pupils with a team are written inside it. Parsing also
    // proves that the quotes and the backslash in the name were escaped.
    const QJsonArray seuls = parsed(individuel);
    ASSERT_EQ(seuls.size(), 1);
    const QJsonObject s1 = seuls[0].toObject();
    EXPECT_EQ(s1[QStringLiteral("inscription_id")].toString(), QStringLiteral("4321"));
    EXPECT_EQ(s1[QStringLiteral("eleve")].toObject()[QStringLiteral("nom")].toString(),
              QStringLiteral("O'Brien \"le\" \\"));
    EXPECT_EQ(s1[QStringLiteral("niveau")].toString(), QStringLiteral("classique"));
    EXPECT_EQ(s1[QStringLiteral("numec_coord")].toString(), QStringLiteral("U1"));
    const QJsonObject c1 = competition(s1);
    EXPECT_EQ(c1[QStringLiteral("equip")].toString(), QStringLiteral("0"));
    // 5 + 5 + 5, sent as a string like the other numbers.
    EXPECT_EQ(c1[QStringLiteral("tot_pts")].toString(), QStringLiteral("15"));
    EXPECT_EQ(c1[QStringLiteral("epreuves")].toArray().size(), 3);
    EXPECT_EQ(c1[QStringLiteral("epreuves")].toArray()[0].toObject()[QStringLiteral("type_resultat")].toString(),
              QStringLiteral("T"));
    // Checked on the raw text because parsing would lose the padding around the key.
    EXPECT_TRUE(individuel.contains(QStringLiteral("   \"numec_etab\"     : ")));

    const QJsonArray lesEquipes = parsed(equipes);
    ASSERT_EQ(lesEquipes.size(), 2);
    const QJsonObject e7 = lesEquipes[0].toObject();
    const QJsonArray membres = e7[QStringLiteral("ind")].toArray();
    ASSERT_EQ(membres.size(), 4);
    // Stays empty if no event reads NP, in which case the check on its debug text fails.
    QJsonObject np;
    for (const QJsonValue m : membres) {
        const QJsonObject c = competition(m.toObject());
        EXPECT_EQ(c[QStringLiteral("equip")].toString(), QStringLiteral("1"));
        for (const QJsonValue e : c[QStringLiteral("epreuves")].toArray())
            if (e.toObject()[QStringLiteral("valeur")].toString() == QLatin1String("NP"))
                np = e.toObject();
    }
    EXPECT_TRUE(np[QStringLiteral("debug")].toString().contains(QStringLiteral(" - Non partant - 50M")))
        << equipes.toStdString();
    const QJsonObject equ7 = competition(e7[QStringLiteral("equ")].toObject());
    EXPECT_EQ(equ7[QStringLiteral("rang")].toString(), QStringLiteral("1"));
    // The platform's identifier, 77, and not the local team number 7.
    EXPECT_EQ(equ7[QStringLiteral("equipe")].toObject()[QStringLiteral("id")].toString(), QStringLiteral("77"));

    const QJsonObject equ8 = competition(lesEquipes[1].toObject()[QStringLiteral("equ")].toObject());
    // Its pupils have 30 points each, yet an unranked team is sent with a total of 0.
    EXPECT_EQ(equ8[QStringLiteral("tot_pts")].toString(), QStringLiteral("0"));
    // An absent rank and an empty one both read as an empty string, so either passes.
    EXPECT_EQ(equ8[QStringLiteral("rang")].toString(), QString());
    EXPECT_EQ(equ8[QStringLiteral("debug")].toString(), QStringLiteral("Equipe NON CLASSEE - "));
    // team 8 has no platform identifier
    EXPECT_FALSE(equ8[QStringLiteral("equipe")].toObject().contains(QStringLiteral("id")));
}

// Four pupils entered without a team are grouped by the AUTO mode, which leaves nobody for the
// individual text.
TEST_F(TriathlonTextesTest, AnAutomaticTeamCarriesNoIdentifier)
{
    for (const char *n : {"C1", "C2", "C3", "C4"})
        triathlete(QLatin1String(n), {{"50M", 30}, {"LONGUEUR", 30}, {"POIDS", 30}});
    textes("AUTO");
    EXPECT_EQ(individuel, QStringLiteral("[]"));
    const QJsonArray a = parsed(equipes);
    ASSERT_EQ(a.size(), 1);
    const QJsonObject equipe =
        competition(a[0].toObject()[QStringLiteral("equ")].toObject())[QStringLiteral("equipe")].toObject();
    EXPECT_TRUE(equipe[QStringLiteral("nom")].toString().startsWith(QStringLiteral("ASA_A")));
    EXPECT_FALSE(equipe.contains(QStringLiteral("id")));
}

// Works from rows stored in the database, unlike the tests above, so the upload goes through
// loading, building and sending.
class TriathlonEnvoiTest : public UploadTest {
protected:
    void SetUp() override
    {
        UploadTest::SetUp();
        championnat(cs_AthleIndoorTriathlon_BM);
        epreuve(1, QStringLiteral("Benjamins Garçons"), 1, QStringLiteral("50M"), QStringLiteral("COURSES"));
        paire(1, 1, CAT_B, GENRE_G);
        eleve(QStringLiteral("E1"), QStringLiteral("Martin"), QStringLiteral("Léo"), GENRE_G);
        inscrire(QStringLiteral("E1"), 1, 1);
        // a non-starter is sent with 0 points
        ASSERT_TRUE(insertOrUpdateResultat(QStringLiteral("E1"), S, 1, 1, QStringLiteral("3"),
                                           TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_ETAT));
        // Ties the championship kind to its text builder and to the description of its request;
        // this has to be in place before envoyerResultats is called.
        exportResultatsBuilders().set(cs_AthleIndoorTriathlon_BM, buildResultatsAthleIndoorTriathlon,
                                      envoiResultatsAthleIndoorTriathlon());
    }
};

TEST_F(TriathlonEnvoiTest, OneCompetitionReachesThePlatform)
{
    ASSERT_TRUE(client->envoyerResultats(convertCurrentChampionnatSportToEnum())) << FGlobalErrorText.toStdString();
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].first, QStringLiteral("set_resultats_athletisme_indoor_triathlon"));
    // Stays empty if the request has no such field, so the size check below would not find its one
    // pupil.
    QString individuel;
    for (const auto &[k, v] : requests[0].second)
        if (k == QLatin1String("resultats_individuel"))
            individuel = v;
    const QJsonArray a = parsed(individuel);
    ASSERT_EQ(a.size(), 1);
    const QJsonObject epreuve = competition(a[0].toObject())[QStringLiteral("epreuves")].toArray()[0].toObject();
    // The state stored as "3" has come through the whole path as NP.
    EXPECT_EQ(epreuve[QStringLiteral("valeur")].toString(), QStringLiteral("NP"));
}

} // namespace
