#include "core/uCheckDatabase.h"

#include "core/DataModSGBD.h"
#include "core/aApplication.h"
#include "core/aLogs.h"
#include "core/uDebugLog.h"
#include "core/uGFix.h"
#include "core/uMutexTools.h"
#include "core/uSchema.h"
#include "core/uTools.h"
#include "platform/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

QString sLastErrorCheckDatabase;

int getVersionDatabaseNecessaireAuLogiciel()
{
    return BDD_VERSION_COURANTE;
}

// ---------------------------------------------------------------- generators

void checkDatabaseGenerator()
{
    for (const TSchemaTable &t : schemaTables()) {
        if (t.generator.isEmpty())
            continue;
        // names come from the schema, never from outside: DDL takes no parameters
        const int maxId =
            iAccessDB->getQueryIntValue(QStringLiteral("SELECT MAX(ID) AS MAX_ID FROM %1").arg(t.name), -1);
        if (maxId < 0)
            throw fb::EFbError(QStringLiteral("Lecture de l'identifiant maximum de %1 impossible.").arg(t.name));
        auto ds = iAccessDB->getQueryDataset(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(t.generator));
        const qint64 current = ds->isEmpty() ? 0 : ds->value(0).toLongLong();
        if (current < maxId)
            iAccessDB->execSQL(QStringLiteral("SET GENERATOR %1 TO %2").arg(t.generator).arg(maxId));
    }
}

int getStoredDatabaseVersion()
{
    bool ok = false;
    const int v = getApplicationParametre(APP_BDD_VERSION).trimmed().toInt(&ok);
    return ok ? v : 1;
}

bool checkDatabase()
{
    endInterruptedBackup();
    checkDatabaseGenerator();
    if (getApplicationParametre(APP_BDD_VERSION).trimmed().isEmpty())
        setApplicationParametre(APP_BDD_VERSION, QStringLiteral("1"));
    return getStoredDatabaseVersion() >= getVersionDatabaseNecessaireAuLogiciel();
}

// ---------------------------------------------------------------- scripts

bool GetFiles(const QString &folder, QStringList *list)
{
    if (!list)
        return false;
    const QDir dir(folder);
    if (dir.exists()) {
        for (const QFileInfo &fi : dir.entryInfoList(QDir::Files | QDir::Hidden))
            list->append(fi.absoluteFilePath());
    }
    return !list->isEmpty();
}

QString scriptFolderForVersion(int version)
{
    return GetCommonAppDataDirectoryScriptUpdateDatabase() +
           QStringLiteral("%1/").arg(version, 4, 10, QLatin1Char('0'));
}

namespace {

void logQuietly(const QString &text)
{
    try {
        addLogs(text);
    } catch (const std::exception &e) {
        // the log is a trace: a failed write does not change the outcome; the debug log keeps it
        addDebugMemoLog(text + QStringLiteral(" (non écrit dans LOGS : ") + sqlErrorText(e) + QLatin1Char(')'));
    }
}

} // namespace

bool endInterruptedBackup()
{
    // 1: the main file is frozen and changes go to the delta file
    if (iAccessDB->getQueryIntValue(QStringLiteral("SELECT MON$BACKUP_STATE FROM MON$DATABASE"), 0) != 1)
        return false;
    if (otherInstanceRunning())
        return false;
    try {
        iAccessDB->execSQL(QStringLiteral("ALTER DATABASE END BACKUP"));
    } catch (const std::exception &e) {
        logQuietly(QStringLiteral("Fin de sauvegarde interrompue impossible : ") + sqlErrorText(e));
        return false;
    }
    logQuietly(QStringLiteral("Fin d'une sauvegarde interrompue de la base de données"));
    return true;
}

bool execScript(const QString &filePath)
{
    QFile f(filePath);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) {
        sLastErrorCheckDatabase = QStringLiteral("Le fichier %1 ne peut pas être lu.").arg(filePath);
        return false;
    }
    QString text = decodeWindowsText(f.readAll());
    f.close();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('/')))
            continue;
        try {
            // each line committed on its own, in a transaction that caches nothing
            auto tr = iAccessDB->startTransaction();
            tr->execute(line);
            tr->commit();
        } catch (const std::exception &e) {
            sLastErrorCheckDatabase = sqlErrorText(e);
            logQuietly(sLastErrorCheckDatabase);
            return false;
        }
    }
    return true;
}

bool execScripts(int version)
{
    QStringList files;
    if (!GetFiles(scriptFolderForVersion(version), &files))
        return true;
    std::stable_sort(files.begin(), files.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString &file : files) {
        const bool ok = execScript(file);
        logQuietly(QStringLiteral("BDD UPDATE : ") + file + QStringLiteral(" -> ") +
                   (ok ? QStringLiteral("YES") : QStringLiteral("NO")));
        if (!ok)
            return false;
    }
    return true;
}

