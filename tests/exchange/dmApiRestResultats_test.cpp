// The result uploads against the stand-in platform, with builders of the test's own.

#include "core/uSession.h"
#include "support/UploadFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

namespace {

const QString kInd = QStringLiteral(R"([{   "numec": "T1","eleve" : {   "nom"           : "O\"Neil"}}])");

TEST_F(UploadTest, CrossSendsBothTextsOfACompetitionWithResults)
{
    championnat(cs_Cross);
    epreuve(1, QStringLiteral("Cross A"), 9, QStringLiteral("Course"));
    paire(1, 9, CAT_B, GENRE_F);
    epreuve(2, QStringLiteral("Cross B"), 9, QStringLiteral("Course"));
    paire(2, 9, CAT_B, GENRE_F);
    exportResultatsBuilders().set(cs_Cross, [](const recEnvoiDemande &d) {
        return QVector<recEnvoiResultats>{{QString(), d.nCompetitionId == 2 ? kInd : QStringLiteral("[]"),
                                           QStringLiteral("[]"), QString(), QString()}};
    });
    EXPECT_TRUE(client->sw_Set_Resultats_Cross(S, CHAMPIONNAT));
    const auto s = sent();
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].first, QStringLiteral("set_resultats_cross"));
    EXPECT_EQ(s[0].second, (TFields{{QStringLiteral("resultats_individuel"), kInd}}));
    EXPECT_EQ(s[1].second, (TFields{{QStringLiteral("resultats_equipe"), QStringLiteral("[]")}}));
    EXPECT_EQ(logs(), (QSet<QString>{
                          QStringLiteral("Envoi des résultats..."),
                          QStringLiteral("Resultats (resultats_individuel) CROSS envoyés pour la compétition : "
                                         "\"Cross B\" - succès"),
                          QStringLiteral("Resultats (resultats_equipe) CROSS envoyés pour la compétition : "
                                         "\"Cross B\" - succès"),
                      }));
    EXPECT_EQ(box.nShowCount, 0);
}

TEST_F(UploadTest, PlainSwimmingRelayGoesInTheTeamField)
{
    championnat(cs_Natation);
    epreuve(1, QStringLiteral("100 NL"), 9, QStringLiteral("Nage"), QStringLiteral("Nage libre"));
    paire(1, 9, CAT_B, GENRE_F);
    epreuve(2, QStringLiteral("4x50 NL"), 8, QStringLiteral("Relais"), QStringLiteral("Relais"));
    paire(2, 8, CAT_B, GENRE_F);
    exportResultatsBuilders().set(cs_Natation, [](const recEnvoiDemande &d) {
        return QVector<recEnvoiResultats>{
            {QString(), d.competition->data.is_relais ? kInd : QStringLiteral("[]"), QString(), QString(), QString()}};
    });
    EXPECT_TRUE(client->sw_Set_Resultats_Natation(S, CHAMPIONNAT));
    const auto s = sent();
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].first, QStringLiteral("set_resultats_natation"));
    EXPECT_EQ(s[0].second, (TFields{{QStringLiteral("resultats_individuel"), QStringLiteral("[]")}}));
    EXPECT_EQ(s[1].second, (TFields{{QStringLiteral("resultats_equipe"), kInd}}));
    EXPECT_TRUE(
        logs().contains(QStringLiteral("Resultats NATATION envoyés pour la compétition : \"4x50 NL\" - succès")));

    // a request failing mid-upload: the others are still sent, the upload fails
    gStandIn->reset();
    gStandIn->answers(QStringLiteral("set_resultats_natation"), {echec(QStringLiteral("Refusé"))});
    dialogs.messages.clear();
    EXPECT_FALSE(client->sw_Set_Resultats_Natation(S, CHAMPIONNAT));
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
    exportResultatsBuilders().set(cs_Natation, [&built](const recEnvoiDemande &) {
        ++built;
        return QVector<recEnvoiResultats>{{QString(), QStringLiteral("[]"), QString(), QString(), QString()}};
    });
    EXPECT_FALSE(client->sw_Set_Resultats_Natation(S, CHAMPIONNAT));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Aucun résultat à envoyer pour ce championnat.")});
    EXPECT_EQ(built, 2);
}

