/*
 * Serves the tests' HTTP requests from scripts that the control handlers store in FAnswers, FPages
 * and FFiles. A service call goes through service(), which parses and records its fields, asks
 * nextAnswer() for an answer object and lets reply() turn it into a status, a body or a cut
 * connection. Handlers can run on several threads, so FMutex guards the stored scripts and
 * FRequests. It is released before reply(), because a held answer may block its thread for two
 * minutes. A script must be posted before the request that is to meet it.
 */
#include "standin/TStandInServer.h"

#include <QJsonDocument>
#include <QUrl>

#include <httplib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace {

// Text that does not parse, or whose top level is not an object, gives an empty object; a control
// handler then sees its members as absent and takes their defaults.
QJsonObject readJson(const std::string &body)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(body)).object();
}

const char *const kJsonType = "application/json; charset=utf-8";

// The body as it is, never compressed: the library compresses a text answer (a type of "text/", or
// "application/json" without its charset) with its slowest setting, which would weigh on every
// timing of the tests, a fuzzed page of 200 kB most.
void setContent(httplib::Response &res, std::string body, const std::string &type)
{
    if (body.empty()) {
        res.set_content(body, type);
        return;
    }
    // a provider of known length is sent as it is
    const auto content = std::make_shared<const std::string>(std::move(body));
    // The library calls this after the handler has returned, so the lambda shares ownership of the
    // text instead of pointing at a local.
    res.set_content_provider(content->size(), type, [content](size_t offset, size_t length, httplib::DataSink &sink) {
        sink.write(content->data() + offset, length);
        return true;
    });
}

void replyJson(httplib::Response &res, const QJsonValue &value)
{
    // A value that is neither array nor object comes out as an empty object.
    const QJsonDocument doc = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    setContent(res, doc.toJson(QJsonDocument::Compact).toStdString(), "application/json");
}

// The text of any JSON value, scalars included.
QByteArray jsonText(const QJsonValue &value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    // A JSON document holds an array or an object, so any other value is wrapped in an array and
    // the two outer brackets are cut off: 42 becomes "[42]", then "42", and [1,2] becomes
    // "[[1,2]]", then "[1,2]".
    QByteArray inArray = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return inArray.mid(1, inArray.size() - 2);
}

// Also the body of the 404 and 405 replies, so its title does not follow the status sent.
const char *kHtmlPage = "<!DOCTYPE html><html><head><title>502 Bad Gateway</title></head>"
                        "<body><h1>Bad Gateway</h1><p>Le serveur est momentanément indisponible.</p></body></html>";

// The socket of a request: the library gives a handler none, so it is found among the process's
// descriptors by the two ports it joins; -1 when it is gone.
int connectionSocket(const httplib::Request &req)
{
    std::error_code error;
    // Each entry's name is a descriptor number. If the directory can't be opened, the loop does
    // not run and the result is -1.
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const int fd = std::atoi(entry.path().filename().c_str());
        sockaddr_in local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        // Files and pipes fail the first call, a listening socket has no peer and fails the
        // second, and what is not IPv4 is passed over.
        if (::getsockname(fd, reinterpret_cast<sockaddr *>(&local), &localSize) != 0 || local.sin_family != AF_INET ||
            ::getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &peerSize) != 0)
            continue;
        // Both ports must agree, in this direction: the client's end of the same connection has
        // them the other way round and does not match.
        if (ntohs(local.sin_port) == req.local_port && ntohs(peer.sin_port) == req.remote_port)
            return fd;
    }
    return -1;
}

// Cuts the connection of a request without a byte of answer.
void cutConnection(const httplib::Request &req)
{
    // The socket is shut down but not closed: the descriptor still belongs to the library, and
    // closing it here could let its number be reused under the library's feet.
    if (const int fd = connectionSocket(req); fd >= 0)
        ::shutdown(fd, SHUT_RDWR);
}

// Until the client has closed its side of the connection (it gave up waiting), at most kHoldMs.
constexpr int kHoldMs = 120000;
void waitForTheClientToLeave(const httplib::Request &req)
{
    const int fd = connectionSocket(req);
    if (fd < 0)
        return;
    // POLLRDHUP reports that the peer closed its sending side, without reading from the socket.
    // The wait occupies the thread that handles this request.
    pollfd p{fd, POLLRDHUP, 0};
    ::poll(&p, 1, kHoldMs);
}

} // namespace

