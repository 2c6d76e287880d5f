/*
 * Calls the platform's web service over HTTP and stores its answers in the local database. A
 * request is built on the client object: newRequest resets it, parameters are added, sendPrepared
 * starts it, wait runs a nested event loop until it ends, and analyse turns the reply into
 * FResponseJson or a French message in FGlobalErrorText. swExecuteAndAnalyseResponse does all this
 * in one go, while sendRequest and receiveResponse split it so that work can go on meanwhile. The
 * object holds one answer at a time, so it must be read before the next is received. Lists arrive
 * in pages; students are first read into plain values, then written through a TIdentifiants cache,
 * a page being kept or dropped as a whole.
 */
#include "exchange/dmApiRest.h"
#include "exchange/uAppelServeurWaitBox.h"

#include "core/DataModSGBD.h"
#include "core/aApplication.h"
#include "core/aAssociations.h"
#include "core/aCategories.h"
#include "core/aChampionnats.h"
#include "core/aCommon.h"
#include "core/aEleves.h"
#include "core/aEtablissements.h"
#include "core/aGenres.h"
#include "core/aLogs.h"
#include "core/aModeSports.h"
#include "core/aNiveau.h"
#include "core/aParametres.h"
#include "core/aPurgeDatabase.h"
#include "core/aSports.h"
#include "core/aStructures.h"
#include "core/aTypeSports.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uExternalText.h"
#include "core/uKindRegistry.h"
#include "core/uNetworkTools.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"
#include "core/uWaitBox.h"
#include "exchange/uIdentifiants.h"
#include "platform/SaveFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslError>
#include <QStringTokenizer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

// Left in FGlobalErrorText by a call that succeeded, and put back by the list calls when the
// service says the list is empty, which they count as a success.
const QString kSucces = QStringLiteral("Succès");
// Takes the place of the login and password values in the request text that getUrlRequest builds
// for the debug log.
const QString kMasque = QStringLiteral("***");
// Also serves as a marker: readResponse compares TSentRequest::unusable with this text to tell a
// cancelled request from an address that cannot be used, so both places must use this constant.
const QString kAppelAnnule = QStringLiteral("L'appel au serveur a été annulé avant sa réponse.");
// The server parameter value that selects the production address; with any other value the test
// host and its address form are used.
const QString kProd = QStringLiteral("zt_prod");

// Gives the name of the environment variable, not the host. The address lookup and the error
// message share it, so the user is told exactly the setting that was read.
QString hostSetting(bool bProd)
{
    return bProd ? QStringLiteral("ARENOV_WS_HOST_PROD") : QStringLiteral("ARENOV_WS_HOST_TEST");
}

// Why the base address cannot be used; empty when it can.
QString unusableAddress(const QString &url)
{
    // An empty address is how getUrlZenthaServeur reports that no host is set, and newRequest
    // keeps it empty instead of appending the service name to it.
    if (url.isEmpty())
        return QStringLiteral("L'adresse du service web n'est pas configurée sur ce poste (réglage %1).")
            .arg(hostSetting(getApplicationServeurZenthaParametre() == kProd));
    // The fields of most calls carry a login and a password, so an address without https is
    // refused here, before anything is sent.
    if (!isHttpsUrl(url))
        return QStringLiteral("L'adresse du service web n'est pas une adresse sécurisée (https) : %1").arg(url);
    return {};
}

// The value at a member name, or else along a dotted path.
QJsonValue valueAt(const QJsonValue &json, const QString &key)
{
    // Undefined, and not null, marks an absent member: callers such as wrongTypeRefusal and
    // readTotal use the distinction between what was not sent and what holds a value of the wrong
    // kind.
    if (!json.isObject())
        return QJsonValue(QJsonValue::Undefined);
    const QJsonObject o = json.toObject();
    // The whole key is tried first, so a member whose own name contains a dot wins over the path.
    // With "status.code" no such member normally exists, and the loop below reads "status", then
    // "code" inside it.
    if (const auto it = o.constFind(key); it != o.constEnd())
        return it.value();
    // one lookup a level, no list of the parts: every member of every entry is read this way
    QJsonValue v = json;
    for (const QStringView part : QStringTokenizer(key, u'.')) {
        // A path that goes through something else than an object ends as absent: "genre.id" is
        // Undefined when "genre" is a text or null.
        if (!v.isObject())
            return QJsonValue(QJsonValue::Undefined);
        const QJsonObject parent = v.toObject();
        const auto it = parent.constFind(part);
        if (it == parent.constEnd())
            return QJsonValue(QJsonValue::Undefined);
        v = it.value();
    }
    return v;
}

// An integral number, or a text holding one; nothing otherwise.
std::optional<qint64> integerOf(const QJsonValue &v)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        // The bound lies just under 2^53 (about 9.007e15), up to which a double holds each integer
        // exactly. 12.0 gives 12, while 12.5, an infinity or 1e16 gives nothing rather than a
        // rounded number.
        if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15)
            return qint64(d);
        return std::nullopt;
    }
    if (v.isString()) {
        bool ok = false;
        // Blanks around the digits are accepted, so " 42 " gives 42; "42.0", "4 2" and an empty
        // text give nothing.
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok)
            return n;
    }
    return std::nullopt;
}

// The whole code: a 16-bit reading would take 65536 for a success.
qint64 statusCode(const QJsonValue &json)
{
    // A missing or unreadable code becomes CODE_ERREUR_DEFAULT, so an answer without a status
    // cannot pass for the success code 0.
    return integerOf(valueAt(json, QStringLiteral("status.code"))).value_or(CODE_ERREUR_DEFAULT);
}

// Relies on the order of Qt's error enum: the connection and proxy errors come before
// ContentAccessDenied, the content and server errors after it. Those later ones come with an HTTP
// answer that analyse can read, except the three named here, which leave no usable answer.
bool isTransportError(QNetworkReply::NetworkError e)
{
    return (e > QNetworkReply::NoError && e < QNetworkReply::ContentAccessDenied) ||
           e == QNetworkReply::ProtocolUnknownError || e == QNetworkReply::ProtocolFailure ||
           e == QNetworkReply::ContentReSendError;
}

// What of an answer that is not the service's reaches a message: its first characters, read from
// its first bytes only.
constexpr qsizetype kExtraitMax = 300;
// Bounds the text given to the regular expressions of readableText, however long the answer is: 64
// * 1024 is 65536.
constexpr qsizetype kExtraitLu = 64 * 1024;

