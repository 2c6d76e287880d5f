// The result uploads against the stand-in platform, with builders of the test's own.

#include "core/uSession.h"
#include "sports/athletics_indoor/cExportResultatsAthleIndoor.h"
#include "sports/cross/uExportResultatsCross.h"
#include "sports/gymnastics/cGymnastiqueExportResultats.h"
#include "sports/mountainbike/uExportVtt.h"
#include "sports/swimming/uNatationEnvois.h"
#include "support/SportKinds.h"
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
    exportResultatsBuilders().set(
        cs_Cross,
        [](const recEnvoiDemande &d) {
            return QVector<recEnvoiResultats>{{QString(), d.nCompetitionId == 2 ? kInd : QStringLiteral("[]"),
                                               QStringLiteral("[]"), QString(), QString()}};
        },
        envoiResultatsCross());
    EXPECT_TRUE(client->envoyerResultats(cs_Cross));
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
    exportResultatsBuilders().set(
        cs_Natation,
        [](const recEnvoiDemande &d) {
            return QVector<recEnvoiResultats>{{QString(), d.competition->data.is_relais ? kInd : QStringLiteral("[]"),
                                               QString(), QString(), QString()}};
        },
        envoiResultatsNatation());
    EXPECT_TRUE(client->envoyerResultats(cs_Natation));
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

TEST_F(UploadTest, IndoorChallengeWhoseIndividualRequestFailsSendsNoTeams)
{
    championnat(cs_AthleIndoor);
    exportResultatsBuilders().set(
        cs_AthleIndoor,
        [](const recEnvoiDemande &) {
            const QString eqp = QStringLiteral("[{\"equipe\": \"1\"}]");
            return QVector<recEnvoiResultats>{{QString(), kInd, eqp, QString(), QStringLiteral("CHALLENGES SAUTS")},
                                              {QString(), kInd, eqp, QString(), QStringLiteral("CHALLENGES LANCERS")},
                                              {QString(), QStringLiteral("[]"), QStringLiteral("[]"), QString(),
                                               QStringLiteral("CHALLENGES COURSES")}};
        },
        envoiResultatsAthleIndoor());
    // jumps: the individual request fails; throws: both go
    gStandIn->answers(QStringLiteral("set_resultats_athletisme_indoor"), {echec(QStringLiteral("Refusé"))});
    EXPECT_FALSE(client->envoyerResultats(cs_AthleIndoor));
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
    // the sports' shapes, with builders of the test's own
    registerGymnastiqueExportResultats(exportResultatsBuilders());
    registerNatationEnvois(exportResultatsBuilders());
    const TEnvoiForme gymnastique = *exportResultatsBuilders().forme(cs_GymnastiqueElite);
    const TEnvoiForme criterium = *exportResultatsBuilders().forme(cs_NatationCriterium);
    exportResultatsBuilders().set(
        cs_GymnastiqueElite,
        [](const recEnvoiDemande &) {
            return QVector<recEnvoiResultats>{
                {QString(), kInd, QStringLiteral("[]"), QString(), QStringLiteral("BENJAMINES")},
                {QString(), QStringLiteral("[]"), QString(), QString(), QStringLiteral("MINIMES")},
                {QString(), QString(), kInd, QString(), QStringLiteral("CADETTES ET MINIMES")}};
        },
        gymnastique);
    exportResultatsBuilders().set(
        cs_NatationCriterium,
        [](const recEnvoiDemande &) {
            return QVector<recEnvoiResultats>{{QStringLiteral("Natation criterium"), kInd, QString(),
                                               QStringLiteral("NATATION CRITERIUM"), QStringLiteral("COLLEGE ELITE")},
                                              {QStringLiteral("Natation criterium"), QStringLiteral("[]"),
                                               QStringLiteral("[]"), QStringLiteral("NATATION CRITERIUM"),
                                               QStringLiteral("LYCEE ELITE")}};
        },
        criterium);
    // gymnastics: a category with nothing to send counts neither way
    EXPECT_TRUE(client->envoyerResultats(cs_GymnastiqueElite));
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
    EXPECT_TRUE(client->envoyerResultats(cs_NatationCriterium));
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
    exportResultatsBuilders().set(
        cs_Vtt_Individuel,
        [](const recEnvoiDemande &) {
            return QVector<recEnvoiResultats>{{QStringLiteral("d"), QStringLiteral("[{\"nom\": \"A\"B\"}]"), QString(),
                                               QStringLiteral("VTT"), QStringLiteral("C")}};
        },
        envoiResultatsVtt());
    EXPECT_FALSE(client->envoyerResultats(cs_Vtt_Individuel));
    EXPECT_TRUE(logged(QStringLiteral("Resultats du VTT envoyés - erreur : ")));
    EXPECT_TRUE(FGlobalErrorText.contains(QStringLiteral("JSON invalide dans resultats_individuel")))
        << FGlobalErrorText.toStdString();
    EXPECT_TRUE(logged(QStringLiteral("Resultats de \"VTT\" pour \"C\" - envoyés en erreur : ")));

    // nobody connected, or a kind without builder: false, nothing sent
    gStandIn->reset();
    exportResultatsBuilders().erase(cs_Cross);
    EXPECT_FALSE(client->envoyerResultats(cs_Cross));
    igUtilisateur.data.numec = EMPTY_VALUE;
    EXPECT_FALSE(client->envoyerResultats(cs_GymnastiqueElite));
    EXPECT_FALSE(client->envoyerResultats(cs_Escalade));
    EXPECT_FALSE(client->envoyerResultats(cs_NatationCriterium));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(box.nShowCount, 0);
}

