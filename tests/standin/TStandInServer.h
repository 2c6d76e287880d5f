#pragma once
// The stand-in platform: the web service's paths under "/api/1.0/", answered
// from what the test scripted through the control paths, and the requests
// it received, kept in order for the test to read back.
//
// Control paths (JSON bodies):
//   POST /_control/reset     forgets every script, page set, file and request
//   POST /_control/answers   {"service", "answers": [answer, ...]}: queued, one per call
//   POST /_control/pages     {"service", "member", "items" | "generate": "eleves" with "count" and
//                             "prefix" (and "association")? | "generate": "inscrits" with "count", "total"?,
//                             "past_end"?: "vide" | "code-2", "fail_page"?, "fail_times"?,
//                             "held_page"? (held as "hold"), "when"?: {field: value}}: paged lists ("page" and
//                             "per_page" fields; without "page", the total alone). "when" keeps a list for the requests
//                             carrying those fields (one list per service and "when"); the first that matches answers.
//   POST /_control/files     {"path", "base64", "truncate_at"?}: a file served at that path
//   GET  /_control/requests  [{"method", "path", "query", "content_type", "body", "fields": [[name, value], ...]}]
// An answer: {"json": value} or {"body": text}, "http" (200),
// "drop" (the connection is cut after the headers), "close" (the request read, the connection is cut
// before a byte of answer), "hold" (never answered: held until the client closes the connection, its
// time-out or cancel, then cut), "html" (an HTML page).

#include "standin/uStandInServices.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>

#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

class TStandInServer {
public:
    void install(httplib::Server &server);

    // The fields of a query string or form body, decoded, in order.
    static TStandInFields parseFields(const std::string &encoded);

private:
    struct TPages {
        QJsonObject when;
        QString member;
        QJsonArray items;
        bool generated = false; // students made on demand
        bool inscrits = false;  // entries made on demand, in pages grouped by day, competition and event
        qint64 count = 0;
        QString prefix, association;
        qint64 total = 0;
        bool pastEndCode2 = false;
        int failPage = 0;
        int failTimes = 0;
        int failures = 0;
        int heldPage = 0;
    };
    struct TFile {
        QByteArray content;
        qint64 truncateAt = -1;
    };

    void record(const httplib::Request &req, const TStandInFields &fields);
    QJsonObject nextAnswer(const TStandInService &service, const TStandInFields &fields);
    void service(const httplib::Request &req, httplib::Response &res);
    void file(const httplib::Request &req, httplib::Response &res);
    static void reply(const QJsonObject &answer, const httplib::Request &req, httplib::Response &res);

    std::mutex FMutex;
    std::map<QString, std::deque<QJsonObject>> FAnswers;
    std::map<QString, std::vector<TPages>> FPages;
    std::map<std::string, TFile> FFiles;
    QJsonArray FRequests;
};