// The text a person reads of an answer: an HTML page's without its markup, blanks simplified.
QString readableText(QString text)
{
    // Recognises a page by a first non-blank character "<", or by an html or body tag anywhere. A
    // plain message such as "a < b" matches neither and keeps its characters.
    static const QRegularExpression html(QStringLiteral("^\\s*<|<html|<body"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (html.match(text).hasMatch()) {
        // Scripts and styles go with their content, and before the tags: removing the tags alone
        // would leave their code in the message. The back reference makes a script end at its own
        // closing tag and not at that of a style.
        static const QRegularExpression hidden(QStringLiteral("<(script|style)\\b.*?</\\1\\s*>"),
                                               QRegularExpression::CaseInsensitiveOption |
                                                   QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        text.remove(hidden);
        // A space replaces each tag, so that "<td>a</td><td>b</td>" reads "a b" and not "ab"; the
        // extra blanks are removed by simplified() at the end.
        text.replace(tag, QStringLiteral(" "));
        // "&amp;" must stay last in this list. "&amp;lt;" stands for the text "&lt;"; were the
        // ampersand decoded first, the next step would turn it into "<".
        for (const auto &[entity, character] :
             {std::pair{"&nbsp;", " "}, std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&quot;", "\""},
              std::pair{"&#39;", "'"}, std::pair{"&amp;", "&"}})
            text.replace(QLatin1String(entity), QLatin1String(character));
    }
    return text.simplified();
}

// The outcome of a call in LOGS; a failed write is told, not thrown.
void logOutcome(const QString &sFunction, const QString &sLine)
{
    try {
        addLogs(sLine);
    } catch (const std::exception &e) {
        showSqlError(sFunction, e);
    }
}

// The debug files' folder. Answers may hold personal data: a folder and files of the owner only.
QString debugFolder()
{
    QString folder = GetCommonAppDataDirectoryLogs() + QStringLiteral("debug/");
    QDir().mkpath(folder);
    // Set on each call and not just at creation, so a folder that already exists with wider rights
    // is narrowed too. The execute right is what lets the owner enter a folder.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

// 0 is what getJsonIntValue returns for a member that is absent or unreadable, so it is read here
// as "not given" and replaced by the sport's default.
int sportIdOrDefault(int n, int def)
{
    return n == 0 ? def : n;
}

} // namespace

QString getUrlZenthaServeur()
{
    // ARENOV_WS_URL, when set, replaces the whole base address and the production or test choice
    // no longer matters. Either way the result ends with a slash, because newRequest appends the
    // service name directly to it.
    const QString whole = qEnvironmentVariable("ARENOV_WS_URL").trimmed();
    if (!whole.isEmpty())
        return whole.endsWith(QLatin1Char('/')) ? whole : whole + QLatin1Char('/');
    const bool bProd = getApplicationServeurZenthaParametre() == kProd;
    const QString host = qEnvironmentVariable(hostSetting(bProd).toLatin1().constData()).trimmed();
    // An empty result is not an error yet: unusableAddress turns it into a message naming the
    // missing setting when a request is about to be sent.
    if (host.isEmpty())
        return {};
    return bProd ? QStringLiteral("https://") + host + QStringLiteral("/obrix/api/1.0/")
                 : QStringLiteral("https://") + host + QStringLiteral(":8080/api/1.0/");
}

QString getOBRIXServeur()
{
    static const QHash<QString, QString> environments = {
        {QStringLiteral("ts_prod"), QStringLiteral("prod")},
        {QStringLiteral("ts_prod_temp"), QStringLiteral("prod_temp")},
        {QStringLiteral("ts_dev"), QStringLiteral("dev")},
        {QStringLiteral("ts_test"), QStringLiteral("test")},
    };
    // A parameter value that is not in the table gives an empty text.
    return environments.value(getApplicationServeurTessorParametre());
}

// The fallback for a failure that has no more precise cause: a transport error without a text of
// its own, an exception while reading, or a successful HTTP answer with no usable status code.
QString defaultMessageErreur()
{
    return QStringLiteral("La requête a échoué : vérifiez votre connexion internet");
}

// ---------------------------------------------------------------- the client

int apiRestTimeout()
{
    // The variable is in seconds and the result in milliseconds: "30" gives 30000. A blank or
    // non-numeric text, 0 or 601 falls outside the accepted 1 to 600 and gives the default.
    bool ok = false;
    const int seconds = qEnvironmentVariable("ARENOV_WS_TIMEOUT").trimmed().toInt(&ok);
    return ok && seconds >= 1 && seconds <= 600 ? seconds * 1000 : API_REST_TIMEOUT_DEFAULT;
}

// A plain copy of what analyse needs from the network reply. It is filled by wait once the reply
// has ended, so analyse does not depend on the state of the Qt object.
struct TdataModuleApiRest::TReply {
    bool transportFailure = true;
    QString failure; // what failed, when it can be named
    int http = 0;
    QString reason; // the HTTP status's words ("Bad Gateway")
    QString host;
    QByteArray body;
    bool cancelled = false; // by the user, or the program ending
};

namespace {

// The platform was reached and answered with an error status of its own (a
// page of its server, not the service's answer): the connection is not in question.
QString platformErrorText(const QString &sService, const QString &sHost, int nHttp, const QString &sReason)
{
    // The reason is optional in HTTP: 502 with "Bad Gateway" shows "502 Bad Gateway", and an empty
    // reason shows the number alone, without a trailing space.
    const QString status =
        sReason.isEmpty() ? QString::number(nHttp) : QString::number(nHttp) + QLatin1Char(' ') + sReason;
    return sService + QStringLiteral("\r\n") +
           QStringLiteral("Le serveur %1 a répondu par une erreur (HTTP %2) : rien n'a été enregistré pour cette "
                          "requête.")
               .arg(sHost, status);
}

// The certificate faults a reply met, kept on the reply as they arrive.
const char *const kSslFaults = "arenovSslFaults";

QString certificateFault(const QNetworkReply &reply)
{
    // Reads the property that the sslErrors handler in post() sets on the reply. The general
    // wording covers a handshake that failed without any fault being reported.
    const QStringList faults = reply.property(kSslFaults).toStringList();
    return faults.isEmpty() ? QStringLiteral("certificat refusé") : faults.join(QStringLiteral(", "));
}

// What failed on the way, in words the user can act on; empty for the common case.
QString transportFailureText(const QNetworkReply &reply, bool bTimedOut, bool bCancelled, int timeoutMs)
{
    const QString host = reply.url().host();
    // The cancel and the time-out are tested before the reply's own error, because both end the
    // request with abort(): the reply would then report a cancelled operation, which does not say
    // which of the two happened.
    if (bCancelled)
        return kAppelAnnule;
    // Divided as a floating number so that a limit that is not a whole number of seconds keeps its
    // decimals: 1500 ms shows as "1,5" in French.
    if (bTimedOut)
        return QStringLiteral("Le serveur %1 n'a pas répondu dans le délai de %2 s : la requête a été abandonnée.")
            .arg(host, QLocale(QLocale::French).toString(timeoutMs / 1000.0));
    switch (reply.error()) {
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError:
        // Only a POST gets the warning that it may have been received. A GET that was cut off
        // changed nothing the user has to know about, so it returns empty and the general
        // connection message is used.
        if (reply.operation() != QNetworkAccessManager::PostOperation)
            return {};
        return QStringLiteral("La connexion au serveur %1 a été coupée avant sa réponse : l'envoi n'a pas été "
                              "répété, il a peut-être été reçu.")
            .arg(host);
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Le serveur %1 est introuvable : vérifiez l'adresse du service web et votre "
                              "connexion internet.")
            .arg(host);
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Le serveur %1 refuse la connexion : vérifiez l'adresse du service web.").arg(host);
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("Le certificat du serveur %1 n'est pas reconnu (%2) : la connexion a été refusée.")
            .arg(host, certificateFault(reply));
    default:
        return {};
    }
}

// A request body that can be read once. The network layer sends a request again when the
// connection closes before the answer, unless it cannot read the body a second time: a POST
// whose server read it may have been handled, and must not reach the platform twice.
class TBodyReadOnce final : public QIODevice {
public:
    // Takes its own copy of the encoded fields, since the network layer reads them after post()
    // has returned.
    explicit TBodyReadOnce(QByteArray data) : FData(std::move(data))
    {
        // Opened here because QNetworkAccessManager expects a device that is already readable.
        // Unbuffered keeps QIODevice from reading ahead, so FRead is the one place where the
        // position is kept.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // A sequential device cannot be rewound by seeking; together with the refused reset() below,
    // this is what stops the network layer from replaying the body.
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    // Adds the base class's count, as QIODevice requires of an override, to the bytes that have
    // not been read yet.
    qint64 bytesAvailable() const override { return FData.size() - FRead + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min<qint64>(maxSize, FData.size() - FRead);
        // For a sequential device -1 means that no more data will come, whereas 0 means none for
        // now. The end must therefore give -1, and 0 is kept for a read of zero bytes.
        if (n <= 0)
            return maxSize > 0 ? -1 : 0;
        std::memcpy(data, FData.constData() + FRead, size_t(n));
        FRead += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray FData;
    qint64 FRead = 0;
};

} // namespace

// The network manager is kept for the life of the client, so successive calls can reuse its
// connections. As a QObject it belongs to the thread that creates the client.
TdataModuleApiRest::TdataModuleApiRest() : FClient(std::make_unique<QNetworkAccessManager>()) {}

TdataModuleApiRest::~TdataModuleApiRest() = default;

// Starts a new call and must come before any addRequestParam, since it clears the fields. The
// method follows from the service's name: "set_cotations" and "post_texte" are sent as POST,
// "get_version" or "sw_get_eleve_list" as GET. A request already sent is not disturbed, because
// TSentRequest carries what its reading needs.
void TdataModuleApiRest::newRequest(const QString &sService)
{
    FService = sService;
    FFields.clear();
    FPost = sService.startsWith(QLatin1String("set_")) || sService == QLatin1String("post_texte");
    FUrl = FServeur ? FServeur->first : getUrlZenthaServeur();
    // An empty base stays empty: with the service name appended it would look like a malformed
    // address instead of a missing setting.
    if (!FUrl.isEmpty())
        FUrl += sService;
}

// Values are kept raw and in the order they are added; encodedFields does the encoding, so a
// caller must not encode them first.
void TdataModuleApiRest::addRequestParam(const QString &sName, const QString &sValue)
{
    FFields.append({sName, sValue});
}

void TdataModuleApiRest::addRequestParamSports()
{
    QStringList list;
    // Identifiers of 0 or less stand for no sport and are left out. With none left the "sports"
    // field is still sent, empty.
    for (int n : sportIdList(utilisateur().sport_identifiants))
        if (n > 0)
            list << QString::number(n);
    addRequestParam(QStringLiteral("sports"), list.join(QLatin1Char(',')));
}

void TdataModuleApiRest::addRequestParamCredentials()
{
    // Uses the account of utilisateur(): the one given by setUtilisateur if any, otherwise the
    // session's. A client with its own user must therefore receive it before its requests are
    // built.
    addRequestParam(QStringLiteral("login"), utilisateur().email);
    addRequestParam(QStringLiteral("password"), cryptPassword(utilisateur().password));
}

void TdataModuleApiRest::addRequestParamTessorServeur()
{
    // The second value given to setServeur goes with its base address, so a client pointed at
    // another server does not mix it with this session's environment name.
    addRequestParam(QStringLiteral("tessor_serveur"), FServeur ? FServeur->second : getOBRIXServeur());
}

QString TdataModuleApiRest::getUrlRequest() const
{
    QStringList fields;
    for (const auto &[name, value] : FFields) {
        // This text is meant for the log and not for sending: values are not percent-encoded, and
        // the two credential fields are recognised by their exact names. A new field holding a
        // secret would have to be added to this test.
        const bool secret = name == QLatin1String("login") || name == QLatin1String("password");
        fields << name + QLatin1Char('=') + (secret ? kMasque : value);
    }
    return FUrl + QLatin1Char('?') + fields.join(QLatin1Char('&'));
}

QByteArray TdataModuleApiRest::encodedFields() const
{
    QByteArrayList parts;
    // Names and values are encoded separately, so that a "&" or "=" inside a value cannot be taken
    // for a separator: "a&b" becomes "a%26b". The same bytes serve as the query of a GET and as
    // the body of a POST.
    for (const auto &[name, value] : FFields)
        parts << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return parts.join('&');
}

// A request on its way, until its answer is read.
struct TdataModuleApiRest::TSentRequest {
    QString service;
    QString unusable;  // why nothing was sent
    bool timed = true; // the time-out applies
    // Started just before the request leaves. For a page sent ahead, the time read by
    // receiveElevesPage thus includes what the caller did before asking for the answer.
    QElapsedTimer sentAt;
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply{nullptr, [](QNetworkReply *r) {
                                                                        if (!r)
                                                                            return;
                                                                        r->abort(); // an answer no one will read
                                                                        // Deleted from the event loop and not at once,
                                                                        // because the reply may still have events queued or
                                                                        // be in the middle of emitting a signal.
                                                                        r->deleteLater();
                                                                    }};
};

// The structure is defined in this source, so the owning pointer needs a deleter whose body is
// here, where the type is complete and its destructor can run.
void TdataModuleApiRest::TSentRequestDeleter::operator()(TSentRequest *sent) const
{
    delete sent;
}

// Leaving out tessor_serveur is a mistake in the calling code, not a condition of the network,
// hence an exception instead of a false result. It is raised before anything is sent. The two
// points-table services are exempt, and sw_Get_Cotations makes use of that. Only the presence of
// the field is tested, not its value.
void TdataModuleApiRest::checkTessorServeur(const QString &sService)
{
    const bool bCotations = sService == QLatin1String("set_cotations") || sService == QLatin1String("get_cotations");
    const bool bHasTessor = std::any_of(FFields.cbegin(), FFields.cend(),
                                        [](const auto &f) { return f.first == QLatin1String("tessor_serveur"); });
    if (!bCotations && !bHasTessor) {
        FGlobalErrorText = QStringLiteral("Le paramètre tessor_serveur est obligatoire !");
        throw std::logic_error(FGlobalErrorText.toStdString());
    }
}

// Starts the request without waiting for it. An address that cannot be used or a cancel does not
// throw: the reason is stored in `unusable`, the reply stays null, and readResponse reports it.
// The caller thus receives an object to read in both cases.
TdataModuleApiRest::TSentRequestPtr TdataModuleApiRest::sendPrepared(const QString &sService)
{
    CheckProxy(*FClient);
    if (isDebugLogActive())
        addDebugMemoLog(getUrlRequest());
    TSentRequestPtr sent(new TSentRequest);
    sent->service = sService;
    sent->unusable = unusableAddress(FUrl);
    // Decided now and kept with the request, since FFields may already describe the next request
    // when this answer is read. The service name is copied for the same reason.
    sent->timed = timeOutApplies(sService, FFields);
    sent->sentAt.start();
    // a cancelled operation sends nothing more
    if (sent->unusable.isEmpty() && cancelled())
        sent->unusable = kAppelAnnule;
    if (sent->unusable.isEmpty())
        sent->reply.reset(post());
    return sent;
}

// Waits for the answer and leaves its outcome in the client's members. These are all reset first,
// so that after a failure neither the JSON nor the text of the previous call can be taken for this
// one's. FTransportFailure starts at true and stays so if wait throws.
bool TdataModuleApiRest::readResponse(TSentRequest &sent, bool &bServerMessage)
{
    FGlobalErrorText = kSucces;
    FResponseJson = QJsonValue(QJsonValue::Undefined);
    FResponseText.clear();
    bServerMessage = false;
    FTransportFailure = true;
    FCancelled = false;
    // Must return before wait(): nothing was sent, so the reply is null.
    if (!sent.unusable.isEmpty()) {
        FCancelled = sent.unusable == kAppelAnnule;
        FGlobalErrorText = sent.unusable;
        return false;
    }
    try {
        // The reading may throw, for instance for lack of memory; the user then gets the general
        // message and the caller a plain false.
        const TReply reply = wait(sent.reply.get(), sent.timed);
        FTransportFailure = reply.transportFailure;
        FCancelled = reply.cancelled;
        return analyse(sent.service, reply, bServerMessage);
    } catch (const std::exception &) {
        FGlobalErrorText = defaultMessageErreur();
        return false;
    }
}

// Last step of a call: logs its outcome and decides whether the user is told. Without the wait box
// nothing is shown. With it, bSilence hides a time-out or an unreadable answer but not a message
// written by the service itself, and bEmptyListSilent hides the empty-list status alone. The
// result is passed through unchanged.
bool TdataModuleApiRest::conclude(const QString &sService, bool bResult, bool bServerMessage, bool bShowWaitBox,
                                  bool bSilence, bool bEmptyListSilent)
{
    if (isDebugLogActive())
        addDebugMemoLog(FGlobalErrorText);
    // Only a successful answer is saved here; unreadable and overlong ones are saved under other
    // suffixes by setFormatFailure and readableAnswer.
    if (bResult && igSession.mode_debug)
        writeDebugAnswer(sService, QStringLiteral("_recup_json.txt"));
    // a call the user cancelled is not told as a failure: whoever cancelled knows
    if (bShowWaitBox && !bResult && !FCancelled && (bServerMessage || !bSilence) &&
        !(bEmptyListSilent && lastAnswerIsEmptyList()))
        ShowMessage(FGlobalErrorText);
    return bResult;
}

bool TdataModuleApiRest::swExecuteAndAnalyseResponse(const QString &sService, const QString &sMessage,
                                                     bool bShowWaitBox, bool bSilence, bool bEmptyListSilent)
{
    // Checked before the wait box appears, so that the exception does not leave a box open during
    // a call that was never made.
    checkTessorServeur(sService);
    TAppelServeurWaitBox box;
    if (bShowWaitBox)
        box.show(sMessage);
    const TSentRequestPtr sent = sendPrepared(sService);
    bool bServerMessage = false;
    const bool bResult = readResponse(*sent, bServerMessage);
    // Taken down before conclude, which may open a message the user has to answer.
    box.hide();
    return conclude(sService, bResult, bServerMessage, bShowWaitBox, bSilence, bEmptyListSilent);
}

// First half of a split call: the request travels while the caller does something else, and
// receiveResponse gives the outcome. Another request may be prepared in between, but its answer
// replaces this one in FResponseJson once received.
TdataModuleApiRest::TSentRequestPtr TdataModuleApiRest::sendRequest(const QString &sService)
{
    checkTessorServeur(sService);
    return sendPrepared(sService);
}

// Second half of a split call. It shows no message, whatever happened: the caller finds the reason
// in FGlobalErrorText and decides whether to display it.
bool TdataModuleApiRest::receiveResponse(TSentRequest &sent)
{
    bool bServerMessage = false;
    const bool bResult = readResponse(sent, bServerMessage);
    return conclude(sent.service, bResult, bServerMessage, false, true, true);
}

bool TdataModuleApiRest::cancelled() const
{
    // Two sources are combined: the flag this client may have been given, and the cancel that
    // concerns all server calls. The test is made before sending and then every 100 ms during the
    // wait.
    return (FCancel && *FCancel) || appelsServeurAnnules();
}

// Distinguishes "nothing to list" from a failure, since the call returns false for both. It must
// be asked before the next request is read. After a transport failure FResponseJson is Undefined,
// so this is false.
bool TdataModuleApiRest::lastAnswerIsEmptyList() const
{
    return FResponseJson.isObject() && statusCode(FResponseJson) == CODE_LISTE_VIDE;
}

const rUtilisateur &TdataModuleApiRest::utilisateur() const
{
    return FUtilisateur ? *FUtilisateur : igUtilisateur.data;
}

void TdataModuleApiRest::setUtilisateur(const rUtilisateur &u)
{
    // A copy is stored, so later changes to the session's user do not reach a client that was
    // given its own.
    FUtilisateur = std::make_unique<rUtilisateur>(u);
}

// Replaces both the configured address and the environment name for this client. sBaseUrl must end
// with a slash, since newRequest appends the service name as it is.
void TdataModuleApiRest::setServeur(const QString &sBaseUrl, const QString &sTessorServeur)
{
    FServeur = std::make_unique<QPair<QString, QString>>(sBaseUrl, sTessorServeur);
}

// "Connected" means that the profile has an identifier: EMPTY_VALUE marks a user who has not
// logged in. No request is made to check it.
bool TdataModuleApiRest::userIsConnected() const
{
    return utilisateur().numec != EMPTY_VALUE;
}

const QSslConfiguration &TdataModuleApiRest::sslConfiguration()
{
    const QString caFile = qEnvironmentVariable("ARENOV_WS_CA_FILE");
    QString key;
    if (!caFile.isEmpty()) {
        const QFileInfo info(caFile);
        // The path, modification time and size form the key, so a certificate file replaced while
        // the program runs is noticed at the next request without reading its content. Without a
        // file the key is empty and the configuration is built once.
        key = caFile + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('|') +
              QString::number(info.size());
    }
    // The null test is needed besides the key: on the first call without a certificate file the
    // new key is empty, just like the initial FSslKey, and nothing would be built.
    if (!FSsl || key != FSslKey) {
        FSsl = std::make_unique<QSslConfiguration>(webSslConfiguration());
        FSslKey = key;
    }
    return *FSsl;
}

// Sends the prepared request by GET or by POST, as FPost says, and returns the running reply,
// which the caller owns. Fields go into the address for a GET and into the body for a POST.
QNetworkReply *TdataModuleApiRest::post()
{
    QUrl url(FUrl);
    const QByteArray fields = encodedFields();
    // StrictMode because the fields are percent-encoded already: a tolerant parse could
    // reinterpret sequences in the values.
    if (!FPost && !fields.isEmpty())
        url.setQuery(QString::fromLatin1(fields), QUrl::StrictMode);
    QNetworkRequest req(url);
    req.setSslConfiguration(sslConfiguration());
    // Redirects are followed, but not from https down to http, which would send the request in
    // clear.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setRawHeader("Accept", "application/json");
    QNetworkReply *reply = nullptr;
    if (!FPost) {
        reply = FClient->get(req);
    } else {
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        // The length has to be stated: a sequential body has no size the network layer can ask
        // for, and this one is not buffered to measure it.
        req.setHeader(QNetworkRequest::ContentLengthHeader, fields.size());
        // kept unbuffered, so that the network layer cannot send it a second time
        req.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto *body = new TBodyReadOnce(fields);
        reply = FClient->post(req, body);
        // The reply does not exist until post() returns, so the body becomes its child afterwards.
        // It must live as long as the upload reads it, and is then destroyed with the reply.
        body->setParent(reply);
    }
    // This handler records the faults and does no more. Since it does not ask the reply to ignore
    // them, the connection is still refused, and transportFailureText can then say why.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [reply](const QList<QSslError> &errors) {
        QStringList faults;
        for (const QSslError &e : errors) {
            switch (e.error()) {
            case QSslError::HostNameMismatch:
                faults << QStringLiteral("certificat établi pour un autre nom de serveur");
                break;
            // These six errors all mean that the chain does not lead to a known authority, and the
            // user can act on them in the same way, so they share one wording.
            case QSslError::UnableToGetLocalIssuerCertificate:
            case QSslError::UnableToGetIssuerCertificate:
            case QSslError::SelfSignedCertificate:
            case QSslError::SelfSignedCertificateInChain:
            case QSslError::CertificateUntrusted:
            case QSslError::UnableToVerifyFirstCertificate:
                faults << QStringLiteral("autorité de certification inconnue");
                break;
            case QSslError::CertificateExpired:
                faults << QStringLiteral("certificat expiré");
                break;
            default:
                faults << e.errorString();
            }
        }
        // One certificate can raise several errors of the same group, for example a missing issuer
        // and an unverifiable first certificate; the phrase must appear once.
        faults.removeDuplicates();
        // Kept on the reply because the reason is needed later, in wait(), when this handler's
        // list no longer exists.
        reply->setProperty(kSslFaults, faults);
    });
    // the reply starts its request from a queued call: delivered now, the request
    // leaves at once, not at the next wait, so that a page comes while the one
    // before is written
    QCoreApplication::sendPostedEvents(reply, QEvent::MetaCall);
    return reply;
}

// Blocks the caller, though not the event loop, until the reply is finished, timed out or
// cancelled, then copies what analyse needs. The three ends meet in one place: the time-out and
// the cancel both call abort(), which makes the reply emit finished() and so quits the loop.
TdataModuleApiRest::TReply TdataModuleApiRest::wait(QNetworkReply *reply, bool bTimed)
{
    // one limit for connecting, sending and reading
    bool bTimedOut = false;
    bool bCancelled = false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        // The flag is set before abort(), which ends the reply at once: the code after the loop
        // relies on it to tell a time-out from a cancel.
        bTimedOut = true;
        reply->abort();
    });
    // a cancel is honoured while the request waits, not after its time-out
    const bool bInterface = onUserInterfaceThread();
    QTimer cancelPoll;
    QObject::connect(&cancelPoll, &QTimer::timeout, &loop, [&] {
        // the wait box's cancel button is served, and only it (and the main window's closing)
        if (bInterface && waitBox().isShown())
            waitBox().processMessages();
        // A reply that has just finished is left alone: marking it cancelled would throw away a
        // complete answer.
        if (cancelled() && !reply->isFinished()) {
            bCancelled = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The limit runs from here and not from the sending. A page requested ahead is therefore not
    // charged for the time spent writing the one before it.
    if (bTimed)
        timer.start(FTimeout);
    // Polling is useful when this client has its own cancel flag, or on the interface thread,
    // where the wait box must be served. 100 ms is the longest a cancel normally goes unnoticed.
    if (FCancel || bInterface)
        cancelPoll.start(100);
    // A reply sent ahead may already be finished. Its finished() signal has then been emitted and
    // will not come again, so entering the loop would wait for nothing. User input is excluded so
    // that a click or a key cannot start another action inside this call.
    if (!reply->isFinished() && !cancelled())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    cancelPoll.stop();
    // left without an answer nor a time-out: cancelled, or every loop ended with the program
    if (!reply->isFinished() && !bTimedOut) {
        bCancelled = true;
        reply->abort();
    }

    TReply r;
    // Stays invalid when no HTTP status line was received, which is how a connection that never
    // produced an answer is recognised further down.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    r.http = status.toInt();
    // This text comes from the server and ends up in a message, hence the simplified blanks and
    // the limit of 80 characters.
    r.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().simplified().left(80);
    r.host = reply->url().host();
    // An aborted reply is closed, and reading a closed device fails with a warning; the body then
    // stays empty.
    if (reply->isOpen())
        r.body = reply->readAll();
    r.cancelled = bCancelled;
    // A status alone does not prove an answer: with 200 received and the connection then lost, the
    // body may be cut short. A time-out, a cancel or a transport error therefore prevails over the
    // HTTP code.
    r.transportFailure = bTimedOut || bCancelled || !status.isValid() || isTransportError(reply->error());
    if (r.transportFailure)
        r.failure = transportFailureText(*reply, bTimedOut, bCancelled, FTimeout);
    return r;
}

// Decides whether a reply is a success, and which text explains a failure. Examples: 200 with an
// HTML page is a format failure; 502 with a page is a platform error; 400 with a JSON "status"
// object is read as the service's own answer; 200 with code 0 is the one case that returns true.
bool TdataModuleApiRest::analyse(const QString &sService, const TReply &reply, bool &bServerMessage)
{
    // Stored before any test, because the failure branches quote it or save it to a file.
    FResponseText = reply.body;
    if (reply.transportFailure) {
        FGlobalErrorText = reply.failure.isEmpty() ? defaultMessageErreur() : reply.failure;
        return false;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.body, &error);
    const bool bJson = error.error == QJsonParseError::NoError && !doc.isNull();
    const bool b2xx = reply.http >= 200 && reply.http < 300;
    if (b2xx && !bJson) {
        setFormatFailure(sService);
        return false;
    }
    // an HTTP failure is worth reading only when it carries the service's status
    if (!b2xx && !(bJson && doc.isObject() && doc.object().value(QStringLiteral("status")).isObject())) {
        FGlobalErrorText = platformErrorText(sService, reply.host, reply.http, reply.reason);
        return false;
    }
    // Kept for failures too: lastAnswerIsEmptyList looks for the empty-list code in an answer that
    // this method reports as false.
    FResponseJson = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    const qint64 code = statusCode(FResponseJson);
    // Code 0 is not enough by itself: with an HTTP error status it falls through to the platform
    // error below.
    if (code == 0 && b2xx)
        return true;
    // Has a text of its own but does not set bServerMessage, so a silent call stays silent about
    // it.
    if (code == CODE_LISTE_VIDE) {
        FGlobalErrorText = sService + QStringLiteral("\r\n") + QStringLiteral("Liste vide, aucun résultat !");
    } else if (code == CODE_ERREUR_DEFAULT || code == 0) {
        FGlobalErrorText =
            b2xx ? defaultMessageErreur() : platformErrorText(sService, reply.host, reply.http, reply.reason);
    } else {
        // The message is shortened before its markup is removed, and readableAnswer is told when
        // something was cut off, so that it points to the complete answer even if the remaining
        // text is short.
        const QString message = getJsonStrValue(FResponseJson, QStringLiteral("status.message"), QString());
        FGlobalErrorText = sService + QStringLiteral("\r\n") + QStringLiteral("Message du serveur : ") +
                           readableAnswer(sService, message.left(kExtraitLu), message.size() > kExtraitLu);
        // Tells conclude that the service itself worded the reason, which is shown even when the
        // caller asked for silence.
        bServerMessage = true;
    }
    return false;
}

QString TdataModuleApiRest::readableAnswer(const QString &sService, const QString &sText, bool bPartial) const
{
    const QString text = readableText(sText);
    // bPartial forces the mention of the file even for a short text: 64 KiB of script may leave a
    // few words once its markup is gone, while the answer holds more.
    if (text.size() <= kExtraitMax && !bPartial)
        return text;
    const qint64 nBytes = FResponseText.size();
    // Cuts at the last blank before 300 characters so as not to split a word, provided it lies
    // beyond 200 (300 * 2 / 3). A blank at 290 cuts there; if the last one is at 150, the cut
    // stays at 300, since too much would be lost.
    qsizetype end = kExtraitMax;
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), kExtraitMax);
    if (blank > kExtraitMax * 2 / 3)
        end = blank;
    const QString file = writeDebugAnswer(sService, QStringLiteral("_reponse_erreur.txt"));
    addDebugMemoLog(sService + QStringLiteral(" : réponse de ") + QString::number(nBytes) +
                    QStringLiteral(" octets, entière dans ") + file);
    return text.left(end) + QStringLiteral(" […]\r\n(réponse de %1 octets, coupée ; elle est entière dans %2)")
                                .arg(QLocale(QLocale::French).toString(nBytes), file);
}

