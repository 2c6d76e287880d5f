#pragma once
// Proxy settings of the web requests and the download of update files.

#include <QString>

#include <functional>

class QNetworkAccessManager;

extern bool UseProxy;
extern QString ProxyServer;
extern int ProxyPort;

// Applies the proxy settings: server and port when UseProxy, otherwise none.
void CheckProxy(QNetworkAccessManager &client);

// Downloads `url` into the data folder's "Update/" as `fileName` (its name only:
// no folder part is accepted) and, when bZip, extracts the archive there.
// Network, HTTP and file errors raise std::runtime_error with a French message.
// `progress` gets (received, total) in percent steps: reset to 0 of 100 first.
bool DownloadFile(const QString &url, const QString &fileName, bool bZip,
                  const std::function<void(int position, int maximum)> &progress = {});

// Extracts every entry of a zip archive into `folder`; entries that would land
// outside it are refused. Returns the extracted files.
QStringList extractZipArchive(const QString &zipFile, const QString &folder);
