#pragma once
// The stand-in platform (tests/standin) seen from a test: a process on
// 127.0.0.1 over HTTPS, its answers scripted and its requests read back
// through its control paths. Its certificates come from a test authority
// made by the CTest fixture "standin_ca" (or here, when a test program runs
// alone).

#include "core/uChampionnatSports.h"
#include "core/uNetworkTools.h"
#include "support/TestDatabase.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

class QProcess;

class TStandIn {
public:
    // The certificate the stand-in shows: one for 127.0.0.1 from the trusted
    // test authority, one for another host name, one from an unknown authority.
    enum eCertificat { sc_Valide, sc_AutreHote, sc_AutreAutorite };

    explicit TStandIn(eCertificat certificat = sc_Valide);
    ~TStandIn(); // stops the process by its id
    TStandIn(const TStandIn &) = delete;
    TStandIn &operator=(const TStandIn &) = delete;

    int port() const { return FPort; }
    qint64 processId() const;
    // "https://127.0.0.1:port/api/1.0/", the base address of the services
    QString baseUrl() const;
    // "https://127.0.0.1:port" + path
    QString url(const QString &path) const;

    void reset();
    // Queued answers of a service, one per call, before its paged data or default answer.
    void answers(const QString &service, const QList<QJsonObject> &answers);
    void answer(const QString &service, const QJsonObject &answer) { answers(service, {answer}); }
    // Paged data: "member", "items", and optionally "total", "past_end" ("vide" or
    // "code-2"), "fail_page" and "fail_times".
    void pages(const QString &service, const QJsonObject &paging);
    // A file served at `path`; cut after `truncateAt` bytes when given.
    void file(const QString &path, const QByteArray &content, qint64 truncateAt = -1);
    // What the services received, oldest first.
    QJsonArray requests();

    // Points the program's web-service settings at this stand-in (base
    // address and trusted test authority). Meanwhile no request runs out of
    // time, however slow the machine, but those a test names with timeOutOnly.
    void useAsWebService() const;
    // Removes those settings; every request has its time-out again.
    static void forgetWebService();
    // The requests that can run out of time while the stand-in is the web
    // service: those the test holds unanswered, picked by their service and fields.
    static void timeOutOnly(TTimeOutScope held);

    static QString certificateFolder();
    static QString authorityFile();

private:
    QByteArray control(const char *method, const QString &path, const QJsonObject &body = {});

    std::unique_ptr<QProcess> FProcess;
    eCertificat FCertificat;
    int FPort = 0;
};

// Answers of the stand-in.
// A JSON answer with its HTTP status.
QJsonObject wsJson(const QJsonValue &json, int http = 200);
// {"status": {"code", "message"}} and the other members.
QJsonObject wsStatus(int code, const QString &message = {}, const QJsonObject &members = {}, int http = 200);
// A body as it is (not JSON).
QJsonObject wsRaw(const QString &body, int http = 200);
// The fields of a recorded request, in order.
QList<QPair<QString, QString>> wsFields(const QJsonValue &request);

// The connected user the stand-in answers (numec "U1"), with the platform's identifier of one sport family.
void connectStandInUser(eKindFamily famille, int nSportId);

// A fresh database, scripted messages, and one stand-in per test program
// as the web service (reset before each test).
class TWebServiceTest : public TDialogDatabaseTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;
    static TStandIn &standIn();

private:
    static std::unique_ptr<TStandIn> gStandIn;
};