// Builds the message for an answer that arrived but cannot be used. Three cases follow: an empty
// answer is said to be so, a text that is not JSON is quoted, and valid JSON of the wrong shape,
// such as a profile without its identifier, is saved to a file whose path is given.
void TdataModuleApiRest::setFormatFailure(const QString &sService)
{
    FGlobalErrorText = sService + QStringLiteral("\r\nLa réponse de la plateforme n'est pas dans le format attendu : "
                                                 "réessayez plus tard ; si cela se reproduit, prévenez l'assistance."
                                                 "\r\n");
    if (FResponseText.trimmed().isEmpty()) {
        FGlobalErrorText += QStringLiteral("La réponse reçue est vide.");
        return;
    }
    // Parsed again here because callers reach this point both with text that is not JSON and with
    // JSON whose content they refused.
    QJsonParseError error;
    QJsonDocument::fromJson(FResponseText, &error);
    if (error.error != QJsonParseError::NoError) {
        // a page of text may say why (a maintenance); only the start of a long one is read
        const QString head = QString::fromUtf8(FResponseText.left(kExtraitLu));
        FGlobalErrorText += readableAnswer(sService, head, FResponseText.size() > kExtraitLu);
        return;
    }
    // data are no message: they go to a file for whoever looks into it
    const QString file = writeDebugAnswer(sService, QStringLiteral("_reponse_illisible.txt"));
    if (!file.isEmpty())
        FGlobalErrorText +=
            QStringLiteral("La réponse reçue est enregistrée dans le fichier %1.").arg(QDir::toNativeSeparators(file));
}

