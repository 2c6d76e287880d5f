#include "exchange/dmApiRest.h"

#include "core/DataModSGBD.h"
#include "core/aApplication.h"
#include "core/aLogs.h"
#include "core/aParametres.h"
#include "core/aPurgeDatabase.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uNetworkTools.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"
#include "core/uWaitBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

const QString kSucces = QStringLiteral("Succès");
const QString kMasque = QStringLiteral("***");
const QString kProd = QStringLiteral("zt_prod");

QString hostSetting(bool bProd)
{
    return bProd ? QStringLiteral("ARENOV_WS_HOST_PROD") : QStringLiteral("ARENOV_WS_HOST_TEST");
}

// Why the base address cannot be used; empty when it can.
QString unusableAddress(const QString &url)
{
    if (url.isEmpty())
        return QStringLiteral("L'adresse du service web n'est pas configurée sur ce poste (réglage %1).")
            .arg(hostSetting(getApplicationServeurZenthaParametre() == kProd));
    if (!isHttpsUrl(url))
        return QStringLiteral("L'adresse du service web n'est pas une adresse sécurisée (https) : %1").arg(url);
    return {};
}

// The value at a member name, or else along a dotted path.
QJsonValue valueAt(const QJsonValue &json, const QString &key)
{
    if (!json.isObject())
        return QJsonValue(QJsonValue::Undefined);
    const QJsonObject o = json.toObject();
    if (o.contains(key))
        return o.value(key);
    QJsonValue v = json;
    for (const QString &part : key.split(QLatin1Char('.'))) {
        if (!v.isObject() || !v.toObject().contains(part))
            return QJsonValue(QJsonValue::Undefined);
        v = v.toObject().value(part);
    }
    return v;
}

// An integral number, or a text holding one; nothing otherwise.
std::optional<qint64> integerOf(const QJsonValue &v)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15)
            return qint64(d);
        return std::nullopt;
    }
    if (v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok)
            return n;
    }
    return std::nullopt;
}

// The whole code: a 16-bit reading would take 65536 for a success.
qint64 statusCode(const QJsonValue &json)
{
    return integerOf(valueAt(json, QStringLiteral("status.code"))).value_or(CODE_ERREUR_DEFAULT);
}

bool isTransportError(QNetworkReply::NetworkError e)
{
    return (e > QNetworkReply::NoError && e < QNetworkReply::ContentAccessDenied) ||
           e == QNetworkReply::ProtocolUnknownError || e == QNetworkReply::ProtocolFailure ||
           e == QNetworkReply::ContentReSendError;
}

struct TWaitBoxShown {
    bool shown = false;
    void show(const QString &sMessage)
    {
        waitBox().displayWaitingBox(QStringLiteral("Appel serveur"), sMessage);
        waitBox().processMessages();
        shown = true;
    }
    void hide()
    {
        if (shown)
            waitBox().hideWaitingBox();
        shown = false;
    }
    ~TWaitBoxShown() { hide(); }
};

// The outcome of a call in LOGS; a failed write is told, not thrown.
void logOutcome(const QString &sFunction, const QString &sLine)
{
    try {
        addLogs(sLine);
    } catch (const std::exception &e) {
        showSqlError(sFunction, e);
    }
}

int sportIdOrDefault(int n, int def)
{
    return n == 0 ? def : n;
}

} // namespace

QString getUrlZenthaServeur()
{
    const QString whole = qEnvironmentVariable("ARENOV_WS_URL").trimmed();
    if (!whole.isEmpty())
        return whole.endsWith(QLatin1Char('/')) ? whole : whole + QLatin1Char('/');
    const bool bProd = getApplicationServeurZenthaParametre() == kProd;
    const QString host = qEnvironmentVariable(hostSetting(bProd).toLatin1().constData()).trimmed();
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
    return environments.value(getApplicationServeurTessorParametre());
}

QString defaultMessageErreur()
{
    return QStringLiteral("La requête a échoué : vérifiez votre connexion internet");
}

// ---------------------------------------------------------------- the client

struct TdataModuleApiRest::TReply {
    bool transportFailure = true;
    int http = 0;
    QByteArray body;
};

TdataModuleApiRest::TdataModuleApiRest() : FClient(std::make_unique<QNetworkAccessManager>()) {}

TdataModuleApiRest::~TdataModuleApiRest() = default;

void TdataModuleApiRest::newRequest(const QString &sService)
{
    FService = sService;
    FFields.clear();
    FPost = sService.startsWith(QLatin1String("set_")) || sService == QLatin1String("post_texte");
    FUrl = getUrlZenthaServeur();
    if (!FUrl.isEmpty())
        FUrl += sService;
}

