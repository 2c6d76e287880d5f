#include "core/uNetworkTools.h"
#include "core/uTools.h"
#include "support/StandIn.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Entry names are handed over as given, which lets a test build an archive whose entry climbs out
// with "../". The archive goes through a scratch file that is removed first, so calls do not mix
// their entries.
QByteArray makeZip(const QList<QPair<QString, QByteArray>> &entries)
{
    const QString path = testDataFolder() + QStringLiteral("/tmp.zip");
    QFile::remove(path);
    {
        // The archive must be closed before it is read back, as a zip gets its central directory
        // at the end.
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
    static void SetUpTestSuite()
    {
        testDataFolder();
        standIn = std::make_unique<TStandIn>();
    }
    static void TearDownTestSuite() { standIn.reset(); }
    void SetUp() override
    {
        standIn->reset();
        standIn->useAsWebService();
        standIn->file(QStringLiteral("/maj/setup.bin"), QByteArray(70000, 'S'));
        // Filled with 'C' where setup.bin has 'S', so that any byte of it reaching an earlier
        // download would show. The limit of 30000 out of 70000 bytes serves the "cut short" case.
        standIn->file(QStringLiteral("/maj/coupe.bin"), QByteArray(70000, 'C'), 30000);
        standIn->file(QStringLiteral("/maj/good.zip"),
                      makeZip({{QStringLiteral("a.txt"), "A"}, {QStringLiteral("sous/b.txt"), "B"}}));
        standIn->file(QStringLiteral("/maj/evil.zip"), makeZip({{QStringLiteral("../evade.txt"), "X"}}));
    }
    void TearDown() override { TStandIn::forgetWebService(); }
    static QString url(const char *path) { return standIn->url(QString::fromLatin1(path)); }
    static QString update(const char *name) { return GetCommonAppDataDirectoryUpdate() + QString::fromLatin1(name); }
    // A missing file reads as empty, so comparing with expected bytes also proves that the file
    // exists.
    static QByteArray content(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static std::unique_ptr<TStandIn> standIn;
};

std::unique_ptr<TStandIn> DownloadTest::standIn;

TEST_F(DownloadTest, SavesIntoUpdateAndReportsProgress)
{
    QList<int> steps;
    // The callback gets the progress and its maximum, the latter being 100 at each call; the
    // values are kept to check that they run from 0 to 100.
    EXPECT_TRUE(DownloadFile(url("/maj/setup.bin"), QStringLiteral("Setup.exe"), false, [&](int p, int m) {
        EXPECT_EQ(m, 100);
        steps << p;
    }));
    EXPECT_EQ(content(update("Setup.exe")), QByteArray(70000, 'S'));
    ASSERT_FALSE(steps.isEmpty());
    EXPECT_EQ(steps.first(), 0);
    EXPECT_EQ(steps.last(), 100);
}

TEST_F(DownloadTest, FailuresLeaveAnEarlierFileAsItWas)
{
    // Puts a complete file in place first. Every case below aims at the same name, so finding the
    // 70000 'S' again shows that the failure neither emptied nor replaced it.
    ASSERT_TRUE(DownloadFile(url("/maj/setup.bin"), QStringLiteral("Setup.exe"), false));
    const struct {
        const char *name;
        QString url;
    } cases[] = {
        {"cut short", url("/maj/coupe.bin")},
        {"error page", url("/absent")},
        {"plain http", QStringLiteral("http://127.0.0.1:%1/maj/setup.bin").arg(standIn->port())},
        {"nobody listening", QStringLiteral("https://127.0.0.1:1/maj/setup.bin")},
        {"not an address", QStringLiteral("Setup.exe")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(DownloadFile(c.url, QStringLiteral("Setup.exe"), false), std::runtime_error);
        EXPECT_EQ(content(update("Setup.exe")), QByteArray(70000, 'S'));
    }
    // a server whose certificate nobody vouches for
    TStandIn::forgetWebService();
    // A name not used so far: here the point is that a failed download creates nothing, not that
    // it spares an older file.
    EXPECT_THROW(DownloadFile(url("/maj/setup.bin"), QStringLiteral("autre.exe"), false), std::runtime_error);
    EXPECT_FALSE(QFile::exists(update("autre.exe")));
    // EXPECT_THROW cannot look at the message, and this one has to tell the user that https is
    // required.
    try {
        DownloadFile(QStringLiteral("http://exemple.fr/Setup.exe"), QStringLiteral("Setup.exe"), false);
        ADD_FAILURE() << "plain http accepted";
    } catch (const std::runtime_error &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("https"))) << e.what();
    }
}

TEST_F(DownloadTest, RefusesUnsafeNamesAndEscapingArchives)
{
    EXPECT_THROW(DownloadFile(url("/maj/setup.bin"), QStringLiteral("../hors.exe"), false), std::runtime_error);
    // With the last argument true the archive is unpacked too, sub-folders included.
    EXPECT_TRUE(DownloadFile(url("/maj/good.zip"), QStringLiteral("maj.zip"), true));
    EXPECT_TRUE(QFile::exists(update("sous/b.txt")));
    EXPECT_THROW(DownloadFile(url("/maj/evil.zip"), QStringLiteral("evil.zip"), true), std::runtime_error);
    // Looks in the data folder itself, where the "../" entry would be expected to land.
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
    // These settings are globals, so the switch is put back for whatever runs next.
    UseProxy = false;
}

} // namespace
