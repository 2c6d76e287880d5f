// The swimming uploads against the stand-in platform, through the sport's
// registration: the demonstration Criterium and Promotionnel championships,
// and a plain swimming championship's competitions one by one.

#include "core/aChampionnatsParametres.h"
#include "core/aPurgeDatabase.h"
#include "demo/uDemoDatabase.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uSportHooks.h"
#include "sports/swimming/rules/uNatationDemo.h"
#include "sports/swimming/uNatationEnvois.h"
#include "sports/swimming/uSportNatation.h"
#include "support/ResultatsJson.h"
#include "support/SportKinds.h"
#include "support/UploadFixture.h"
#include "ui/uEnvoiResultats.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

QString field(const TFields &fields, const QString &name)
{
    for (const auto &[k, v] : fields)
        if (k == name)
            return v;
    return {};
}

class NatationEnvoi : public UploadTest {
protected:
    TSportDispatch dispatch;
    TShellWindows shell;

    void SetUp() override
    {
        UploadTest::SetUp();
        registerResultatsUploads(dispatch);
        TSportRegistration r{dispatch, shell, sportHooks(), exportResultatsBuilders()};
        registerSportNatation(r);
    }
    void TearDown() override
    {
        sportHooks().clear();
        UploadTest::TearDown();
    }
    void demo()
    {
        // the demo is written in a database without an organiser's data
        cleanDataFromDatabase(false);
        rDemoOptions options;
        options.eleves = 40;
        buildDemoDatabase(options);
        gStandIn->useAsWebService(); // the demo writes the program's server settings
        igUtilisateur.loadSportIds();
    }
};

TEST_F(NatationEnvoi, CriteriumSendsEachLevelInOneRequest)
{
    demo();
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_NATATION_CHAMPIONNAT, demoDatabase().structureNumec));
    ASSERT_TRUE(dispatch.upload(cs_NatationCriterium)) << FGlobalErrorText.toStdString();
    const auto requests = sent();
    ASSERT_FALSE(requests.isEmpty());
    int individuels = 0;
    for (const auto &[service, fields] : requests) {
        EXPECT_EQ(service, QStringLiteral("set_resultats_generique"));
        const QString description = field(fields, QStringLiteral("description"));
        EXPECT_TRUE(QStringList({QStringLiteral("COLLEGE ELITE"), QStringLiteral("COLLEGE PROMOTIONNEL"),
                                 QStringLiteral("LYCEE ELITE"), QStringLiteral("LYCEE PROMOTIONNEL")})
                        .contains(description))
            << description.toStdString();
        individuels += resultatsJsonArray(field(fields, QStringLiteral("resultats_individuel"))).size();
        resultatsJsonArray(field(fields, QStringLiteral("resultats_equipe")));
    }
    EXPECT_GT(individuels, 0);
    EXPECT_TRUE(logs().contains(QStringLiteral("Resultats de Natation Criterium envoyés - succès")));
}

TEST_F(NatationEnvoi, PromotionnelSendsItsCompetitionsThenItsSubChampionships)
{
    demo();
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_NATATION_CHAMPIONNAT_PROMOTIONNEL,
                                                            demoDatabase().structureNumec));
    ASSERT_TRUE(dispatch.upload(cs_NatationPromotionnel)) << FGlobalErrorText.toStdString();
    const auto requests = sent();
    ASSERT_FALSE(requests.isEmpty());
    bool equipes = false;
    int individuels = 0;
    for (const auto &[service, fields] : requests) {
        const QString description = field(fields, QStringLiteral("description"));
        const QJsonArray ind = resultatsJsonArray(field(fields, QStringLiteral("resultats_individuel")));
        const QJsonArray eqp = resultatsJsonArray(field(fields, QStringLiteral("resultats_equipe")));
        // a competition's text, or a sub-championship's teams: never both, and the teams after
        EXPECT_TRUE(ind.isEmpty() || eqp.isEmpty()) << description.toStdString();
        EXPECT_FALSE(equipes && !ind.isEmpty()) << description.toStdString();
        equipes = equipes || !eqp.isEmpty();
        individuels += int(ind.size());
        EXPECT_TRUE(logs().contains(QStringLiteral("Resultats de \"Natation Promotionnel\" pour \"") + description +
                                    QStringLiteral("\" - envoyés avec succès")));
    }
    EXPECT_GT(individuels, 0);
}