QString TdataModuleApiRest::writeDebugAnswer(const QString &sService, const QString &sSuffix) const
{
    const QString folder = debugFolder();
    QString name = sService;
    // Anything but a letter, a digit or "_" is replaced, so that a service name cannot introduce a
    // folder separator into the path. The name depends on the service and the suffix alone: an
    // answer of the same kind goes to the same file.
    for (QChar &c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    const QString file = folder + name + sSuffix;
    // An empty result means that the file could not be written.
    return saveFile(file, FResponseText, QFile::ReadOwner | QFile::WriteOwner, nullptr) ? file : QString();
}

// ---------------------------------------------------------------- reading answers

QString TdataModuleApiRest::getJsonStrValue(const QJsonValue &json, const QString &key, const QString &def)
{
    // Numbers and booleans are read as text too: 12 or 12.0 gives "12", 1.5 gives "1.5", true
    // gives "true". An absent member, null, a list or an object gives the default. Callers that
    // must not accept a number as a name check wrongTypeRefusal as well.
    const QJsonValue v = valueAt(json, key);
    QString s;
    if (v.isString())
        s = v.toString();
    else if (v.isBool())
        s = v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    else if (const auto n = integerOf(v); v.isDouble() && n)
        s = QString::number(*n);
    else if (v.isDouble())
        s = QString::number(v.toDouble(), 'g', 15);
    else
        return def;
    // A blank text counts as absent and gives the default; any other text is returned with its
    // outer blanks, which callers trim where it matters.
    return s.trimmed().isEmpty() ? def : s;
}

QJsonValue TdataModuleApiRest::getJsonValue(const QJsonValue &json, const QString &key)
{
    return valueAt(json, key);
}

int TdataModuleApiRest::getJsonIntValue(const QJsonValue &json, const QString &key)
{
    const auto n = integerOf(valueAt(json, key));
    // A number beyond the range of int gives 0 instead of wrapping: 3000000000 would otherwise
    // turn into a negative identifier. 0 thus covers absent, unreadable and out of range, and
    // callers take it for "no identifier".
    return n && *n >= std::numeric_limits<int>::min() && *n <= std::numeric_limits<int>::max() ? int(*n) : 0;
}

// DATE_NULLE is returned both for no date and for an unreadable one; the second is logged. Where
// the difference matters, unreadableDateRefusal compares this result with the raw member.
TDateTime TdataModuleApiRest::getJsonDateValue(const QJsonValue &json, const QString &key)
{
    const QString s = getJsonStrValue(json, key, QString());
    if (s.isEmpty())
        return TDateTime(DATE_NULLE);
    try {
        return YYYYMMDD_To_Date(s);
    } catch (const EConvertError &e) {
        logIgnoredError(QStringLiteral("getJsonDateValue ") + key, QStringLiteral("date illisible, lue comme nulle"),
                        e);
        return TDateTime(DATE_NULLE);
    }
}

// ---------------------------------------------------------------- login and profile

namespace {

// The profile of the answer; false when it cannot be a profile (no numec,
// roles that are not a list).
bool readProfil(const QJsonValue &json, rUtilisateur &u)
{
    // Fields are filled as they are read, so after a false result `u` may be half set and must be
    // dropped, as sw_GetProfil does.
    u.numec = TdataModuleApiRest::getJsonStrValue(json, QStringLiteral("numec"), QString());
    // Absent or null roles mean a user without roles. A member of another kind is refused, because
    // toArray() would silently read it as an empty list.
    const QJsonValue roles = valueAt(json, QStringLiteral("roles"));
    if (u.numec.trimmed().isEmpty() || !(roles.isUndefined() || roles.isNull() || roles.isArray()))
        return false;
    u.nom = TdataModuleApiRest::getJsonStrValue(json, QStringLiteral("nom"), QString());
    u.nom_patro = TdataModuleApiRest::getJsonStrValue(json, QStringLiteral("nom_patro"), QString());
    u.prenom = TdataModuleApiRest::getJsonStrValue(json, QStringLiteral("prenom"), QString());
    for (const QJsonValue r : roles.toArray())
        u.roles.append({TdataModuleApiRest::getJsonIntValue(r, QStringLiteral("id")),
                        TdataModuleApiRest::getJsonStrValue(r, QStringLiteral("libelle"), QString())});
    // each registered sport's member, its profile default for none
    for (const TSportPlateforme &sport : registeredSportsPlateforme())
        u.sport_identifiants.set(sport.family, sportIdOrDefault(TdataModuleApiRest::getJsonIntValue(json, sport.profil),
                                                                sport.defautProfil));
    return true;
}

} // namespace

// Logs a user in. The order matters: the profile is checked in full, the local data of a different
// previous user is cleaned, the settings are stored, and the session's user is replaced last. A
// failure at any step thus leaves igUtilisateur as it was.
bool TdataModuleApiRest::sw_GetProfil(const QString &sLogin, const QString &sPassword)
{
    const QString service = QStringLiteral("get_profil");
    newRequest(service);
    // The credentials typed by the user are sent, and not those of utilisateur(), which may still
    // be another person or nobody.
    addRequestParam(QStringLiteral("login"), sLogin);
    addRequestParam(QStringLiteral("password"), cryptPassword(sPassword));
    addRequestParamSports();
    addRequestParamTessorServeur();
    if (!swExecuteAndAnalyseResponse(service, QStringLiteral("Récupération du profil utilisateur"), true, false))
        return false;

    rUtilisateur profil;
    if (!readProfil(FResponseJson, profil)) {
        // checked before any question or write: a half-read profile is never stored
        setFormatFailure(service);
        ShowMessage(FGlobalErrorText);
        return false;
    }
    try {
        const QString last = getParametre(PARAM_LAST_USER_CONNECTED_NUMEC);
        // An empty setting means that no one has logged in on this database yet, so there is
        // nothing to clean.
        if (!last.isEmpty() && last != profil.numec) {
            addLogs(QStringLiteral("Dernier utilisateur connecté : ") + last +
                    QStringLiteral(", Nouvel connection : ") + profil.numec);
            // A false result ends the login before the new identifier is stored, so the same
            // question arises again at the next attempt.
            if (!cleanDatabaseForNewUserConnect())
                return false;
        }
        addLogs(QStringLiteral("Connection en cours pour : ") + sLogin + QStringLiteral(" (") + profil.numec +
                QStringLiteral(")"));
        QList<QPair<QString, QString>> settings = {{PARAM_LAST_USER_CONNECTED_NUMEC, profil.numec},
                                                   {PARAM_LAST_USER_CONNECTED_LOGIN, sLogin}};
        // The sport identifiers are stored along with the user's identifier in a single
        // setParametres call.
        for (const TSportPlateforme &sport : registeredSportsPlateforme())
            settings.append({sport.parametre, QString::number(profil.sport_identifiants.of(sport.family))});
        setParametres(settings);
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("sw_GetProfil"), e);
        return false;
    }
    profil.email = sLogin;
    // Kept as typed, since addRequestParamCredentials passes it through cryptPassword for each
    // request; storing the result here would apply it twice.
    profil.password = sPassword;
    igUtilisateur.data = profil;
    return true;
}

// ---------------------------------------------------------------- version, points tables, diagnostics

eVersionCheck TdataModuleApiRest::sw_Get_AvailableVersionApplication(QString &sUrl, bool bSilence)
{
    // Emptied first, so that the address is filled in only when vc_NouvelleVersion is returned.
    sUrl.clear();
    const QString service = QStringLiteral("get_version");
    newRequest(service);
    // Taken from the stored settings and not from the session, so the check also works before
    // anyone has logged in.
    addRequestParam(QStringLiteral("login"), getParametre(PARAM_LAST_USER_CONNECTED_LOGIN));
    addRequestParam(QStringLiteral("version"), GetAppVersionStr());
    addRequestParam(QStringLiteral("adresse_mac"), GetMacAddress());
    addRequestParamTessorServeur();
    if (!swExecuteAndAnalyseResponse(service, QStringLiteral("Vérification des mises à jour"), true, bSilence))
        return vc_Impossible;
    const QString url = getJsonStrValue(FResponseJson, QStringLiteral("url"), QString()).trimmed();
    // The service signals that there is nothing newer by sending no address: a successful answer
    // without "url" means the program is up to date.
    if (url.isEmpty())
        return vc_AJour;
    // an installer is only ever fetched over a verified connection
    if (!isHttpsUrl(url)) {
        setFormatFailure(service);
        return vc_Impossible;
    }
    sUrl = url;
    return vc_NouvelleVersion;
}