void setEpreuveIdDansCompetitionParametres()
{
    const QStringList competitions =
        iAccessDB->getQueryList(QStringLiteral("SELECT DISTINCT(COMPETITIONS_ID) FROM COMPETITIONS_PARAMETRES"));
    for (const QString &c : competitions) {
        bool ok = false;
        const int competition = c.toInt(&ok);
        if (!ok)
            continue;
        const QStringList epreuves = iAccessDB->getQueryList(
            QStringLiteral("SELECT FK_EPREUVES_ID AS NB_EPREUVE FROM COMPETITIONS_EPREUVES_GENRE_CAT "
                           "WHERE FK_COMPETITIONS_ID = ? GROUP BY FK_EPREUVES_ID"),
            {competition});
        if (epreuves.size() != 1)
            continue;
        const int epreuve = epreuves.first().toInt();
        if (epreuve == 0)
            continue;
        iAccessDB->execSQL(
            QStringLiteral("UPDATE COMPETITIONS_PARAMETRES SET EPREUVES_ID = ? WHERE COMPETITIONS_ID = ?"),
            {epreuve, competition});
    }
}

namespace {

// Writes the version and reads it back: a write that did not stick is a failure.
bool storeDatabaseVersion(int version, QString *error)
{
    const QString value = QString::number(version);
    try {
        writeApplicationParametre(APP_BDD_VERSION, value);
    } catch (const std::exception &e) {
        *error = sqlErrorText(e);
        return false;
    }
    if (getApplicationParametre(APP_BDD_VERSION).trimmed() != value) {
        *error = QStringLiteral("La version %1 n'a pas pu être relue après son enregistrement.").arg(value);
        return false;
    }
    return true;
}

} // namespace

bool updateDatabase()
{
    sLastErrorCheckDatabase.clear();
    const int required = getVersionDatabaseNecessaireAuLogiciel();
    const int stored = getStoredDatabaseVersion();
    if (stored >= required) {
        // a newer database is accepted as it is, never lowered
        logQuietly(QStringLiteral("BDD VERSION : ") + QString::number(stored));
        return true;
    }
    if (otherInstanceRunning()) {
        // its backup could not be put back under a running instance: do not begin
        sLastErrorCheckDatabase =
            QStringLiteral("La base de données doit passer de la version %1 à la version %2, ce qui est impossible "
                           "tant qu'une autre instance de l'application est ouverte sur ce poste.\r\n"
                           "Fermez toutes les instances de l'application puis relancez-la.")
                .arg(stored)
                .arg(required);
        return false;
    }
    QString error;
    const QString backup =
        SaveDB(TFormDataModSGBD::DataModuleDatabaseName(),
               QStringLiteral("avant_update_structure_database_") + QString::number(required), &error);
    if (backup.isEmpty()) {
        // nothing was changed: the database stays at its version
        sLastErrorCheckDatabase = backupFailedMessage(error);
        return false;
    }
    bool ok = true;
    for (int w = stored + 1; w <= required && ok; ++w) {
        ok = execScripts(w);
        if (ok && w == 8) {
            try {
                setEpreuveIdDansCompetitionParametres();
            } catch (const std::exception &e) {
                sLastErrorCheckDatabase = sqlErrorText(e);
                ok = false;
            }
        }
    }
    if (ok) {
        ok = storeDatabaseVersion(required, &error);
        if (!ok)
            sLastErrorCheckDatabase = QStringLiteral("Enregistrement de la version de la base impossible : ") + error;
    }
    if (ok) {
        logQuietly(QStringLiteral("BDD VERSION : ") + QString::number(required));
        return true;
    }
    const QString failure = sLastErrorCheckDatabase;
    QString restoreError;
    if (restoreDatabaseFromBackup(backup, &restoreError)) {
        // the restored file has lost the trace of the attempt: write it again
        logQuietly(QStringLiteral("BDD UPDATE : échec, base restaurée depuis ") + backup);
        logQuietly(failure);
    } else {
        sLastErrorCheckDatabase =
            failure + QStringLiteral("\r\n\r\nLa base de données n'a pas été restaurée : ") + restoreError +
            QStringLiteral("\r\nLa copie de sauvegarde faite avant la mise à jour est : ") + backup;
    }
    return false;
}

// ---------------------------------------------------------------- backup copies

QString backupFileName(const QString &fileName, const QString &reason, const QDateTime &when)
{
    const QString base = GetCommonAppDataDirectoryBdd() + fileName + QLatin1Char('-') + reason + QLatin1Char('-') +
                         when.toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss"));
    QString name = base + QStringLiteral(".fdb");
    for (int n = 1; QFileInfo::exists(name); ++n)
        name = base + QStringLiteral("-%1.fdb").arg(n);
    return name;
}

QString backupFailedMessage(const QString &error)
{
    return QStringLiteral("La copie de sauvegarde de la base de données n'a pas pu être faite :\r\n") + error +
           QStringLiteral("\r\nL'opération est annulée, aucune donnée n'a été modifiée.");
}

