// The shared upload mechanism against the stand-in platform, with builders and shapes of the
// test's own (a sport's own shape is tested with its sport).

#include "core/uSession.h"
#include "support/SportKinds.h"
#include "support/UploadFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

#include <functional>

namespace {

const QString kInd = QStringLiteral(R"([{   "numec": "T1","eleve" : {   "nom"           : "O\"Neil"}}])");

// The whole championship on the generic service, with closing log lines of the test's own.
TEnvoiForme formeEnvoiEssai()
{
    return formeGenerique(QStringLiteral("Envoi des résultats..."),
                          QStringLiteral("Resultats de l'essai envoyés - succès"),
                          QStringLiteral("Resultats de l'essai envoyés - erreur : "));
}

TEST_F(UploadTest, OutcomesOfTheGenericTransport)
{
    championnat(cs_NatationCriterium);
    exportResultatsBuilders().set(
        cs_NatationCriterium,
        [](const recEnvoiDemande &) {
            return QVector<recEnvoiResultats>{{QStringLiteral("Natation criterium"), kInd, QString(),
                                               QStringLiteral("NATATION CRITERIUM"), QStringLiteral("COLLEGE ELITE")},
                                              {QStringLiteral("Natation criterium"), QStringLiteral("[]"),
                                               QStringLiteral("[]"), QStringLiteral("NATATION CRITERIUM"),
                                               QStringLiteral("LYCEE ELITE")}};
        },
        formeEnvoiEssai());
    // the empty level is not sent, "[]" stands for an empty text
    EXPECT_TRUE(client->envoyerResultats(cs_NatationCriterium));
    const auto s = sent();
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].first, QStringLiteral("set_resultats_generique"));
    EXPECT_EQ(s[0].second, (TFields{{QStringLiteral("description"), QStringLiteral("Natation criterium")},
                                    {QStringLiteral("resultats_individuel"), kInd},
                                    {QStringLiteral("resultats_equipe"), QStringLiteral("[]")}}));
    EXPECT_TRUE(logs().contains(
        QStringLiteral("Resultats de \"NATATION CRITERIUM\" pour \"COLLEGE ELITE\" - envoyés avec succès")));
    EXPECT_TRUE(logs().contains(QStringLiteral("Resultats de l'essai envoyés - succès")));

    // a text the platform cannot read is refused, and the upload says so
    exportResultatsBuilders().set(
        cs_Vtt_Individuel,
        [](const recEnvoiDemande &) {
            return QVector<recEnvoiResultats>{{QStringLiteral("d"), QStringLiteral("[{\"nom\": \"A\"B\"}]"), QString(),
                                               QStringLiteral("VTT"), QStringLiteral("C")}};
        },
        formeEnvoiEssai());
    EXPECT_FALSE(client->envoyerResultats(cs_Vtt_Individuel));
    EXPECT_TRUE(logged(QStringLiteral("Resultats de l'essai envoyés - erreur : ")));
    EXPECT_TRUE(FGlobalErrorText.contains(QStringLiteral("JSON invalide dans resultats_individuel")))
        << FGlobalErrorText.toStdString();
    EXPECT_TRUE(logged(QStringLiteral("Resultats de \"VTT\" pour \"C\" - envoyés en erreur : ")));

    // nobody connected, or a kind without builder: false, nothing sent
    gStandIn->reset();
    exportResultatsBuilders().erase(cs_Cross);
    EXPECT_FALSE(client->envoyerResultats(cs_Cross));
    igUtilisateur.data.numec = EMPTY_VALUE;
    EXPECT_FALSE(client->envoyerResultats(cs_Vtt_Individuel));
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

// Competition by competition, and event by event, against a platform that cuts the second request: the upload stops
// there and names the competitions it did not reach, which it never built.
TEST_F(UploadTest, AStoppedUploadNamesTheCompetitionsItDidNotReach)
{
    championnat(cs_Escalade);
    // in the order of the list, by name as by number
    const char *const competitions[] = {"Bloc", "Combiné", "Difficulté", "Vitesse"};
    for (int c = 1; c <= 4; ++c) {
        epreuve(c, QString::fromUtf8(competitions[c - 1]), 10 + c, QStringLiteral("Essai %1").arg(c));
        paire(c, 10 + c, CAT_B, GENRE_F);
    }
    for (const eEnvoiParcours parcours : {ep_Competition, ep_CompetitionEpreuve}) {
        SCOPED_TRACE(int(parcours));
        TEnvoiForme forme = formeEnvoiEssai();
        forme.parcours = parcours;
        forme.requetes = [](const recEnvoiResultats &t, const TCompetition *c) {
            recRequeteResultats r = requetesResultatsGeneriques(t, c).first();
            r.libelle = QLatin1Char('"') + c->data.libelle + QLatin1Char('"');
            return QVector<recRequeteResultats>{r};
        };
        QStringList built;
        exportResultatsBuilders().set(
            cs_Escalade,
            [&built](const recEnvoiDemande &d) {
                built << d.competition->data.libelle;
                return QVector<recEnvoiResultats>{
                    {QStringLiteral("d"), kInd, QString(), QStringLiteral("Escalade"), d.competition->data.libelle}};
            },
            forme);
        gStandIn->reset();
        gStandIn->answers(QStringLiteral("set_resultats_generique"), {wsStatus(0), {{QStringLiteral("close"), true}}});
        dialogs.messages.clear();
        EXPECT_FALSE(client->envoyerResultats(cs_Escalade));
        EXPECT_EQ(built, (QStringList{"Bloc", "Combiné"}));
        ASSERT_EQ(dialogs.messages.size(), 1);
        const auto nom = [parcours](int c, const char *competition) {
            return QStringLiteral("- \"%1\"").arg(QString::fromUtf8(competition)) +
                   (parcours == ep_CompetitionEpreuve ? QStringLiteral(" / \"Essai %1\"").arg(c) : QString());
        };
        EXPECT_TRUE(dialogs.messages.first().contains(
            QStringLiteral("\r\nLes résultats suivants n'ont pas été envoyés :\r\n") + nom(3, "Difficulté") +
            QStringLiteral("\r\n") + nom(4, "Vitesse") + QStringLiteral("\r\nVérifiez sur TESSOR")))
            << dialogs.messages.first().toStdString();
    }
}

