/*
 * Fetches update files over HTTPS and unpacks them, and holds the connection settings that web
 * requests share. DownloadFile checks the name and address before it opens a connection, waits for
 * the reply in a local event loop, saves the body only after a 2xx answer, then passes the saved
 * file to extractZipArchive when asked. The failures they detect go through fail(), whose
 * exception stops the work at that step. The time-out scope may be read from several threads, so a
 * mutex guards it.
 */
#include "core/uNetworkTools.h"

#include "core/uTools.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslConfiguration>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <mutex>
#include <stdexcept>

bool UseProxy = false;
QString ProxyServer;
int ProxyPort = 0;

void CheckProxy(QNetworkAccessManager &client)
{
    if (UseProxy)
        client.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, ProxyServer, quint16(ProxyPort)));
    else
        client.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

namespace {

std::mutex gTimeOutScopeMutex;
TTimeOutScope gTimeOutScope;

} // namespace

void setTimeOutScope(TTimeOutScope scope)
{
    std::lock_guard<std::mutex> g(gTimeOutScopeMutex);
    gTimeOutScope = std::move(scope);
}

bool timeOutApplies(const QString &sService, const QList<QPair<QString, QString>> &fields)
{
    // The scope is copied under the lock and called after its release, so a scope that itself
    // calls setTimeOutScope cannot deadlock on the mutex.
    TTimeOutScope scope;
    {
        std::lock_guard<std::mutex> g(gTimeOutScopeMutex);
        scope = gTimeOutScope;
    }
    return !scope || scope(sService, fields);
}

static void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

QSslConfiguration webSslConfiguration()
{
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setProtocol(QSsl::TlsV1_2OrLater);
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    const QString caFile = qEnvironmentVariable("ARENOV_WS_CA_FILE");
    if (!caFile.isEmpty())
        ssl.addCaCertificates(caFile, QSsl::Pem);
    return ssl;
}

bool isHttpsUrl(const QString &url)
{
    const QUrl u(url, QUrl::StrictMode);
    return u.isValid() && u.scheme() == QLatin1String("https") && !u.host().isEmpty();
}

bool DownloadFile(const QString &url, const QString &fileName, bool bZip, const std::function<void(int, int)> &progress,
                  int stallTimeoutMs)
{
    // Only a bare name equals its own file name part: "a/b.zip" gives "b.zip", which differs, and
    // is refused.
    const QString name = QFileInfo(fileName).fileName();
    if (name.isEmpty() || name != fileName || name == QLatin1String("..") || name == QLatin1String("."))
        fail(QStringLiteral("Nom de fichier de téléchargement invalide : %1").arg(fileName));
    // what is fetched here gets installed: never over a connection anyone could change
    if (!isHttpsUrl(url))
        fail(QStringLiteral("Téléchargement refusé : l'adresse %1 n'est pas une adresse sécurisée (https).").arg(url));
    const QString folder = GetCommonAppDataDirectoryUpdate();
    if (progress)
        progress(0, 100);

    QNetworkAccessManager client;
    CheckProxy(client);
    QNetworkRequest req{QUrl(url)};
    req.setSslConfiguration(webSslConfiguration());
    // A redirect from https to http is refused, so the check made on the first address holds along
    // the whole chain.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setTransferTimeout(stallTimeoutMs);
    QNetworkReply *reply = client.get(req);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (progress)
        QObject::connect(reply, &QNetworkReply::downloadProgress, [&](qint64 got, qint64 total) {
            // Qt reports a total of -1 when the size is unknown, and no percentage can then be
            // given. For 300 of 1200 bytes the callback gets 25.
            if (total > 0)
                progress(int(got * 100 / total), 100);
        });
    // Network events and timers still run during this wait, but clicks and keys are held back, so
    // the user cannot start another action from inside the download.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    const QString error = reply->errorString();
    const bool failed = reply->error() != QNetworkReply::NoError;
    reply->deleteLater();
    // An error page saved as the installer would be taken for it later.
    if (failed || status < 200 || status >= 300)
        fail(QStringLiteral("Téléchargement impossible de %1 : %2")
                 .arg(url, failed ? error : QStringLiteral("HTTP %1").arg(status)));

    const QString target = folder + name;
    QString writeError;
    if (!saveFile(target, body, &writeError))
        fail(writeError);
    if (bZip)
        extractZipArchive(target, folder);
    if (progress)
        progress(100, 100);
    return true;
}

QStringList extractZipArchive(const QString &zipFile, const QString &folder)
{
    QuaZip zip(zipFile);
    if (!zip.open(QuaZip::mdUnzip))
        fail(QStringLiteral("Archive illisible : %1").arg(zipFile));
    const QDir root(folder);
    // The closing slash matters: with the root /d/Update, the path /d/Update2/x would otherwise
    // pass the prefix test below.
    const QString rootPath = QDir::cleanPath(root.absolutePath()) + QLatin1Char('/');
    QStringList written;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString entry = zip.getCurrentFileName();
        // cleanPath resolves the ".." parts first, so "../x" is compared as the place it would
        // really be written to.
        const QString dest = QDir::cleanPath(root.absoluteFilePath(entry));
        if (!dest.startsWith(rootPath) || QDir::isAbsolutePath(entry))
            fail(QStringLiteral("Archive refusée : l'entrée %1 sort du dossier de destination.").arg(entry));
        if (entry.endsWith(QLatin1Char('/'))) {
            QDir().mkpath(dest);
            continue;
        }
        QDir().mkpath(QFileInfo(dest).absolutePath());
        QuaZipFile in(&zip);
        if (!in.open(QIODevice::ReadOnly))
            fail(QStringLiteral("Entrée illisible dans l'archive : %1").arg(entry));
        const QByteArray data = in.readAll();
        in.close();
        QString error;
        if (!saveFile(dest, data, &error))
            fail(error);
        written << dest;
    }
    zip.close();
    return written;
}
