/*
 * Puts a byte array into a temporary in the target's folder and renames it over the target, so the
 * name leads to the old content or the new, not to a part. saveFile drives TTemporary through
 * create, write, flush, fsync, name and rename, in that order; on an early return the destructor
 * drops the temporary. The lock held on the temporary tells a running save from an abandoned one,
 * which removeIfAbandoned deletes. The bytes pass through a device from a replaceable factory, and
 * failures become French texts.
 */
#include "platform/SaveFile.h"

#include "platform/InterruptionPoints.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The factory is a local static, so it is built at first use, whichever caller comes first. It
// starts empty, which saveFileDevice reads as a plain QFile.
TSaveFileFactory &saveFileFactory()
{
    static TSaveFileFactory factory;
    return factory;
}

// "<file>.arenov-" and six letters or digits: a save's temporary.
constexpr QLatin1StringView kTemporaryMark(".arenov-");
constexpr int kTemporaryRandom = 6;

QString temporaryName(const QString &fileName)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = fileName + kTemporaryMark;
    // sizeof counts the closing NUL of the 62 letters and digits, so the bound is 62 and the index
    // runs from 0 to 61.
    for (int i = 0; i < kTemporaryRandom; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return name;
}

bool isTemporaryOf(const QString &name, const QString &fileName)
{
    // The length is compared first, so the slices below stay in range. For "bdd.ini", the name
    // "bdd.ini.arenov-a1B2c3" has 7 + 8 + 6 = 21 characters.
    if (name.size() != fileName.size() + kTemporaryMark.size() + kTemporaryRandom || !name.startsWith(fileName) ||
        QStringView(name).mid(fileName.size(), kTemporaryMark.size()) != kTemporaryMark)
        return false;
    const QStringView random = QStringView(name).right(kTemporaryRandom);
    // isLetter and isDigit accept characters such as "é"; the 0x80 limit keeps to the alphabet of
    // temporaryName.
    return std::all_of(random.begin(), random.end(),
                       [](QChar c) { return c.unicode() < 0x80 && (c.isLetter() || c.isDigit()); });
}

// Removes a save's temporary once no save holds it: a save keeps its temporary
// locked from its creation to its rename, and a process that ends drops the lock.
bool removeIfAbandoned(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // O_NOFOLLOW makes the open fail on a symbolic link, and O_NONBLOCK keeps it from waiting on a
    // FIFO that bears such a name.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    bool removed = false;
    struct stat held = {}, named = {};
    // The lock attempt fails at once while a save holds the file. Between the open and the lock
    // the save may have renamed its file, so device and inode must still be those behind the name;
    // otherwise the unlink would hit another file.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && ::lstat(name.constData(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino && S_ISREG(named.st_mode))
        removed = ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
}

// Qt has two flags for the owner, Owner and User, and either one sets the owner's bit. ReadOwner,
// WriteOwner and ReadGroup together give 0400 + 0200 + 0040 = 0640.
mode_t modeOf(QFile::Permissions p)
{
    mode_t m = 0;
    const struct {
        QFile::Permissions qt;
        mode_t bit;
    } bits[] = {
        {QFile::ReadOwner | QFile::ReadUser, S_IRUSR},
        {QFile::WriteOwner | QFile::WriteUser, S_IWUSR},
        {QFile::ExeOwner | QFile::ExeUser, S_IXUSR},
        {QFile::ReadGroup, S_IRGRP},
        {QFile::WriteGroup, S_IWGRP},
        {QFile::ExeGroup, S_IXGRP},
        {QFile::ReadOther, S_IROTH},
        {QFile::WriteOther, S_IWOTH},
        {QFile::ExeOther, S_IXOTH},
    };
    for (const auto &b : bits)
        if (p.testAnyFlags(b.qt))
            m |= b.bit;
    return m;
}

