/*
 * Copies, syncs, renames and reads files, reporting failures as French text built from the
 * system's error code. That code is a shared value which later calls may overwrite, so it is
 * cleared before some operations and read or saved right after them. The renames finish by syncing
 * the destination folder, so that the new name itself reaches the disk.
 */
#include "core/uFileTools.h"

#include "platform/FileRights.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
// renameat2's flag, which older C library headers do not declare
#ifdef RENAME_NOREPLACE
constexpr unsigned RENAME_NO_REPLACE = RENAME_NOREPLACE;
#else
constexpr unsigned RENAME_NO_REPLACE = 1u << 0;
#endif
} // namespace

QFile::Permissions databaseCopyPermissions(const QString &databaseFile)
{
    const QFile::Permissions limit = kProgramFileRights;
    const QFileInfo fi(databaseFile);
    if (!fi.exists())
        return QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    // The mask can only take rights away: a source its group cannot read gives a copy its group
    // cannot read.
    return fi.permissions() & limit;
}

bool copyToNewFile(const QString &source, const QString &target, QFile::Permissions permissions, QString *error)
{
    QFile in(source);
    // Cleared first, since an open may fail without setting it and an older error would then be
    // reported.
    errno = 0;
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Lecture de %1 impossible : %2").arg(source, systemErrorText(errno));
        return false;
    }
    std::unique_ptr<QFile> out = saveFileDevice(target);
    out->setFileName(target);
    // created with its final rights: it is never readable by others, not even empty
    errno = 0;
    // NewOnly refuses an existing target. This failure returns without passing through the cleanup
    // below, which would delete a file this call did not create.
    if (!out->open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions)) {
        *error = QStringLiteral("Création de %1 impossible : %2").arg(target, systemErrorText(errno));
        return false;
    }
    // the system's own words for what failed, in French: never the device's English text
    const auto fail = [&](const QString &cause) {
        *error = QStringLiteral("Copie vers %1 impossible : %2").arg(target, cause);
        // The callers have already turned the error code into text, so closing and removing cannot
        // change the cause reported.
        out->close();
        out->remove();
        return false;
    };
    const qint64 size = in.size();
    qint64 copied = 0;
    while (!in.atEnd()) {
        errno = 0;
        // Pieces of 1 MiB keep memory use bounded whatever the size of the file.
        const QByteArray buf = in.read(1 << 20);
        if (buf.isEmpty() && in.error() != QFileDevice::NoError)
            return fail(QStringLiteral("lecture de %1 impossible : %2").arg(source, systemErrorText(errno)));
        errno = 0;
        const qint64 written = out->write(buf);
        // Flushed at each piece, so that a full disk shows here, while the error code still
        // belongs to this write.
        if (written != buf.size() || !out->flush()) {
            // Saved at once, before the calls below can overwrite it.
            const int err = errno;
            // A failed write returns -1, hence the floor at 0, and bytes still buffered are not on
            // the disk. With 1048576 copied, 1048576 accepted and 4096 still waiting, 2093056
            // bytes are counted.
            const qint64 onDisk = copied + std::max<qint64>(written, 0) - out->bytesToWrite();
            return fail(shortWriteCause(target, err, std::max<qint64>(onDisk, 0), size));
        }
        copied += written;
    }
    errno = 0;
    // Needs the open handle, so it comes before the close; success is reported only once the
    // content has been flushed.
    if (::fsync(out->handle()) != 0)
        return fail(systemErrorText(errno));
    out->close();
    return true;
}

namespace {

bool syncPath(const QString &path, int flags)
{
    // O_CLOEXEC keeps the descriptor out of any program started meanwhile.
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

bool syncFile(const QString &path)
{
    return syncPath(path, O_RDONLY);
}

bool syncFolder(const QString &folder)
{
    return syncPath(folder, O_RDONLY | O_DIRECTORY);
}

bool renameNoReplace(const QString &from, const QString &to, QString *error)
{
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
    // The kernel tests the name and renames in one step, leaving no moment for another process to
    // take the name in between.
    if (::syscall(SYS_renameat2, AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NO_REPLACE) == 0) {
        // The result is ignored because the rename has already taken place.
        syncFolder(QFileInfo(to).absolutePath());
        return true;
    }
    int err = errno;
    // Only a missing or unsupported call leads to the link; an existing target gives EEXIST and
    // goes straight to the refusal.
    if (err == EINVAL || err == ENOSYS) {
        // a file system without renameat2: a hard link fails on an existing name too
        if (::link(f.constData(), t.constData()) == 0) {
            ::unlink(f.constData());
            syncFolder(QFileInfo(to).absolutePath());
            return true;
        }
        // The message then gives the reason the link failed, not the missing call.
        err = errno;
    }
    *error = QStringLiteral("%1 ne peut pas être renommé en %2 : %3").arg(from, to, systemErrorText(err));
    return false;
}

bool renameReplace(const QString &from, const QString &to, QString *error)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        *error = QStringLiteral("%1 ne peut pas remplacer %2 : %3").arg(from, to, systemErrorText(errno));
        return false;
    }
    syncFolder(QFileInfo(to).absolutePath());
    return true;
}

QString megabytesText(qint64 bytes, eSizeRounding rounding)
{
    constexpr qint64 kMo = 1024 * 1024;
    if (bytes % kMo == 0)
        return QStringLiteral("%1 Mo").arg(bytes / kMo);
    // in tenths of a megabyte, exactly: no floating point rounds a byte away
    const qint64 tenths = rounding == eSizeRounding::Up ? (bytes * 10 + kMo - 1) / kMo : bytes * 10 / kMo;
    // Rounding may land on a whole number: 16777217 bytes make 160 tenths down, written 16 Mo, but
    // 161 up, written 16,1 Mo.
    if (tenths % 10 == 0)
        return QStringLiteral("%1 Mo").arg(tenths / 10);
    return QStringLiteral("%1,%2 Mo").arg(tenths / 10).arg(tenths % 10);
}

bool readOutsideFile(const QString &fileName, qint64 maxBytes, QByteArray *data, QString *error)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Le fichier %1 ne peut pas être lu : %2")
                     .arg(QDir::toNativeSeparators(fileName), systemErrorText(errno));
        return false;
    }
    // Tested before reading, so an oversized file is never loaded.
    if (f.size() > maxBytes) {
        *error = QStringLiteral("Le fichier %1 est trop volumineux (%2, %3 au plus) : il n'a pas été lu.")
                     .arg(QDir::toNativeSeparators(fileName), megabytesText(f.size(), eSizeRounding::Up),
                          megabytesText(maxBytes, eSizeRounding::Down));
        return false;
    }
    *data = f.read(maxBytes + 1);
    // One byte more than the limit was requested, so a file that grew after the size test is
    // caught here. *data may then hold a partial content: use it only when the result is true.
    if (f.error() != QFileDevice::NoError || data->size() > maxBytes) {
        *error =
            QStringLiteral("Le fichier %1 ne peut pas être lu jusqu'au bout.").arg(QDir::toNativeSeparators(fileName));
        return false;
    }
    return true;
}
