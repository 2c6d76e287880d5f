/*
 * Checks how fb::installedFirebirdRoot() derives the Firebird folder from a client library's path.
 * Empty files and folders laid out in a temporary directory give each layout, and a table pairs
 * every library with the root expected for it. The call without argument comes first, since its
 * result supplies the version folder name that the multiarch tree is built with.
 */
#include "platform/FbClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The Firebird root is read from where the client library lies: a root of
// its own ("<root>/lib/libfbclient.so") or a multiarch library folder with
// "firebird/<version>" beside it; the distribution's path otherwise.
TEST(FbClientTest, FirebirdRootFoundFromTheClientLibrary)
{
    const QString installed = fb::installedFirebirdRoot();
    ASSERT_TRUE(QFileInfo::exists(installed + QStringLiteral("/plugins"))) << installed.toStdString();
    const QString version = QFileInfo(installed).fileName(); // "3.0" for this client

    QTemporaryDir tmp;
    const auto make = [&](const QString &relative, bool folder) {
        QString path = tmp.filePath(relative);
        if (folder)
            QDir().mkpath(path);
        else {
            // Opening a file for writing does not create its parent folders, so they are made
            // first.
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile f(path);
            f.open(QIODevice::WriteOnly);
        }
        return path;
    };
    make(QStringLiteral("opt/firebird/plugins"), true);
    const QString ownRoot = make(QStringLiteral("opt/firebird/lib/libfbclient.so"), false);
    make(QStringLiteral("usr/lib/arch/firebird/") + version + QStringLiteral("/plugins"), true);
    const QString multiarch = make(QStringLiteral("usr/lib/arch/libfbclient.so.2"), false);
    const QString linked = tmp.filePath(QStringLiteral("links/libfbclient.so.2"));
    // QFile::link() needs the links folder to exist. No firebird folder lies beside the link, so
    // its case can only reach the multiarch root by following the link to its target.
    QDir().mkpath(QFileInfo(linked).absolutePath());
    QFile::link(multiarch, linked);
    const QString alone = make(QStringLiteral("elsewhere/libfbclient.so"), false);

    struct {
        QString library;
        QString expected;
    } cases[] = {
        {ownRoot, tmp.filePath(QStringLiteral("opt/firebird"))},
        {multiarch, tmp.filePath(QStringLiteral("usr/lib/arch/firebird/")) + version},
        {linked, tmp.filePath(QStringLiteral("usr/lib/arch/firebird/")) + version}, // behind a symbolic link
        {alone, QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0")},
    };
    // Both sides are cleaned so that a doubled or trailing slash does not count as a difference.
    for (const auto &c : cases)
        EXPECT_EQ(QDir::cleanPath(fb::installedFirebirdRoot(c.library)).toStdString(),
                  QDir::cleanPath(c.expected).toStdString())
            << c.library.toStdString();
}

} // namespace
