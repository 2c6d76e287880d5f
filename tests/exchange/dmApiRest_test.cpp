#include "support/StandIn.h"

#include "core/DataModSGBD.h"
#include "core/aApplication.h"
#include "core/aParametres.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDebugLog.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"
#include "core/uWaitBox.h"
#include "demo/uDemoDatabase.h"
#include "exchange/dmApiRest.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"
#include "sports/climbing/rules/uEscaladeKinds.h"
#include "sports/cross/rules/uCrossKinds.h"
#include "sports/gymnastics/rules/uGymnastiqueKinds.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/swimming/rules/uNatationKinds.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include "support/SportKinds.h"
#include <functional>
#include <stdexcept>

namespace {

using TFields = QList<QPair<QString, QString>>;

const QString kLogin = QStringLiteral("zoé+test&co@exemple.fr");
// Adds "=", a space and a final "%" to the hard cases; a "%" left as it is would be taken for the
// start of an escape sequence.
const QString kPassword = QStringLiteral("m0t&pa+sse=é %");

// Joins the descriptions in the order of their ID, so a test can use endsWith() to check the
// newest entry and contains() for an entry anywhere in the log.
QString logsText()
{
    return iAccessDB->getQueryStrListValue(QStringLiteral("SELECT DESCRIPTION FROM LOGS ORDER BY ID"), false);
}

// Gives each test a new client, an empty user and a wait box that records instead of displaying.
// Tests call the client directly or go through callTest(), which sends the smallest valid request.
class ApiRestTest : public TWebServiceTest {
protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so the client is created and destroyed
        // while the base's environment is in place.
        TWebServiceTest::SetUp();
        // igUtilisateur is global and outlives a test: a user left by an earlier one would change
        // the sports and credentials sent here. It is reset again in TearDown.
        resetUtilisateur();
        setWaitBox(&box);
        client = std::make_unique<TdataModuleApiRest>();
        // Ten seconds replace the default of thirty, so a request that hangs fails its test
        // sooner. The time-out rows set their own, shorter delay.
        client->setTimeout(10000);
    }
    void TearDown() override
    {
        // The client goes before the wait box is unregistered, and the box is unregistered before
        // the fixture that owns it is destroyed; otherwise the global pointer would outlast the
        // object.
        client.reset();
        setWaitBox(nullptr);
        resetUtilisateur();
        // Environment variables belong to the process, not to the test. Left in place, these hosts
        // would give an address to the test that expects a missing one.
        qunsetenv("ARENOV_WS_HOST_PROD");
        qunsetenv("ARENOV_WS_HOST_TEST");
        TWebServiceTest::TearDown();
    }
    // The user of the later calls, as a login leaves it.
    static void connectUser()
    {
        // Writes the fields directly, without a request: the settings of the last connected user
        // are not touched, so a test that needs them must set them itself.
        igUtilisateur.data.numec = QStringLiteral("U1");
        igUtilisateur.data.email = kLogin;
        igUtilisateur.data.password = kPassword;
    }
    QJsonObject lastRequest()
    {
        // An empty object stands for "nothing was received": last() must not be called on an empty
        // array, and the lookups of the caller then give empty values that fail its comparison.
        const QJsonArray r = standIn().requests();
        return r.isEmpty() ? QJsonObject() : r.last().toObject();
    }
    // get_test with the flags given, as every service runs.
    bool callTest(bool bShowWaitBox, bool bSilence)
    {
        // The service is named twice: newRequest() starts the request with it, and the execution
        // takes it again. It heads many of the failure texts, as in "get_test\r\nListe vide, aucun
        // résultat !".
        client->newRequest(QStringLiteral("get_test"));
        // Not optional: executing get_test without this field throws std::logic_error before
        // anything is sent.
        client->addRequestParamTessorServeur();
        return client->swExecuteAndAnalyseResponse(QStringLiteral("get_test"), QStringLiteral("Test"), bShowWaitBox,
                                                   bSilence);
    }

    // Declared before the client so that it is destroyed after it, members being destroyed in
    // reverse order.
    TNullWaitBox box;
    std::unique_ptr<TdataModuleApiRest> client;
};

// ---- Addresses

TEST_F(ApiRestTest, AddressesFromProfilesAndSettings)
{
    TStandIn::forgetWebService();
    // The profile picks the host variable and the form of the address; `whole`, when filled,
    // replaces the result. An empty string stands for a setting that was not filled in.
    struct Case {
        const char *profile, *hostProd, *hostTest, *whole, *expected;
    };
    // zt_prod takes the production host, without a port and under /obrix; zt_dev and zt_recette
    // take the test host on port 8080. There is no fallback from one host to the other: zt_dev
    // with the production host alone gives an empty address. The complete address of the last row
    // wins over the profile and receives the final slash it lacks, which the service name needs
    // when it is appended.
    const Case cases[] = {
        {"zt_prod", "api.exemple.fr", "", "", "https://api.exemple.fr/obrix/api/1.0/"},
        {"zt_dev", "api.exemple.fr", "essai.exemple.fr", "", "https://essai.exemple.fr:8080/api/1.0/"},
        {"zt_recette", "", "essai.exemple.fr", "", "https://essai.exemple.fr:8080/api/1.0/"},
        {"zt_prod", "", "essai.exemple.fr", "", ""},
        {"zt_dev", "api.exemple.fr", "", "", ""},
        {"zt_prod", "api.exemple.fr", "", "https://127.0.0.1:4443/api/1.0", "https://127.0.0.1:4443/api/1.0/"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.profile) + " " + c.hostProd + " " + c.hostTest + " " + c.whole);
        setApplicationParametre(APP_SERVEUR_ZENTHA, QString::fromLatin1(c.profile));
        qputenv("ARENOV_WS_HOST_PROD", c.hostProd);
        qputenv("ARENOV_WS_HOST_TEST", c.hostTest);
        qputenv("ARENOV_WS_URL", c.whole);
        EXPECT_EQ(getUrlZenthaServeur(), QString::fromLatin1(c.expected));
    }
    // The last row leaves a complete address in the variable, and that would take precedence over
    // any profile used afterwards.
    qunsetenv("ARENOV_WS_URL");

    // The environment sent to the server is the profile without "ts_", but for known names alone:
    // ts_recette gives an empty text, although zt_recette is accepted for the address above.
    const struct {
        const char *profile, *environment;
    } environments[] = {
        {"ts_prod", "prod"}, {"ts_prod_temp", "prod_temp"}, {"ts_dev", "dev"}, {"ts_test", "test"}, {"ts_recette", ""}};
    for (const auto &e : environments) {
        setApplicationParametre(APP_SERVEUR_TESSOR, QString::fromLatin1(e.profile));
        EXPECT_EQ(getOBRIXServeur(), QString::fromLatin1(e.environment)) << e.profile;
    }
}

