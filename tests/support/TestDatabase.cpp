#include "support/TestDatabase.h"

#include "core/DataModSGBD.h"
#include "core/uCreateDatabase.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "platform/FbClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <memory>

namespace {

// Where the tests' throw-away data goes: a file system in memory when the machine has one with
// room to spare, since one on disk journals and writes back databases that live a few milliseconds.
// A TMPDIR set by whoever runs the tests is kept.
QString scratchFolder()
{
    const QString memory = QStringLiteral("/dev/shm");
    if (qEnvironmentVariableIsSet("TMPDIR") || !QFileInfo(memory).isWritable())
        return QDir::tempPath();
    const QStorageInfo volume(memory);
    constexpr qint64 kRoom = qint64(1) << 30;
    if (volume.isValid() && volume.isReady() && !volume.isReadOnly() && volume.fileSystemType() == "tmpfs" &&
        volume.bytesAvailable() >= kRoom)
        return memory;
    return QDir::tempPath();
}

} // namespace

QString testDataFolder()
{
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>(scratchFolder() + QStringLiteral("/arenov-test-XXXXXX"));
        qputenv("ARENOV_DATA", QFile::encodeName(dir->path()));
        // Each test attaches to a small database of its own and leaves it: a page cache and a
        // lock table sized for a championship only cost the mapping and unmapping of their memory.
        fb::setEngineSettings("DefaultDbCachePages = 50\n"
                              "LockMemSize = 262144\n"
                              "LockHashSlots = 101\n");
    }
    return dir->path();
}

void installTestDataFolder()
{
    const QString data = testDataFolder();
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, data);
}

QString templateDatabasePath()
{
    static QString path;
    if (path.isEmpty()) {
        testDataFolder();
        // made once per run by CTest; a test program run alone makes its own
        const QString shared = qEnvironmentVariable("ARENOV_TEST_TEMPLATE");
        if (!shared.isEmpty() && QFileInfo::exists(shared)) {
            path = shared;
        } else {
            path = QDir(testDataFolder()).filePath(QStringLiteral("template/TEMPLATE.FDB"));
            createDatabaseFile(path);
        }
    }
    return path;
}

QString testPath(const QString &key)
{
    static const QSettings paths(QCoreApplication::applicationDirPath() + QStringLiteral("/arenov-test-paths.ini"),
                                 QSettings::IniFormat);
    const QString value = paths.value(QStringLiteral("Chemins/") + key).toString();
    if (value.isEmpty())
        throw std::runtime_error("arenov-test-paths.ini: " + key.toStdString() + " manque");
    return value;
}

QString testSourceDir()
{
    return testPath(QStringLiteral("sources"));
}

void copyDatabaseFile(const QString &from, const QString &to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    QFile source(from);
    if (!source.copy(to))
        throw std::runtime_error("copie de la base impossible (" + from.toStdString() + " vers " + to.toStdString() +
                                 ") : " + source.errorString().toStdString());
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
}

void copyTemplateDatabase(const QString &path)
{
    copyDatabaseFile(templateDatabasePath(), path);
}

QString TDatabaseTest::databasePath() const
{
    return TFormDataModSGBD::getDatabasePathAndFileName();
}

void TDatabaseTest::SetUp()
{
    testDataFolder();
    resetSession();
    delete iAccessDB;
    iAccessDB = nullptr;
    copyTemplateDatabase(databasePath());
    iAccessDB = new TDB(databasePath());
}

void TDatabaseTest::TearDown()
{
    delete iAccessDB;
    iAccessDB = nullptr;
}

void TDatabaseTest::dropTable(const QString &table)
{
    delete iAccessDB;
    iAccessDB = new TDB(databasePath());
    iAccessDB->execSQL(QStringLiteral("DROP TABLE ") + table);
}