// Every competition goes, its entries read from the database; relays in the team field.
TEST_F(NatationEnvoi, PlainSwimmingSendsEveryCompetitionOfTheChampionship)
{
    championnat(cs_Natation);
    epreuve(1, QStringLiteral("100 NL"), 9, QStringLiteral("100m NL"));
    paire(1, 9, CAT_B, GENRE_F);
    epreuve(2, QStringLiteral("4x50 NL"), 8, QStringLiteral("4x50m NL"));
    paire(2, 8, CAT_B, GENRE_F);
    eleve(QStringLiteral("N1"), QStringLiteral("NOM"), QStringLiteral("Zoé"), GENRE_F);
    inscrire(QStringLiteral("N1"), 1, 9);
    ASSERT_TRUE(dispatch.upload(cs_Natation)) << FGlobalErrorText.toStdString();
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 2);
    const QJsonArray ind = resultatsJsonArray(field(requests[0].second, QStringLiteral("resultats_individuel")));
    ASSERT_EQ(ind.size(), 1);
    EXPECT_EQ(ind[0][QStringLiteral("numec")].toString(), QStringLiteral("N1"));
    EXPECT_EQ(ind[0][QStringLiteral("competitions")][0][QStringLiteral("valeur")].toString(), QStringLiteral("0"));
    EXPECT_EQ(requests[1].second, (TFields{{QStringLiteral("resultats_individuel"), QStringLiteral("[]")}}));
}

// The plain swimming shape with texts of the test's own, sent as they are.
const QString kNatationTexteTel = QStringLiteral(R"([{   "numec": "T1","eleve" : {   "nom"           : "O\"Neil"}}])");

TEST_F(UploadTest, PlainSwimmingRelayGoesInTheTeamField)
{
    championnat(cs_Natation);
    epreuve(1, QStringLiteral("100 NL"), 9, QStringLiteral("Nage"), QStringLiteral("Nage libre"));
    paire(1, 9, CAT_B, GENRE_F);
    epreuve(2, QStringLiteral("4x50 NL"), 8, QStringLiteral("Relais"), QStringLiteral("Relais"));
    paire(2, 8, CAT_B, GENRE_F);
    exportResultatsBuilders().set(
        cs_Natation,
        [](const recEnvoiDemande &d) {
            return QVector<recEnvoiResultats>{{QString(),
                                               d.competition->data.is_relais ? kNatationTexteTel : QStringLiteral("[]"),
                                               QString(), QString(), QString()}};
        },
        envoiResultatsNatation());
    EXPECT_TRUE(client->envoyerResultats(cs_Natation));
    const auto s = sent();
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].first, QStringLiteral("set_resultats_natation"));
    EXPECT_EQ(s[0].second, (TFields{{QStringLiteral("resultats_individuel"), QStringLiteral("[]")}}));
    EXPECT_EQ(s[1].second, (TFields{{QStringLiteral("resultats_equipe"), kNatationTexteTel}}));
    EXPECT_TRUE(
        logs().contains(QStringLiteral("Resultats NATATION envoyés pour la compétition : \"4x50 NL\" - succès")));

    // a request failing mid-upload: the others are still sent, the upload fails
    gStandIn->reset();
    gStandIn->answers(QStringLiteral("set_resultats_natation"), {echec(QStringLiteral("Refusé"))});
    dialogs.messages.clear();
    EXPECT_FALSE(client->envoyerResultats(cs_Natation));
    EXPECT_EQ(sent().size(), 2);
    EXPECT_TRUE(logged(QStringLiteral("Resultats NATATION envoyés pour la compétition : \"100 NL\" - erreur : ")));
}

// Competitions that all have nothing to send: no "[]" request, and the user told.
TEST_F(UploadTest, PlainSwimmingWithoutAnyResultSendsNothing)
{
    championnat(cs_Natation);
    epreuve(1, QStringLiteral("100 NL"), 9, QStringLiteral("Nage"), QStringLiteral("Nage libre"));
    paire(1, 9, CAT_B, GENRE_F);
    epreuve(2, QStringLiteral("50 NL"), 8, QStringLiteral("Nage"), QStringLiteral("Nage libre"));
    paire(2, 8, CAT_B, GENRE_F);
    int built = 0;
    exportResultatsBuilders().set(
        cs_Natation,
        [&built](const recEnvoiDemande &) {
            ++built;
            return QVector<recEnvoiResultats>{{QString(), QStringLiteral("[]"), QString(), QString(), QString()}};
        },
        envoiResultatsNatation());
    EXPECT_FALSE(client->envoyerResultats(cs_Natation));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Aucun résultat à envoyer pour ce championnat.")});
    EXPECT_EQ(built, 2);
}

} // namespace