namespace {

// Copies into a file that does not exist yet (taken exclusively, so two copies
// never share a name); a failed copy leaves nothing behind.
bool copyToNewFile(const QString &source, const QString &target, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Lecture de %1 impossible : %2").arg(source, in.errorString());
        return false;
    }
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *error = QStringLiteral("Création de %1 impossible : %2").arg(target, out.errorString());
        return false;
    }
    QByteArray buf;
    bool ok = true;
    while (ok && !in.atEnd()) {
        buf = in.read(1 << 20);
        if (buf.isEmpty() && in.error() != QFileDevice::NoError)
            ok = false;
        else if (out.write(buf) != buf.size())
            ok = false;
    }
    if (ok && in.error() != QFileDevice::NoError)
        ok = false;
    if (ok && !out.flush())
        ok = false;
    if (!ok) {
        *error = QStringLiteral("Copie vers %1 impossible : %2")
                     .arg(target, out.error() != QFileDevice::NoError ? out.errorString() : in.errorString());
        out.close();
        out.remove();
        return false;
    }
    out.close();
    if (out.error() != QFileDevice::NoError) {
        *error = QStringLiteral("Copie vers %1 impossible : %2").arg(target, out.errorString());
        out.remove();
        return false;
    }
    return true;
}

bool isDatabaseInUse(const QString &path)
{
    return iAccessDB && QFileInfo(iAccessDB->localDB()).absoluteFilePath() == QFileInfo(path).absoluteFilePath();
}

// Holds the database in backup mode (its main file frozen) for its lifetime.
class TBackupLock {
public:
    explicit TBackupLock(TDB &db) : FDb(db)
    {
        FDb.execSQL(QStringLiteral("ALTER DATABASE BEGIN BACKUP"));
        FActive = true;
    }
    ~TBackupLock()
    {
        try {
            end();
        } catch (const std::exception &e) {
            // a destructor does not raise; the next start-up ends a backup mode left behind
            logSwallowedError(QStringLiteral("SaveDB"), e);
        }
    }
    void end()
    {
        if (!FActive)
            return;
        FActive = false;
        FDb.execSQL(QStringLiteral("ALTER DATABASE END BACKUP"));
    }

private:
    TDB &FDb;
    bool FActive = false;
};

} // namespace

QString SaveDB(const QString &fileName, const QString &reason, QString *error, const QDateTime &when)
{
    QString err;
    const QString source = GetCommonAppDataDirectoryBdd() + fileName;
    if (!QFileInfo::exists(source)) {
        err = QStringLiteral("Le fichier %1 n'existe pas.").arg(source);
        if (error)
            *error = err;
        return {};
    }
    const QString target = backupFileName(fileName, reason, when);
    bool ok = false;
    bool copied = false;
    try {
        if (isDatabaseInUse(source)) {
            TBackupLock lock(*iAccessDB);
            ok = copied = copyToNewFile(source, target, &err);
            lock.end();
            if (ok) {
                // the frozen file carries the backup-mode mark: clear it on the copy
                const TToolRun fix = runFirebirdTool(QStringLiteral("nbackup"), {QStringLiteral("-F"), target});
                if (fix.exitCode != 0) {
                    err = fix.error;
                    QFile::remove(target);
                    ok = false;
                }
            }
        } else {
            ok = copyToNewFile(source, target, &err);
        }
    } catch (const std::exception &e) {
        err = sqlErrorText(e);
        if (copied)
            QFile::remove(target); // a copy whose backup mode did not end cleanly is not trusted
        ok = false;
    }
    if (!ok) {
        if (error)
            *error = err;
        return {};
    }
    return target;
}

bool restoreDatabaseFromBackup(const QString &backupPath, QString *error)
{
    if (otherInstanceRunning()) {
        *error = QStringLiteral("une autre instance de l'application est ouverte sur ce poste.");
        return false;
    }
    if (!QFileInfo::exists(backupPath)) {
        *error = QStringLiteral("la copie %1 n'existe pas.").arg(backupPath);
        return false;
    }
    const QString target = TFormDataModSGBD::getDatabasePathAndFileName();
    const QString temp = target + QStringLiteral(".restauration");
    QFile::remove(temp);
    try {
        closeDatabaseConnexion();
    } catch (const std::exception &e) {
        *error = QStringLiteral("fermeture de la connexion impossible : ") + sqlErrorText(e);
        return false;
    }
    QString copyError;
    bool ok = copyToNewFile(backupPath, temp, &copyError);
    if (!ok) {
        *error = copyError;
    } else {
        // rename() replaces the file in one step: the database is either the old or the restored one
        if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) != 0) {
            *error = QStringLiteral("remplacement de %1 impossible : %2")
                         .arg(target, QString::fromLocal8Bit(std::strerror(errno)));
            QFile::remove(temp);
            ok = false;
        }
    }
    try {
        if (iAccessDB)
            iAccessDB->openDB();
    } catch (const std::exception &e) {
        if (ok)
            *error = QStringLiteral("réouverture de la base restaurée impossible : ") + sqlErrorText(e);
        ok = false;
    }
    return ok;
}
