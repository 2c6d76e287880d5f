#include "support/StandIn.h"
#include "support/TestDatabase.h"

#include "core/uUtilisateurs.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include <httplib.h>

#include <csignal>
#include <cstring>
#include <stdexcept>

#include <sys/types.h>

namespace {

// Throws instead of using a test assertion, so it also works in constructors and in functions that
// return a value.
[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

QString certificateName(TStandIn::eCertificat c)
{
    switch (c) {
    case TStandIn::sc_AutreHote:
        return QStringLiteral("autre-hote");
    case TStandIn::sc_AutreAutorite:
        return QStringLiteral("etranger");
    case TStandIn::sc_Valide:
        // Leaves the switch for the common return, so there is no default case to hide a
        // certificate added later.
        break;
    }
    return QStringLiteral("server");
}

} // namespace

QString TStandIn::certificateFolder()
{
    QString folder = testPath(QStringLiteral("standin_ca"));
    // This one file stands for the whole set: when it exists the script is not run, even if other
    // certificates are absent.
    if (!QFile::exists(folder + QStringLiteral("/etranger.pem"))) {
        // a test program run alone, without the CTest fixture
        QProcess p;
        p.start(QStringLiteral("sh"), {testPath(QStringLiteral("standin_ca_script")), folder});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            fail(QStringLiteral("certificats de test impossibles : ") +
                 QString::fromLocal8Bit(p.readAllStandardError()));
    }
    return folder;
}

QString TStandIn::authorityFile()
{
    return certificateFolder() + QStringLiteral("/ca.pem");
}

TStandIn::TStandIn(eCertificat certificat) : FProcess(std::make_unique<QProcess>()), FCertificat(certificat)
{
    const QString base = certificateFolder() + QLatin1Char('/') + certificateName(certificat);
    // Only the error channel is forwarded to the test's output; standard output stays a pipe,
    // because the port is read from it.
    FProcess->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // stdin stays open: the stand-in ends when it closes, should this program die first
    FProcess->start(testPath(QStringLiteral("standin")),
                    {QStringLiteral("--cert"), base + QStringLiteral(".pem"), QStringLiteral("--key"),
                     base + QStringLiteral(".key"), QStringLiteral("--stop-at-eof")});
    if (!FProcess->waitForStarted(10000))
        fail(QStringLiteral("arenov-standin ne démarre pas : ") + FProcess->errorString());
    // Waits for a whole line, since a partial read could cut the port short. The ten seconds apply
    // to each wait, not to the loop as a whole.
    while (!FProcess->canReadLine())
        if (!FProcess->waitForReadyRead(10000))
            fail(QStringLiteral("arenov-standin ne donne pas son port"));
    const QByteArray line = FProcess->readLine().trimmed();
    if (!line.startsWith("PORT "))
        fail(QStringLiteral("arenov-standin : ") + QString::fromLatin1(line));
    // "PORT 43817" gives 43817: the prefix and its space take five characters.
    FPort = line.mid(5).toInt();
}

TStandIn::~TStandIn()
{
    // A process that has ended has id 0, and kill() on 0 would signal the test program's own
    // process group.
    if (FProcess->state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(FProcess->processId()), SIGTERM);
    if (!FProcess->waitForFinished(5000)) {
        ::kill(pid_t(FProcess->processId()), SIGKILL);
        FProcess->waitForFinished(5000);
    }
}

qint64 TStandIn::processId() const
{
    return FProcess->processId();
}

QString TStandIn::baseUrl() const
{
    return url(QStringLiteral("/api/1.0/"));
}

QString TStandIn::url(const QString &path) const
{
    // The path is substituted last, so a percent sequence in it, such as "%20", is not taken for a
    // place marker.
    return QStringLiteral("https://127.0.0.1:%1%2").arg(FPort).arg(path);
}

QByteArray TStandIn::control(const char *method, const QString &path, const QJsonObject &body)
{
    httplib::SSLClient client("127.0.0.1", FPort);
    // the stand-ins that show a bad certificate on purpose are still driven
    client.set_ca_cert_path(QFile::encodeName(authorityFile()).constData());
    client.enable_server_certificate_verification(FCertificat == sc_Valide);
    // a request written in two pieces would otherwise wait for the delayed acknowledgement
    client.set_tcp_nodelay(true);
    const std::string p = path.toStdString();
    // Any method other than "GET" is sent as a POST; a GET ignores the body.
    const httplib::Result r =
        std::strcmp(method, "GET") == 0
            ? client.Get(p)
            : client.Post(p, QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(), "application/json");
    // The result is empty when no response came, so it is tested before its status is read.
    if (!r || r->status != 200)
        fail(QStringLiteral("contrôle du stand-in impossible : ") + path);
    return QByteArray::fromStdString(r->body);
}

void TStandIn::reset()
{
    control("POST", QStringLiteral("/_control/reset"));
}

void TStandIn::answers(const QString &service, const QList<QJsonObject> &answers)
{
    QJsonArray list;
    for (const QJsonObject &a : answers)
        list.append(a);
    control("POST", QStringLiteral("/_control/answers"),
            {{QStringLiteral("service"), service}, {QStringLiteral("answers"), list}});
}

void TStandIn::pages(const QString &service, const QJsonObject &paging)
{
    QJsonObject o = paging;
    // Inserted after the copy, so the argument replaces any "service" member already in paging.
    o.insert(QStringLiteral("service"), service);
    control("POST", QStringLiteral("/_control/pages"), o);
}

void TStandIn::file(const QString &path, const QByteArray &content, qint64 truncateAt)
{
    // The content travels as base64 because a JSON string cannot carry arbitrary bytes.
    control("POST", QStringLiteral("/_control/files"),
            {{QStringLiteral("path"), path},
             {QStringLiteral("base64"), QString::fromLatin1(content.toBase64())},
             {QStringLiteral("truncate_at"), truncateAt}});
}

QJsonArray TStandIn::requests()
{
    return QJsonDocument::fromJson(control("GET", QStringLiteral("/_control/requests"))).array();
}

void TStandIn::useAsWebService() const
{
    qputenv("ARENOV_WS_URL", baseUrl().toUtf8());
    qputenv("ARENOV_WS_CA_FILE", QFile::encodeName(authorityFile()));
    // A scope that accepts no request; a test widens it by calling timeOutOnly() afterwards.
    timeOutOnly([](const QString &, const QList<QPair<QString, QString>> &) { return false; });
}

void TStandIn::forgetWebService()
{
    qunsetenv("ARENOV_WS_URL");
    qunsetenv("ARENOV_WS_CA_FILE");
    setTimeOutScope(nullptr);
}

void TStandIn::timeOutOnly(TTimeOutScope held)
{
    setTimeOutScope(std::move(held));
}

QJsonObject wsJson(const QJsonValue &json, int http)
{
    return {{QStringLiteral("json"), json}, {QStringLiteral("http"), http}};
}

QJsonObject wsStatus(int code, const QString &message, const QJsonObject &members, int http)
{
    QJsonObject o = members;
    // Replaces any "status" given in members.
    o.insert(QStringLiteral("status"),
             QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}});
    return wsJson(o, http);
}

