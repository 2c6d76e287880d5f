#include "core/uCreateDatabase.h"

#include "core/DataModSGBD.h"
#include "core/aDatabaseTools.h"
#include "core/uConnexionFailure.h"
#include "core/uDebugLog.h"
#include "core/uFileTools.h"
#include "core/uSchema.h"
#include "core/uTools.h"
#include "platform/FbClient.h"
#include "platform/InterruptionPoints.h"
#include "platform/TSlotLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Two programs starting at once on an empty folder must not build the same
// temporary file: one creation at a time per folder.
constexpr int kCreationLockWaitMs = 120000;

fb::ConnectionOptions adminOptions()
{
    fb::ConnectionOptions o;
    o.password = databaseAdminPassword();
    return o;
}

// The whole schema in one transaction, the version in a second (a table
// takes rows only once its creation is committed): the file is only ever used
// once both are committed and the file renamed.
void buildSchema(const std::shared_ptr<fb::TFbConnection> &conn)
{
    {
        fb::TFbTransaction tr(conn);
        for (const QString &ddl : schemaDdl())
            tr.execute(ddl);
        tr.commit();
    }
    interruptionPoint("creation.tables");
    fb::TFbTransaction tr(conn);
    for (const TSchemaRow &row : schemaRows()) {
        fb::Params values;
        for (const QString &v : row.values)
            values << v;
        tr.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(row.table, row.columns.join(QStringLiteral(", ")), SqlInPlaceholders(int(values.size()))),
                   values);
    }
    tr.commit();
}

// An attachment that leaves the file with forced writes on.
void attachWithForcedWrites(const QString &file)
{
    fb::ConnectionOptions o = adminOptions();
    o.forcedWrites = 1;
    auto conn = fb::TFbConnection::create(file, o);
    conn->open();
    conn->close();
}

void buildDatabaseFile(const QString &file, const std::function<void(const QString &)> &fill)
{
    // Forced writes off while the schema is written, for speed: the file only
    // counts once it is complete, flushed and renamed. The file is created
    // attached: no second attachment for the schema.
    fb::ConnectionOptions o = adminOptions();
    o.forcedWrites = 0;
    auto conn = fb::TFbConnection::create(file, o);
    conn->openNew(16384);
    interruptionPoint("creation.file");
    buildSchema(conn);
    conn->close();
    if (fill)
        fill(file);
    // every use of the file, from its first, commits to the disk
    attachWithForcedWrites(file);
}

} // namespace

QString creationTemporaryFile(const QString &path)
{
    return QFileInfo(path).absoluteFilePath() + QStringLiteral(".creation.part");
}

void createDatabaseFile(const QString &path, const std::function<void(const QString &file)> &fill)
{
    if (QFileInfo::exists(path))
        throw fb::EFbError(QStringLiteral("Le fichier %1 existe déjà.").arg(path));
    fb::setupEmbeddedEnvironment(GetCommonAppDataDirectory());
    const QFileInfo fi(path);
    const QString folder = fi.absolutePath();
    if (!QDir().mkpath(folder))
        throw fb::EFbError(QStringLiteral("Impossible de créer le dossier %1.").arg(folder));
    TSlotLock lock;
    if (lock.acquire(folder, kCreationLockWaitMs) != TSlotLock::Result::Taken)
        throw fb::EFbError(QStringLiteral("Le dossier %1 ne peut pas être réservé pour créer la base de données : %2")
                               .arg(folder, systemErrorText(lock.lastError())));
    if (QFileInfo::exists(path))
        throw fb::EFbError(QStringLiteral("Le fichier %1 existe déjà.").arg(path));
    const QString temp = creationTemporaryFile(path);
    QFile::remove(temp); // left by an interrupted creation: nobody else creates here
    try {
        buildDatabaseFile(temp, fill);
        interruptionPoint("creation.complete");
        if (!syncFile(temp))
            throw fb::EFbError(QStringLiteral("Écriture sur le disque de %1 impossible.").arg(temp));
        QString error;
        if (!renameNoReplace(temp, fi.absoluteFilePath(), &error))
            throw fb::EFbError(error);
    } catch (const fb::EFbError &e) {
        QFile::remove(temp);
        // the engine's words on its own file name the temporary file, in English
        const QString raison = creationFailureReason(e, QDir::toNativeSeparators(folder));
        if (raison.isEmpty())
            throw;
        throw fb::EFbError(QStringLiteral("La base de données %1 ne peut pas être créée : %2").arg(path, raison),
                           e.sqlcode(), e.gdscode(), e.codes(), e.osError());
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
}

void ensureForcedWrites(const QString &path)
{
    fb::setupEmbeddedEnvironment(GetCommonAppDataDirectory());
    const QString file = QFileInfo(path).absoluteFilePath();
    if (readForcedWrites(fb::TFbConnection::create(file, adminOptions())))
        return;
    attachWithForcedWrites(file);
}

bool removeInterruptedCreation(const QString &path)
{
    const QString temp = creationTemporaryFile(path);
    if (!QFileInfo::exists(temp))
        return false;
    TSlotLock lock;
    if (lock.tryAcquire(QFileInfo(path).absolutePath()) != TSlotLock::Result::Taken)
        return false; // a creation is running
    return QFile::remove(temp);
}

TDatabaseInfo readDatabaseInfo(const QString &path)
{
    if (!QFileInfo::exists(path))
        throw fb::EFbError(missingDatabaseMessage(path));
    fb::setupEmbeddedEnvironment(GetCommonAppDataDirectory());
    auto conn = fb::TFbConnection::create(QFileInfo(path).absoluteFilePath(), adminOptions());
    conn->open();
    TDatabaseInfo info;
    {
        fb::TFbTransaction tr(conn, true);
        fb::TFbStatement count(
            tr,
            QStringLiteral(
                "SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL"));
        count.execute();
        if (count.fetch())
            info.userTables = count.value(0).toInt();
        count.close();
        try {
            fb::TFbStatement v(tr, QStringLiteral("SELECT VALEUR FROM APPLICATION WHERE CLE = 'BDD_VERSION'"));
            v.execute();
            if (v.fetch())
                info.version = v.value(0).toString();
        } catch (const fb::EFbError &e) {
            // no APPLICATION table: not a database of ours
            logIgnoredError(QStringLiteral("readDatabaseInfo"), QStringLiteral("pas de table APPLICATION"), e);
        }
        tr.commit();
    }
    conn->close();
    return info;
}