TEST_F(UploadTest, IndoorChallengeWhoseIndividualRequestFailsSendsNoTeams)
{
    championnat(cs_AthleIndoor);
    exportResultatsBuilders().set(cs_AthleIndoor, [](const recEnvoiDemande &) {
        const QString eqp = QStringLiteral("[{\"equipe\": \"1\"}]");
        return QVector<recEnvoiResultats>{
            {QString(), kInd, eqp, QString(), QStringLiteral("CHALLENGES SAUTS")},
            {QString(), kInd, eqp, QString(), QStringLiteral("CHALLENGES LANCERS")},
            {QString(), QStringLiteral("[]"), QStringLiteral("[]"), QString(), QStringLiteral("CHALLENGES COURSES")}};
    });
    // jumps: the individual request fails; throws: both go
    gStandIn->answers(QStringLiteral("set_resultats_athletisme_indoor"), {echec(QStringLiteral("Refusé"))});
    EXPECT_FALSE(client->sw_Set_Resultats_AthleIndoor(S, CHAMPIONNAT));
    const auto s = sent();
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[0].second, (TFields{{QStringLiteral("resultats_individuel"), kInd},
                                    {QStringLiteral("resultats_equipe"), QStringLiteral("[]")}}));
    EXPECT_EQ(s[1].second, s[0].second);
    EXPECT_EQ(s[2].second, (TFields{{QStringLiteral("resultats_individuel"), QStringLiteral("[]")},
                                    {QStringLiteral("resultats_equipe"), QStringLiteral("[{\"equipe\": \"1\"}]")}}));
    EXPECT_EQ(logs().size(), 3);
    EXPECT_TRUE(logged(QStringLiteral(
        "Resultats d'Athlétisme Indoor envoyés pour le challenge \"CHALLENGES SAUTS / Individuel\" - erreur : ")));
    EXPECT_TRUE(logs().contains(QStringLiteral(
        "Resultats d'Athlétisme Indoor envoyés pour le challenge \"CHALLENGES LANCERS / Individuel\" - succès")));
    EXPECT_TRUE(logs().contains(QStringLiteral(
        "Resultats d'Athlétisme Indoor envoyés pour le challenge \"CHALLENGES LANCERS / Equipe\" - succès")));
}

