#pragma once
// A disk that fills while a file is written: the device saveFile writes
// through takes the first bytes given and then answers as the kernel does on a
// full disk (a short write, then ENOSPC), so the writer's checks are what stand
// between it and a committed short file.

#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>

class TDiskFullSaveFile : public QFile {
public:
    explicit TDiskFullSaveFile(qint64 room) : FRoom(room) {}

protected:
    qint64 writeData(const char *data, qint64 len) override
    {
        const qint64 n = std::min(len, FRoom);
        if (n <= 0) {
            errno = ENOSPC;
            return -1;
        }
        const qint64 written = QFile::writeData(data, n);
        FRoom -= std::max<qint64>(written, 0);
        if (written < len) {
            flush(); // what fitted is on the disk
            errno = ENOSPC;
        }
        return written;
    }

private:
    qint64 FRoom;
};

// The file an export finds in place, which a failed export must leave as it is.
inline const QByteArray kAncienFichier = "ancien contenu";
inline bool writeOldFile(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly) && f.write(kAncienFichier) == kAncienFichier.size();
}
inline QByteArray fileBytes(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}
// The start of the message of a disk full after `room` bytes of `name`.
inline QString diskFullMessage(const QString &name, qint64 room)
{
    return QStringLiteral("Impossible d'écrire le fichier %1 : plus de place sur le disque (%2 octets écrits sur ")
        .arg(QDir::toNativeSeparators(name))
        .arg(room);
}

// While alive, every file saveFile writes has room for `room` bytes only.
class TDiskFillsAfter {
public:
    explicit TDiskFillsAfter(qint64 room)
    {
        setSaveFileFactory([room](const QString &) { return std::make_unique<TDiskFullSaveFile>(room); });
    }
    ~TDiskFillsAfter() { setSaveFileFactory(nullptr); }
    TDiskFillsAfter(const TDiskFillsAfter &) = delete;
    TDiskFillsAfter &operator=(const TDiskFillsAfter &) = delete;
};