void TdataModuleApiRest::addRequestParam(const QString &sName, const QString &sValue)
{
    FFields.append({sName, sValue});
}

void TdataModuleApiRest::addRequestParamSports()
{
    const rSportIds &ids = igUtilisateur.data.sport_identifiants;
    QStringList list;
    for (int n : {ids.cross, ids.natation, ids.athletisme_salle, ids.athletisme_salle_triathlon,
                  ids.athletisme_plein_air, ids.gymnastique, ids.escalade, ids.vtt, ids.badminton, ids.tennis_table})
        if (n > 0)
            list << QString::number(n);
    addRequestParam(QStringLiteral("sports"), list.join(QLatin1Char(',')));
}

void TdataModuleApiRest::addRequestParamCredentials()
{
    addRequestParam(QStringLiteral("login"), igUtilisateur.data.email);
    addRequestParam(QStringLiteral("password"), cryptPassword(igUtilisateur.data.password));
}

void TdataModuleApiRest::addRequestParamTessorServeur()
{
    addRequestParam(QStringLiteral("tessor_serveur"), getOBRIXServeur());
}

QString TdataModuleApiRest::getUrlRequest() const
{
    QStringList fields;
    for (const auto &[name, value] : FFields) {
        const bool secret = name == QLatin1String("login") || name == QLatin1String("password");
        fields << name + QLatin1Char('=') + (secret ? kMasque : value);
    }
    return FUrl + QLatin1Char('?') + fields.join(QLatin1Char('&'));
}

QByteArray TdataModuleApiRest::encodedFields() const
{
    QByteArrayList parts;
    for (const auto &[name, value] : FFields)
        parts << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return parts.join('&');
}

bool TdataModuleApiRest::swExecuteAndAnalyseResponse(const QString &sService, const QString &sMessage,
                                                     bool bShowWaitBox, bool bSilence)
{
    const bool bCotations = sService == QLatin1String("set_cotations") || sService == QLatin1String("get_cotations");
    const bool bHasTessor = std::any_of(FFields.cbegin(), FFields.cend(),
                                        [](const auto &f) { return f.first == QLatin1String("tessor_serveur"); });
    if (!bCotations && !bHasTessor) {
        FGlobalErrorText = QStringLiteral("Le paramètre tessor_serveur est obligatoire !");
        throw std::logic_error(FGlobalErrorText.toStdString());
    }

    TWaitBoxShown box;
    if (bShowWaitBox)
        box.show(sMessage);
    CheckProxy(*FClient);
    if (isDebugLogActive())
        addDebugMemoLog(getUrlRequest());

    FGlobalErrorText = kSucces;
    FResponseJson = QJsonValue(QJsonValue::Undefined);
    FResponseText.clear();
    bool bResult = false;
    bool bServerMessage = false;
    const QString unusable = unusableAddress(FUrl);
    if (!unusable.isEmpty()) {
        FGlobalErrorText = unusable;
    } else {
        try {
            bResult = analyse(sService, execute(), bServerMessage);
        } catch (const std::exception &) {
            FGlobalErrorText = defaultMessageErreur();
            bResult = false;
        }
    }

    box.hide();
    if (isDebugLogActive())
        addDebugMemoLog(FGlobalErrorText);
    if (bResult && igSession.mode_debug)
        writeDebugAnswer(sService);
    if (bShowWaitBox && !bResult && (bServerMessage || !bSilence))
        ShowMessage(FGlobalErrorText);
    return bResult;
}

TdataModuleApiRest::TReply TdataModuleApiRest::execute()
{
    QUrl url(FUrl);
    const QByteArray fields = encodedFields();
    if (!FPost && !fields.isEmpty())
        url.setQuery(QString::fromLatin1(fields), QUrl::StrictMode);
    QNetworkRequest req(url);
    req.setSslConfiguration(webSslConfiguration());
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setRawHeader("Accept", "application/json");

    QNetworkReply *reply = nullptr;
    if (FPost) {
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply = FClient->post(req, fields);
    } else {
        reply = FClient->get(req);
    }
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owner(reply,
                                                                          [](QNetworkReply *r) { r->deleteLater(); });

    // one limit for connecting, sending and reading
    bool bTimedOut = false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        bTimedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(FTimeout);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    TReply r;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    r.http = status.toInt();
    if (reply->isOpen())
        r.body = reply->readAll();
    r.transportFailure = bTimedOut || !status.isValid() || isTransportError(reply->error());
    return r;
}

