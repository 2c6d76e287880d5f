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

#include "core/uChampionnatSports.h"
#include "core/uConstantes.h"
#include "core/uDateTime.h"
#include "core/uUtilisateurs.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

class QJsonObject;
class QNetworkAccessManager;
class QNetworkReply;
class QSslConfiguration;
class TCompetition;
class TIdentifiants;
struct TEnvoiForme;
struct recEnvoiDemande;
struct recEnvoiResultats;

// The base address of the web service for the stored profile, ending with
// "/"; empty when the host of that profile is not set.
QString getUrlZenthaServeur();
// The platform environment sent as "tessor_serveur" ("prod", "prod_temp", "dev", "test" or empty).
QString getOBRIXServeur();
QString defaultMessageErreur();

constexpr int CODE_LISTE_VIDE = -2;
constexpr int CODE_ERREUR_DEFAULT = -9999;
constexpr int API_REST_TIMEOUT_DEFAULT = 30000;
// The time-out of one request in milliseconds: the setting ARENOV_WS_TIMEOUT
// (seconds, 1 to 600) when it holds one, otherwise API_REST_TIMEOUT_DEFAULT.
int apiRestTimeout();
// Rows per page of the platform's lists.
constexpr int API_REST_PAGE_SIZE = 300;

// Milliseconds spent writing a student's (or a page's) rows, by kind.
struct TEleveTicks {
    qint64 etb = 0, assos = 0, genre = 0, licence = 0, eleve = 0, structure = 0, categorie = 0;
    TEleveTicks &operator+=(const TEleveTicks &o);
};

// A student object of the platform's lists with its members read once: the
// reading touches neither the database nor a client, so it runs on any thread.
struct TEleveJson {
    struct TReference {
        QString numec; // the no-text marker when absent
        QString nom, ville;
        QString autre; // the school's "code_rne", the association's "sigle"
    };
    struct TCategorie {
        int id = 0, sportId = 0;
        QString libelle, libelleLong;
    };
    TReference etablissement, association, territoire;
    int genre = 0;
    QString genreLibelle, genreLibelleCourt;
    QString numec;                 // the no-text marker when absent
    QString nom, prenom, nomPatro; // cleaned
    QString refus; // why the student is refused (a name too long or not a text, a date unreadable); empty when not
    bool licence = false; // a licence object came
    int licenceTessorId = 0;
    QString licenceNumero; // as stored
    TDateTime dateNaissance;
    QVector<TCategorie> categories;
};
TEleveJson readEleveJson(const QJsonObject &eleve);

// A page of the student list as its answer gave it.
struct TElevesPage {
    QVector<TEleveJson> eleves;
    qint64 callMs = 0;   // from the request sent to its answer read
    QStringList timings; // the platform's own, for the debug file
};

// Where a student import lists the students without a gender and the rows
// the database refused; without a list, the refusals go to the debug log.
struct TElevesListes {
    QStringList *sansGenre = nullptr;
    QStringList *erreurs = nullptr;
    qint64 *importes = nullptr; // the students written, once their page is committed
};

// One student into the local database through the cache's batch: school,
// association, territory, gender, licence, the student when something
// changed, its link to the structure and its categories. nCount grows when
// the student reached its link. A student without a gender is listed and not
// written; a row the database refuses is listed. Throws std::runtime_error
// ("Note développeur : pas de genre !!!") when a gender cannot be written.
void writeEleve(const TEleveJson &eleve, int &nCount, const QString &sStructureNumec, TIdentifiants &cache,
                TEleveTicks &ticks, const TElevesListes &listes);
// A page in the cache's batch, committed; false, with sError, when the
// database refused the page: nothing of it then stays, in the database, the
// cache or the lists.
bool writeElevesPage(const TElevesPage &page, const QString &sStructureNumec, int nPage, TIdentifiants &cache,
                     const TElevesListes &listes, QString &sError);