TEST_F(UploadTest, OutcomesOfTheOtherTransports)
{
    championnat(cs_GymnastiqueElite);
    exportResultatsBuilders().set(cs_GymnastiqueElite, [](const recEnvoiDemande &) {
        return QVector<recEnvoiResultats>{
            {QString(), kInd, QStringLiteral("[]"), QString(), QStringLiteral("BENJAMINES")},
            {QString(), QStringLiteral("[]"), QString(), QString(), QStringLiteral("MINIMES")},
            {QString(), QString(), kInd, QString(), QStringLiteral("CADETTES ET MINIMES")}};
    });
    exportResultatsBuilders().set(cs_NatationCriterium, [](const recEnvoiDemande &) {
        return QVector<recEnvoiResultats>{{QStringLiteral("Natation criterium"), kInd, QString(),
                                           QStringLiteral("NATATION CRITERIUM"), QStringLiteral("COLLEGE ELITE")},
                                          {QStringLiteral("Natation criterium"), QStringLiteral("[]"),
                                           QStringLiteral("[]"), QStringLiteral("NATATION CRITERIUM"),
                                           QStringLiteral("LYCEE ELITE")}};
    });
    // gymnastics: a category with nothing to send counts neither way
    EXPECT_TRUE(client->sw_Set_Resultats_GymnastiqueEliteFemme(S, CHAMPIONNAT));
    auto s = sent();
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].first, QStringLiteral("set_resultats_gymnastique_elite_femme"));
    EXPECT_EQ(s[1].second, (TFields{{QStringLiteral("resultats_individuel"), QStringLiteral("[]")},
                                    {QStringLiteral("resultats_equipe"), kInd}}));
    EXPECT_TRUE(logs().contains(QStringLiteral("Resultats de Gymnastique Elite Femme envoyés - succès")));
    EXPECT_TRUE(
        logs().contains(QStringLiteral("Resultats de Gymnastique envoyés pour la catégorie \"BENJAMINES\" - succès")));

    // the generic transport: the empty level is not sent, "[]" stands for an empty text
    gStandIn->reset();
    EXPECT_TRUE(client->sw_Set_Resultats_Natation_Criterium(S, CHAMPIONNAT));
    s = sent();
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].first, QStringLiteral("set_resultats_generique"));
    EXPECT_EQ(s[0].second, (TFields{{QStringLiteral("description"), QStringLiteral("Natation criterium")},
                                    {QStringLiteral("resultats_individuel"), kInd},
                                    {QStringLiteral("resultats_equipe"), QStringLiteral("[]")}}));
    EXPECT_TRUE(logs().contains(
        QStringLiteral("Resultats de \"NATATION CRITERIUM\" pour \"COLLEGE ELITE\" - envoyés avec succès")));
    EXPECT_TRUE(logs().contains(QStringLiteral("Resultats de Natation Criterium envoyés - succès")));

    // a text the platform cannot read is refused, and the upload says so
    exportResultatsBuilders().set(cs_Vtt_Individuel, [](const recEnvoiDemande &) {
        return QVector<recEnvoiResultats>{{QStringLiteral("d"), QStringLiteral("[{\"nom\": \"A\"B\"}]"), QString(),
                                           QStringLiteral("VTT"), QStringLiteral("C")}};
    });
    EXPECT_FALSE(client->sw_Set_Resultats_VTT_Individuel());
    EXPECT_TRUE(logged(QStringLiteral("Resultats du VTT envoyés - erreur : ")));
    EXPECT_TRUE(FGlobalErrorText.contains(QStringLiteral("JSON invalide dans resultats_individuel")))
        << FGlobalErrorText.toStdString();
    EXPECT_TRUE(logged(QStringLiteral("Resultats de \"VTT\" pour \"C\" - envoyés en erreur : ")));

    // nobody connected, or a kind without builder: false, nothing sent
    gStandIn->reset();
    exportResultatsBuilders().erase(cs_Cross);
    EXPECT_FALSE(client->sw_Set_Resultats_Cross(S, CHAMPIONNAT));
    igUtilisateur.data.numec = EMPTY_VALUE;
    EXPECT_FALSE(client->sw_Set_Resultats_GymnastiqueEliteFemme(S, CHAMPIONNAT));
    EXPECT_FALSE(client->sw_Set_Resultats_Escalade());
    EXPECT_FALSE(client->sw_Set_Resultats_Generique(QStringLiteral("d"), kInd, QString(), QStringLiteral("s"),
                                                    QStringLiteral("c"), true));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(box.nShowCount, 0);
}

TEST_F(UploadTest, GenericTextsSavedInsteadOfSent)
{
    championnat(cs_Escalade);
    const QDir debug(GetCommonAppDataDirectoryLogs() + QStringLiteral("debug"));
    const auto files = [&] { return debug.entryList({QStringLiteral("*_COLLEGE ELITE_resultats_*")}, QDir::Files); };
    for (const QString &f : files())
        QFile::remove(debug.filePath(f));
    EXPECT_TRUE(client->sw_Set_Resultats_Generique(QStringLiteral("d"), kInd, QString(), QStringLiteral("s"),
                                                   QStringLiteral("COLLEGE ELITE"), false));
    EXPECT_TRUE(sent().isEmpty());
    const QStringList saved = files();
    ASSERT_EQ(saved.size(), 2);
    QFile equipe(debug.filePath(saved.filter(QStringLiteral("_resultats_equipe_")).value(0)));
    ASSERT_TRUE(equipe.open(QIODevice::ReadOnly));
    EXPECT_EQ(equipe.readAll(), QByteArray("[]\r\n"));
    for (const QString &f : saved)
        QFile::remove(debug.filePath(f));
    // nothing to send: no file, no request
    EXPECT_FALSE(client->sw_Set_Resultats_Generique(QStringLiteral("d"), QStringLiteral("[]"), QString(),
                                                    QStringLiteral("s"), QStringLiteral("COLLEGE ELITE"), false));
    EXPECT_TRUE(files().isEmpty());
}

} // namespace
