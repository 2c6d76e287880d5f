/*
 * Checks that saveFile() either replaces a file whole or leaves the old one untouched with an
 * error text naming the file and the cause. The tests share a fixture that gives each its own
 * folder holding one old file. Failures come from TDiskFillsAfter, from the process's file size
 * limit, or from a folder that is missing or read-only. The umask and the size limit belong to the
 * whole process, so each is put back right after the save, before the results are checked.
 */
#include "platform/SaveFile.h"

#include "support/DiskFull.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QByteArray contentOf(const QString &name)
{
    QFile f(name);
    // The marker tells a file that cannot be opened from one that is empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

QByteArray bytes(qsizetype n)
{
    QByteArray b(n, 'x');
    for (qsizetype i = 0; i < n; i += 97)
        b[i] = '\n';
    return b;
}

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        target = dir.filePath(QStringLiteral("export é.xml"));
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The bytes reach the disk when the local QFile is destroyed at the end of SetUp(), so the
        // test body finds them there.
        old.write("ancien contenu");
    }
    // the folder holds the old file alone: no half-written copy beside it
    void expectOldFileAlone()
    {
        EXPECT_EQ(contentOf(target), QByteArray("ancien contenu"));
        // Hidden files are listed too, since a temporary copy may have a name starting with a dot.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("export é.xml")});
    }
    QTemporaryDir dir;
    QString target;
};

TEST_F(SaveFileTest, ReplacesTheFileWholeWithTheProgramsRights)
{
    // With no umask the rights read back are those saveFile() asked for. Under a umask of 027, a
    // file created with 0666 would also end up as 0640 and the check would prove nothing.
    const mode_t old = ::umask(0);
    QString error;
    const QByteArray data = bytes(84973);
    const bool ok = saveFile(target, data, &error);
    ::umask(old);
    ASSERT_TRUE(ok) << error.toStdString();
    EXPECT_EQ(contentOf(target), data);
    // Qt keeps the rights of user, group and others in one hex digit each, so 0x0640 reads like
    // the octal mode. The mask drops the separate owner digit above them.
    EXPECT_EQ(QFile::permissions(target) & 0x0fff, 0x0640) << "0640 whatever the umask";
    // Five bytes over 84973: a leftover tail of the longer content would show in the next
    // comparison.
    ASSERT_TRUE(saveFile(target, "court", QFile::ReadOwner | QFile::WriteOwner, &error));
    EXPECT_EQ(contentOf(target), QByteArray("court"));
    EXPECT_EQ(QFile::permissions(target) & 0x0fff, 0x0600) << "the rights given";
}

TEST_F(SaveFileTest, ADiskThatFillsLeavesTheOldFileAndSaysWhy)
{
    const struct {
        qint64 size, room;
        const char *counts;
    } cases[] = {
        {84973, 8192, "8192 octets écrits sur 84973"},   // the trials' cross workbook
        {341961, 8192, "8192 octets écrits sur 341961"}, // and chip-timing export
        {5000, 0, "0 octets écrits sur 5000"},           // nothing fits
        {5000, 4999, "4999 octets écrits sur 5000"},     // one byte short
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.counts);
        TDiskFillsAfter disk(c.room);
        QString error;
        EXPECT_FALSE(saveFile(target, bytes(c.size), &error));
        EXPECT_EQ(error, QStringLiteral("Impossible d'écrire le fichier %1 : plus de place sur le disque (%2)")
                             .arg(QDir::toNativeSeparators(target), QString::fromUtf8(c.counts)));
        // As the old file survives each case, the next one starts from the same state without a
        // new setup.
        expectOldFileAlone();
    }
}

// The kernel's own short write: past the file size limit a write stops where
// it is, as on a full disk, and Qt reports the bytes written without an error.
TEST_F(SaveFileTest, AShortWriteOfTheSystemIsNeverCommitted)
{
    struct sigaction ignore = {}, previous = {};
    ignore.sa_handler = SIG_IGN;
    // The default action of SIGXFSZ ends the process; ignored, it lets the write past the limit
    // return to the caller.
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
    rlimit saved = {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // through the device's buffer (flushed at the end) and straight to the disk
    for (const qsizetype size : {qsizetype(12000), qsizetype(84973)}) {
        SCOPED_TRACE(size);
        rlimit small = saved;
        // Only the soft limit is lowered: without privileges a lowered hard limit could not be
        // raised again.
        small.rlim_cur = 8192;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        QString error;
        const bool ok = saveFile(target, bytes(size), &error);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(error.startsWith(QStringLiteral("Impossible d'écrire le fichier ") +
                                     QDir::toNativeSeparators(target) + QStringLiteral(" : ")))
            << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("sur %1)").arg(size))) << error.toStdString();
        // Catches an English system text slipping into the French message, such as Qt's "Unknown
        // error".
        EXPECT_FALSE(error.contains(QStringLiteral("error"), Qt::CaseInsensitive)) << error.toStdString();
        expectOldFileAlone();
    }
    ::sigaction(SIGXFSZ, &previous, nullptr);
}

TEST_F(SaveFileTest, AFolderThatCannotTakeTheFileIsNamed)
{
    QString error;
    const QString missing = dir.filePath(QStringLiteral("absent/f.csv"));
    EXPECT_FALSE(saveFile(missing, "x", &error));
    EXPECT_EQ(error, QStringLiteral("Impossible d'écrire le fichier %1 : le dossier %2 n'existe pas")
                         .arg(QDir::toNativeSeparators(missing),
                              QDir::toNativeSeparators(dir.filePath(QStringLiteral("absent")))));
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes in a read-only folder";
    // The target itself stays writable; what the folder now refuses is the creation of a new file
    // in it.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_FALSE(saveFile(target, "x", &error));
    // Restored before the checks, and so that QTemporaryDir can delete the folder's content at the
    // end.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(error.endsWith(QStringLiteral(" : accès refusé (droits insuffisants)"))) << error.toStdString();
    expectOldFileAlone();
}

} // namespace