QJsonObject wsRaw(const QString &body, int http)
{
    return {{QStringLiteral("body"), body}, {QStringLiteral("http"), http}};
}

QList<QPair<QString, QString>> wsFields(const QJsonValue &request)
{
    // A list of pairs rather than a map, so repeated field names are kept.
    QList<QPair<QString, QString>> fields;
    for (const QJsonValue f : request.toObject().value(QStringLiteral("fields")).toArray())
        fields.append({f.toArray().at(0).toString(), f.toArray().at(1).toString()});
    return fields;
}

std::unique_ptr<TStandIn> TWebServiceTest::gStandIn;

void connectStandInUser(eKindFamily famille, int nSportId)
{
    // Starts from a blank user so that no sport identifier set by an earlier test remains.
    igUtilisateur = TUtilisateur();
    igUtilisateur.data.numec = QStringLiteral("U1");
    igUtilisateur.data.email = QStringLiteral("coord@exemple.fr");
    igUtilisateur.data.password = QStringLiteral("secret");
    igUtilisateur.data.sport_identifiants.set(famille, nSportId);
}

void TWebServiceTest::SetUpTestSuite()
{
    testDataFolder();
    if (!gStandIn)
        gStandIn = std::make_unique<TStandIn>();
}

void TWebServiceTest::TearDownTestSuite()
{
    // Ends the process with the suite; the next suite's set-up then finds the pointer empty and
    // starts another.
    gStandIn.reset();
    TStandIn::forgetWebService();
}

void TWebServiceTest::SetUp()
{
    TDialogDatabaseTest::SetUp();
    // Clears what the previous test scripted, as the process outlives each test.
    standIn().reset();
    standIn().useAsWebService();
}

void TWebServiceTest::TearDown()
{
    TStandIn::forgetWebService();
    TDialogDatabaseTest::TearDown();
}

TStandIn &TWebServiceTest::standIn()
{
    return *gStandIn;
}