bool TdataModuleApiRest::sw_Set_Cotations(const QString &sJson)
{
    const QString service = QStringLiteral("set_cotations");
    newRequest(service);
    addRequestParam(QStringLiteral("json_content"), sJson);
    addRequestParam(QStringLiteral("timestamp"), NowToYYYYMMDDHHmmss());
    addRequestParamTessorServeur();
    // The "set_" prefix of the service makes newRequest choose POST, so the tables travel in the
    // body and not in the address.
    const bool ok =
        swExecuteAndAnalyseResponse(service, QStringLiteral("Envoi des cotations en cours..."), true, false);
    // FGlobalErrorText still holds the outcome of this call here; another request made before this
    // line would replace it.
    logOutcome(QStringLiteral("sw_Set_Cotations"),
               ok ? QStringLiteral("Cotations - envoyés avec succès")
                  : QStringLiteral("Cotations - envoyés en erreur : ") + FGlobalErrorText);
    return ok;
}

bool TdataModuleApiRest::sw_Get_Cotations(const QString &sPreviousDate, QString &sJson, bool bSilence)
{
    sJson.clear();
    const QString service = QStringLiteral("get_cotations");
    newRequest(service);
    // No tessor_serveur field is added: this service is one of the two that checkTessorServeur
    // exempts.
    addRequestParam(QStringLiteral("previous_date"), sPreviousDate);
    const bool ok =
        swExecuteAndAnalyseResponse(service, QStringLiteral("Récupération des cotations en cours..."), true, bSilence);
    if (ok) {
        // the tables travel as a JSON text inside a JSON string
        const QJsonValue content = valueAt(FResponseJson, QStringLiteral("json_content"));
        // A text is taken as it is; an object or a list sent directly is written back as compact
        // JSON, so callers receive text in each case. With any other content sJson stays empty
        // although the call succeeded.
        if (content.isString())
            sJson = content.toString();
        else if (content.isObject())
            sJson = QString::fromUtf8(QJsonDocument(content.toObject()).toJson(QJsonDocument::Compact));
        else if (content.isArray())
            sJson = QString::fromUtf8(QJsonDocument(content.toArray()).toJson(QJsonDocument::Compact));
    }
    logOutcome(QStringLiteral("sw_Get_Cotations"),
               ok ? QStringLiteral("Cotations - récupéré avec succès")
                  : QStringLiteral("Cotations - récupéré en erreur : ") + FGlobalErrorText);
    return ok;
}

QString TdataModuleApiRest::sw_GetTest()
{
    const QString service = QStringLiteral("get_test");
    newRequest(service);
    addRequestParam(QStringLiteral("test_message"), QStringLiteral("toto"));
    addRequestParam(QStringLiteral("majuscule"), QStringLiteral("0"));
    addRequestParamTessorServeur();
    if (!swExecuteAndAnalyseResponse(service, QStringLiteral("Test"), true, false))
        return {};
    return getJsonStrValue(FResponseJson, QStringLiteral("result_message"), QString());
}

// Sends a text by POST and returns the one the service answers with, which exercises the other
// branch of post() than sw_GetTest. A failed call gives "Error", while an answer without the
// member gives an empty text.
QString TdataModuleApiRest::sw_GetPostTest(const QString &sTexte)
{
    const QString service = QStringLiteral("post_texte");
    newRequest(service);
    addRequestParam(QStringLiteral("texte"), sTexte);
    addRequestParamTessorServeur();
    if (!swExecuteAndAnalyseResponse(service, QStringLiteral("Test"), true, false))
        return QStringLiteral("Error");
    return getJsonStrValue(FResponseJson, QStringLiteral("texte"), QString());
}

QString TdataModuleApiRest::testJSON()
{
    const QJsonValue sample =
        QJsonDocument::fromJson(R"({"nom": "Martin", "prenom": "Jeanne", "ville": "Lyon"})").object();
    // The sample has no "age" on purpose of the test: getJsonIntValue gives 0 for the absent
    // member, so the text shown is "Jeanne à 0 ans (sans initialisation)". No request is made.
    QString text = getJsonStrValue(sample, QStringLiteral("prenom"), QString()) + QStringLiteral(" à ") +
                   QString::number(getJsonIntValue(sample, QStringLiteral("age"))) +
                   QStringLiteral(" ans (sans initialisation)");
    ShowMessage(text);
    return text;
}

// ---------------------------------------------------------------- the platform's lists

namespace {

QString textAt(const QJsonValue &json, const QString &key)
{
    return TdataModuleApiRest::getJsonStrValue(json, key, QString());
}

// A numec as it is stored, or the no-text marker when absent or blank.
QString numecAt(const QJsonValue &json, const QString &key)
{
    const QString s = TdataModuleApiRest::getJsonStrValue(json, key, EMPTY_VALUE);
    // Brought to its stored form at reading, so that the value looked up in the cache is the one
    // the table holds.
    return s == EMPTY_VALUE ? s : sqlStoredText(s, SQL_NUMEC_MAX);
}

// Keeps the internal marker for "no identifier" out of the messages shown to the user.
QString shownNumec(const QString &numec)
{
    return numec == EMPTY_VALUE ? QString() : numec;
}

QString shownJson(const QJsonValue &v)
{
    // A JSON document needs a list or an object at its root, so the value is wrapped in a list and
    // the two brackets are taken off again: 12 gives "[12]", then "12". The result is cut to 40
    // characters to fit a message line.
    const QByteArray text = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(text.mid(1, text.size() - 2)).left(40);
}

// Why a member sent as something else than a text (a number, a list...) is refused; empty when it
// is a text, null or absent. Read as a text it would be stored as an empty or a made-up name.
QString wrongTypeRefusal(const QJsonValue &json, const QString &key)
{
    const QJsonValue v = valueAt(json, key);
    // Null and absent are accepted as "no name". A number such as 12 is refused, whereas
    // getJsonStrValue would have turned it into the name "12".
    if (v.isUndefined() || v.isNull() || v.isString())
        return {};
    return QStringLiteral("Le champ \"%1\" n'est pas un texte (%2)").arg(key, shownJson(v));
}

// Why a date that is present but unreadable is refused: read as none, it would be stored as 30/12/1899.
QString unreadableDateRefusal(const QJsonValue &json, const QString &key, TDateTime read)
{
    const QJsonValue v = valueAt(json, key);
    // `read` is what getJsonDateValue made of the same member. No date, null or a blank text is
    // allowed; a value that is present but came back as DATE_NULLE could not be read, and is
    // refused.
    if (v.isUndefined() || v.isNull() || (v.isString() && v.toString().trimmed().isEmpty()) || read.value != DATE_NULLE)
        return {};
    return QStringLiteral("Le champ \"%1\" n'est pas une date AAAAMMJJ (%2)").arg(key, shownJson(v));
}

// A gender that cannot be written ends the whole import.
class EPasDeGenre : public std::runtime_error {
public:
    // Not a database error type, so the handler for those in writeElevesPage lets it through: the
    // page is rolled back and the exception goes on to end the import, where a database error
    // would just fail the page.
    EPasDeGenre() : std::runtime_error("Note développeur : pas de genre !!!") {}
};

} // namespace

TEleveTicks &TEleveTicks::operator+=(const TEleveTicks &o)
{
    etb += o.etb;
    assos += o.assos;
    genre += o.genre;
    licence += o.licence;
    eleve += o.eleve;
    structure += o.structure;
    categorie += o.categorie;
    return *this;
}

void displayElevesSansGenre(const QStringList &lines)
{
    displayFeedbacks(QStringLiteral("eleve_sans_genre"), &lines);
}

void displayElevesErreurs(const QStringList &lines)
{
    displayFeedbacks(QStringLiteral("eleve_erreur"), &lines);
}

// An absent or null total counts as 0, and readListPages still asks for the first page then. A
// negative, fractional, textual or too large value is a format failure: read as 0 it would make a
// broken answer look like an empty list.
bool TdataModuleApiRest::readTotal(const QString &sService, int &nTotal)
{
    const QJsonValue v = valueAt(FResponseJson, QStringLiteral("total"));
    nTotal = 0;
    if (v.isUndefined() || v.isNull())
        return true;
    const auto n = integerOf(v);
    if (!n || *n < 0 || *n > std::numeric_limits<int>::max()) {
        setFormatFailure(sService);
        return false;
    }
    nTotal = int(*n);
    return true;
}

int TdataModuleApiRest::listCount(const QString &sService, const QString &sMessage, bool bShowWaitBox,
                                  const QList<QPair<QString, QString>> &fields)
{
    // The credentials come from the connected user, so without one no request is sent. -1 stands
    // for failure throughout, as 0 is a valid count.
    if (!userIsConnected()) {
        FGlobalErrorText = QStringLiteral("Un utilisateur doit être connecté !");
        return -1;
    }
    try {
        newRequest(sService);
        addRequestParamCredentials();
        for (const auto &[name, value] : fields)
            addRequestParam(name, value);
        addRequestParamTessorServeur();
        // The empty-list message is suppressed, since that status is turned into a count of 0 just
        // below.
        if (!swExecuteAndAnalyseResponse(sService, sMessage, bShowWaitBox, false, true)) {
            if (!lastAnswerIsEmptyList())
                return -1;
            FGlobalErrorText = kSucces; // nothing to list is no failure
            return 0;
        }
        int total = 0;
        if (!readTotal(sService, total)) {
            // The call itself succeeded and so showed nothing; a total that cannot be read has to
            // be told here.
            if (bShowWaitBox)
                ShowMessage(FGlobalErrorText);
            return -1;
        }
        return total;
    } catch (const std::exception &e) {
        // An exception becomes a message and -1, so callers have one failure to test for.
        FGlobalErrorText = QString::fromUtf8(e.what());
        return -1;
    }
}

namespace {

// Pages 1 to ceil(total / 300) of a list, page 1 also for a total of 0. A page
// past the data (no row, no member or the empty-list status) ends the list;
// `write` gets the rows of each other page, in one transaction. False when a
// page could not be read (the next pages are still read).
bool readListPages(TdataModuleApiRest &client, const QString &sService, const QString &sMessage, const QString &sMember,
                   int nTotal, const std::function<void(const QJsonArray &)> &write)
{
    bool ok = true;
    // Division rounded up: with 300 a page, 601 gives (601 + 299) / 300 = 3 pages, 300 gives 1,
    // and max() gives 1 for 0. The sum is made in 64 bits because a total near the largest int
    // would overflow.
    const qint64 pages = std::max<qint64>(1, (qint64(nTotal) + API_REST_PAGE_SIZE - 1) / API_REST_PAGE_SIZE);
    for (qint64 page = 1; page <= pages; ++page) {
        client.newRequest(sService);
        client.addRequestParamCredentials();
        client.addRequestParamTessorServeur();
        client.addRequestParam(QStringLiteral("page"), QString::number(page));
        client.addRequestParam(QStringLiteral("per_page"), QString::number(API_REST_PAGE_SIZE));
        if (!client.swExecuteAndAnalyseResponse(sService, sMessage, true, false, true)) {
            // The total is an upper bound and not a promise: rows may have gone since it was
            // counted, so the first page without data ends the loop as a success.
            if (client.lastAnswerIsEmptyList())
                break;
            // The failure is remembered for the result, but the following pages still have a
            // chance to be stored.
            ok = false;
            continue;
        }
        const QJsonArray rows = TdataModuleApiRest::getJsonValue(client.responseJson(), sMember).toArray();
        if (rows.isEmpty())
            break;
        if (!iAccessDB)
            return false;
        // One transaction a page: the pages already committed stay when a later one fails, and the
        // database is not held while the next answer is awaited. If `write` throws, commit() is
        // not reached.
        TKeepTransactionOpen transaction(*iAccessDB);
        write(rows);
        transaction.commit();
    }
    return ok;
}

} // namespace