// A shape of the test's own, on the generic service: competition by competition (a competition of
// two events once), the measurement type given to the builder, a second request only once the first
// of its competition went through, and the closing log line.
TEST_F(UploadTest, AShapeOfItsOwnIsSentAsItSays)
{
    championnat(cs_Escalade);
    epreuve(1, QStringLiteral("Bloc"), 9, QStringLiteral("Essai"));
    paire(1, 9, CAT_B, GENRE_F);
    epreuve(1, QStringLiteral("Bloc"), 8, QStringLiteral("Voie"));
    paire(1, 8, CAT_B, GENRE_F);
    epreuve(2, QStringLiteral("Vitesse"), 7, QStringLiteral("Essai"));
    paire(2, 7, CAT_B, GENRE_F);
    TEnvoiForme forme;
    forme.parcours = ep_Competition;
    forme.typeMesure = true;
    forme.journalSucces = QStringLiteral("Test envoyé - succès");
    forme.journalErreur = QStringLiteral("Test envoyé - erreur : ");
    forme.requetes = [](const recEnvoiResultats &t, const TCompetition *c) {
        const QString nom = c->data.libelle;
        recRequeteResultats premiere;
        premiere.service = QStringLiteral("set_resultats_generique");
        premiere.champs = {{QStringLiteral("description"), nom},
                           {QStringLiteral("resultats_individuel"), t.individuel}};
        premiere.libelle = nom;
        premiere.journal = QStringLiteral("Test ") + nom;
        recRequeteResultats seconde = premiere;
        seconde.champs = {{QStringLiteral("description"), nom + QStringLiteral(" bis")},
                          {QStringLiteral("resultats_equipe"), t.equipe}};
        seconde.journal = QStringLiteral("Test bis ") + nom;
        seconde.apresSucces = true;
        return QVector<recRequeteResultats>{premiere, seconde};
    };
    QStringList asked;
    exportResultatsBuilders().set(
        cs_Escalade,
        [&asked](const recEnvoiDemande &d) {
            asked << QString::number(d.nCompetitionId) + QLatin1Char(' ') + d.sTypeMesure;
            return QVector<recEnvoiResultats>{{QString(), kInd, QStringLiteral("[]"), QString(), QString()}};
        },
        forme);
    // the first competition's first request refused: its second is not sent, the next competition is
    gStandIn->answers(QStringLiteral("set_resultats_generique"), {echec(QStringLiteral("Refusé"))});
    dialogs.messages.clear();
    EXPECT_FALSE(client->envoyerResultats(cs_Escalade));
    const QString typeMesure = igCurrentChampionnat.getParamTypeMesure();
    EXPECT_EQ(asked, (QStringList{QStringLiteral("1 ") + typeMesure, QStringLiteral("2 ") + typeMesure}));
    const auto s = sent();
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[0].second, (TFields{{QStringLiteral("description"), QStringLiteral("Bloc")},
                                    {QStringLiteral("resultats_individuel"), kInd}}));
    EXPECT_EQ(s[1].second, (TFields{{QStringLiteral("description"), QStringLiteral("Vitesse")},
                                    {QStringLiteral("resultats_individuel"), kInd}}));
    EXPECT_EQ(s[2].second, (TFields{{QStringLiteral("description"), QStringLiteral("Vitesse bis")},
                                    {QStringLiteral("resultats_equipe"), QStringLiteral("[]")}}));
    EXPECT_TRUE(logged(QStringLiteral("Test Bloc - erreur : ")));
    EXPECT_TRUE(logs().contains(QStringLiteral("Test bis Vitesse - succès")));
    EXPECT_FALSE(logged(QStringLiteral("Test bis Bloc")));
    EXPECT_TRUE(logged(QStringLiteral("Test envoyé - erreur : ")));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("Requêtes envoyées : 3, dont 1 en erreur.")))
        << dialogs.messages.first().toStdString();
}

