#pragma once
// The client of the maker's web service in front of the online platform.
// Every service operation builds one request from named fields, runs it over
// verified HTTPS and leaves its outcome in FGlobalErrorText ("Succès" or the
// French failure text that callers log and show).
//
// One client per thread, each owning its network manager: the user-interface
// thread's client is dataModuleApiRest(); a worker makes its own in its
// thread. A call waits in a local event loop that lets painting and timers
// through but no user input.
//
// Settings (environment):
//   ARENOV_WS_HOST_PROD   host of the production service ("zt_prod" profile)
//   ARENOV_WS_HOST_TEST   host of the maker's test service (any other profile)
//   ARENOV_WS_URL         the whole base address, in place of the two above
//   ARENOV_WS_CA_FILE     a PEM file of authorities trusted besides the system's

#include "exchange/uPlatformClient.h"

#include "core/uDateTime.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class QNetworkAccessManager;

// The base address of the web service for the stored profile, ending with
// "/"; empty when the host of that profile is not set.
QString getUrlZenthaServeur();
// The platform environment sent as "tessor_serveur" ("prod", "prod_temp", "dev", "test" or empty).
QString getOBRIXServeur();
QString defaultMessageErreur();

constexpr int CODE_LISTE_VIDE = -2;
constexpr int CODE_ERREUR_DEFAULT = -9999;
constexpr int API_REST_TIMEOUT_DEFAULT = 150000;

class TdataModuleApiRest : public IPlatformClient {
public:
    TdataModuleApiRest();
    ~TdataModuleApiRest() override;
    TdataModuleApiRest(const TdataModuleApiRest &) = delete;
    TdataModuleApiRest &operator=(const TdataModuleApiRest &) = delete;

    // ---- Request building: one request at a time
    // Clears the fields; GET, or POST for the "set_" services and "post_texte";
    // the address becomes the base address followed by the service name.
    void newRequest(const QString &sService);
    // One form field, URL-encoded when sent (JSON texts too).
    void addRequestParam(const QString &sName, const QString &sValue);
    // "sports": the connected user's platform sport identifiers joined by
    // ",", those of 0 or less left out.
    void addRequestParamSports();
    // "login" and "password" of the connected user.
    void addRequestParamCredentials();
    void addRequestParamTessorServeur();
    // The address and fields for the debug log: login and password show "***".
    QString getUrlRequest() const;

    // Runs the prepared request and analyses the answer. The wait box (title
    // "Appel serveur", sMessage) shows during the call when bShowWaitBox, and
    // only then can a message appear: the server's own message always, any
    // other failure unless bSilence. Throws std::logic_error, sending nothing,
    // when a service that needs "tessor_serveur" lacks it.
    bool swExecuteAndAnalyseResponse(const QString &sService, const QString &sMessage, bool bShowWaitBox,
                                     bool bSilence);
    // The last answer: its JSON value (undefined when it was not JSON) and raw text.
    const QJsonValue &responseJson() const { return FResponseJson; }
    const QByteArray &responseText() const { return FResponseText; }

    int timeout() const { return FTimeout; }
    void setTimeout(int ms) { FTimeout = ms; }

    // ---- Reading answers. A key may be a dotted path ("status.message").
    // The text at the key when present and not blank (returned as sent), otherwise the default.
    static QString getJsonStrValue(const QJsonValue &json, const QString &key, const QString &def);
    // The integer at the key (a number or a text holding one), 0 otherwise.
    static int getJsonIntValue(const QJsonValue &json, const QString &key);
    // The "YYYYMMDD" text at the key, 0 when absent, blank or not a date.
    static TDateTime getJsonDateValue(const QJsonValue &json, const QString &key);

    // ---- Services
    bool sw_GetProfil(const QString &sLogin, const QString &sPassword) override;
    eVersionCheck sw_Get_AvailableVersionApplication(QString &sUrl, bool bSilence) override;
    bool sw_Set_Cotations(const QString &sJson);
    // The points tables changed since the date ("YYYYMMDDHHmmss"); sJson gets
    // them (empty when the answer has none). False when the call failed.
    bool sw_Get_Cotations(const QString &sPreviousDate, QString &sJson, bool bSilence);
    // Diagnostics, called by no command.
    QString sw_GetTest();
    QString sw_GetPostTest(const QString &sTexte);
    // Shows (and returns) a name and a missing member read from a sample object: "Jeanne à 0 ans ...".
    static QString testJSON();

private:
    struct TReply;
    TReply execute();
    bool analyse(const QString &sService, const TReply &reply, bool &bServerMessage);
    void setFormatFailure(const QString &sService);
    void writeDebugAnswer(const QString &sService) const;
    QByteArray encodedFields() const;

    std::unique_ptr<QNetworkAccessManager> FClient;
    QString FService;
    QString FUrl;
    bool FPost = false;
    QList<QPair<QString, QString>> FFields;
    QJsonValue FResponseJson;
    QByteArray FResponseText;
    int FTimeout = API_REST_TIMEOUT_DEFAULT;
};

// The user-interface thread's client, made on first use.
TdataModuleApiRest &dataModuleApiRest();
