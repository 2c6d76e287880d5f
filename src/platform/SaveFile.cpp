#include "platform/SaveFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>

QString systemErrorText(int errnum)
{
    switch (errnum) {
    case 0:
        return QStringLiteral("aucune erreur");
    case EACCES:
    case EPERM:
        return QStringLiteral("accès refusé (droits insuffisants)");
    case ENOENT:
        return QStringLiteral("fichier ou dossier introuvable");
    case ENOTDIR:
        return QStringLiteral("un élément du chemin n'est pas un dossier");
    case EISDIR:
        return QStringLiteral("c'est un dossier");
    case EEXIST:
        return QStringLiteral("le fichier existe déjà");
    case EROFS:
        return QStringLiteral("le support est en lecture seule");
    case ENOSPC:
        return QStringLiteral("plus de place sur le disque");
    case EDQUOT:
        return QStringLiteral("quota de disque dépassé");
    case EIO:
        return QStringLiteral("erreur d'entrée-sortie du disque");
    case EBUSY:
    case EAGAIN:
        return QStringLiteral("ressource occupée");
    case ENAMETOOLONG:
        return QStringLiteral("chemin trop long");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("trop de fichiers ouverts");
    case ENOLCK:
        return QStringLiteral("verrouillage impossible");
    case EXDEV:
        return QStringLiteral("les deux fichiers ne sont pas sur le même disque");
    case ELOOP:
        return QStringLiteral("trop de liens symboliques dans le chemin");
    default:
        return QStringLiteral("erreur système n° %1").arg(errnum);
    }
}

namespace {

TSaveFileFactory &saveFileFactory()
{
    static TSaveFileFactory factory;
    return factory;
}

// Why the bytes did not all reach the disk: the system's error when it gave
// one, else a disk found full, else only the counts.
QString shortWriteCause(const QString &fileName, int err, qint64 written, qint64 expected)
{
    const QString counts = QStringLiteral("%1 octets écrits sur %2").arg(written).arg(expected);
    if (err == 0) {
        const QStorageInfo storage(QFileInfo(fileName).absolutePath());
        if (storage.isValid() && storage.bytesAvailable() < expected - written)
            err = ENOSPC;
    }
    if (err == EFBIG)
        return QStringLiteral("fichier trop grand pour le support (%1)").arg(counts);
    if (err != 0)
        return systemErrorText(err) + QStringLiteral(" (") + counts + QLatin1Char(')');
    return QStringLiteral("écriture incomplète (%1)").arg(counts);
}

} // namespace

void setSaveFileFactory(TSaveFileFactory factory)
{
    saveFileFactory() = std::move(factory);
}

QString saveFileErrorText(const QString &fileName, const QString &cause)
{
    return QStringLiteral("Impossible d'écrire le fichier %1 : %2").arg(QDir::toNativeSeparators(fileName), cause);
}

bool saveFile(const QString &fileName, const QByteArray &data, QString *error)
{
    return saveFile(fileName, data, kProgramFileRights, error);
}

bool saveFile(const QString &fileName, const QByteArray &data, QFile::Permissions permissions, QString *error)
{
    const auto fail = [&](const QString &cause) {
        if (error)
            *error = saveFileErrorText(fileName, cause);
        return false;
    };
    std::unique_ptr<QSaveFile> file =
        saveFileFactory() ? saveFileFactory()(fileName) : std::make_unique<QSaveFile>(fileName);
    errno = 0;
    if (!file->open(QIODevice::WriteOnly)) {
        const int err = errno;
        const QFileInfo folder(QFileInfo(fileName).absolutePath());
        if (!folder.isDir())
            return fail(QStringLiteral("le dossier %1 n'existe pas").arg(QDir::toNativeSeparators(folder.filePath())));
        if (QFileInfo(fileName).isDir())
            return fail(QStringLiteral("un dossier porte ce nom"));
        return fail(err != 0 ? systemErrorText(err) : QStringLiteral("création impossible"));
    }
    if (!file->setPermissions(permissions)) {
        file->cancelWriting();
        return fail(QStringLiteral("les droits du fichier ne peuvent pas être posés"));
    }
    // the device's own buffer is flushed here, so a short write of its last
    // bytes is seen before the commit rather than lost in it
    errno = 0;
    const qint64 written = file->write(data);
    const bool whole = written == data.size() && file->flush();
    if (!whole) {
        const int err = errno;
        // what the device still holds never reached the disk
        const qint64 onDisk = std::max<qint64>(written, 0) - file->bytesToWrite();
        file->cancelWriting();
        return fail(shortWriteCause(fileName, err, std::max<qint64>(onDisk, 0), data.size()));
    }
    errno = 0;
    if (!file->commit())
        return fail(QStringLiteral("le fichier n'a pas pu remplacer l'ancien (%1)")
                        .arg(errno != 0 ? systemErrorText(errno) : QStringLiteral("erreur inconnue")));
    return true;
}