// ---- One upload of many requests: one progress, one summary, stopped by a platform that does not
// answer or by the user

// An upload of 30 categories on the generic service.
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
        formeEnvoiEssai());
}

// The summary's lines of the categories from `from` on that a stopped upload did not send: twenty, then how many more.
QString nonEnvoyees(int from)
{
    QStringList lines{QStringLiteral("Les résultats suivants n'ont pas été envoyés :")};
    for (int i = from; i <= 30 && i < from + 20; ++i)
        lines << QStringLiteral("- \"VTT\" pour \"C%1\"").arg(i);
    if (30 - from + 1 > 20)
        lines << QStringLiteral("- et %1 autres.").arg(30 - from + 1 - 20);
    return lines.join(QStringLiteral("\r\n"));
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
    EXPECT_TRUE(logged(QStringLiteral("Resultats de l'essai envoyés - erreur : ")));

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
    EXPECT_EQ(
        dialogs.messages,
        QStringList{
            QStringLiteral("L'envoi des résultats a été arrêté : le serveur n'a pas répondu.\r\n"
                           "Requêtes envoyées : 1, dont 1 en erreur.\r\n"
                           "- \"VTT\" pour \"C1\" : La connexion au serveur 127.0.0.1 a été coupée avant sa réponse : "
                           "l'envoi n'a pas été répété, il a peut-être été reçu.\r\n") +
            nonEnvoyees(2) + QStringLiteral("\r\nVérifiez sur TESSOR ce qui a été reçu avant d'envoyer de nouveau.")});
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
    TStandIn::timeOutOnly([](const QString &service, const QList<QPair<QString, QString>> &) {
        return service == QLatin1String("set_resultats_generique");
    });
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
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("L'envoi des résultats a été annulé.\r\n"
                                         "Requêtes envoyées : 2, dont 0 en erreur.\r\n") +
                          nonEnvoyees(3) +
                          QStringLiteral("\r\nVérifiez sur TESSOR ce qui a été reçu avant d'envoyer de nouveau.")});
    EXPECT_EQ(cancelling.nShowCount, 0);
    setWaitBox(&box);
}

// The cancel button pressed while the platform holds the answer of the second request: the box serves
// its messages when each request's text shows, then again only while the client awaits the answer.
class TCancellingHeldBox : public TNullWaitBox {
public:
    int request = 0;            // the request whose text shows
    std::function<bool()> held; // the stand-in has the second request: pressed only then, however slow the machine
    int served = 0;
    bool cancelled = false;
    void updateWaitingBox(const QString &m) override
    {
        ++request;
        served = 0;
        TNullWaitBox::updateWaitingBox(m);
    }
    void processMessages() override
    {
        TNullWaitBox::processMessages();
        if (request != 2 || !cancelVisible || !onCancel || cancelled || (held && !held()) || ++served < 2)
            return;
        cancelled = true;
        onCancel(QStringLiteral("Annulation par l'utilisateur"));
    }
};

// A platform that holds its answer: the upload is cancelled from the box at once, not after its
// time-out; nothing more is sent, the store is as it was, and the organiser reads what was sent.
TEST_F(UploadTest, AHeldRequestIsCancelledFromTheBox)
{
    championnat(cs_Vtt_Individuel);
    trenteCategories();
    QJsonObject hold = wsStatus(0);
    hold.insert(QStringLiteral("hold"), true);
    gStandIn->answers(QStringLiteral("set_resultats_generique"), {wsStatus(0), hold});
    const auto store = [] {
        return iAccessDB->getQueryStrListValue(
            QStringLiteral("SELECT NUMEC_ELEVE || '|' || TYPE_RESULTAT || '|' || VALEUR_RESULTAT FROM RESULTATS"
                           " ORDER BY 1"),
            false);
    };
    const QString before = store();
    TCancellingHeldBox cancelling;
    cancelling.held = [] { return posts(*gStandIn) == 2; };
    setWaitBox(&cancelling);
    client->setTimeout(600000);
    dialogs.messages.clear();
    EXPECT_FALSE(client->envoyerResultats(cs_Vtt_Individuel));
    setWaitBox(&box);
    EXPECT_TRUE(cancelling.cancelled);
    EXPECT_EQ(posts(*gStandIn), 2);
    EXPECT_EQ(store(), before);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("L'envoi des résultats a été annulé.\r\n"
                                         "Requêtes envoyées : 2, dont 1 en erreur.\r\n"
                                         "- \"VTT\" pour \"C2\" : L'appel au serveur a été annulé avant sa "
                                         "réponse.\r\n") +
                          nonEnvoyees(3) +
                          QStringLiteral("\r\nVérifiez sur TESSOR ce qui a été reçu avant d'envoyer de nouveau.")});
    EXPECT_EQ(cancelling.nShowCount, 0);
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