// ---- One upload of many requests: one progress, one summary, stopped by a platform that does not
// answer or by the user

// The individual mountain-bike upload of 30 categories.
void trenteCategories()
{
    exportResultatsBuilders().set(
        cs_Vtt_Individuel,
        [](const recEnvoiDemande &) {
            QVector<recEnvoiResultats> textes;
            for (int i = 1; i <= 30; ++i)
                textes.append(
                    {QStringLiteral("d"), kInd, QString(), QStringLiteral("VTT"), QStringLiteral("C%1").arg(i)});
            return textes;
        },
        envoiResultatsVtt());
}

int posts(TStandIn &standIn)
{
    int n = 0;
    for (const QJsonValue r : standIn.requests())
        n += r.toObject().value(QStringLiteral("method")).toString() == QLatin1String("POST") ? 1 : 0;
    return n;
}

TEST_F(UploadTest, PlatformRefusalsAreSummedUpInOneMessage)
{
    championnat(cs_Vtt_Individuel);
    trenteCategories();
    // every third category refused: 10 of 30
    QList<QJsonObject> answers;
    for (int i = 1; i <= 30; ++i)
        answers << (i % 3 == 0 ? echec(QStringLiteral("Catégorie C%1 inconnue").arg(i)) : wsStatus(0));
    gStandIn->answers(QStringLiteral("set_resultats_generique"), answers);
    dialogs.messages.clear();
    EXPECT_FALSE(client->envoyerResultats(cs_Vtt_Individuel));
    EXPECT_EQ(sent().size(), 30) << "a refusal does not stop the others";
    ASSERT_EQ(dialogs.messages.size(), 1);
    const QStringList lines = dialogs.messages.first().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 13) << dialogs.messages.first().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("L'envoi des résultats s'est terminé avec des erreurs."));
    EXPECT_EQ(lines[1], QStringLiteral("Requêtes envoyées : 30, dont 10 en erreur."));
    EXPECT_EQ(lines[2], QStringLiteral("- \"VTT\" pour \"C3\" : Message du serveur : Catégorie C3 inconnue"));
    EXPECT_EQ(lines[11], QStringLiteral("- \"VTT\" pour \"C30\" : Message du serveur : Catégorie C30 inconnue"));
    EXPECT_EQ(lines[12], QStringLiteral("Vérifiez sur TESSOR ce qui a été reçu avant d'envoyer de nouveau."));
    EXPECT_EQ(box.position, 30);
    EXPECT_EQ(box.maximum, 30);
    EXPECT_EQ(box.nShowCount, 0);
    EXPECT_TRUE(logged(QStringLiteral("Resultats du VTT envoyés - erreur : ")));

    // more than ten: the rest counted
    answers.clear();
    for (int i = 1; i <= 30; ++i)
        answers << (i % 2 == 0 ? echec(QStringLiteral("Non")) : wsStatus(0));
    gStandIn->reset();
    gStandIn->answers(QStringLiteral("set_resultats_generique"), answers);
    dialogs.messages.clear();
    EXPECT_FALSE(client->envoyerResultats(cs_Vtt_Individuel));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral(
        "Requêtes envoyées : 30, dont 15 en erreur.\r\n- \"VTT\" pour \"C2\" : Message du serveur : Non")));
    EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("\r\n- et 5 autres erreurs (voir le journal).\r\n")));
}

