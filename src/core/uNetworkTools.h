#pragma once
// Proxy settings of the web requests, their TLS settings, and the download
// of update files.

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QNetworkAccessManager;
class QSslConfiguration;

extern bool UseProxy;
extern QString ProxyServer;
extern int ProxyPort;

// Applies the proxy settings: server and port when UseProxy, otherwise none.
void CheckProxy(QNetworkAccessManager &client);

// TLS 1.2 or later with the certificate and host name always checked, against
// the system's authorities and, when the setting ARENOV_WS_CA_FILE names a
// PEM file, its authorities too (a test or company authority).
QSslConfiguration webSslConfiguration();
// "https://" with a host: the only addresses the program fetches from.
bool isHttpsUrl(const QString &url);

// The web-service requests their time-out applies to: every one, unless a test narrowed it to
// those its stand-in holds unanswered, so that a slow machine never times out a request that
// gets its answer (the others wait for it, or for a cancel). nullptr: every request. Read as each
// request is sent, from any thread.
using TTimeOutScope = std::function<bool(const QString &sService, const QList<QPair<QString, QString>> &fields)>;
void setTimeOutScope(TTimeOutScope scope);
bool timeOutApplies(const QString &sService, const QList<QPair<QString, QString>> &fields);

// Downloads `url` (HTTPS only) into the data folder's "Update/" as `fileName`
// (its name only: no folder part is accepted) and, when bZip, extracts the
// archive there. The file is written whole or not at all: a cut download
// leaves an earlier file of that name as it was. Network, HTTP and file errors
// raise std::runtime_error with a French message; so does a transfer that
// stalls for `stallTimeoutMs`.
// `progress` gets (received, total) in percent steps: reset to 0 of 100 first.
bool DownloadFile(const QString &url, const QString &fileName, bool bZip,
                  const std::function<void(int position, int maximum)> &progress = {}, int stallTimeoutMs = 150000);

// Extracts every entry of a zip archive into `folder`; entries that would land
// outside it are refused. Returns the extracted files.
QStringList extractZipArchive(const QString &zipFile, const QString &folder);