bool TdataModuleApiRest::analyse(const QString &sService, const TReply &reply, bool &bServerMessage)
{
    FResponseText = reply.body;
    if (reply.transportFailure) {
        FGlobalErrorText = defaultMessageErreur();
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
        FGlobalErrorText = defaultMessageErreur();
        return false;
    }
    FResponseJson = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    const qint64 code = statusCode(FResponseJson);
    if (code == 0 && b2xx)
        return true;
    if (code == CODE_LISTE_VIDE) {
        FGlobalErrorText = sService + QStringLiteral("\r\n") + QStringLiteral("Liste vide, aucun résultat !");
    } else if (code == CODE_ERREUR_DEFAULT || code == 0) {
        FGlobalErrorText = defaultMessageErreur();
    } else {
        FGlobalErrorText = sService + QStringLiteral("\r\n") + QStringLiteral("Message du serveur : ") +
                           getJsonStrValue(FResponseJson, QStringLiteral("status.message"), QString());
        bServerMessage = true;
    }
    return false;
}

void TdataModuleApiRest::setFormatFailure(const QString &sService)
{
    FGlobalErrorText = sService + QStringLiteral("\r\n") +
                       QStringLiteral("La reponse n'est pas dans le format attendu ! ") + QStringLiteral("\r\n") +
                       QString::fromUtf8(FResponseText);
}

void TdataModuleApiRest::writeDebugAnswer(const QString &sService) const
{
    // answers may hold personal data: a folder and files of the owner only
    const QString folder = GetCommonAppDataDirectoryLogs() + QStringLiteral("debug/");
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QString name = sService;
    for (QChar &c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    QSaveFile f(folder + name + QStringLiteral("_recup_json.txt"));
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    f.write(FResponseText);
    f.commit();
}

// ---------------------------------------------------------------- reading answers

QString TdataModuleApiRest::getJsonStrValue(const QJsonValue &json, const QString &key, const QString &def)
{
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
    return s.trimmed().isEmpty() ? def : s;
}

int TdataModuleApiRest::getJsonIntValue(const QJsonValue &json, const QString &key)
{
    const auto n = integerOf(valueAt(json, key));
    return n && *n >= std::numeric_limits<int>::min() && *n <= std::numeric_limits<int>::max() ? int(*n) : 0;
}

TDateTime TdataModuleApiRest::getJsonDateValue(const QJsonValue &json, const QString &key)
{
    const QString s = getJsonStrValue(json, key, QString());
    if (s.isEmpty())
        return TDateTime(DATE_NULLE);
    try {
        return YYYYMMDD_To_Date(s);
    } catch (const EConvertError &) {
        return TDateTime(DATE_NULLE);
    }
}

// ---------------------------------------------------------------- login and profile

namespace {

struct TSportMember {
    const char *member;
    QString key;
    int rSportIds::*field;
    int def; // for 0; 0 when none
};

const QList<TSportMember> &sportMembers()
{
    static const QList<TSportMember> members = {
        {"sport_cross_id", PARAM_SPORT_CROSS_ID, &rSportIds::cross, 0},
        {"sport_natation_id", PARAM_SPORT_NATATION_ID, &rSportIds::natation, 0},
        {"sport_athle_indoor_id", PARAM_SPORT_ATHLE_SALLE_ID, &rSportIds::athletisme_salle, 0},
        {"sport_athle_indoor_triathlon_id", PARAM_SPORT_ATHLE_SALLE_TRIATHLON_ID,
         &rSportIds::athletisme_salle_triathlon, 0},
        {"sport_gymnastique_id", PARAM_SPORT_GYMNASTIQUE_ID, &rSportIds::gymnastique, 0},
        {"sport_athle_plein_air_id", PARAM_SPORT_ATHLE_PLEIN_AIR_ID, &rSportIds::athletisme_plein_air,
         SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT},
        {"sport_escalade_id", PARAM_SPORT_ESCALADE_ID, &rSportIds::escalade, SPORTS_ESCALADE_ID_DEFAULT},
        {"sport_vtt_id", PARAM_SPORT_VTT_ID, &rSportIds::vtt, SPORTS_VTT_ID_DEFAULT},
        {"sport_badminton_id", PARAM_SPORT_BADMINTON_ID, &rSportIds::badminton, SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT},
        {"sport_teniistable_id", PARAM_SPORT_TENNISTABLE_ID, &rSportIds::tennis_table,
         SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT},
    };
    return members;
}

// The profile of the answer; false when it cannot be a profile (no numec,
// roles that are not a list).
bool readProfil(const QJsonValue &json, rUtilisateur &u)
{
    u.numec = TdataModuleApiRest::getJsonStrValue(json, QStringLiteral("numec"), QString());
    const QJsonValue roles = valueAt(json, QStringLiteral("roles"));
    if (u.numec.trimmed().isEmpty() || !(roles.isUndefined() || roles.isNull() || roles.isArray()))
        return false;
    u.nom = TdataModuleApiRest::getJsonStrValue(json, QStringLiteral("nom"), QString());
    u.nom_patro = TdataModuleApiRest::getJsonStrValue(json, QStringLiteral("nom_patro"), QString());
    u.prenom = TdataModuleApiRest::getJsonStrValue(json, QStringLiteral("prenom"), QString());
    for (const QJsonValue &r : roles.toArray())
        u.roles.append({TdataModuleApiRest::getJsonIntValue(r, QStringLiteral("id")),
                        TdataModuleApiRest::getJsonStrValue(r, QStringLiteral("libelle"), QString())});
    for (const TSportMember &m : sportMembers())
        u.sport_identifiants.*m.field =
            sportIdOrDefault(TdataModuleApiRest::getJsonIntValue(json, QString::fromLatin1(m.member)), m.def);
    return true;
}

} // namespace

bool TdataModuleApiRest::sw_GetProfil(const QString &sLogin, const QString &sPassword)
{
    const QString service = QStringLiteral("get_profil");
    newRequest(service);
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
        if (!last.isEmpty() && last != profil.numec) {
            addLogs(QStringLiteral("Dernier utilisateur connecté : ") + last +
                    QStringLiteral(", Nouvel connection : ") + profil.numec);
            if (!cleanDatabaseForNewUserConnect())
                return false;
        }
        addLogs(QStringLiteral("Connection en cours pour : ") + sLogin + QStringLiteral(" (") + profil.numec +
                QStringLiteral(")"));
        QList<QPair<QString, QString>> settings = {{PARAM_LAST_USER_CONNECTED_NUMEC, profil.numec},
                                                   {PARAM_LAST_USER_CONNECTED_LOGIN, sLogin}};
        for (const TSportMember &m : sportMembers())
            settings.append({m.key, QString::number(profil.sport_identifiants.*m.field)});
        setParametres(settings);
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("sw_GetProfil"), e);
        return false;
    }
    profil.email = sLogin;
    profil.password = sPassword;
    igUtilisateur.data = profil;
    return true;
}