// The memo viewers of a student import: students without a gender (file
// prefix "eleve_sans_genre") and rows the database refused ("eleve_erreur").
void displayElevesSansGenre(const QStringList &lines);
void displayElevesErreurs(const QStringList &lines);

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
    // other failure unless bSilence (or, with bEmptyListSilent, an empty-list
    // status). Throws std::logic_error, sending nothing, when a service that
    // needs "tessor_serveur" lacks it.
    bool swExecuteAndAnalyseResponse(const QString &sService, const QString &sMessage, bool bShowWaitBox, bool bSilence,
                                     bool bEmptyListSilent = false);
    // The last answer carried the empty-list status (-2).
    bool lastAnswerIsEmptyList() const;

    // The same call in two steps, so that something else can run while the
    // answer comes (the student import writes a page while it fetches the
    // next): the prepared request sent, then its answer read and analysed
    // without wait box or message. A request never read is abandoned.
    struct TSentRequest;
    struct TSentRequestDeleter {
        void operator()(TSentRequest *sent) const;
    };
    using TSentRequestPtr = std::unique_ptr<TSentRequest, TSentRequestDeleter>;
    TSentRequestPtr sendRequest(const QString &sService);
    bool receiveResponse(TSentRequest &sent);
    // The last answer: its JSON value (undefined when it was not JSON) and raw text.
    const QJsonValue &responseJson() const { return FResponseJson; }
    const QByteArray &responseText() const { return FResponseText; }

    int timeout() const { return FTimeout; }
    void setTimeout(int ms) { FTimeout = ms; }
    // A flag that, once set (from any thread), aborts the request in flight
    // within a tenth of a second; none by default. On the user-interface
    // thread, a cancelled platform operation (exchange/uAppelServeurWaitBox)
    // aborts it too.
    void setCancelFlag(const std::atomic<bool> *flag) { FCancel = flag; }
    // The request in flight is to be abandoned, and no other sent.
    bool cancelled() const;
    // The last request was abandoned so.
    bool lastCallCancelled() const { return FCancelled; }

    // The user whose login and sports the requests carry: the connected user
    // (igUtilisateur), or the copy a worker's client was given so that it
    // never reads the session's globals.
    const rUtilisateur &utilisateur() const;
    void setUtilisateur(const rUtilisateur &u);
    bool userIsConnected() const;
    // The base address and the platform environment the requests use: read
    // from the settings at each request, or the copy a client on a thread
    // without database was given (read where the database is).
    void setServeur(const QString &sBaseUrl, const QString &sTessorServeur);

    // ---- Reading answers. A key may be a dotted path ("status.message").
    // The text at the key when present and not blank (returned as sent), otherwise the default.
    static QString getJsonStrValue(const QJsonValue &json, const QString &key, const QString &def);
    // The integer at the key (a number or a text holding one), 0 otherwise.
    static int getJsonIntValue(const QJsonValue &json, const QString &key);
    // The "YYYYMMDD" text at the key, 0 when absent, blank or not a date.
    static TDateTime getJsonDateValue(const QJsonValue &json, const QString &key);
    // The value at the key, undefined when absent.
    static QJsonValue getJsonValue(const QJsonValue &json, const QString &key);

    // ---- Services
    bool sw_GetProfil(const QString &sLogin, const QString &sPassword) override;
    eVersionCheck sw_Get_AvailableVersionApplication(QString &sUrl, bool bSilence) override;
    bool sw_Set_Cotations(const QString &sJson);
    // The points tables changed since the date ("YYYYMMDDHHmmss"); sJson gets
    // them (empty when the answer has none). False when the call failed.
    bool sw_Get_Cotations(const QString &sPreviousDate, QString &sJson, bool bSilence);

    // ---- Structures, associations and championship lists (user-interface thread).
    // Counts: the "total" of the list (0 when absent), or -1 when no user is
    // connected, the call fails or the total is not a whole number of 0 or more.
    int sw_GetStructure_ListCount(bool bShowWaitBox);
    // The user's structures, then their associations and schools, one
    // transaction per page. True when every page was read and written; false
    // without a connected user (the caller says "Un utilisateur doit être connecté !").
    bool sw_GetStructure_List();
    int sw_GetAssociations_ListCount(bool bShowWaitBox, int nStartPage);
    bool sw_GetAssociations_ListPage(bool bFlag);
    // The structure's championships of the user's sports, their types, modes,
    // sports and levels, in one transaction; the links of championships no
    // longer sent go inactive, and DHDI_CHAMPIONNATS is stamped. False when
    // nobody is connected or the call fails (nothing then changes).
    bool sw_GetChampionnat_List(const QString &sStructureNumec);

    // ---- A championship's content and its entries (user-interface thread)
    // The competitions, events, groups, genre and category pairs, days,
    // places and sub-championships of the structure's championship, written
    // in one transaction committed once the whole answer is in; then, when
    // asked, the entries (declining the question about a large number of
    // entries counts as a download without them). The structure-championship
    // link is stamped only when everything asked came. False without a
    // connected user, when the call fails or the answer has no
    // "competitions" (nothing then changes), or when the entries did not all come.
    bool sw_GetChampionnat_Content(const QString &sStructureNumec, int nChampionnatId, bool bImportInscriptions);
    // The entries, ceil(total / 300) pages, each written in one transaction
    // through one identifier cache; a page is tried up to three times. True
    // when every page came or the user declined the download.
    bool sw_GetChampionnat_Competition_Inscriptions(const QString &sStructureNumec, int nChampionnatId,
                                                    bool bImportEleves);

    // ---- Students of a structure or of one association
    // The total, or -1 (see the counts above). Links are no longer deleted
    // here: a complete import removes those it did not see (TRestThread).
    int sw_GetEleves_ListCount(const QString &sStructureNumec, const QString &sAssociationNumec, bool bShowWaitBox,
                               int nStartPage);
    // Page nPage (from 1) integrated in the cache's batch and committed; false
    // when the call or the commit fails (nothing of the page then stays).
    // *pnEleves gets the number of students the page held: 0 for a page past
    // the data (an empty list, no "eleves" or the empty-list status).
    bool sw_GetEleves_ListPage(const QString &sStructureNumec, const QString &sAssociationNumec, int nPage,
                               bool bShowWaitBox, TIdentifiants &cache, bool bOnlyNewEleve, int *pnEleves = nullptr);
    // The same in three steps, for a worker that fetches a page while it
    // writes the one before: the request sent; its answer read (false when
    // the call failed; nEleves 0 past the data); the answer read last
    // integrated and committed (false when the database refused the commit).
    TSentRequestPtr sendElevesPage(const QString &sStructureNumec, const QString &sAssociationNumec, int nPage);
    bool receiveElevesPage(TSentRequest &sent, int &nEleves);
    // The students of the answer read last.
    TElevesPage readElevesPage() const;
    bool integrateElevesPage(const QString &sStructureNumec, int nPage, TIdentifiants &cache);
    // Starts (empty) the lists of students without a gender and of refused rows.
    void sw_GetEleves_List_Start();
    // Shows them (user-interface thread).
    void sw_GetEleves_List_End();
    // One student object of an answer written as writeEleve does, into the
    // lists below.
    void integrate_JSON_Eleve(const QJsonObject &eleve, int &nCount, const QString &sStructureNumec,
                              TIdentifiants &cache, TEleveTicks &ticks);
    // Filled between sw_GetEleves_List_Start and sw_GetEleves_List_End (null before).
    std::unique_ptr<QStringList> liste_eleve_sans_genre;
    std::unique_ptr<QStringList> liste_eleve_erreurs;

    // ---- The result upload of any kind: the texts of the kind's builder, in
    // the shape its sport registered with it (exchange/uExportResultats),
    // narrowed to one competition unless nCompetitionId is EMPTY_INT_ID. True
    // only when every request it sent succeeded; a text with nothing to send
    // counts neither way, but an upload that has nothing at all to send says
    // so and is false; nobody connected or a kind without builder: false,
    // nothing sent. One wait box shows the progress and a cancel button, one
    // summary the failures; each request's outcome is logged (LOGS).
    bool envoyerResultats(eChampionnatSports kind, int nCompetitionId = EMPTY_INT_ID);

    // Diagnostics, called by no command.
    QString sw_GetTest();
    QString sw_GetPostTest(const QString &sTexte);
    // Shows (and returns) a name and a missing member read from a sample object: "Jeanne à 0 ans ...".
    static QString testJSON();