TEST_F(ApiRestTest, NoAddressOrAPlainHttpOneSendsNothing)
{
    // The host variables are not part of the row: the first two rows need both to be empty, which
    // is why TearDown removes them after the tests that fill them.
    struct Case {
        const char *profile, *whole, *expected;
    };
    // The text names the setting that the current profile reads, so the user knows which one to
    // fill in: PROD for zt_prod, TEST for zt_dev. The third row has an address, but a plain http
    // one; the text then quotes the full address of the request, with the service name at its end.
    const Case cases[] = {
        {"zt_prod", "", "L'adresse du service web n'est pas configurée sur ce poste (réglage ARENOV_WS_HOST_PROD)."},
        {"zt_dev", "", "L'adresse du service web n'est pas configurée sur ce poste (réglage ARENOV_WS_HOST_TEST)."},
        {"zt_prod", "http://127.0.0.1:1/api/1.0/",
         "L'adresse du service web n'est pas une adresse sécurisée (https) : http://127.0.0.1:1/api/1.0/get_test"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        setApplicationParametre(APP_SERVEUR_ZENTHA, QString::fromLatin1(c.profile));
        qputenv("ARENOV_WS_URL", c.whole);
        // The messages accumulate from row to row; without this the exact comparison below would
        // also see those of the rows before.
        dialogs.messages.clear();
        // Wait box asked for and not silent: the combination in which a failure is shown in a
        // dialog, and here it must be shown once.
        EXPECT_FALSE(callTest(true, false));
        EXPECT_EQ(FGlobalErrorText, QString::fromUtf8(c.expected));
        EXPECT_EQ(dialogs.messages, QStringList{FGlobalErrorText});
    }
    // Checked after the loop, so it covers the three rows: the refusal comes before any
    // connection, and no field of the request leaves the machine unencrypted.
    EXPECT_TRUE(standIn().requests().isEmpty());
}

// ---- Requests: one row per service of the catalogue

TEST_F(ApiRestTest, CatalogueMethodsPathsFieldsAndEncoding)
{
    connectUser();
    // Bound to the global user, so filling `ids` changes what the client sends. Four sports have
    // an identifier and the others stay without one, which gives "58,6,60,2" in the sports field.
    rSportIds &ids = igUtilisateur.data.sport_identifiants;
    ids = rSportIds();
    ids.set(kf_Natation, 58);
    ids.set(kf_AthlePleinAir, 6);
    ids.set(kf_Vtt, 60);
    ids.set(kf_TennisTable, 2);
    setParametre(PARAM_LAST_USER_CONNECTED_LOGIN, kLogin);
    // Gives the value "dev" that the expected tessor_serveur fields carry below.
    setApplicationParametre(APP_SERVEUR_TESSOR, QStringLiteral("ts_dev"));
    // The text mixes accents, "&", "+", "=" and quotes, so each row that carries it also tests the
    // encoding of a JSON payload.
    const QString json = QStringLiteral(R"([{"nom":"Zoé & Léa","temps":"1+2=3"}])");
    const QString page = QStringLiteral("2");

    // The services whose operations belong to later work are built here from
    // the core, in their catalogue order.
    const auto generic = [&](const QString &service, const TFields &fields) {
        // `service` and `fields` are copied into the closure because they refer to arguments of
        // the outer call, which may be gone when the closure runs. The client is reached through
        // the fixture.
        return [&, service, fields] {
            // The fields are added in the order of the row itself. For these rows the test
            // therefore checks the method, the path, the encoding and that the order is kept, but
            // not which fields a service needs.
            client->newRequest(service);
            for (const auto &[name, value] : fields)
                client->addRequestParam(name, value);
            // No method is passed: the client chooses GET or POST from the service. The result is
            // ignored, since the loop below looks at the request alone.
            client->swExecuteAndAnalyseResponse(service, QStringLiteral("Test"), false, true);
        };
    };
    const TFields credentials = {{QStringLiteral("login"), kLogin}, {QStringLiteral("password"), kPassword}};
    // Takes the first list by value and appends to that copy, so `credentials` and `pages` stay
    // unchanged for the other rows. The nesting of the calls gives the order of the fields.
    const auto with = [](TFields a, const TFields &b) {
        a.append(b);
        return a;
    };
    const QPair<QString, QString> tessor{QStringLiteral("tessor_serveur"), QStringLiteral("dev")};
    const QPair<QString, QString> sports{QStringLiteral("sports"), QStringLiteral("58,6,60,2")};
    const TFields pages = {{QStringLiteral("page"), page}, {QStringLiteral("per_page"), QStringLiteral("300")}};
    const QPair<QString, QString> individuel{QStringLiteral("resultats_individuel"), json};
    const QPair<QString, QString> equipe{QStringLiteral("resultats_equipe"), QStringLiteral("[]")};

    // A row with an empty `call` is sent through generic(); the others call the client's own
    // method, which must build the listed fields by itself.
    struct Case {
        QString service;
        QString method;
        TFields fields; // as they must arrive, in order
        std::function<void()> call;
    };
    // Filled by the calls below through references, so both must be declared before the rows and
    // outlive them. Their content is not checked here.
    QString versionUrl;
    QString cotations;
    // Most services start with login and password; set_cotations, get_cotations and the two
    // diagnostics go without them, and get_version sends the login but no password. get_cotations
    // also goes without tessor_serveur, so the check that makes this field compulsory does not
    // apply to it. The timestamp of set_cotations is left empty here because its value depends on
    // the clock; the loop checks its form and then blanks it.
    const std::vector<Case> cases = {
        {QStringLiteral("get_profil"), QStringLiteral("GET"), with(credentials, {sports, tessor}),
         [&] { client->sw_GetProfil(kLogin, kPassword); }},
        {QStringLiteral("sw_get_structure_list"), QStringLiteral("GET"), with(credentials, with({tessor}, pages)), {}},
        {QStringLiteral("sw_get_structure_gestionnaire_list"),
         QStringLiteral("GET"),
         with(credentials, with({tessor}, pages)),
         {}},
        {QStringLiteral("sw_get_championnat_list"),
         QStringLiteral("GET"),
         with(credentials, {sports, {QStringLiteral("structure_numec"), QStringLiteral("S&1")}, tessor}),
         {}},
        {QStringLiteral("sw_get_championnat_content"),
         QStringLiteral("GET"),
         with(credentials, {{QStringLiteral("championnat_id"), QStringLiteral("12")},
                            {QStringLiteral("structure_numec"), QStringLiteral("S1")},
                            tessor}),
         {}},
        {QStringLiteral("sw_get_inscrit_list"),
         QStringLiteral("GET"),
         with(credentials, with({{QStringLiteral("championnat_id"), QStringLiteral("12")},
                                 {QStringLiteral("structure_numec"), QStringLiteral("S1")}},
                                with(pages, {tessor}))),
         {}},
        {QStringLiteral("sw_get_eleve_list"),
         QStringLiteral("GET"),
         with(credentials, with({{QStringLiteral("numec_association"), QStringLiteral("A+1")}, tessor}, pages)),
         {}},
        {QStringLiteral("set_resultats_cross"), QStringLiteral("POST"), with(credentials, {individuel, tessor}), {}},
        {QStringLiteral("set_resultats_natation"), QStringLiteral("POST"), with(credentials, {equipe, tessor}), {}},
        {QStringLiteral("set_resultats_athletisme_indoor_triathlon"),
         QStringLiteral("POST"),
         with(credentials, {individuel, equipe, tessor}),
         {}},
        {QStringLiteral("set_resultats_athletisme_indoor"),
         QStringLiteral("POST"),
         with(credentials, {individuel, equipe, tessor}),
         {}},
        {QStringLiteral("set_resultats_gymnastique_elite_femme"),
         QStringLiteral("POST"),
         with(credentials, {individuel, equipe, tessor}),
         {}},
        {QStringLiteral("set_resultats_generique"),
         QStringLiteral("POST"),
         with(credentials,
              {{QStringLiteral("description"), QStringLiteral("Escalade & co")}, individuel, equipe, tessor}),
         {}},
        {QStringLiteral("set_cotations"),
         QStringLiteral("POST"),
         {{QStringLiteral("json_content"), json}, {QStringLiteral("timestamp"), QString()}, tessor},
         [&] { client->sw_Set_Cotations(json); }},
        {QStringLiteral("get_cotations"),
         QStringLiteral("GET"),
         {{QStringLiteral("previous_date"), QStringLiteral("19991231000000")}},
         [&] { client->sw_Get_Cotations(QStringLiteral("19991231000000"), cotations, true); }},
        {QStringLiteral("get_version"),
         QStringLiteral("GET"),
         {{QStringLiteral("login"), kLogin},
          {QStringLiteral("version"), GetAppVersionStr()},
          {QStringLiteral("adresse_mac"), GetMacAddress()},
          tessor},
         [&] { client->sw_Get_AvailableVersionApplication(versionUrl, true); }},
        {QStringLiteral("get_test"),
         QStringLiteral("GET"),
         {{QStringLiteral("test_message"), QStringLiteral("toto")},
          {QStringLiteral("majuscule"), QStringLiteral("0")},
          tessor},
         [&] { client->sw_GetTest(); }},
        {QStringLiteral("post_texte"),
         QStringLiteral("POST"),
         {{QStringLiteral("texte"), QStringLiteral("Zoé & Léa + 1")}, tessor},
         [&] { client->sw_GetPostTest(QStringLiteral("Zoé & Léa + 1")); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.service.toStdString());
        // Forgets the requests of the previous row, so that the count of one below is that of this
        // row alone.
        standIn().reset();
        if (c.call)
            c.call();
        else
            generic(c.service, c.fields)();
        const QJsonArray requests = standIn().requests();
        // An assertion rather than an expectation, because first() needs an element. Two requests
        // would be a failure too: a service is called once per action.
        ASSERT_EQ(requests.size(), 1);
        const QJsonObject r = requests.first().toObject();
        EXPECT_EQ(r.value(QStringLiteral("method")).toString(), c.method);
        EXPECT_EQ(r.value(QStringLiteral("path")).toString(), QStringLiteral("/api/1.0/") + c.service);
        TFields got = wsFields(r);
        // The size test keeps got[1] within the list when a field is missing; the comparison of
        // the lists then reports the difference.
        if (c.service == QLatin1String("set_cotations") && got.size() == 3) {
            // Fourteen digits are expected whatever the moment of the run. Once the form is
            // checked the value is cleared, to match the empty one of the row.
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{14}$")).match(got[1].second).hasMatch());
            got[1].second.clear();
        }
        // Both sides are lists of pairs, so a field that is missing, doubled or out of order fails
        // as surely as a wrong value.
        EXPECT_EQ(got, c.fields);
        if (c.method == QLatin1String("POST")) {
            // The fields of a POST travel in the body alone. A copy in the query would put results
            // and passwords in the address, which servers commonly log.
            EXPECT_TRUE(r.value(QStringLiteral("query")).toString().isEmpty());
            EXPECT_TRUE(r.value(QStringLiteral("content_type"))
                            .toString()
                            .startsWith(QStringLiteral("application/x-www-form-urlencoded")));
        } else {
            EXPECT_TRUE(r.value(QStringLiteral("body")).toString().isEmpty());
        }
        // what travelled is encoded: no value's "+", "&" or "é" shows as itself
        const QString raw = r.value(QLatin1String(c.method == QLatin1String("POST") ? "body" : "query")).toString();
        // A "+" has to travel as %2B and "é" as %C3%A9. "&" is not searched for, because it also
        // separates the fields; the comparison of the decoded fields above is what proves that
        // those inside values were encoded.
        EXPECT_FALSE(raw.contains(QLatin1Char('+')) || raw.contains(QStringLiteral("é"))) << raw.toStdString();
    }
}

TEST_F(ApiRestTest, SportsLeaveOutIdentifiersOfZeroOrLess)
{
    // the identifiers of cross-country, swimming, indoor athletics, the indoor triathlon, gymnastics, outdoor
    // athletics, climbing, mountain bike, badminton and table tennis
    const auto of = [](std::initializer_list<int> values) {
        // Value number i of the list goes to family number i, so a list may hold ten values at
        // most; a shorter one leaves the remaining families unset.
        const eKindFamily families[] = {kf_Cross,       kf_Natation,      kf_AthleIndoor, kf_AthleIndoorTriathlon,
                                        kf_Gymnastique, kf_AthlePleinAir, kf_Escalade,    kf_Vtt,
                                        kf_Badminton,   kf_TennisTable};
        rSportIds ids;
        size_t i = 0;
        for (int v : values)
            ids.set(families[i++], v);
        return ids;
    };
    struct Case {
        rSportIds ids;
        const char *expected;
    };
    // The order sent is the program's own, not that of `families`: in the first row 31
    // (gymnastics) is given before 6 (outdoor athletics) and comes out after it. In the second row
    // 0, -9999 and -1 disappear together with their commas, leaving "58,6,31,2".
    const Case cases[] = {
        {of({19, 58, 59, 5, 31, 6, 25, 60, 8, 2}), "19,58,59,5,6,31,25,60,8,2"},
        {of({0, 58, -9999, 0, 31, 6, 0, -1, 0, 2}), "58,6,31,2"},
        {{}, ""},
    };
    for (const Case &c : cases) {
        igUtilisateur.data.sport_identifiants = c.ids;
        client->newRequest(QStringLiteral("sw_get_championnat_list"));
        client->addRequestParamSports();
        // Reads the address that was built, without sending it: section() keeps what follows the
        // "?". With no identifier at all the field is still there, as "sports=" with an empty
        // value.
        EXPECT_EQ(client->getUrlRequest().section(QLatin1Char('?'), 1), QStringLiteral("sports=") + c.expected);
    }
}

TEST_F(ApiRestTest, MissingTessorServeurIsAProgrammingErrorAndSendsNothing)
{
    connectUser();
    // Everything but tessor_serveur is provided, so the exception can come from that field alone.
    client->newRequest(QStringLiteral("sw_get_structure_list"));
    client->addRequestParamCredentials();
    try {
        client->swExecuteAndAnalyseResponse(QStringLiteral("sw_get_structure_list"), QStringLiteral("x"), true, false);
        // Reached when the call returned normally, which would mean that an incomplete request was
        // let through.
        FAIL() << "no exception";
    } catch (const std::logic_error &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Le paramètre tessor_serveur est obligatoire !"));
    }
    // The text is stored as well as thrown, so code that reads FGlobalErrorText after a failure
    // finds the same message as in the exception.
    EXPECT_EQ(FGlobalErrorText, QStringLiteral("Le paramètre tessor_serveur est obligatoire !"));
    // The wait box was asked for, yet none may remain: nobody would be left to hide it once the
    // exception has gone up.
    EXPECT_EQ(box.nShowCount, 0);
    EXPECT_TRUE(standIn().requests().isEmpty());

    // an unknown environment still sends the field, empty
    setApplicationParametre(APP_SERVEUR_TESSOR, QStringLiteral("ts_autre"));
    // What is compulsory is the presence of the field, not its value: callTest() adds it, the
    // unknown profile makes it empty, and the request goes through.
    EXPECT_TRUE(callTest(false, true));
    EXPECT_EQ(wsFields(lastRequest()), (TFields{{QStringLiteral("tessor_serveur"), QString()}}));
}

// ---- Answers and their outcome texts

TEST_F(ApiRestTest, EachAnswerGivesItsOutcomeAndItsMessage)
{
    // The line break belongs to the prefix: texts about an answer start with the service on a line
    // of its own, while those about the connection and the time-out have no prefix.
    const QString service = QStringLiteral("get_test\r\n");
    const QString connexion = QStringLiteral("La requête a échoué : vérifiez votre connexion internet");
    const QString format =
        service + QStringLiteral("La réponse de la plateforme n'est pas dans le format attendu : réessayez plus tard ; "
                                 "si cela se reproduit, prévenez l'assistance.\r\n");
    // the platform was reached and answered an error of its server: the connection is not in question
    const auto plateforme = [&](const char *status) {
        return service + QStringLiteral("Le serveur 127.0.0.1 a répondu par une erreur (HTTP %1) : rien n'a été "
                                        "enregistré pour cette requête.")
                             .arg(QLatin1String(status));
    };
    const QString html = QStringLiteral("<html><body>Erreur</body></html>");
    // Both special answers carry a success status. If the delay or the cut were ignored, the call
    // would succeed and the row would fail.
    QJsonObject slow = wsStatus(0);
    slow.insert(QStringLiteral("hold"), true);
    QJsonObject cut = wsStatus(0);
    cut.insert(QStringLiteral("drop"), true);

    // showWaitBox and silent are the two flags given to callTest(); `shown` tells whether the text
    // must also appear in a dialog. The text is expected in FGlobalErrorText in either case.
    struct Case {
        const char *name;
        QJsonObject answer;
        bool showWaitBox, silent;
        bool result;
        QString text;
        bool shown;
    };
    // Code 0, as a number or as text, is the success. -2 is an empty list, any other readable code
    // is the server's message, and -9999 counts as no code at all. 65536 checks the width of the
    // reading: cut to 16 bits it would become 0, a success. Silent hides the program's own texts
    // but not a message of the server, which needs the wait box to be shown. With an HTTP error, a
    // failure code keeps the server's message (401 with code 3), whereas a code 0 is not believed
    // (500 with "OK").
    const Case cases[] = {
        {"success", wsStatus(0, QStringLiteral("OK")), true, false, true, QStringLiteral("Succès"), false},
        {"code 0 as text", wsJson(QJsonObject{{QStringLiteral("status"), QJsonObject{{QStringLiteral("code"), "0"}}}}),
         true, false, true, QStringLiteral("Succès"), false},
        {"empty list", wsStatus(-2, QStringLiteral("vide")), true, false, false,
         service + QStringLiteral("Liste vide, aucun résultat !"), true},
        {"empty list, silent", wsStatus(-2), true, true, false,
         service + QStringLiteral("Liste vide, aucun résultat !"), false},
        {"server message, silent", wsStatus(5, QStringLiteral("Compte suspendu")), true, true, false,
         service + QStringLiteral("Message du serveur : Compte suspendu"), true},
        {"server message without the wait box", wsStatus(5, QStringLiteral("Compte suspendu")), false, false, false,
         service + QStringLiteral("Message du serveur : Compte suspendu"), false},
        {"server message without text",
         wsJson(QJsonObject{{QStringLiteral("status"), QJsonObject{{QStringLiteral("code"), 7}}}}), true, false, false,
         service + QStringLiteral("Message du serveur : "), true},
        {"65536 is no success", wsStatus(65536, QStringLiteral("Erreur")), true, false, false,
         service + QStringLiteral("Message du serveur : Erreur"), true},
        {"explicit -9999", wsStatus(-9999, QStringLiteral("x")), true, false, false, connexion, true},
        {"no status", wsJson(QJsonObject{{QStringLiteral("result_message"), "toto"}}), true, false, false, connexion,
         true},
        {"no status, silent", wsJson(QJsonObject{{QStringLiteral("a"), 1}}), true, true, false, connexion, false},
        {"null code",
         wsJson(QJsonObject{{QStringLiteral("status"), QJsonObject{{QStringLiteral("code"), QJsonValue()}}}}), true,
         false, false, connexion, true},
        {"code not a number",
         wsJson(QJsonObject{{QStringLiteral("status"), QJsonObject{{QStringLiteral("code"), "abc"}}}}), true, false,
         false, connexion, true},
        {"an array", wsJson(QJsonArray{1, 2}), true, false, false, connexion, true},
        {"HTML page", wsRaw(html), true, false, false, format + QStringLiteral("Erreur"), true},
        {"HTML page, silent", wsRaw(html), true, true, false, format + QStringLiteral("Erreur"), false},
        {"empty body", wsRaw(QString()), true, false, false, format + QStringLiteral("La réponse reçue est vide."),
         true},
        {"HTTP 401 with a status", wsStatus(3, QStringLiteral("Identifiants invalides"), {}, 401), true, true, false,
         service + QStringLiteral("Message du serveur : Identifiants invalides"), true},
        {"HTTP 500 with a success status", wsStatus(0, QStringLiteral("OK"), {}, 500), true, false, false,
         plateforme("500 Internal Server Error"), true},
        {"HTTP 500 page", wsRaw(html, 500), true, false, false, plateforme("500 Internal Server Error"), true},
        {"HTTP 502 page", wsRaw(html, 502), true, false, false, plateforme("502 Bad Gateway"), true},
        {"HTTP 401 text", wsRaw(QStringLiteral("Unauthorized"), 401), true, false, false,
         plateforme("401 Unauthorized"), true},
        {"HTTP 404 JSON without status", wsJson(QJsonObject{{QStringLiteral("error"), "x"}}, 404), true, false, false,
         plateforme("404 Not Found"), true},
        {"too slow", slow, true, false, false,
         QStringLiteral("Le serveur 127.0.0.1 n'a pas répondu dans le délai de 0,3 s : la requête a été abandonnée."),
         true},
        {"connection cut", cut, true, false, false, connexion, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        standIn().reset();
        // Scripted after the reset and before the call, the client reading it during callTest().
        standIn().answer(QStringLiteral("get_test"), c.answer);
        dialogs.messages.clear();
        // the held answer alone runs out of time
        const bool held = QString::fromLatin1(c.name) == QLatin1String("too slow");
        TStandIn::timeOutOnly([held](const QString &, const QList<QPair<QString, QString>> &) { return held; });
        // The 300 ms are what the text reports as "0,3 s". The delay is set for each row, so the
        // row after the slow one has its ten seconds back.
        client->setTimeout(held ? 300 : 10000);
        EXPECT_EQ(callTest(c.showWaitBox, c.silent), c.result);
        EXPECT_EQ(FGlobalErrorText, c.text);
        // An exact list: a text shown twice fails like one not shown, and a row that must stay
        // quiet allows no dialog at all.
        EXPECT_EQ(dialogs.messages, c.shown ? QStringList{c.text} : QStringList());
        EXPECT_EQ(box.nShowCount, 0) << "the wait box is hidden again";
        // The recorded title and text remain from earlier rows, so they prove something just for
        // the rows that asked for the box.
        if (c.showWaitBox) {
            EXPECT_EQ(box.title, QStringLiteral("Appel serveur"));
            EXPECT_EQ(box.original, QStringLiteral("Test"));
        }
    }
    // a fraction is no whole code
    standIn().reset();
    standIn().answer(QStringLiteral("get_test"),
                     wsJson(QJsonObject{{QStringLiteral("status"), QJsonObject{{QStringLiteral("code"), 0.5}}}}));
    // Rounded down, 0.5 would be 0 and the call a success. It is refused as an unreadable code,
    // with the same text as an answer without status.
    EXPECT_FALSE(callTest(false, true));
    EXPECT_EQ(FGlobalErrorText, connexion);
}

// A server that reads the request and cuts the connection before answering: a POST may have been
// handled, so it is never sent again; a GET is.
TEST_F(ApiRestTest, APostIsSentOnceWhenTheConnectionIsCutBeforeTheAnswer)
{
    // The request is read and then the connection closed, unlike the "drop" of the previous test:
    // here the server may already have acted on what it received.
    const QJsonObject cut{{QStringLiteral("close"), true}};
    // Compares the end of the path, so that the base of the address does not matter, and counts
    // each arrival, repeats included.
    const auto count = [](const QString &path) {
        int n = 0;
        for (const QJsonValue r : standIn().requests())
            n += r.toObject().value(QStringLiteral("path")).toString().endsWith(path) ? 1 : 0;
        return n;
    };
    // first, on connections of its own, the reading: the stand-in's cut makes the network layer ask again
    standIn().answers(QStringLiteral("get_test"), {cut});
    // One cut is scripted, so the first attempt fails and the second gets the usual answer: two
    // arrivals, yet one success for the caller. Repeating a reading changes nothing on the server.
    EXPECT_TRUE(callTest(false, true)) << FGlobalErrorText.toStdString();
    EXPECT_EQ(count(QStringLiteral("/get_test")), 2) << "a reading is asked again";

    // Four cuts rather than one: if the client did send again, the repeats would be cut too and
    // show in the count, instead of ending in a success.
    standIn().answers(QStringLiteral("post_texte"), {cut, cut, cut, cut});
    dialogs.messages.clear();
    EXPECT_EQ(client->sw_GetPostTest(QStringLiteral("x")), QStringLiteral("Error"));
    // A second arrival could record the same results twice, so a single one is allowed, even
    // though the call then ends in failure.
    EXPECT_EQ(count(QStringLiteral("/post_texte")), 1);
    // The text does not say that the sending failed, but that it may have been received: the user
    // has to check before sending again.
    EXPECT_EQ(FGlobalErrorText,
              QStringLiteral("La connexion au serveur 127.0.0.1 a été coupée avant sa réponse : l'envoi n'a pas été "
                             "répété, il a peut-être été reçu."));
    EXPECT_EQ(dialogs.messages, QStringList{FGlobalErrorText});
}

// A page of megabytes, or a long message of the platform: the message holds a few hundred characters
// of what a person reads, and names the debug file that keeps the whole answer.
TEST_F(ApiRestTest, ALongAnswerIsShownCutAndKeptWholeInADebugFile)
{
    // The page has a title, a style block and nested tags, to check what is kept of it: the
    // excerpt expected below holds the words of the title, heading and paragraph separated by
    // spaces, and nothing of the style or the tags.
    QString page = QStringLiteral("<!DOCTYPE html><html><head><title>Erreur 503</title><style>h1 { color: red; }"
                                  "</style></head><body><h1>Service indisponible</h1><p>");
    while (page.size() < 5 * 1024 * 1024)
        page += QStringLiteral("Le serveur est en maintenance, merci de réessayer plus tard. ");
    page += QStringLiteral("</p></body></html>");
    // Long in another way than the page: a valid JSON answer whose status message alone has over
    // 100,000 characters, so the cut must apply to the server's own words too.
    QString message = QStringLiteral("Refusé :");
    while (message.size() < 100000)
        message += QStringLiteral(" élève inconnu ;");
    // `start` is the beginning of the text, up to a point well before the cut; where exactly the
    // excerpt ends is left free.
    const struct {
        const char *name;
        QJsonObject answer;
        QString start;
    } cases[] = {
        {"5 MB HTML page", wsRaw(page),
         QStringLiteral("post_texte\r\nLa réponse de la plateforme n'est pas dans le format attendu : réessayez plus "
                        "tard ; si cela se reproduit, prévenez l'assistance.\r\nErreur 503 Service "
                        "indisponible Le serveur est en maintenance, merci de réessayer plus tard. Le serveur")},
        {"long server message", wsStatus(4, message),
         QStringLiteral("post_texte\r\nMessage du serveur : Refusé : élève inconnu ; élève inconnu ;")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        standIn().answer(QStringLiteral("post_texte"), c.answer);
        dialogs.messages.clear();
        EXPECT_EQ(client->sw_GetPostTest(QStringLiteral("x")), QStringLiteral("Error"));
        EXPECT_TRUE(FGlobalErrorText.startsWith(c.start)) << FGlobalErrorText.left(400).toStdString();
        // The limit is on the whole text: service, explanation, excerpt and path of the debug
        // file. Against an answer of megabytes it proves that the cut took place and that the
        // dialog stays readable.
        EXPECT_LT(FGlobalErrorText.size(), 700);
        EXPECT_TRUE(FGlobalErrorText.contains(QStringLiteral(" […]\r\n(réponse de ")));
        EXPECT_EQ(dialogs.messages, QStringList{FGlobalErrorText});
        const QString marker = QStringLiteral("elle est entière dans ");
        // The path is what follows the marker, less the single character that closes the sentence.
        // If the marker is missing, the name obtained is not that of a file, and the opening below
        // fails.
        QFile whole(FGlobalErrorText.mid(FGlobalErrorText.indexOf(marker) + marker.size()).chopped(1));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly)) << whole.fileName().toStdString();
        EXPECT_TRUE(whole.fileName().startsWith(GetCommonAppDataDirectoryLogs()));
        const QByteArray kept = whole.readAll();
        if (c.answer.contains(QStringLiteral("body")))
            EXPECT_EQ(kept, page.toUtf8());
        else
            EXPECT_TRUE(kept.contains(message.toUtf8()));
    }
}

TEST_F(ApiRestTest, UntrustedOrWrongCertificateAndNoServerAreConnectionFailuresThatSayWhy)
{
    const QString refused = QStringLiteral("Le certificat du serveur 127.0.0.1 n'est pas reconnu (%1) : la connexion "
                                           "a été refusée.");
    // The two settings are independent: which certificate the server shows, and whether the client
    // has been told of the test authority.
    struct Case {
        const char *name;
        TStandIn::eCertificat certificat;
        bool trustTestAuthority;
        bool result;
        QString text;
    };
    // The first two rows use the same certificate and differ by the trust alone. The last one
    // comes from an authority the client knows but is made out for another host, so a check of the
    // signature without the name would let it through.
    const Case cases[] = {
        {"trusted", TStandIn::sc_Valide, true, true, QStringLiteral("Succès")},
        {"test authority not trusted", TStandIn::sc_Valide, false, false,
         refused.arg(QStringLiteral("autorité de certification inconnue"))},
        {"unknown authority", TStandIn::sc_AutreAutorite, true, false,
         refused.arg(QStringLiteral("autorité de certification inconnue"))},
        {"another host name", TStandIn::sc_AutreHote, true, false,
         refused.arg(QStringLiteral("certificat établi pour un autre nom de serveur"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row has a server of its own, since the certificate is chosen at creation; it is
        // this server's list of requests that is read below, not the fixture's.
        TStandIn other(c.certificat);
        other.useAsWebService();
        // Done after useAsWebService(), so that nothing set by that call can bring the authority
        // back.
        if (!c.trustTestAuthority)
            qunsetenv("ARENOV_WS_CA_FILE");
        EXPECT_EQ(callTest(false, true), c.result);
        EXPECT_EQ(FGlobalErrorText, c.text);
        // The certificate is checked while the connection is being set up, before the HTTP
        // request: a refused server receives no address, no login and no password.
        EXPECT_EQ(other.requests().size(), c.result ? 1 : 0) << "nothing reaches a server that is not trusted";
    }
    // nobody listening, and a host name that does not resolve
    const struct {
        const char *url;
        QString text;
    } nobody[] = {
        {"https://127.0.0.1:1/api/1.0/",
         QStringLiteral("Le serveur 127.0.0.1 refuse la connexion : vérifiez l'adresse du service web.")},
        {"https://serveur-inconnu.invalid/api/1.0/",
         QStringLiteral("Le serveur serveur-inconnu.invalid est introuvable : vérifiez l'adresse du service web et "
                        "votre connexion internet.")},
    };
    // Neither case depends on the network of the machine: nothing is expected to listen on port 1
    // of the loopback address, and ".invalid" is a domain reserved so as not to resolve. The two
    // texts differ because the remedies do: a wrong address, or perhaps no internet connection.
    for (const auto &n : nobody) {
        SCOPED_TRACE(n.url);
        qputenv("ARENOV_WS_URL", n.url);
        EXPECT_FALSE(callTest(false, true));
        EXPECT_EQ(FGlobalErrorText, n.text);
    }
}

TEST_F(ApiRestTest, TheTimeOutIsASettingOfSeconds)
{
    // The setting is in seconds and the result in milliseconds: "45" gives 45000, and " 5 " is
    // read without its spaces. What is empty, not a number, zero or too large (601) gives the
    // default of 30 seconds, so a typing error can neither cut every request nor leave one waiting
    // for very long.
    const struct {
        const char *setting;
        int ms;
    } cases[] = {{"", 30000}, {"45", 45000}, {"0", 30000}, {"601", 30000}, {"abc", 30000}, {" 5 ", 5000}};
    for (const auto &c : cases) {
        qputenv("ARENOV_WS_TIMEOUT", c.setting);
        EXPECT_EQ(apiRestTimeout(), c.ms) << c.setting;
        // A client reads the setting when it is constructed, hence a new one for each row; the
        // fixture's client already has its delay.
        EXPECT_EQ(TdataModuleApiRest().timeout(), c.ms) << c.setting;
    }
    qunsetenv("ARENOV_WS_TIMEOUT");
}

TEST_F(ApiRestTest, AClientPerThread)
{
    // Written by the worker and read here after wait() has returned, so the two threads do not use
    // them at the same time and no lock is needed.
    bool ok = false;
    QString text;
    QThread *worker = QThread::create([&] {
        // The client is created, used and destroyed inside the worker. The fixture's client
        // belongs to the main thread and is not shared.
        TdataModuleApiRest own;
        own.setTimeout(10000);
        own.newRequest(QStringLiteral("get_test"));
        own.addRequestParam(QStringLiteral("test_message"), QStringLiteral("élève"));
        own.addRequestParam(QStringLiteral("majuscule"), QStringLiteral("1"));
        own.addRequestParamTessorServeur();
        ok = own.swExecuteAndAnalyseResponse(QStringLiteral("get_test"), QStringLiteral("Test"), false, true);
        text = TdataModuleApiRest::getJsonStrValue(own.responseJson(), QStringLiteral("result_message"), QString());
    });
    worker->start();
    worker->wait();
    delete worker;
    EXPECT_TRUE(ok);
    // "majuscule" set to 1 asks for capitals: getting "ÉLÈVE" back proves that the accents
    // survived both ways, and that the worker's own answer was read.
    EXPECT_EQ(text, QStringLiteral("ÉLÈVE"));
}

// ---- Reading answers

// A member of the wrong type refuses the student and says which, rather than store an empty or
// made-up name, or a birth date of 30/12/1899.
TEST(ApiRestJson, StudentMembersOfTheWrongTypeRefuseTheStudent)
{
    // `refus` is the reason given, empty when the student is accepted. It quotes the value as
    // JSON, so a text appears between quotes and the number 123 without them, which tells the two
    // apart when an export has to be corrected.
    const struct {
        const char *member;
        QJsonValue value;
        const char *refus;
    } cases[] = {
        {"nom", 123, R"(Le champ "nom" n'est pas un texte (123))"},
        {"nom", true, R"(Le champ "nom" n'est pas un texte (true))"},
        {"prenom_usuel", QJsonObject{{QStringLiteral("a"), 1}},
         R"(Le champ "prenom_usuel" n'est pas un texte ({"a":1}))"},
        {"nom_patro", QJsonArray{}, R"(Le champ "nom_patro" n'est pas un texte ([]))"},
        {"date_naissance", QStringLiteral("2010-13-45"),
         R"(Le champ "date_naissance" n'est pas une date AAAAMMJJ ("2010-13-45"))"},
        {"date_naissance", QJsonObject{}, R"(Le champ "date_naissance" n'est pas une date AAAAMMJJ ({}))"},
        // what stays readable
        {"date_naissance", 20100304, ""},
        {"date_naissance", QJsonValue(), ""},
        {"date_naissance", QStringLiteral("  "), ""},
        {"nom_patro", QJsonValue(), ""},
    };
    for (const auto &c : cases) {
        // Starts from a student that is accepted and replaces one member, so the refusal can come
        // from that member alone. A date given as the number 20100304 is read like the text; a
        // null or blank one is accepted as missing, unlike "2010-13-45", which is there but
        // unreadable.
        QJsonObject eleve{{QStringLiteral("numec"), QStringLiteral("B1")},
                          {QStringLiteral("nom"), QStringLiteral("Durand")},
                          {QStringLiteral("prenom_usuel"), QStringLiteral("Léa")},
                          {QStringLiteral("date_naissance"), QStringLiteral("20100304")}};
        eleve.insert(QString::fromLatin1(c.member), c.value);
        EXPECT_EQ(readEleveJson(eleve).refus, QString::fromUtf8(c.refus))
            << c.member << " " << QJsonDocument(eleve).toJson(QJsonDocument::Compact).toStdString();
    }
}

TEST(ApiRestJson, ReadersOfValuesAndDottedPaths)
{
    // One object gathers the awkward forms: blank and null texts, numbers as text, a fraction, a
    // number beyond the range of an int, an impossible month, and a key that itself contains a
    // dot.
    const QJsonValue json = QJsonDocument::fromJson(R"({
        "nom": " Zoé ", "vide": "  ", "nul": null, "n": 42, "texte_n": " 17 ", "f": 2.5, "grand": 1e12,
        "vrai": true, "date": "20240905", "mauvaise_date": "20241345",
        "status": {"code": 3, "message": "Refusé"}, "a.b": "point"
    })")
                                .object();
    struct StrCase {
        const char *key;
        QString expected;
    };
    // A blank, null or absent text gives the default, but a filled one keeps its outer spaces.
    // Numbers and booleans are turned into text, an object is not. A dot goes down one level
    // ("status.message"), yet the literal key "a.b" is found as well.
    const StrCase strings[] = {
        {"nom", QStringLiteral(" Zoé ")},
        {"vide", QStringLiteral("défaut")},
        {"nul", QStringLiteral("défaut")},
        {"absent", QStringLiteral("défaut")},
        {"n", QStringLiteral("42")},
        {"vrai", QStringLiteral("true")},
        {"status.message", QStringLiteral("Refusé")},
        {"status.absent", QStringLiteral("défaut")},
        {"a.b", QStringLiteral("point")},
        {"status", QStringLiteral("défaut")},
    };
    for (const StrCase &c : strings)
        EXPECT_EQ(TdataModuleApiRest::getJsonStrValue(json, QString::fromLatin1(c.key), QStringLiteral("défaut")),
                  c.expected)
            << c.key;
    // Zero stands for each value that is not a whole number in range: 2.5 is not cut to 2, 1e12
    // does not fit, and true is not 1. A text with spaces around digits is accepted.
    const struct {
        const char *key;
        int expected;
    } ints[] = {{"n", 42},     {"texte_n", 17}, {"f", 0},    {"grand", 0},      {"nom", 0},
                {"absent", 0}, {"nul", 0},      {"vrai", 0}, {"status.code", 3}};
    for (const auto &c : ints)
        EXPECT_EQ(TdataModuleApiRest::getJsonIntValue(json, QString::fromLatin1(c.key)), c.expected) << c.key;
    EXPECT_EQ(TdataModuleApiRest::getJsonDateValue(json, QStringLiteral("date")),
              YYYYMMDD_To_Date(QStringLiteral("20240905")));
    // Month 13, a blank text and a missing key lead to the same null date, which callers can test
    // for.
    for (const char *key : {"mauvaise_date", "vide", "absent"})
        EXPECT_EQ(double(TdataModuleApiRest::getJsonDateValue(json, QString::fromLatin1(key))), DATE_NULLE) << key;
    // An array has no members to look up; the reader gives its default instead of failing, since
    // the platform can answer with any JSON value.
    EXPECT_EQ(TdataModuleApiRest::getJsonIntValue(QJsonArray{1}, QStringLiteral("n")), 0);
}

// ---- Login and profile

// A full profile; `changes` replace members, or remove them when absent.
QJsonObject profil(const QString &numec, const QList<QPair<QString, QJsonValue>> &changes = {})
{
    // The identifiers of outdoor athletics, climbing, mountain bike, badminton and table tennis
    // (16, 35, 70, 18, 12) differ from their defaults (6, 25, 60, 8, 2), so a test can tell a
    // value that was read from one that was filled in.
    QJsonObject o{
        {QStringLiteral("numec"), numec},
        {QStringLiteral("nom"), QStringLiteral("Martin")},
        {QStringLiteral("nom_patro"), QStringLiteral("Durand")},
        {QStringLiteral("prenom"), QStringLiteral("Zoé")},
        {QStringLiteral("roles"),
         QJsonArray{QJsonObject{{QStringLiteral("id"), 3}, {QStringLiteral("libelle"), QStringLiteral("Organisateur")}},
                    QJsonObject{{QStringLiteral("id"), 7}, {QStringLiteral("libelle"), QStringLiteral("Juge")}}}},
        {QStringLiteral("sport_cross_id"), 19},
        {QStringLiteral("sport_natation_id"), 58},
        {QStringLiteral("sport_athle_indoor_id"), 59},
        {QStringLiteral("sport_athle_indoor_triathlon_id"), 5},
        {QStringLiteral("sport_gymnastique_id"), 31},
        {QStringLiteral("sport_athle_plein_air_id"), 16},
        {QStringLiteral("sport_escalade_id"), 35},
        {QStringLiteral("sport_vtt_id"), 70},
        {QStringLiteral("sport_badminton_id"), 18},
        {QStringLiteral("sport_teniistable_id"), 12}};
    // An undefined value removes the member, while a null one is stored as null: the answers
    // "absent" and "null" are thus two distinct cases.
    for (const auto &[member, value] : changes)
        if (value.isUndefined())
            o.remove(member);
        else
            o.insert(member, value);
    return o;
}

// Marks a member to remove in the changes given to profil(), or one that is absent from the
// answer.
const QJsonValue kAbsent(QJsonValue::Undefined);

TEST_F(ApiRestTest, FirstLoginFillsTheUserAndTheSettings)
{
    standIn().answer(QStringLiteral("get_profil"), wsStatus(0, {}, profil(QStringLiteral("U100"))));
    ASSERT_TRUE(client->sw_GetProfil(kLogin, kPassword));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "no clean-up question on a first login";
    // A reference to the global user, not a copy.
    const rUtilisateur &u = igUtilisateur.data;
    EXPECT_EQ(u.numec, QStringLiteral("U100"));
    EXPECT_EQ(u.email, kLogin);
    EXPECT_EQ(u.password, kPassword);
    // The three names are compared in one go; as they are all different, two swapped fields would
    // show.
    EXPECT_EQ(u.nom + u.nom_patro + u.prenom, QStringLiteral("MartinDurandZoé"));
    // Asserted because the second role is read just below.
    ASSERT_EQ(u.roles.size(), 2);
    EXPECT_EQ(u.roles[1].identifiant, 7);
    EXPECT_EQ(u.roles[1].libelle, QStringLiteral("Juge"));
    EXPECT_EQ(getParametre(PARAM_LAST_USER_CONNECTED_NUMEC), QStringLiteral("U100"));
    EXPECT_EQ(getParametre(PARAM_LAST_USER_CONNECTED_LOGIN), kLogin);
    // The identifiers are kept twice, in the settings and in the user in memory. The settings hold
    // text, hence "70".
    EXPECT_EQ(getParametre(PARAM_SPORT_VTT_ID), QStringLiteral("70"));
    EXPECT_EQ(u.sport_identifiants.of(kf_TennisTable), 12);
    EXPECT_TRUE(
        logsText().contains(QStringLiteral("Connection en cours pour : ") + kLogin + QStringLiteral(" (U100)")));
    // The log entry of a login names the user, but the password must not be in any entry.
    EXPECT_FALSE(logsText().contains(kPassword));

    // the same user again: no question, the same settings
    standIn().answer(QStringLiteral("get_profil"), wsStatus(0, {}, profil(QStringLiteral("U100"))));
    ASSERT_TRUE(client->sw_GetProfil(kLogin, kPassword));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // later calls send the sport identifiers of this login
    EXPECT_EQ(wsFields(lastRequest()).at(2).second, QStringLiteral("19,58,59,5,16,31,35,70,18,12"));
}

TEST_F(ApiRestTest, SportIdentifiersAbsentOrZeroTakeTheirDefaults)
{
    // Each row gives the member of the answer, its value, and the two places where the expected
    // identifier must be found.
    struct Case {
        const char *member;
        QJsonValue value;
        QString key;
        eKindFamily family;
        int expected;
    };
    // Five sports have a default other than zero and the other five fall back to 0. A number given
    // as text counts ("59"), while "0", words, null and absence lead to the default: "huit" gives
    // 8 because that is badminton's default, not because the word is understood.
    const Case cases[] = {
        {"sport_cross_id", kAbsent, PARAM_SPORT_CROSS_ID, kf_Cross, 0},
        {"sport_natation_id", 0, PARAM_SPORT_NATATION_ID, kf_Natation, 0},
        {"sport_athle_indoor_id", "59", PARAM_SPORT_ATHLE_SALLE_ID, kf_AthleIndoor, 59},
        {"sport_athle_indoor_triathlon_id", "cinq", PARAM_SPORT_ATHLE_SALLE_TRIATHLON_ID, kf_AthleIndoorTriathlon, 0},
        {"sport_gymnastique_id", QJsonValue(), PARAM_SPORT_GYMNASTIQUE_ID, kf_Gymnastique, 0},
        {"sport_athle_plein_air_id", 0, PARAM_SPORT_ATHLE_PLEIN_AIR_ID, kf_AthlePleinAir, 6},
        {"sport_escalade_id", kAbsent, PARAM_SPORT_ESCALADE_ID, kf_Escalade, 25},
        {"sport_vtt_id", "0", PARAM_SPORT_VTT_ID, kf_Vtt, 60},
        {"sport_badminton_id", "huit", PARAM_SPORT_BADMINTON_ID, kf_Badminton, 8},
        {"sport_teniistable_id", kAbsent, PARAM_SPORT_TENNISTABLE_ID, kf_TennisTable, 2},
    };
    // All the changes go into a single profile, so one login is enough to check the ten sports
    // together.
    QList<QPair<QString, QJsonValue>> changes;
    for (const Case &c : cases)
        changes.append({QString::fromLatin1(c.member), c.value});
    standIn().answer(QStringLiteral("get_profil"), wsStatus(0, {}, profil(QStringLiteral("U100"), changes)));
    ASSERT_TRUE(client->sw_GetProfil(kLogin, kPassword));
    for (const Case &c : cases) {
        EXPECT_EQ(igUtilisateur.data.sport_identifiants.of(c.family), c.expected) << c.member;
        EXPECT_EQ(getParametre(c.key), QString::number(c.expected)) << c.member;
    }
}

TEST_F(ApiRestTest, AnotherUserMustAcceptThatTheLocalDataGo)
{
    buildDemoDatabase(5);
    // Makes U1 the last user of this machine. The answers below are for U2, and it is this
    // difference that raises the question.
    setParametre(PARAM_LAST_USER_CONNECTED_NUMEC, QStringLiteral("U1"));
    setParametre(PARAM_LAST_USER_CONNECTED_LOGIN, QStringLiteral("ancien@exemple.fr"));
    const auto championnats = [] {
        return iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM CHAMPIONNATS"), -1);
    };
    // Counts the copies by the start of their name, as the end varies. Both lambdas look again at
    // each call, so they show the state before and after.
    const auto backups = [] {
        return QDir(GetCommonAppDataDirectoryBdd())
            .entryList({QStringLiteral("OBRIX.FDB-cleanDatabaseForNewUserConnect-*")})
            .size();
    };
    // Without data at the start, the zero expected after the clean-up would prove nothing.
    ASSERT_GT(championnats(), 0);
    const QString question = QStringLiteral("Un utilisateur s'est déjà connecté sur ce poste.\r\n"
                                            "Votre connection supprimera les précédentes données de la base locale ?");

    standIn().answer(QStringLiteral("get_profil"), wsStatus(0, {}, profil(QStringLiteral("U2"))));
    dialogs.answers = {mrNo};
    // The server accepted the login, yet the call fails: the user's refusal counts as much as the
    // server's.
    EXPECT_FALSE(client->sw_GetProfil(kLogin, kPassword));
    EXPECT_EQ(dialogs.messages, QStringList{question});
    EXPECT_GT(championnats(), 0);
    EXPECT_EQ(backups(), 0);
    EXPECT_EQ(getParametre(PARAM_LAST_USER_CONNECTED_NUMEC), QStringLiteral("U1"));
    EXPECT_EQ(getParametre(PARAM_LAST_USER_CONNECTED_LOGIN), QStringLiteral("ancien@exemple.fr"));
    // The question is asked before anything is stored. The settings of the profile are not
    // written, and those of U1 remain, so U1 can log in again without losing the local data.
    EXPECT_FALSE(existParametre(PARAM_SPORT_VTT_ID));
    EXPECT_FALSE(igUtilisateur.userIsConnected(false));
    // The change of user is logged even when it is refused.
    EXPECT_TRUE(logsText().contains(QStringLiteral("Dernier utilisateur connecté : U1, Nouvel connection : U2")));

    standIn().answer(QStringLiteral("get_profil"), wsStatus(0, {}, profil(QStringLiteral("U2"))));
    dialogs.messages.clear();
    dialogs.answers = {mrYes};
    EXPECT_TRUE(client->sw_GetProfil(kLogin, kPassword));
    EXPECT_EQ(dialogs.messages, QStringList{question});
    EXPECT_EQ(championnats(), 0);
    // Accepting deletes the data, but one copy of the database is left beside it under a name that
    // tells why it was made.
    EXPECT_EQ(backups(), 1);
    EXPECT_EQ(getParametre(PARAM_LAST_USER_CONNECTED_NUMEC), QStringLiteral("U2"));
    EXPECT_EQ(igUtilisateur.data.numec, QStringLiteral("U2"));
}

TEST_F(ApiRestTest, BadProfileAnswersStoreNothing)
{
    // A role from before the failure: it must still be there after each row, which shows that a
    // refused answer does not even half replace the user.
    igUtilisateur.data.roles = {{1, QStringLiteral("Ancien rôle")}};
    const QString connexion = QStringLiteral("La requête a échoué : vérifiez votre connexion internet");
    const QString format = QStringLiteral("get_profil\r\nLa réponse de la plateforme n'est pas dans le format attendu "
                                          ": réessayez plus tard ; si cela se reproduit, prévenez l'assistance.\r\n");
    // Just the start of the text is compared, since what follows can be an excerpt of the answer
    // or the path of a file.
    struct Case {
        const char *name;
        QJsonObject answer;
        QString textStart;
    };
    // Three kinds of refusal: no usable answer, a failure code, and a success whose profile cannot
    // be used. The row "500 with a status" carries a complete profile, which must be ignored
    // because of its code 2. In the last five rows the code is 0 but numec is missing or blank, or
    // the roles are not a list: the profile has to be checked as a whole before its first field is
    // stored.
    const Case cases[] = {
        {"HTML page", wsRaw(QStringLiteral("<html>Maintenance</html>")), format + QStringLiteral("Maintenance")},
        {"empty body", wsRaw(QString()), format},
        {"401 with a status", wsStatus(3, QStringLiteral("Mot de passe incorrect"), {}, 401),
         QStringLiteral("get_profil\r\nMessage du serveur : Mot de passe incorrect")},
        {"401 without JSON", wsRaw(QStringLiteral("Unauthorized"), 401),
         QStringLiteral("get_profil\r\nLe serveur 127.0.0.1 a répondu par une erreur (HTTP 401 Unauthorized) : rien "
                        "n'a été enregistré pour cette requête.")},
        {"500 with a status", wsStatus(2, QStringLiteral("Base indisponible"), profil(QStringLiteral("U9")), 500),
         QStringLiteral("get_profil\r\nMessage du serveur : Base indisponible")},
        {"500 page", wsRaw(QStringLiteral("<html>500</html>"), 500),
         QStringLiteral("get_profil\r\nLe serveur 127.0.0.1 a répondu par une erreur (HTTP 500 Internal Server Error) "
                        ": rien n'a été enregistré pour cette requête.")},
        {"null code",
         wsJson(profil(QStringLiteral("U9"),
                       {{QStringLiteral("status"), QJsonObject{{QStringLiteral("code"), QJsonValue()}}}})),
         connexion},
        {"no numec", wsStatus(0, {}, profil(QStringLiteral("U9"), {{QStringLiteral("numec"), kAbsent}})), format},
        {"blank numec", wsStatus(0, {}, profil(QStringLiteral("   "))), format},
        {"numec null", wsStatus(0, {}, profil(QStringLiteral("U9"), {{QStringLiteral("numec"), QJsonValue()}})),
         format},
        {"roles not a list",
         wsStatus(0, {}, profil(QStringLiteral("U9"), {{QStringLiteral("roles"), QStringLiteral("admin")}})), format},
        {"roles an object",
         wsStatus(0, {},
                  profil(QStringLiteral("U9"), {{QStringLiteral("roles"), QJsonObject{{QStringLiteral("id"), 1}}}})),
         format},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        standIn().answer(QStringLiteral("get_profil"), c.answer);
        dialogs.messages.clear();
        EXPECT_FALSE(client->sw_GetProfil(kLogin, kPassword));
        EXPECT_TRUE(FGlobalErrorText.startsWith(c.textStart)) << FGlobalErrorText.toStdString();
        // Compared with the whole text, so a second message or the question about the local data
        // would fail the row.
        EXPECT_EQ(dialogs.messages, QStringList{FGlobalErrorText}) << "told once, and no clean-up question";
        // a profile the program cannot read is not shown as data: it is in the file named
        if (FGlobalErrorText.startsWith(format) && c.answer.contains(QStringLiteral("json"))) {
            // A profile holds personal data: a brace in the text would mean that its JSON was
            // copied into the dialog.
            EXPECT_FALSE(FGlobalErrorText.contains(QLatin1Char('{'))) << FGlobalErrorText.toStdString();
            const QString file =
                GetCommonAppDataDirectoryLogs() + QStringLiteral("debug/get_profil_reponse_illisible.txt");
            // The complete text is expected here, which leaves no room for an excerpt between the
            // explanation and the name of the file.
            EXPECT_EQ(FGlobalErrorText, format + QStringLiteral("La réponse reçue est enregistrée dans le fichier ") +
                                            QDir::toNativeSeparators(file) + QStringLiteral("."));
            QFile answer(file);
            ASSERT_TRUE(answer.open(QIODevice::ReadOnly));
            EXPECT_TRUE(answer.readAll().contains("\"status\""));
        }
        EXPECT_FALSE(igUtilisateur.userIsConnected(false));
        EXPECT_EQ(igUtilisateur.data.roles.size(), 1);
        // The settings must not even exist: an entry created empty would count as a trace of this
        // login.
        EXPECT_FALSE(existParametre(PARAM_LAST_USER_CONNECTED_NUMEC));
        EXPECT_FALSE(existParametre(PARAM_SPORT_CROSS_ID));
        EXPECT_FALSE(logsText().contains(QStringLiteral("Connection en cours")));
    }

    // still a profile: a code given as text, no roles at all (which empties them), null roles
    for (const QJsonValue &roles : {kAbsent, QJsonValue()}) {
        // A missing list and a null one mean the same, no roles. That is a valid profile, unlike a
        // text or an object in their place.
        QJsonObject answer = profil(QStringLiteral("U9"), {{QStringLiteral("roles"), roles}});
        answer.insert(QStringLiteral("status"), QJsonObject{{QStringLiteral("code"), "0"}});
        standIn().answer(QStringLiteral("get_profil"), wsJson(answer));
        // Put back at each turn, so the empty list at the end is the work of this login and not of
        // the one before.
        igUtilisateur.data.roles = {{1, QStringLiteral("Ancien rôle")}};
        EXPECT_TRUE(client->sw_GetProfil(kLogin, kPassword));
        EXPECT_TRUE(igUtilisateur.data.roles.isEmpty());
    }
}

TEST_F(ApiRestTest, NoLoginOrPasswordInTheLogsTracesOrDebugFiles)
{
    // Debug mode is the demanding case: the traces and the dump of the received JSON are then
    // written. It is switched off by resetSession() at the end.
    igSession.mode_debug = true;
    QStringList debugLines;
    // The listener writes to a local list through a reference, so it is removed before that list
    // goes out of scope.
    const int listener = addDebugLogListener([&](const QString &line) { debugLines << line; });
    standIn().answer(QStringLiteral("get_profil"), wsStatus(0, {}, profil(QStringLiteral("U100"))));
    ASSERT_TRUE(client->sw_GetProfil(kLogin, kPassword));
    // Restores the known credentials, so the values sent by the next call are the ones searched
    // for below.
    connectUser();
    client->newRequest(QStringLiteral("sw_get_structure_list"));
    client->addRequestParamCredentials();
    client->addRequestParamTessorServeur();
    EXPECT_TRUE(client->swExecuteAndAnalyseResponse(QStringLiteral("sw_get_structure_list"), {}, false, true));
    QString version;
    client->sw_Get_AvailableVersionApplication(version, true);
    removeDebugLogListener(listener);

    const QString traces = debugLines.join(QLatin1Char('\n'));
    // The address is still traced, with the two values masked and the other fields readable, so
    // the trace stays useful for finding a problem.
    EXPECT_TRUE(traces.contains(QStringLiteral("get_profil?login=***&password=***&sports="))) << traces.toStdString();
    EXPECT_TRUE(traces.contains(QStringLiteral("Succès")));
    const QString debugFolder = GetCommonAppDataDirectoryLogs() + QStringLiteral("debug/");
    const QString dump = debugFolder + QStringLiteral("get_profil_recup_json.txt");
    QFile f(dump);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Shows that the dump was written and has content; otherwise the search for secrets would pass
    // on an empty file.
    EXPECT_TRUE(f.readAll().contains("U100"));
    // The mask keeps the rights of the group and of others, and nothing may remain of them: the
    // file holds a profile and is for its owner alone.
    EXPECT_EQ(QFile::permissions(dump) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_EQ(QFile::permissions(debugFolder) & (QFile::ReadOther | QFile::ExeOther), QFile::Permissions());

    QString files;
    // Goes through the log folder and its subfolders, so a debug file added later is covered
    // without changing this test.
    for (QDirIterator it(GetCommonAppDataDirectoryLogs(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile each(it.next());
        if (each.open(QIODevice::ReadOnly))
            files += QString::fromUtf8(each.readAll());
    }
    EXPECT_FALSE(files.isEmpty());
    // The password is searched for in its plain form and in its percent-encoded form, since an
    // address copied into a trace would contain the latter.
    for (const QString &secret : {kLogin, kPassword, QString::fromLatin1(QUrl::toPercentEncoding(kPassword))}) {
        EXPECT_FALSE(traces.contains(secret)) << secret.toStdString();
        EXPECT_FALSE(files.contains(secret)) << secret.toStdString();
    }
    // The login is left out of this check on purpose: the LOGS entry of a connection names it.
    EXPECT_FALSE(logsText().contains(kPassword));
    resetSession();
}

// ---- Version check, points tables, diagnostics

TEST_F(ApiRestTest, VersionCheck)
{
    const QString format = QStringLiteral("get_version\r\nLa réponse de la plateforme n'est pas dans le format attendu "
                                          ": réessayez plus tard ; si cela se reproduit, prévenez l'assistance.\r\n");
    // `url` is the value expected after the call, and `textStart` the beginning of
    // FGlobalErrorText.
    struct Case {
        const char *name;
        QJsonObject answer;
        eVersionCheck expected;
        QString url;
        QString textStart;
    };
    // The url member decides. An https address means a newer version; an empty, null or absent one
    // means up to date. An http address or a bare file name is an answer that cannot be used: the
    // check is then impossible, with the text about the format, and no address is handed to the
    // caller, who might download from it.
    const Case cases[] = {
        {"newer version",
         wsStatus(0, {}, {{QStringLiteral("url"), QStringLiteral("https://maj.exemple.fr/Setup.exe")}}),
         vc_NouvelleVersion, QStringLiteral("https://maj.exemple.fr/Setup.exe"), QStringLiteral("Succès")},
        {"empty url", wsStatus(0, {}, {{QStringLiteral("url"), QString()}}), vc_AJour, {}, QStringLiteral("Succès")},
        {"null url", wsStatus(0, {}, {{QStringLiteral("url"), QJsonValue()}}), vc_AJour, {}, QStringLiteral("Succès")},
        {"no url",
         wsStatus(0, {}, {{QStringLiteral("current_version"), QStringLiteral("2.0.0.0")}}),
         vc_AJour,
         {},
         QStringLiteral("Succès")},
        {"plain http",
         wsStatus(0, {}, {{QStringLiteral("url"), QStringLiteral("http://maj.exemple.fr/Setup.exe")}}),
         vc_Impossible,
         {},
         format},
        {"not an address",
         wsStatus(0, {}, {{QStringLiteral("url"), QStringLiteral("Setup.exe")}}),
         vc_Impossible,
         {},
         format},
        {"failure",
         wsRaw(QStringLiteral("<html/>"), 502),
         vc_Impossible,
         {},
         QStringLiteral("get_version\r\nLe serveur 127.0.0.1 a répondu par une erreur (HTTP 502 Bad Gateway) : rien "
                        "n'a été enregistré pour cette requête.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        standIn().answer(QStringLiteral("get_version"), c.answer);
        dialogs.messages.clear();
        // A value from before the call: it must be replaced or emptied in each row, so that a
        // failed check does not leave an old address behind.
        QString url = QStringLiteral("ancienne");
        EXPECT_EQ(client->sw_Get_AvailableVersionApplication(url, true), c.expected);
        EXPECT_EQ(url, c.url);
        EXPECT_TRUE(FGlobalErrorText.startsWith(c.textStart)) << FGlobalErrorText.toStdString();
        EXPECT_TRUE(dialogs.messages.isEmpty()) << "silent";
    }
    // silent still shows the server's own message
    standIn().answer(QStringLiteral("get_version"), wsStatus(4, QStringLiteral("Version retirée")));
    QString url;
    EXPECT_EQ(client->sw_Get_AvailableVersionApplication(url, true), vc_Impossible);
    // Silent hides the failures that the program words itself, such as those above, but what the
    // server has to say to the user still gets through.
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("get_version\r\nMessage du serveur : Version retirée")});
}

TEST_F(ApiRestTest, PointsTablesExchange)
{
    // The escaped quotes inside a name are the hard part: one encoding or decoding too many would
    // change them, and the text would no longer be equal.
    const QString tables = QStringLiteral(R"({"tables":[{"nom":"50 m \"NL\"","points":[1,2]}]})");
    struct Case {
        const char *name;
        QJsonObject answer;
        bool result;
        QString json;
        const char *log;
    };
    // The tables may come as a text, returned as it is, or as an object, returned in compact form.
    // An answer without them is a success with an empty text, so the caller has to look at both
    // the result and the text.
    const Case cases[] = {
        {"a JSON text in a string", wsStatus(0, {}, {{QStringLiteral("json_content"), tables}}), true, tables,
         "Cotations - récupéré avec succès"},
        {"an object", wsStatus(0, {}, {{QStringLiteral("json_content"), QJsonObject{{QStringLiteral("a"), 1}}}}), true,
         QStringLiteral(R"({"a":1})"), "Cotations - récupéré avec succès"},
        {"nothing", wsStatus(0), true, QString(), "Cotations - récupéré avec succès"},
        {"failure", wsStatus(6, QStringLiteral("Non")), false, QString(),
         "Cotations - récupéré en erreur : get_cotations\r\nMessage du serveur : Non"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        standIn().answer(QStringLiteral("get_cotations"), c.answer);
        // Must be replaced even by a failure, so that old tables are not taken for received ones.
        QString json = QStringLiteral("ancien");
        EXPECT_EQ(client->sw_Get_Cotations(QStringLiteral("19991231000000"), json, true), c.result);
        EXPECT_EQ(json, c.json);
        // The outcome has to be the newest entry of the log. On failure it includes the full text,
        // on several lines.
        EXPECT_TRUE(logsText().endsWith(QString::fromUtf8(c.log))) << logsText().toStdString();
    }

    EXPECT_TRUE(client->sw_Set_Cotations(tables));
    EXPECT_EQ(wsFields(lastRequest()).first().second, tables) << "the JSON text arrives as it was";
    EXPECT_TRUE(logsText().endsWith(QStringLiteral("Cotations - envoyés avec succès")));
    standIn().answer(QStringLiteral("set_cotations"), wsRaw(QStringLiteral("oups"), 500));
    dialogs.messages.clear();
    EXPECT_FALSE(client->sw_Set_Cotations(tables));
    EXPECT_TRUE(logsText().endsWith(
        QStringLiteral("Cotations - envoyés en erreur : set_cotations\r\nLe serveur 127.0.0.1 a répondu par une erreur "
                       "(HTTP 500 Internal Server Error) : rien n'a été enregistré pour cette requête.")))
        << logsText().toStdString();
    // Sending is not silent, unlike the readings above: its failure is shown, and once.
    EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(ApiRestTest, Diagnostics)
{
    // The text comes back unchanged because sw_GetTest() sends it with "majuscule" set to 0.
    EXPECT_EQ(client->sw_GetTest(), QStringLiteral("toto"));
    EXPECT_EQ(client->sw_GetPostTest(QStringLiteral("Zoé & Léa + 1")), QStringLiteral("Zoé & Léa + 1"));
    standIn().answer(QStringLiteral("post_texte"), wsRaw(QString(), 500));
    // These two methods return a text, so a failure is told by the word "Error" in its place; the
    // reason is in FGlobalErrorText.
    EXPECT_EQ(client->sw_GetPostTest(QStringLiteral("x")), QStringLiteral("Error"));
    dialogs.messages.clear();
    EXPECT_EQ(TdataModuleApiRest::testJSON(), QStringLiteral("Jeanne à 0 ans (sans initialisation)"));
    // testJSON() needs no client and no server; it both returns its text and shows it in a dialog.
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Jeanne à 0 ans (sans initialisation)")});
}

// ---- The stand-in's paged lists, which the list downloads rely on

TEST_F(ApiRestTest, StandInPagesTheirLists)
{
    // Seven items by pages of three give pages of 3, 3 and 1, and an empty page 4: a full page, a
    // partial one and one past the end.
    QJsonArray items;
    for (int i = 1; i <= 7; ++i)
        items.append(QJsonObject{{QStringLiteral("numec"), QStringLiteral("S%1").arg(i)}});
    const auto page = [&](int n) {
        client->newRequest(QStringLiteral("sw_get_structure_list"));
        client->addRequestParamTessorServeur();
        client->addRequestParam(QStringLiteral("page"), QString::number(n));
        client->addRequestParam(QStringLiteral("per_page"), QStringLiteral("3"));
        return client->swExecuteAndAnalyseResponse(QStringLiteral("sw_get_structure_list"), {}, false, true);
    };
    // Reads the answer of the last call of page(), so it has to be called before the next one.
    const auto names = [&] {
        QStringList l;
        for (const QJsonValue v : client->responseJson().toObject().value(QStringLiteral("structures")).toArray())
            l << v.toObject().value(QStringLiteral("numec")).toString();
        return l.join(QLatin1Char(','));
    };
    // The total is 8 for seven items, so the check below shows that the announced total is passed
    // on as given and not counted. Page 2 fails twice, then answers: enough to test a download
    // that tries again.
    standIn().pages(QStringLiteral("sw_get_structure_list"), {{QStringLiteral("member"), QStringLiteral("structures")},
                                                              {QStringLiteral("items"), items},
                                                              {QStringLiteral("total"), 8},
                                                              {QStringLiteral("fail_page"), 2},
                                                              {QStringLiteral("fail_times"), 2}});
    ASSERT_TRUE(page(1));
    EXPECT_EQ(names(), QStringLiteral("S1,S2,S3"));
    EXPECT_EQ(TdataModuleApiRest::getJsonIntValue(client->responseJson(), QStringLiteral("total")), 8);
    EXPECT_FALSE(page(2));
    EXPECT_FALSE(page(2));
    EXPECT_TRUE(FGlobalErrorText.contains(QStringLiteral("Erreur du serveur pour la page 2")));
    // The third request for the page: the failures are used up and the list goes on where it
    // stopped, with no item lost or repeated.
    ASSERT_TRUE(page(2));
    EXPECT_EQ(names(), QStringLiteral("S4,S5,S6"));
    ASSERT_TRUE(page(3));
    EXPECT_EQ(names(), QStringLiteral("S7"));
    ASSERT_TRUE(page(4)) << "past the data: an empty list";
    EXPECT_EQ(names(), QString());

    // The other way a platform can end a list: code -2 instead of an empty list. The client
    // reports it as a failure with its own text, so a download loop must be ready for both
    // endings.
    standIn().pages(QStringLiteral("sw_get_structure_list"), {{QStringLiteral("member"), QStringLiteral("structures")},
                                                              {QStringLiteral("items"), items},
                                                              {QStringLiteral("past_end"), QStringLiteral("code-2")}});
    EXPECT_FALSE(page(4));
    EXPECT_EQ(FGlobalErrorText, QStringLiteral("sw_get_structure_list\r\nListe vide, aucun résultat !"));
}

} // namespace