// Repeated names are kept as separate fields. A part without "=" becomes a name with an empty
// value, and only the first "=" separates: "x=a=b" gives x and "a=b".
TStandInFields TStandInServer::parseFields(const std::string &encoded)
{
    TStandInFields fields;
    // Splitting an empty text would yield one empty part, hence a field without a name.
    if (encoded.empty())
        return fields;
    for (QByteArray part : QByteArray::fromStdString(encoded).split('&')) {
        // Must come before the percent-decoding, so that an encoded plus survives: "a%2Bb+c" gives
        // "a+b c".
        part.replace('+', ' ');
        const qsizetype eq = part.indexOf('=');
        const QByteArray name = eq < 0 ? part : part.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : part.mid(eq + 1);
        fields.append({QUrl::fromPercentEncoding(name), QUrl::fromPercentEncoding(value)});
    }
    return fields;
}

// The handlers keep a pointer to this object, which must therefore live as long as the server
// serves. They are tried in the order they are registered, so the catch-all for files has to come
// last.
void TStandInServer::install(httplib::Server &server)
{
    server.Post("/_control/reset", [this](const httplib::Request &, httplib::Response &res) {
        std::lock_guard lock(FMutex);
        FAnswers.clear();
        FPages.clear();
        FFiles.clear();
        FRequests = QJsonArray();
        replyJson(res, QJsonObject{{QStringLiteral("ok"), true}});
    });
    server.Post("/_control/answers", [this](const httplib::Request &req, httplib::Response &res) {
        const QJsonObject o = readJson(req.body);
        std::lock_guard lock(FMutex);
        // New answers join the end of the queue and replace nothing: two posted, then one more,
        // make three calls' worth.
        auto &queue = FAnswers[o.value(QStringLiteral("service")).toString()];
        for (const QJsonValue a : o.value(QStringLiteral("answers")).toArray())
            queue.push_back(a.toObject());
        replyJson(res, QJsonObject{{QStringLiteral("ok"), true}});
    });
    server.Post("/_control/pages", [this](const httplib::Request &req, httplib::Response &res) {
        const QJsonObject o = readJson(req.body);
        TPages p;
        p.when = o.value(QStringLiteral("when")).toObject();
        p.member = o.value(QStringLiteral("member")).toString();
        p.items = o.value(QStringLiteral("items")).toArray();
        p.generated = o.value(QStringLiteral("generate")).toString() == QLatin1String("eleves");
        p.inscrits = o.value(QStringLiteral("generate")).toString() == QLatin1String("inscrits");
        // For a scripted list the count is its own length, which keeps items.at(i) in range later
        // on; for a generated one it is the number asked for, zero when absent.
        p.count = p.generated || p.inscrits ? o.value(QStringLiteral("count")).toInteger() : p.items.size();
        p.prefix = o.value(QStringLiteral("prefix")).toString();
        p.association = o.value(QStringLiteral("association")).toString();
        // The announced total may differ from the count of items really served; it equals the
        // count unless given.
        p.total = o.value(QStringLiteral("total")).toInteger(p.count);
        p.pastEndCode2 = o.value(QStringLiteral("past_end")).toString() == QLatin1String("code-2");
        p.failPage = o.value(QStringLiteral("fail_page")).toInt();
        p.failTimes = o.value(QStringLiteral("fail_times")).toInt();
        p.heldPage = o.value(QStringLiteral("held_page")).toInt();
        const QString name = o.value(QStringLiteral("service")).toString();
        std::lock_guard lock(FMutex);
        auto &lists = FPages[name];
        // A list with the same "when" is replaced in place: it keeps its rank and its failure
        // count starts again from zero. A new one goes to the end, so a list with an empty "when",
        // which matches any request, hides those posted after it.
        const auto same = std::find_if(lists.begin(), lists.end(), [&](const TPages &l) { return l.when == p.when; });
        if (same != lists.end())
            *same = p;
        else
            lists.push_back(p);
        replyJson(res, QJsonObject{{QStringLiteral("ok"), true}});
    });
    server.Post("/_control/files", [this](const httplib::Request &req, httplib::Response &res) {
        const QJsonObject o = readJson(req.body);
        TFile f;
        f.content = QByteArray::fromBase64(o.value(QStringLiteral("base64")).toString().toLatin1());
        // Without the member, -1 stands for a file sent whole.
        f.truncateAt = o.value(QStringLiteral("truncate_at")).toInteger(-1);
        std::lock_guard lock(FMutex);
        // The key is compared as it is with the request's path, so it has to begin with a slash.
        FFiles[o.value(QStringLiteral("path")).toString().toStdString()] = f;
        replyJson(res, QJsonObject{{QStringLiteral("ok"), true}});
    });
    server.Get("/_control/requests", [this](const httplib::Request &, httplib::Response &res) {
        // Reading leaves the list as it is; a reset empties it. Control and file requests are not
        // in it, since only service() records.
        std::lock_guard lock(FMutex);
        replyJson(res, FRequests);
    });
    const auto api = [this](const httplib::Request &req, httplib::Response &res) { service(req, res); };
    // The group in the pattern is the service name, which service() reads back as matches[1].
    server.Get(R"(/api/1\.0/([A-Za-z0-9_]+))", api);
    // read through a content reader: the library refuses a form body above 8 KiB on its own, and a
    // result upload posts a whole competition's texts as one form
    server.Post(R"(/api/1\.0/([A-Za-z0-9_]+))",
                [this](const httplib::Request &req, httplib::Response &res, const httplib::ContentReader &reader) {
                    // The request is const and arrives without its body, so a copy collects the
                    // pieces; service() runs once the reader has delivered them.
                    httplib::Request full = req;
                    reader([&full](const char *data, size_t length) {
                        full.body.append(data, length);
                        return true;
                    });
                    service(full, res);
                });
    server.Get(R"(/.+)", [this](const httplib::Request &req, httplib::Response &res) { file(req, res); });
}