private:
    // The content, then the entries when asked, within sw_GetChampionnat_Content's operation.
    bool championnatContent(const QString &sStructureNumec, int nChampionnatId, bool bImportInscriptions);
    struct TInscritsRun;
    // Page nPage of nPages fetched (three tries) and written; false when it
    // could not be fetched or written (FGlobalErrorText says why).
    // `next` is the page's request when already sent; it then gets the next
    // page's, sent while this one is written.
    bool sw_GetChampionnat_Competition_Inscriptions_Page(TInscritsRun &run, int nPage, int nPages,
                                                         TSentRequestPtr &next);
    TSentRequestPtr sendInscritsPage(const TInscritsRun &run, int nPage);
    void integrateInscritsPage(TInscritsRun &run, int nPage);
    // One request of an upload; sLibelle names what it sends in the upload's summary.
    bool sendResultats(const QString &sService, const QList<QPair<QString, QString>> &fields, const QString &sMessage,
                       const QString &sLibelle);
    // The result upload in progress: its requests show one progress and one summary.
    class TEnvoiEnCours;
    TEnvoiEnCours *FEnvoi = nullptr;
    // The competitions of the current championship, one by one.
    bool envoiParCompetition(const std::function<QVector<recEnvoiResultats>(const recEnvoiDemande &)> &build,
                             const TEnvoiForme &forme, const QString &sTypeMesure);
    struct TReply;
    void checkTessorServeur(const QString &sService);
    TSentRequestPtr sendPrepared(const QString &sService);
    bool readResponse(TSentRequest &sent, bool &bServerMessage);
    bool conclude(const QString &sService, bool bResult, bool bServerMessage, bool bShowWaitBox, bool bSilence,
                  bool bEmptyListSilent);
    // The TLS settings, read again only when the file of trusted authorities changes.
    const QSslConfiguration &sslConfiguration();
    QNetworkReply *post();
    // bTimed: the time-out applies (timeOutApplies).
    TReply wait(QNetworkReply *reply, bool bTimed);
    int listCount(const QString &sService, const QString &sMessage, bool bShowWaitBox,
                  const QList<QPair<QString, QString>> &fields);
    bool readTotal(const QString &sService, int &nTotal);
    bool analyse(const QString &sService, const TReply &reply, bool &bServerMessage);
    void setFormatFailure(const QString &sService);
    // The readable text of a text of the last answer (sText, only its start with bPartial), cut to a
    // few hundred characters; the whole answer, when cut, goes to a debug file that the text names.
    QString readableAnswer(const QString &sService, const QString &sText, bool bPartial) const;
    // The last answer in the debug folder, as the service's name followed by sSuffix; its path,
    // empty when it could not be written.
    QString writeDebugAnswer(const QString &sService, const QString &sSuffix) const;
    QByteArray encodedFields() const;

    std::unique_ptr<QNetworkAccessManager> FClient;
    std::unique_ptr<QSslConfiguration> FSsl;
    QString FSslKey; // the authorities' file it was read from, with its date and size
    QString FService;
    QString FUrl;
    bool FPost = false;
    QList<QPair<QString, QString>> FFields;
    QJsonValue FResponseJson;
    QByteArray FResponseText;
    int FTimeout = apiRestTimeout();
    const std::atomic<bool> *FCancel = nullptr;
    bool FTransportFailure = false; // the last request got no answer: time-out, refused or cut
    bool FCancelled = false;        // the last request was cancelled by the user (or the program's end)
    std::unique_ptr<rUtilisateur> FUtilisateur;
    std::unique_ptr<QPair<QString, QString>> FServeur; // base address, platform environment
    qint64 FElevesCallMs = 0;                          // of the page read last, for the debug timings
};

// The user-interface thread's client, made on first use.
TdataModuleApiRest &dataModuleApiRest();