int TdataModuleApiRest::sw_GetStructure_ListCount(bool bShowWaitBox)
{
    logOutcome(QStringLiteral("sw_GetStructure_ListCount"), QStringLiteral("SW : Récupération des structures"));
    return listCount(QStringLiteral("sw_get_structure_list"),
                     QStringLiteral("Récupération des structures du profil utilisateur"), bShowWaitBox, {});
}

bool TdataModuleApiRest::sw_GetStructure_List()
{
    if (!userIsConnected())
        return false;
    TAppelServeurWaitBox box;
    box.show(QStringLiteral("Gestion des structures"));
    // Asked without a wait box of its own, since the one above covers the whole operation. That
    // also means the count shows no message.
    const int total = sw_GetStructure_ListCount(false);
    if (total < 0) {
        // the count runs without its own message: the list tells why it stopped
        ShowMessage(FGlobalErrorText);
        return false;
    }
    TUtilisateur user;
    user.data = utilisateur();
    const QString displayName = user.getDisplayName();
    bool ok = readListPages(*this, QStringLiteral("sw_get_structure_list"),
                            QStringLiteral("Récupération des structures du profil utilisateur"),
                            QStringLiteral("structures"), total, [&](const QJsonArray &rows) {
                                for (const QJsonValue s : rows) {
                                    const QString numec = textAt(s, QStringLiteral("numec_structure")).trimmed();
                                    // Without an identifier the row could not be found again for
                                    // an update, so it is skipped.
                                    if (numec.isEmpty())
                                        continue;
                                    insertOrUpdateStructure(numec, textAt(s, QStringLiteral("nom")),
                                                            textAt(s, QStringLiteral("type_structure")),
                                                            textAt(s, QStringLiteral("adresse")),
                                                            textAt(s, QStringLiteral("code_postal")),
                                                            textAt(s, QStringLiteral("ville")));
                                }
                                // The display name is secondary to the rows: its failure is shown
                                // and caught here, because letting it out would leave
                                // readListPages before the commit and lose the page.
                                try {
                                    setParametre(PARAM_LOCAL_DATA_USER_TEXT, displayName);
                                } catch (const std::exception &e) {
                                    showSqlError(QStringLiteral("setParametre"), e);
                                }
                            });
    // Read even when a page of structures failed, so that what can be refreshed is; the result is
    // true only if both lists came through.
    if (!sw_GetAssociations_ListPage(true))
        ok = false;
    return ok;
}

int TdataModuleApiRest::sw_GetAssociations_ListCount(bool bShowWaitBox, int nStartPage)
{
    Q_UNUSED(nStartPage);
    return listCount(QStringLiteral("sw_get_structure_gestionnaire_list"),
                     QStringLiteral("Récupération des associations de la structure"), bShowWaitBox, {});
}

bool TdataModuleApiRest::sw_GetAssociations_ListPage(bool bFlag)
{
    Q_UNUSED(bFlag);
    if (!userIsConnected())
        return false;
    // Counted without a message, then reported here, so that the user sees the reason once.
    const int total = sw_GetAssociations_ListCount(false, 0);
    if (total < 0) {
        ShowMessage(FGlobalErrorText);
        return false;
    }
    return readListPages(*this, QStringLiteral("sw_get_structure_gestionnaire_list"),
                         QStringLiteral("Récupération des associations de la structure"), QStringLiteral("structures"),
                         total, [](const QJsonArray &rows) {
                             // The answer is nested: structures hold associations, which hold
                             // schools. An absent level reads as an empty list and adds nothing.
                             for (const QJsonValue s : rows)
                                 for (const QJsonValue a : valueAt(s, QStringLiteral("associations")).toArray()) {
                                     const QString numec = numecAt(a, QStringLiteral("numec"));
                                     if (numec != EMPTY_VALUE)
                                         insertOrUpdateAssociation(numec, textAt(a, QStringLiteral("nom")),
                                                                   textAt(a, QStringLiteral("ville")),
                                                                   textAt(a, QStringLiteral("sigle")));
                                     // The schools are handled even when their association has no
                                     // identifier, as each row stands on its own.
                                     for (const QJsonValue e : valueAt(a, QStringLiteral("etablissements")).toArray()) {
                                         const QString etb = numecAt(e, QStringLiteral("numec"));
                                         if (etb != EMPTY_VALUE)
                                             insertOrUpdateEtablissement(etb, textAt(e, QStringLiteral("nom")),
                                                                         textAt(e, QStringLiteral("ville")),
                                                                         textAt(e, QStringLiteral("code_rne")));
                                     }
                                 }
                         });
}

namespace {

// The identifier of a reference object of a championship ("mode_sport"...),
// written with its label; 0 when the object is missing, has no identifier or
// could not be written.
int upsertReference(const QJsonValue &championnat, const QString &member, const QString &labelMember,
                    bool (*upsert)(int, const QString &))
{
    const QJsonValue o = valueAt(championnat, member);
    const int id = o.isObject() ? TdataModuleApiRest::getJsonIntValue(o, QStringLiteral("id")) : 0;
    // The object is written before its identifier is returned, so the championship that will refer
    // to it finds its row in place. 0 tells the caller to give that championship up.
    if (!isCorrectIdInt(id) || !upsert(id, textAt(o, labelMember)))
        return 0;
    return id;
}

// Writes one championship after the objects it refers to. The sport type is optional; without a
// mode, a sport or a level the championship is skipped. Objects written before such a stop are
// kept, as they are valid on their own.
void writeChampionnat(const QString &sStructureNumec, const QJsonValue &c, const rSportIds &sports)
{
    int typeId = EMPTY_INT_ID;
    if (const QJsonValue type = valueAt(c, QStringLiteral("type_sport")); type.isObject()) {
        const int id = TdataModuleApiRest::getJsonIntValue(type, QStringLiteral("id"));
        if (isCorrectIdInt(id)) {
            insertOrUpdateTypeSport(id, textAt(type, QStringLiteral("libelle")));
            typeId = id;
        }
    }
    const int modeId =
        upsertReference(c, QStringLiteral("mode_sport"), QStringLiteral("libelle"), &insertOrUpdateModeSport);
    if (!modeId)
        return;
    const int sportId = upsertReference(c, QStringLiteral("sport"), QStringLiteral("nom"), &insertOrUpdateSport);
    if (!sportId)
        return;
    const int niveauId = upsertReference(c, QStringLiteral("niveau"), QStringLiteral("libelle"), &insertOrUpdateNiveau);
    if (!niveauId)
        return;
    const int id = TdataModuleApiRest::getJsonIntValue(c, QStringLiteral("id"));
    // The service may list championships of sports this user does not follow; those are left out
    // by comparing with the identifiers of the user's profile.
    if (!isCorrectIdInt(id) || !isSportIdOf(sports, sportId))
        return;
    // A title sent as a number or a list would be stored as a made-up text, so the championship is
    // refused and the reason logged, and the others go on.
    if (const QString refus = wrongTypeRefusal(c, QStringLiteral("titre")); !refus.isEmpty()) {
        logOutcome(QStringLiteral("sw_GetChampionnat_List"),
                   QStringLiteral("Championnat %1 non enregistré : %2").arg(QString::number(id), refus));
        return;
    }
    // The link to the structure is made after the championship was written, since it refers to
    // that row.
    if (insertOrUpdateChampionnat(id, textAt(c, QStringLiteral("titre")), sportId, modeId, niveauId, typeId))
        insertOrUpdateStructureChampionnat(sStructureNumec, id);
}

} // namespace

bool TdataModuleApiRest::sw_GetChampionnat_List(const QString &sStructureNumec)
{
    logOutcome(QStringLiteral("sw_GetChampionnat_List"),
               QStringLiteral("SW : Récupération des championnats : ") + sStructureNumec);
    if (!userIsConnected() || !iAccessDB)
        return false;
    const QString service = QStringLiteral("sw_get_championnat_list");
    newRequest(service);
    addRequestParamCredentials();
    addRequestParamSports();
    addRequestParam(QStringLiteral("structure_numec"), sStructureNumec);
    addRequestParamTessorServeur();
    const bool called = swExecuteAndAnalyseResponse(
        service, QStringLiteral("Récupération de la liste des championnats..."), true, false, true);
    // the empty-list status says the structure has no championship any more
    if (!called && !lastAnswerIsEmptyList())
        return false;
    // The empty-list status is replaced by an empty list and goes through the same path, so the
    // structure's old links are still set inactive. A real failure has returned above, leaving
    // them untouched.
    const QJsonValue list = called ? valueAt(FResponseJson, QStringLiteral("championnats")) : QJsonValue(QJsonArray());
    TKeepTransactionOpen transaction(*iAccessDB);
    try {
        // The structure's links are all set to 0 first, then those received are written again: one
        // that the service no longer lists stays inactive. Both steps share the transaction, so
        // returning on an error does not commit a half-updated list.
        setFlagActif(sStructureNumec, QStringLiteral("STRUCTURES_CHAMPIONNATS"), 0);
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("setFlagActif"), e);
        return false;
    }
    if (list.isArray()) {
        for (const QJsonValue c : list.toArray())
            writeChampionnat(sStructureNumec, c, utilisateur().sport_identifiants);
        setStructureDernierImportDateTime(sStructureNumec, TDateTime::now(), STRUCTURE_DHDI_CHAMPIONNATS);
    }
    transaction.commit();
    // After an empty list the text still says "Liste vide"; the call is a success, so it is
    // replaced.
    FGlobalErrorText = kSucces;
    return true;
}

// ---------------------------------------------------------------- students

int TdataModuleApiRest::sw_GetEleves_ListCount(const QString &sStructureNumec, const QString &sAssociationNumec,
                                               bool bShowWaitBox, int nStartPage)
{
    Q_UNUSED(nStartPage);
    // An association, when given, takes precedence and the structure is not sent. sendElevesPage
    // makes the same choice, so that the count and the pages concern the same students.
    const bool association = !sAssociationNumec.isEmpty();
    const QString kind = association ? QStringLiteral("association") : QStringLiteral("structure");
    logOutcome(QStringLiteral("sw_GetEleves_ListCount"), QStringLiteral("SW : Récupération des élèves (") + kind +
                                                             QStringLiteral(") : ") +
                                                             (association ? sAssociationNumec : sStructureNumec));
    return listCount(QStringLiteral("sw_get_eleve_list"),
                     QStringLiteral("Récupération de la liste des élèves d'une ") + kind + QStringLiteral("..."),
                     bShowWaitBox,
                     {{association ? QStringLiteral("numec_association") : QStringLiteral("numec_structure"),
                       association ? sAssociationNumec : sStructureNumec}});
}