// A platform that answers with an error page of its server (an HTML 502): the
// connection worked; the summary says that the platform answered an error, its
// status, and that nothing was recorded for that request. The others go on.
TEST_F(UploadTest, AnErrorPageOfThePlatformIsToldWithItsStatus)
{
    championnat(cs_Vtt_Individuel);
    trenteCategories();
    QList<QJsonObject> answers{{{QStringLiteral("http"), 502}, {QStringLiteral("html"), true}}};
    for (int i = 2; i <= 30; ++i)
        answers << wsStatus(0);
    gStandIn->answers(QStringLiteral("set_resultats_generique"), answers);
    dialogs.messages.clear();
    EXPECT_FALSE(client->envoyerResultats(cs_Vtt_Individuel));
    EXPECT_EQ(sent().size(), 30);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.first(),
              QStringLiteral("L'envoi des résultats s'est terminé avec des erreurs.\r\n"
                             "Requêtes envoyées : 30, dont 1 en erreur.\r\n"
                             "- \"VTT\" pour \"C1\" : Le serveur 127.0.0.1 a répondu par une erreur (HTTP 502 Bad "
                             "Gateway) : rien n'a été enregistré pour cette requête.\r\n"
                             "Vérifiez sur TESSOR ce qui a été reçu avant d'envoyer de nouveau."));
}

// A server that reads the request and cuts the connection before answering, as often as asked: the
// upload's first request reaches it once, and the upload stops there.
TEST_F(UploadTest, AnUploadReachesThePlatformOnceWhenTheConnectionIsCut)
{
    championnat(cs_Vtt_Individuel);
    trenteCategories();
    const QJsonObject cut{{QStringLiteral("close"), true}};
    gStandIn->answers(QStringLiteral("set_resultats_generique"), {cut, cut, cut, cut});
    dialogs.messages.clear();
    EXPECT_FALSE(client->envoyerResultats(cs_Vtt_Individuel));
    EXPECT_EQ(posts(*gStandIn), 1);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral(
                  "L'envoi des résultats a été arrêté : le serveur n'a pas répondu.\r\n"
                  "Requêtes envoyées : 1, dont 1 en erreur.\r\n"
                  "- \"VTT\" pour \"C1\" : La connexion au serveur 127.0.0.1 a été coupée avant sa réponse : "
                  "l'envoi n'a pas été répété, il a peut-être été reçu.\r\n"
                  "Les résultats suivants n'ont pas été envoyés.\r\n"
                  "Vérifiez sur TESSOR ce qui a été reçu avant d'envoyer de nouveau.")});
    EXPECT_EQ(box.nShowCount, 0);
}

