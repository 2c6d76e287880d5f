#include "core/uNetworkTools.h"
#include "core/uTools.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>

#include <httplib.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

QByteArray makeZip(const QList<QPair<QString, QByteArray>> &entries)
{
    const QString path = testDataFolder() + QStringLiteral("/tmp.zip");
    QFile::remove(path);
    {
        QuaZip zip(path);
        zip.open(QuaZip::mdCreate);
        for (const auto &e : entries) {
            QuaZipFile f(&zip);
            f.open(QIODevice::WriteOnly, QuaZipNewInfo(e.first));
            f.write(e.second);
            f.close();
        }
        zip.close();
    }
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testDataFolder();
        server.Get("/setup.bin", [](const httplib::Request &, httplib::Response &res) {
            res.set_content(std::string(70000, 'S'), "application/octet-stream");
        });
        server.Get("/absent", [](const httplib::Request &, httplib::Response &res) {
            res.status = 404;
            res.set_content("introuvable", "text/plain");
        });
        good = makeZip({{QStringLiteral("a.txt"), "A"}, {QStringLiteral("sous/b.txt"), "B"}});
        evil = makeZip({{QStringLiteral("../evade.txt"), "X"}});
        server.Get("/good.zip", [this](const httplib::Request &, httplib::Response &res) {
            res.set_content(good.toStdString(), "application/zip");
        });
        server.Get("/evil.zip", [this](const httplib::Request &, httplib::Response &res) {
            res.set_content(evil.toStdString(), "application/zip");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    void TearDown() override
    {
        server.stop();
        thread.join();
    }
    QString url(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(QLatin1String(path));
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    QByteArray good, evil;
};

TEST_F(DownloadTest, SavesIntoUpdateAndReportsProgress)
{
    QList<int> steps;
    EXPECT_TRUE(DownloadFile(url("/setup.bin"), QStringLiteral("Setup.exe"), false, [&](int p, int m) {
        EXPECT_EQ(m, 100);
        steps << p;
    }));
    QFile f(GetCommonAppDataDirectoryUpdate() + QStringLiteral("Setup.exe"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.size(), 70000);
    ASSERT_FALSE(steps.isEmpty());
    EXPECT_EQ(steps.first(), 0);
    EXPECT_EQ(steps.last(), 100);
}

TEST_F(DownloadTest, RefusesErrorsUnsafeNamesAndEscapingArchives)
{
    QFile::remove(GetCommonAppDataDirectoryUpdate() + QStringLiteral("page.html"));
    EXPECT_THROW(DownloadFile(url("/absent"), QStringLiteral("page.html"), false), std::runtime_error);
    EXPECT_FALSE(QFile::exists(GetCommonAppDataDirectoryUpdate() + QStringLiteral("page.html")))
        << "an error page is not saved";
    EXPECT_THROW(DownloadFile(url("/setup.bin"), QStringLiteral("../hors.exe"), false), std::runtime_error);
    EXPECT_THROW(DownloadFile(QStringLiteral("http://127.0.0.1:1/rien"), QStringLiteral("x.bin"), false),
                 std::runtime_error);

    EXPECT_TRUE(DownloadFile(url("/good.zip"), QStringLiteral("maj.zip"), true));
    EXPECT_TRUE(QFile::exists(GetCommonAppDataDirectoryUpdate() + QStringLiteral("sous/b.txt")));
    EXPECT_THROW(DownloadFile(url("/evil.zip"), QStringLiteral("evil.zip"), true), std::runtime_error);
    EXPECT_FALSE(QFile::exists(GetCommonAppDataDirectory() + QStringLiteral("evade.txt")));
}

TEST(Proxy, AppliedOnlyWhenSwitchedOn)
{
    QNetworkAccessManager m;
    CheckProxy(m);
    EXPECT_EQ(m.proxy().type(), QNetworkProxy::NoProxy);
    UseProxy = true;
    ProxyServer = QStringLiteral("proxy.local");
    ProxyPort = 3128;
    CheckProxy(m);
    EXPECT_EQ(m.proxy().hostName(), QStringLiteral("proxy.local"));
    EXPECT_EQ(m.proxy().port(), 3128);
    UseProxy = false;
}

} // namespace