// Sends the request for one page and returns at once; receiveElevesPage reads the answer. Sending
// does not touch FResponseJson, so the page received before can still be read afterwards, until
// the next one is received.
TdataModuleApiRest::TSentRequestPtr TdataModuleApiRest::sendElevesPage(const QString &sStructureNumec,
                                                                       const QString &sAssociationNumec, int nPage)
{
    const bool association = !sAssociationNumec.isEmpty();
    const QString service = QStringLiteral("sw_get_eleve_list");
    newRequest(service);
    addRequestParamCredentials();
    addRequestParam(association ? QStringLiteral("numec_association") : QStringLiteral("numec_structure"),
                    association ? sAssociationNumec : sStructureNumec);
    addRequestParamTessorServeur();
    addRequestParam(QStringLiteral("page"), QString::number(nPage));
    addRequestParam(QStringLiteral("per_page"), QString::number(API_REST_PAGE_SIZE));
    return sendRequest(service);
}

// Three outcomes: true with a count, true with 0 for a page past the data, and false with the
// reason in FGlobalErrorText. The students stay in the client's last answer, for readElevesPage to
// pick up.
bool TdataModuleApiRest::receiveElevesPage(TSentRequest &sent, int &nEleves)
{
    nEleves = 0;
    const bool ok = receiveResponse(sent);
    FElevesCallMs = sent.sentAt.elapsed();
    if (!ok) {
        if (!lastAnswerIsEmptyList())
            return false;
        FGlobalErrorText = kSucces; // a page past the data
        return true;
    }
    const QJsonValue eleves = valueAt(FResponseJson, QStringLiteral("eleves"));
    // A missing list is a failure and not an empty page; otherwise a malformed answer would look
    // like the end of the data and the rest would be silently left out.
    if (!eleves.isArray()) {
        FGlobalErrorText = QStringLiteral("La réponse n'est pas dans le format attendu : la liste des élèves "
                                          "(\"eleves\") y manque ou n'est pas une liste.");
        return false;
    }
    nEleves = int(eleves.toArray().size());
    return true;
}

// Copies the last answer into plain values without touching the database, so that the result no
// longer depends on this client, which may go on to receive the next page.
TElevesPage TdataModuleApiRest::readElevesPage() const
{
    TElevesPage page;
    page.callMs = FElevesCallMs;
    const QJsonArray eleves = valueAt(FResponseJson, QStringLiteral("eleves")).toArray();
    page.eleves.reserve(eleves.size());
    for (const QJsonValue e : eleves)
        page.eleves.append(readEleveJson(e.toObject()));
    // The order is that of the columns in the header written by writeElevesTicksDebug; changing
    // one requires changing the other.
    for (const char *member : {"time_format_output_after_call_ws", "time_call_ws_obrixnet", "time_login_script",
                               "time_execution_total_script"})
        page.timings << textAt(FResponseJson, QString::fromLatin1(member));
    return page;
}

bool TdataModuleApiRest::integrateElevesPage(const QString &sStructureNumec, int nPage, TIdentifiants &cache)
{
    QString error;
    // Writes the answer received last, so it must follow a successful receiveElevesPage. The two
    // report lists are null unless sw_GetEleves_List_Start was called.
    if (writeElevesPage(readElevesPage(), sStructureNumec, nPage, cache,
                        {liste_eleve_sans_genre.get(), liste_eleve_erreurs.get()}, error))
        return true;
    FGlobalErrorText = error;
    return false;
}

bool TdataModuleApiRest::sw_GetEleves_ListPage(const QString &sStructureNumec, const QString &sAssociationNumec,
                                               int nPage, bool bShowWaitBox, TIdentifiants &cache, bool bOnlyNewEleve,
                                               int *pnEleves)
{
    Q_UNUSED(bOnlyNewEleve);
    TAppelServeurWaitBox box;
    if (bShowWaitBox)
        box.show(QStringLiteral("Récupération de la liste des élèves d'une ") +
                 (sAssociationNumec.isEmpty() ? QStringLiteral("structure") : QStringLiteral("association")) +
                 QStringLiteral("..."));
    int eleves = 0;
    // Asks for the page, waits for it and writes it in one call. The box is taken down once the
    // answer is in, before any message and before the writing.
    const TSentRequestPtr sent = sendElevesPage(sStructureNumec, sAssociationNumec, nPage);
    const bool received = receiveElevesPage(*sent, eleves);
    box.hide();
    if (!received) {
        if (bShowWaitBox)
            ShowMessage(FGlobalErrorText);
        return false;
    }
    // Set only when the page was received; a count of 0 lets the caller know that it has gone past
    // the last page.
    if (pnEleves)
        *pnEleves = eleves;
    return eleves == 0 || integrateElevesPage(sStructureNumec, nPage, cache);
}

void TdataModuleApiRest::sw_GetEleves_List_Start()
{
    // The lists are created once and emptied at each run, so call this before the first page or
    // the reports would mix two imports.
    if (!liste_eleve_sans_genre)
        liste_eleve_sans_genre = std::make_unique<QStringList>();
    if (!liste_eleve_erreurs)
        liste_eleve_erreurs = std::make_unique<QStringList>();
    liste_eleve_sans_genre->clear();
    liste_eleve_erreurs->clear();
}

// Shows what was gathered since sw_GetEleves_List_Start. The lists are not emptied here; the next
// start does that.
void TdataModuleApiRest::sw_GetEleves_List_End()
{
    if (liste_eleve_sans_genre)
        displayElevesSansGenre(*liste_eleve_sans_genre);
    if (liste_eleve_erreurs)
        displayElevesErreurs(*liste_eleve_erreurs);
}

// Writes one student outside writeElevesPage: neither commitPage nor rollbackPage is called here,
// so ending the page is left to the caller.
void TdataModuleApiRest::integrate_JSON_Eleve(const QJsonObject &eleve, int &nCount, const QString &sStructureNumec,
                                              TIdentifiants &cache, TEleveTicks &ticks)
{
    writeEleve(readEleveJson(eleve), nCount, sStructureNumec, cache, ticks,
               {liste_eleve_sans_genre.get(), liste_eleve_erreurs.get()});
}

// Reads one student without database access and without giving up on bad values: the first reason
// to refuse is kept in `refus`, and writeEleve acts on it.
TEleveJson readEleveJson(const QJsonObject &eleve)
{
    const QJsonValue json(eleve);
    TEleveJson e;
    // `autre` names the extra member that differs by kind: the school's code or the association's
    // short name. It is empty for a territory, which then gets neither town nor extra text.
    const auto reference = [&](const QString &member, const QString &autre) {
        const QJsonValue o = valueAt(json, member);
        TEleveJson::TReference r{numecAt(o, QStringLiteral("numec")), textAt(o, QStringLiteral("nom")), QString(),
                                 QString()};
        if (!autre.isEmpty()) {
            r.ville = textAt(o, QStringLiteral("ville"));
            r.autre = textAt(o, autre);
        }
        return r;
    };
    e.etablissement = reference(QStringLiteral("etablissement"), QStringLiteral("code_rne"));
    e.association = reference(QStringLiteral("association"), QStringLiteral("sigle"));
    e.territoire = reference(QStringLiteral("territoire"), QString());
    e.numec = numecAt(json, QStringLiteral("numec"));
    e.genre = TdataModuleApiRest::getJsonIntValue(json, QStringLiteral("genre.id"));
    e.genreLibelle = textAt(json, QStringLiteral("genre.libelle"));
    e.genreLibelleCourt = textAt(json, QStringLiteral("genre.libelle_court"));
    // Names are cleaned before being judged, so that a refusal concerns the value that would be
    // stored.
    e.nom = cleanExternalName(textAt(json, QStringLiteral("nom")));
    e.prenom = cleanExternalName(textAt(json, QStringLiteral("prenom_usuel")));
    e.nomPatro = cleanExternalName(textAt(json, QStringLiteral("nom_patro")));
    for (const auto &[member, value] :
         {std::pair{QStringLiteral("nom"), e.nom}, std::pair{QStringLiteral("prenom_usuel"), e.prenom},
          std::pair{QStringLiteral("nom_patro"), e.nomPatro}}) {
        // The type is looked at first: a number has already been read as a text and might pass the
        // check on content. The loop stops at the first refusal so that a later valid name does
        // not erase it.
        e.refus = wrongTypeRefusal(json, member);
        if (e.refus.isEmpty())
            e.refus = externalTextRefusal(member, value);
        if (!e.refus.isEmpty())
            break;
    }
    if (const QJsonValue l = valueAt(json, QStringLiteral("licence")); l.isObject()) {
        // Tells "no licence object" from a licence whose identifier reads as 0.
        e.licence = true;
        e.licenceTessorId = TdataModuleApiRest::getJsonIntValue(l, QStringLiteral("id"));
        e.licenceNumero = sqlStoredText(textAt(l, QStringLiteral("numero")));
    }
    e.dateNaissance = TdataModuleApiRest::getJsonDateValue(json, QStringLiteral("date_naissance"));
    // Checked last, and only when the names gave no reason, so the report holds a single cause a
    // student.
    if (e.refus.isEmpty())
        e.refus = unreadableDateRefusal(json, QStringLiteral("date_naissance"), e.dateNaissance);
    for (const QJsonValue c : valueAt(json, QStringLiteral("categories")).toArray())
        e.categories.append({TdataModuleApiRest::getJsonIntValue(c, QStringLiteral("id")),
                             TdataModuleApiRest::getJsonIntValue(c, QStringLiteral("sport_id")),
                             textAt(c, QStringLiteral("libelle")), textAt(c, QStringLiteral("libelle_long"))});
    return e;
}