// Called before the service is looked up, so requests with an unknown name or a wrong method are
// kept too. Fields are stored as pairs in an array, since an object would lose their order and
// their duplicates.
void TStandInServer::record(const httplib::Request &req, const TStandInFields &fields)
{
    const std::string::size_type q = req.target.find('?');
    QJsonArray jsonFields;
    for (const auto &f : fields)
        jsonFields.append(QJsonArray{f.first, f.second});
    const QJsonObject r{
        {QStringLiteral("method"), QString::fromStdString(req.method)},
        {QStringLiteral("path"), QString::fromStdString(req.path)},
        {QStringLiteral("query"),
         q == std::string::npos ? QString() : QString::fromStdString(req.target.substr(q + 1))},
        {QStringLiteral("content_type"), QString::fromStdString(req.get_header_value("Content-Type"))},
        {QStringLiteral("body"), QString::fromStdString(req.body)},
        {QStringLiteral("fields"), jsonFields},
    };
    std::lock_guard lock(FMutex);
    FRequests.append(r);
}

// Looks first in the queue of the service, then in its paged lists, then takes the default answer.
// The lock covers the whole choice, so two simultaneous calls can't take the same queued answer or
// miscount a failure.
QJsonObject TStandInServer::nextAnswer(const TStandInService &service, const TStandInFields &fields)
{
    std::lock_guard lock(FMutex);
    auto queued = FAnswers.find(service.name);
    if (queued != FAnswers.end() && !queued->second.empty()) {
        QJsonObject a = queued->second.front();
        queued->second.pop_front();
        return a;
    }
    auto paged = FPages.find(service.name);
    if (paged != FPages.end()) {
        // Every field in "when" must have the given text. An absent field reads as empty, so an
        // empty text there also matches a request without the field. Values must be JSON strings,
        // since a number reads as empty.
        const auto matches = [&fields](const TPages &l) {
            for (auto it = l.when.begin(); it != l.when.end(); ++it)
                if (standInField(fields, it.key()) != it.value().toString())
                    return false;
            return true;
        };
        const auto list = std::find_if(paged->second.begin(), paged->second.end(), matches);
        if (list != paged->second.end()) {
            TPages &p = *list;
            const QString pageText = standInField(fields, QStringLiteral("page"));
            const int page = pageText.toInt();
            // With fail_page 2 and fail_times 2, the first two requests for page 2 get a 500 and
            // the third gets the list. The test for an empty page keeps a request for the total
            // from matching the default page 0. The counter lives in FPages, hence the reference
            // p.
            if (!pageText.isEmpty() && page == p.failPage && p.failures < p.failTimes) {
                ++p.failures;
                return {{QStringLiteral("http"), 500},
                        {QStringLiteral("json"),
                         standInStatus(1, QStringLiteral("Erreur du serveur pour la page %1").arg(page))}};
            }
            const TPages copy = p;
            QJsonObject answer;
            if (p.inscrits)
                answer = {{QStringLiteral("json"), standInInscritsPage(fields, p.total, p.count)}};
            else
                answer = {{QStringLiteral("json"),
                           standInPage(
                               fields, p.member, p.total, p.count,
                               [copy](qint64 i) {
                                   return copy.generated ? QJsonValue(standInEleve(i, copy.prefix, copy.association))
                                                         : copy.items.at(i);
                               },
                               p.pastEndCode2)}};
            // a page of students or of entries alike
            if (!pageText.isEmpty() && page == p.heldPage)
                answer.insert(QStringLiteral("hold"), true);
            return answer;
        }
    }
    return {{QStringLiteral("json"),
             service.defaultAnswer ? service.defaultAnswer(fields) : standInStatus(0, QStringLiteral("OK"))}};
}