// ---------------------------------------------------------------- version, points tables, diagnostics

eVersionCheck TdataModuleApiRest::sw_Get_AvailableVersionApplication(QString &sUrl, bool bSilence)
{
    sUrl.clear();
    const QString service = QStringLiteral("get_version");
    newRequest(service);
    addRequestParam(QStringLiteral("login"), getParametre(PARAM_LAST_USER_CONNECTED_LOGIN));
    addRequestParam(QStringLiteral("version"), GetAppVersionStr());
    addRequestParam(QStringLiteral("adresse_mac"), GetMacAddress());
    addRequestParamTessorServeur();
    if (!swExecuteAndAnalyseResponse(service, QStringLiteral("Vérification des mises à jour"), true, bSilence))
        return vc_Impossible;
    const QString url = getJsonStrValue(FResponseJson, QStringLiteral("url"), QString()).trimmed();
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
    const bool ok =
        swExecuteAndAnalyseResponse(service, QStringLiteral("Envoi des cotations en cours..."), true, false);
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
    addRequestParam(QStringLiteral("previous_date"), sPreviousDate);
    const bool ok =
        swExecuteAndAnalyseResponse(service, QStringLiteral("Récupération des cotations en cours..."), true, bSilence);
    if (ok) {
        // the tables travel as a JSON text inside a JSON string
        const QJsonValue content = valueAt(FResponseJson, QStringLiteral("json_content"));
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
    const QString text = getJsonStrValue(sample, QStringLiteral("prenom"), QString()) + QStringLiteral(" à ") +
                         QString::number(getJsonIntValue(sample, QStringLiteral("age"))) +
                         QStringLiteral(" ans (sans initialisation)");
    ShowMessage(text);
    return text;
}

namespace {

TdataModuleApiRest *gClient = nullptr;

void freeClient()
{
    delete gClient;
    gClient = nullptr;
}

} // namespace

TdataModuleApiRest &dataModuleApiRest()
{
    if (!gClient) {
        gClient = new TdataModuleApiRest;
        // its network manager must go before the application object
        qAddPostRoutine(freeClient);
    }
    return *gClient;
}