// Stores one student in dependency order: school, association, territory and gender first, then
// licence, student, link to the structure and categories. The cache is asked before each write, so
// known rows cost no statement. nCount grows once the student's row is written or found unchanged;
// refused ones are not counted.
void writeEleve(const TEleveJson &e, int &nCount, const QString &sStructureNumec, TIdentifiants &cache,
                TEleveTicks &ticks, const TElevesListes &listes)
{
    // The statements go through the cache's own batch, so that rows and knowledge of them end
    // together in the page's commit or rollback.
    TSqlBatch &batch = cache.batch();
    QElapsedTimer timer;
    timer.start();
    // Reports a refused row and lets the page go on. Without a list the line goes to the debug
    // log.
    const auto refused = [&](const QString &function, const std::exception &ex, const QString &what) {
        const QString line = QStringLiteral("Erreur ") + function + QStringLiteral(" (") + what +
                             QStringLiteral(") : ") + sqlErrorText(ex).simplified();
        if (listes.erreurs)
            listes.erreurs->append(line);
        else
            addDebugMemoLog(line);
    };
    // a school, association or territory refused is not tried again in this run
    const auto reference = [&](const QString &member, const TEleveJson::TReference &r,
                               bool (TIdentifiants::*exists)(const QString &) const,
                               void (TIdentifiants::*add)(const QString &), const QString &function,
                               const auto &write) {
        // The member pointers let one lambda serve the three tables. A known identifier is not
        // written again in this run, even if its name differs for another student. Only database
        // errors are caught; others go up to writeElevesPage.
        if (r.numec == EMPTY_VALUE || (cache.*exists)(r.numec))
            return;
        try {
            write();
        } catch (const fb::EFbError &ex) {
            refused(function, ex, member + QLatin1Char(' ') + r.numec);
        }
        (cache.*add)(r.numec);
    };

    const QString &numec = e.numec;
    const QString &etb = e.etablissement.numec;
    reference(QStringLiteral("etablissement"), e.etablissement, &TIdentifiants::isEtabExists, &TIdentifiants::addEtab,
              QStringLiteral("insertOrUpdateEtablissement"), [&] {
                  insertOrUpdateEtablissement(batch, etb, e.etablissement.nom, e.etablissement.ville,
                                              e.etablissement.autre);
              });
    // restart() returns the time since the previous mark and starts the next one, so each step's
    // total excludes the others.
    ticks.etb += timer.restart();
    const QString &asso = e.association.numec;
    reference(QStringLiteral("association"), e.association, &TIdentifiants::isAssoExists, &TIdentifiants::addAsso,
              QStringLiteral("insertOrUpdateAssociation"), [&] {
                  insertOrUpdateAssociation(batch, asso, e.association.nom, e.association.ville, e.association.autre);
              });
    const QString &territoire = e.territoire.numec;
    reference(QStringLiteral("territoire"), e.territoire, &TIdentifiants::isTerritoireExists,
              &TIdentifiants::addTerritoire, QStringLiteral("insertOrUpdateTerritoire"),
              [&] { insertOrUpdateTerritoire(batch, territoire, e.territoire.nom); });
    ticks.assos += timer.restart();

    const int genre = e.genre;
    // Each gender is written once a run. A failure here is not a refused row: EPasDeGenre ends the
    // whole import.
    if (genre > 0 && !cache.isGenreExists(genre)) {
        try {
            insertOrUpdateGenre(batch, genre, e.genreLibelle, e.genreLibelleCourt);
        } catch (const std::exception &) {
            throw EPasDeGenre();
        }
        cache.addGenre(genre);
    }
    ticks.genre += timer.restart();

    // The three refusals below come after the shared references, so a school or a gender met first
    // on a refused student is stored all the same. Each returns, so a student appears in one
    // report line only.
    if (!e.refus.isEmpty()) {
        // a value that long is no name: the student is refused, never stored cut
        if (listes.erreurs)
            listes.erreurs->append(QStringLiteral("Elève ") + shownNumec(numec) + QStringLiteral(" refusé : ") +
                                   e.refus);
        return;
    }
    // getJsonIntValue gives 0 for a missing gender; such a student goes to a list of its own and
    // is not an error.
    if (genre <= 0) {
        if (listes.sansGenre)
            listes.sansGenre->append(QStringLiteral("Elève sans genre, non importé : ") + shownNumec(numec) +
                                     QStringLiteral(" - ") + e.nom + QLatin1Char(' ') + e.prenom);
        return;
    }
    if (numec == EMPTY_VALUE) {
        // nothing can be written for a student the platform does not name
        if (listes.erreurs)
            listes.erreurs->append(QStringLiteral("Elève sans numec : ") + e.nom + QLatin1Char(' ') + e.prenom);
        return;
    }

    // licence: the one the student holds, unless the platform's differs
    const TIdentifiantsLicenceEleveLocalData *held = cache.getLicence(numec);
    int licence = held ? held->id : EMPTY_INT_ID;
    if (e.licence) {
        const int tessorId = e.licenceTessorId;
        const QString &numero = e.licenceNumero;
        // Both the number and the platform identifier must match. If the student holds number "A1"
        // with identifier 7 and the platform sends "A2" with 7, the licence is updated.
        const bool same = held && held->numero == numero && held->tessor_licence_id == tessorId;
        // Without a valid platform identifier there is nothing to record, and the student keeps
        // the licence held so far, if any.
        if (!same && tessorId > 0) {
            try {
                // A student without a licence takes the plain insert; one who holds another goes
                // through the search for an existing row. The cache is told after the statement,
                // so an exception leaves it as it was.
                if (!held) {
                    licence = insertLicenceAndGetId(batch, tessorId, numero);
                    cache.addLicence({licence, numero, tessorId, numec});
                } else {
                    licence = insertOrUpdateLicence(batch, tessorId, numero);
                    cache.setLicenceTessor({licence, numero, tessorId, numec});
                }
            } catch (const fb::EFbError &ex) {
                refused(QStringLiteral("insertOrUpdateLicence"), ex, QStringLiteral("élève ") + numec);
                // The student is left out rather than stored with a licence known to be outdated;
                // the steps below are skipped as well.
                return;
            }
        }
    }
    ticks.licence += timer.restart();

    // The texts take their stored form before the comparison: compared raw, a value that storing
    // alters would differ at each import and be rewritten each time.
    TIdentifiantsEleveLocalData row;
    row.numec = numec;
    row.nom = sqlStoredText(e.nom);
    row.nom_patro = sqlStoredText(e.nomPatro);
    row.prenom = sqlStoredText(e.prenom);
    row.date_naissance = e.dateNaissance;
    row.etb_numec = etb;
    row.asso_numec = asso;
    row.territoire_numec = territoire;
    row.genre = genre;
    row.licence = licence;
    row.tessor_numec = numec;
    const TIdentifiantsEleveLocalData *stored = cache.getEleve(numec);
    // Unchanged students cost no statement, which is the usual case when a list is imported again.
    if (!stored || !stored->isSame(row.numec, row.nom, row.nom_patro, row.prenom, row.date_naissance, etb, asso,
                                   territoire, genre, licence, numec, 0)) {
        try {
            // a new row needs no look-up of the one it would replace
            if (cache.isEleveStored(numec))
                insertOrUpdateEleve(batch, numec, numec, row.nom, row.nom_patro, row.prenom, row.date_naissance,
                                    licence, etb, asso, territoire, genre, 0);
            else
                insertEleve(batch, numec, numec, row.nom, row.nom_patro, row.prenom, row.date_naissance, licence, etb,
                            asso, territoire, genre, 0);
        } catch (const fb::EFbError &ex) {
            refused(QStringLiteral("insertOrUpdateEleve"), ex, QStringLiteral("élève ") + numec);
            return;
        }
        // Recorded after the write has passed, so a refused student is not taken for stored if it
        // appears again.
        cache.setEleve(row);
    }
    ticks.eleve += timer.restart();
    ++nCount;

    // Three cases: a current link needs no write, a link row that exists without being current
    // goes through the update, and a new one is inserted without a look-up.
    if (!cache.isEleveLinked(sStructureNumec, numec)) {
        try {
            if (cache.hasEleveLink(sStructureNumec, numec))
                insertOrUpdateStructureEleve(batch, sStructureNumec, numec);
            else
                insertStructureEleve(batch, sStructureNumec, numec);
            cache.addEleveLink(sStructureNumec, numec);
        } catch (const fb::EFbError &ex) {
            // A refused link is reported but does not return: the student's row is stored, and the
            // categories do not depend on the link.
            refused(QStringLiteral("insertOrUpdateStructureEleve"), ex, QStringLiteral("élève ") + numec);
        }
    } else {
        cache.addEleveLink(sStructureNumec, numec);
    }
    ticks.structure += timer.restart();

    for (const TEleveJson::TCategorie &c : e.categories) {
        const int categorie = c.id;
        const int sport = isCorrectIdInt(c.sportId) ? c.sportId : 0; // stored NULL, read back 0
        if (!isCorrectIdInt(categorie))
            continue;
        if (!cache.isCategorieExists(categorie)) {
            try {
                insertOrUpdateCategorie(batch, categorie, c.libelle, c.libelleLong);
                // Added only after success, unlike the schools above: a refused category is tried
                // again with the next student who has it.
                cache.addCategorie(categorie);
            } catch (const fb::EFbError &ex) {
                refused(QStringLiteral("insertOrUpdateCategorie"), ex,
                        QStringLiteral("catégorie ") + QString::number(categorie));
                continue;
            }
        }
        // The key is the student, category and sport together, so the same category may be held
        // for two sports. A repeated entry in the answer is skipped.
        if (cache.haveEleveCategorieSport(numec, categorie, sport))
            continue;
        try {
            insertEleveCategorieSport(batch, numec, categorie, sport);
            cache.addEleveCategorieSport(numec, categorie, sport);
        } catch (const fb::EFbError &ex) {
            refused(QStringLiteral("insertEleveCategorieSport"), ex, QStringLiteral("élève ") + numec);
        }
    }
    ticks.categorie += timer.restart();
}

namespace {

void writeElevesTicksDebug(int nPage, const TElevesPage &page, qint64 integrateMs, const TEleveTicks &ticks,
                           const TIdentifiants &cache)
{
    QFile f(debugFolder() + QStringLiteral("sw_get_eleve_tick_count.csv"));
    // The first page starts the file anew and the others add to it, so a run whose first page is
    // not number 1 continues the previous file.
    if (!f.open(nPage == 1 ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::WriteOnly | QIODevice::Append))
        return;
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QStringList lines;
    if (nPage == 1) {
        lines << QStringLiteral(";IDENTIFIANTS;Eleves;Licences;Catégories;Globale;")
              << QStringLiteral(";;%1;%2;%3;%4;")
                     .arg(cache.ticks[1])
                     .arg(cache.ticks[2])
                     .arg(cache.ticks[3])
                     .arg(cache.ticks[0])
              << QStringLiteral(";TESSOR;TESSOR;TESSOR;TESSOR;ARENOV;ARENOV;ARENOV")
              << QStringLiteral("PAGE;time_format_output_after_call_ws;time_call_ws_obrixnet;time_login_script;"
                                "time_execution_total_script;swExecute;swIntegrateEleve;etb;assos;genre;licence;"
                                "eleve;structure;categorie;");
    }
    QStringList fields{QString::number(nPage)};
    fields << page.timings;
    // Same order as the columns named in the header above, after the page number and the
    // platform's own four timings.
    for (qint64 n : {page.callMs, integrateMs, ticks.etb, ticks.assos, ticks.genre, ticks.licence, ticks.eleve,
                     ticks.structure, ticks.categorie})
        fields << QString::number(n);
    lines << fields.join(QLatin1Char(';'));
    f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

} // namespace

// Writes a page as a unit: its rows are committed together, or a failure undoes them along with
// what the page added to the cache and to the report lists. False means a database error, with its
// text in sError; other exceptions are passed on after the same undoing.
bool writeElevesPage(const TElevesPage &page, const QString &sStructureNumec, int nPage, TIdentifiants &cache,
                     const TElevesListes &listes, QString &sError)
{
    QElapsedTimer timer;
    timer.start();
    // what the page adds to the lists goes with it when it is rolled back
    const qsizetype sansGenre = listes.sansGenre ? listes.sansGenre->size() : 0;
    const qsizetype erreurs = listes.erreurs ? listes.erreurs->size() : 0;
    const auto forgetPage = [&] {
        // The cache has noted this page's rows as stored. Kept after a rollback, those notes would
        // make later pages skip rows that the database does not hold.
        cache.rollbackPage();
        if (listes.sansGenre)
            listes.sansGenre->resize(sansGenre);
        if (listes.erreurs)
            listes.erreurs->resize(erreurs);
    };
    TEleveTicks ticks;
    int count = 0;
    try {
        for (const TEleveJson &e : page.eleves)
            writeEleve(e, count, sStructureNumec, cache, ticks, listes);
        cache.commitPage();
        // Added after the commit, so the total does not include students of a page that was
        // undone.
        if (listes.importes)
            *listes.importes += count;
    } catch (const fb::EFbError &e) {
        // Errors of single rows are caught in writeEleve; what arrives here, such as a commit that
        // fails, concerns the page as a whole.
        forgetPage();
        sError = QStringLiteral("Erreur sw_GetEleves_ListPage :\n") + sqlErrorText(e);
        return false;
    } catch (...) {
        forgetPage();
        throw;
    }
    // Written after the commit, so the elapsed time covers the whole page.
    if (igSession.mode_debug)
        writeElevesTicksDebug(nPage, page, timer.elapsed(), ticks, cache);
    return true;
}

namespace {

TdataModuleApiRest *gClient = nullptr;

void freeClient()
{
    delete gClient;
    // Reset so that a call made after this point builds a new client instead of using the
    // destroyed one.
    gClient = nullptr;
}

} // namespace

TdataModuleApiRest &dataModuleApiRest()
{
    // Created at the first use and shared from then on, so its last answer is shared as well: a
    // caller must read its result before other code makes a call. The reference holds until the
    // application object is destroyed.
    if (!gClient) {
        gClient = new TdataModuleApiRest;
        // its network manager must go before the application object
        qAddPostRoutine(freeClient);
    }
    return *gClient;
}