void TStandInServer::service(const httplib::Request &req, httplib::Response &res)
{
    const std::string::size_type q = req.target.find('?');
    const std::string query = q == std::string::npos ? std::string() : req.target.substr(q + 1);
    // Only the start is compared, so a charset after the type is accepted.
    const bool form = req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0;
    // A form's fields come from its body alone, leaving out its query; any other request gives
    // those of its query.
    const TStandInFields fields = req.method == "POST" && form ? parseFields(req.body) : parseFields(query);
    record(req, fields);
    const TStandInService *s = findStandInService(QString::fromStdString(req.matches[1].str()));
    if (!s) {
        res.status = 404;
        setContent(res, kHtmlPage, "text/html; charset=utf-8");
        return;
    }
    // Refused before nextAnswer(), so a call with the wrong method uses up no queued answer.
    if (QString::fromStdString(req.method) != s->method) {
        res.status = 405;
        setContent(res, kHtmlPage, "text/html; charset=utf-8");
        return;
    }
    reply(nextAnswer(*s, fields), req, res);
}

// The order of the tests is the precedence: "hold" wins over "close", and both win over the
// members that describe a body.
void TStandInServer::reply(const QJsonObject &answer, const httplib::Request &req, httplib::Response &res)
{
    if (answer.value(QStringLiteral("hold")).toBool()) {
        // never answered: the client's own time-out or cancel ends it
        waitForTheClientToLeave(req);
        cutConnection(req);
        return;
    }
    if (answer.value(QStringLiteral("close")).toBool()) {
        cutConnection(req);
        return;
    }
    res.status = answer.value(QStringLiteral("http")).toInt(200);
    std::string body;
    std::string type = "text/plain; charset=utf-8";
    if (answer.contains(QStringLiteral("json"))) {
        body = jsonText(answer.value(QStringLiteral("json"))).toStdString();
        type = kJsonType;
    } else if (answer.contains(QStringLiteral("body"))) {
        body = answer.value(QStringLiteral("body")).toString().toStdString();
    }
    // Changes the type but keeps a body already given; the stock page only fills an empty one.
    if (answer.value(QStringLiteral("html")).toBool()) {
        if (body.empty())
            body = kHtmlPage;
        type = "text/html; charset=utf-8";
    }
    // At least 64 bytes are announced and none is sent, so even an empty body leaves the client
    // waiting for bytes that do not come.
    if (answer.value(QStringLiteral("drop")).toBool()) {
        // the headers go, then the connection is cut
        res.set_content_provider(std::max<size_t>(body.size(), 64), type,
                                 [](size_t, size_t, httplib::DataSink &) { return false; });
        return;
    }
    setContent(res, std::move(body), type);
}

void TStandInServer::file(const httplib::Request &req, httplib::Response &res)
{
    TFile f;
    {
        std::lock_guard lock(FMutex);
        auto it = FFiles.find(req.path);
        if (it == FFiles.end()) {
            res.status = 404;
            setContent(res, kHtmlPage, "text/html; charset=utf-8");
            return;
        }
        // Copied so that the sending, which happens after the lock is released, does not depend on
        // a later reset.
        f = it->second;
    }
    const auto content = std::make_shared<QByteArray>(f.content);
    // The full size is announced whatever the limit: a file of 10 bytes with truncate_at 4
    // announces 10, sends 4, then fails at offset 4. A limit beyond the end changes nothing.
    const qint64 limit = f.truncateAt < 0 ? content->size() : std::min<qint64>(f.truncateAt, content->size());
    res.set_content_provider(size_t(content->size()), "application/octet-stream",
                             [content, limit](size_t offset, size_t length, httplib::DataSink &sink) {
                                 if (qint64(offset) >= limit)
                                     return false; // cut before the announced end
                                 const size_t n = std::min<size_t>(length, size_t(limit - qint64(offset)));
                                 sink.write(content->constData() + offset, n);
                                 return true;
                             });
}