// A platform slower than the time-out: one time-out, not thirty.
TEST_F(UploadTest, ASlowPlatformCostsOneTimeOut)
{
    championnat(cs_Vtt_Individuel);
    trenteCategories();
    QJsonObject slow = wsStatus(0);
    slow.insert(QStringLiteral("hold"), true);
    gStandIn->answers(QStringLiteral("set_resultats_generique"), QList<QJsonObject>(30, slow));
    qputenv("ARENOV_WS_TIMEOUT", "1");
    client = std::make_unique<TdataModuleApiRest>();
    qunsetenv("ARENOV_WS_TIMEOUT");
    dialogs.messages.clear();
    EXPECT_FALSE(client->envoyerResultats(cs_Vtt_Individuel));
    EXPECT_EQ(posts(*gStandIn), 1);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(
        QStringLiteral("L'envoi des résultats a été arrêté : le serveur n'a pas répondu.\r\n"
                       "Requêtes envoyées : 1, dont 1 en erreur.\r\n"
                       "- \"VTT\" pour \"C1\" : Le serveur 127.0.0.1 n'a pas répondu dans le délai de 1 s")))
        << dialogs.messages.first().toStdString();
}

// The wait box's cancel button, pressed as the second request is answered.
class TCancellingBox : public TNullWaitBox {
public:
    int cancelAt = 2;
    bool cancelShown = false;
    void setProgress(int pos, int max) override
    {
        TNullWaitBox::setProgress(pos, max);
        cancelShown = cancelShown || cancelVisible;
        if (pos == cancelAt && onCancel)
            onCancel(QStringLiteral("Annulation par l'utilisateur"));
    }
};

TEST_F(UploadTest, AnUploadCanBeCancelledBetweenRequests)
{
    championnat(cs_Vtt_Individuel);
    trenteCategories();
    TCancellingBox cancelling;
    setWaitBox(&cancelling);
    dialogs.messages.clear();
    EXPECT_FALSE(client->envoyerResultats(cs_Vtt_Individuel));
    EXPECT_EQ(posts(*gStandIn), 2);
    EXPECT_TRUE(cancelling.cancelShown);
    EXPECT_FALSE(static_cast<bool>(cancelling.onCancel)) << "the callback goes with the upload";
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("L'envoi des résultats a été annulé.\r\n"
                                                           "Requêtes envoyées : 2, dont 0 en erreur.\r\n"
                                                           "Les résultats suivants n'ont pas été envoyés.\r\n"
                                                           "Vérifiez sur TESSOR ce qui a été reçu avant d'envoyer "
                                                           "de nouveau.")});
    EXPECT_EQ(cancelling.nShowCount, 0);
    setWaitBox(&box);
}

TEST_F(UploadTest, GenericTextsSavedInsteadOfSent)
{
    championnat(cs_Escalade);
    const QDir debug(GetCommonAppDataDirectoryLogs() + QStringLiteral("debug"));
    const auto files = [&] { return debug.entryList({QStringLiteral("*_COLLEGE ELITE_resultats_*")}, QDir::Files); };
    for (const QString &f : files())
        QFile::remove(debug.filePath(f));
    EXPECT_TRUE(exportResultatsSauver(
        {QStringLiteral("d"), kInd, QString(), QStringLiteral("s"), QStringLiteral("COLLEGE ELITE")}));
    EXPECT_TRUE(sent().isEmpty());
    const QStringList saved = files();
    ASSERT_EQ(saved.size(), 2);
    QFile equipe(debug.filePath(saved.filter(QStringLiteral("_resultats_equipe_")).value(0)));
    ASSERT_TRUE(equipe.open(QIODevice::ReadOnly));
    EXPECT_EQ(equipe.readAll(), QByteArray("[]\r\n"));
    for (const QString &f : saved)
        QFile::remove(debug.filePath(f));
    // nothing to send: no file, no request
    EXPECT_FALSE(exportResultatsSauver(
        {QStringLiteral("d"), QStringLiteral("[]"), QString(), QStringLiteral("s"), QStringLiteral("COLLEGE ELITE")}));
    EXPECT_TRUE(files().isEmpty());
}

} // namespace