// A rename is recorded in the folder, so the folder needs its own fsync for the new entry to
// outlast a power cut. Errors are not reported: the file has already been replaced by then.
void syncFolderOf(const QString &fileName)
{
    const int fd =
        ::open(QFile::encodeName(QFileInfo(fileName).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// The temporary being written: without a name while the file system allows
// it (nothing is left behind if the program stops), else under its name from
// the start; locked either way until it is renamed or dropped.
class TTemporary {
public:
    ~TTemporary()
    {
        // An unnamed file disappears with its last descriptor. A named one must be unlinked, and
        // this comes before the close so that the lock still covers it. After renameTo the name is
        // empty, and only the descriptor is closed.
        if (FFd < 0)
            return;
        if (!FName.isEmpty())
            ::unlink(QFile::encodeName(FName).constData());
        ::close(FFd);
    }
    // false with errno set
    bool create(const QString &fileName)
    {
        const QByteArray folder = QFile::encodeName(QFileInfo(fileName).absolutePath());
        // O_TMPFILE takes the folder, not a file name. O_EXCL is left out because with O_TMPFILE
        // it would forbid the later linkat in name().
        FFd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
        // These three errors mean that unnamed files are not supported here, and the named way is
        // tried. Others, such as EACCES, would stop that way too and are returned.
        if (FFd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return false;
        // O_EXCL refuses a name already taken, so a clash gives EEXIST and another random name is
        // tried, 16 times at most.
        for (int attempt = 0; FFd < 0 && attempt < 16; ++attempt) {
            const QString name = temporaryName(fileName);
            FFd =
                ::open(QFile::encodeName(name).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
            if (FFd >= 0)
                FName = name;
            else if (errno != EEXIST)
                return false;
        }
        // The lock belongs to the open file, not to its name, so it holds through the linkat and
        // the rename until the descriptor is closed.
        return FFd >= 0 && ::flock(FFd, LOCK_EX) == 0;
    }
    int fd() const { return FFd; }
    // Gives the unnamed file its name beside `fileName`; false with errno set.
    bool name(const QString &fileName)
    {
        if (!FName.isEmpty())
            return true;
        // The link in /proc leads to the open file; with AT_SYMLINK_FOLLOW, linkat names the file
        // itself rather than that link. This needs /proc to be mounted.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(FFd);
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QString name = temporaryName(fileName);
            // linkat does not replace an existing file, so the unnamed file cannot take the
            // target's name directly. It gets a temporary name here and renameTo does the
            // replacing.
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(name).constData(),
                         AT_SYMLINK_FOLLOW) == 0) {
                FName = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }
    // Replaces `fileName` in one step; false with errno set.
    bool renameTo(const QString &fileName)
    {
        if (std::rename(QFile::encodeName(FName).constData(), QFile::encodeName(fileName).constData()) != 0)
            return false;
        // The old name is gone after the rename; an empty FName tells the destructor that nothing
        // is left to unlink.
        FName.clear();
        return true;
    }

private:
    int FFd = -1;
    QString FName;
};

} // namespace

void setSaveFileFactory(TSaveFileFactory factory)
{
    saveFileFactory() = std::move(factory);
}

std::unique_ptr<QFile> saveFileDevice(const QString &fileName)
{
    return saveFileFactory() ? saveFileFactory()(fileName) : std::make_unique<QFile>();
}

QString shortWriteCause(const QString &fileName, int err, qint64 written, qint64 expected)
{
    const QString counts = QStringLiteral("%1 octets écrits sur %2").arg(written).arg(expected);
    // A short write may leave no error number. The free space is then compared with what is
    // missing: with 8192 bytes written out of 84973, less than 76781 available is reported as a
    // full disk.
    if (err == 0) {
        const QStorageInfo storage(QFileInfo(fileName).absolutePath());
        if (storage.isValid() && storage.bytesAvailable() < expected - written)
            err = ENOSPC;
    }
    // systemErrorText has no case for EFBIG and would give only its number.
    if (err == EFBIG)
        return QStringLiteral("fichier trop grand pour le support (%1)").arg(counts);
    if (err != 0)
        return systemErrorText(err) + QStringLiteral(" (") + counts + QLatin1Char(')');
    return QStringLiteral("écriture incomplète (%1)").arg(counts);
}

QString saveFileErrorText(const QString &fileName, const QString &cause)
{
    return QStringLiteral("Impossible d'écrire le fichier %1 : %2").arg(QDir::toNativeSeparators(fileName), cause);
}

QStringList removeSaveFileLeftovers(const QString &folder)
{
    QStringList removed;
    QDirIterator it(folder, {QStringLiteral("*") + kTemporaryMark + QStringLiteral("??????")},
                    QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileName();
        // Cutting the 8 characters of the mark and the 6 random ones gives back the target's name.
        // The filter above ignores case and takes any six characters, so isTemporaryOf checks the
        // name exactly before anything is removed.
        const QString target = name.left(name.size() - kTemporaryMark.size() - kTemporaryRandom);
        if (isTemporaryOf(name, target) && removeIfAbandoned(path))
            removed << path;
    }
    return removed;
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
    const QFileInfo target(fileName);
    // what an earlier save of this file, stopped at its rename, left beside it
    if (QFileInfo(target.absolutePath()).isDir())
        for (const QString &name : target.absoluteDir().entryList(
                 {target.fileName() + kTemporaryMark + QStringLiteral("??????")}, QDir::Files | QDir::Hidden))
            if (isTemporaryOf(name, target.fileName()))
                removeIfAbandoned(target.absoluteDir().filePath(name));
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return fail(QStringLiteral("le dossier %1 n'existe pas").arg(QDir::toNativeSeparators(folder.filePath())));
    // A rename cannot put a file in place of a folder; testing here gives a clear cause before
    // anything is written.
    if (target.isDir())
        return fail(QStringLiteral("un dossier porte ce nom"));
    TTemporary temp;
    // errno is cleared so that a value left by an earlier call is not reported, and copied right
    // after the failure, before other calls can change it.
    errno = 0;
    if (!temp.create(fileName)) {
        const int err = errno;
        return fail(err != 0 ? systemErrorText(err) : QStringLiteral("création impossible"));
    }
    // The temporary starts with rights for its owner alone. fchmod is not reduced by the umask,
    // and coming before the rename it lets the file appear under its final name with its rights
    // already set.
    if (::fchmod(temp.fd(), modeOf(permissions)) != 0)
        return fail(QStringLiteral("les droits du fichier ne peuvent pas être posés"));
    std::unique_ptr<QFile> file = saveFileDevice(fileName);
    // The descriptor stays with TTemporary: it is still needed after file->close() for the fsync
    // and the naming, and the destructor closes it.
    if (!file->open(temp.fd(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return fail(QStringLiteral("création impossible"));
    // the device's own buffer is flushed here, so a short write of its last
    // bytes is seen before the rename rather than lost in it
    errno = 0;
    const qint64 written = file->write(data);
    const bool whole = written == data.size() && file->flush();
    if (!whole) {
        // Saved before the calls below can change it. If the device accepted 84973 bytes and still
        // holds 76781, the message counts 8192 as written.
        const int err = errno;
        // what the device still holds never reached the disk
        const qint64 onDisk = std::max<qint64>(written, 0) - file->bytesToWrite();
        return fail(shortWriteCause(fileName, err, std::max<qint64>(onDisk, 0), data.size()));
    }
    file->close();
    // The content must be on the disk before the rename, or a power cut could leave the new name
    // on a file whose bytes are missing.
    if (::fsync(temp.fd()) != 0)
        return fail(systemErrorText(errno));
    errno = 0;
    if (!temp.name(fileName))
        return fail(QStringLiteral("le fichier n'a pas pu remplacer l'ancien (%1)").arg(systemErrorText(errno)));
    // The temporary now has a name and the target is still the old file. A process that ends here
    // leaves the leftover that a later save or removeSaveFileLeftovers clears.
    interruptionPoint("save.rename");
    if (!temp.renameTo(fileName))
        return fail(QStringLiteral("le fichier n'a pas pu remplacer l'ancien (%1)").arg(systemErrorText(errno)));
    syncFolderOf(fileName);
    return true;
}
