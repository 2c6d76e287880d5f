/*
 * Keeps the database file usable by this software: checks its version, repairs generators and
 * indexes, upgrades it and handles its backup copies. checkDatabase returns false when an upgrade
 * is due. updateDatabase then secures a copy, commits a mark naming it, runs the scripts and code
 * steps version by version, and stores the new version while removing the mark. A failure after
 * the mark triggers a restore from the copy, and a mark found later lets recoverInterruptedUpgrade
 * try the same. The work goes through iAccessDB, which a restore closes and reopens.
 */
#include "core/uCheckDatabase.h"
#include "core/uConnexionFailure.h"

#include "core/DataModSGBD.h"
#include "core/aApplication.h"
#include "core/aLogs.h"
#include "core/uCreateDatabase.h"
#include "core/uDebugLog.h"
#include "core/uFileTools.h"
#include "core/uGFix.h"
#include "core/uMutexTools.h"
#include "core/uSchema.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "platform/InterruptionPoints.h"
#include "platform/SaveFile.h"
#include "platform/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <stdexcept>
#include <vector>

// Text of the last script or upgrade failure. updateDatabase clears it on entry and, after a
// failed upgrade, completes it with the outcome of the restore; checkDatabase throws its message
// instead of using it.
QString sLastErrorCheckDatabase;

int getVersionDatabaseNecessaireAuLogiciel()
{
    return BDD_VERSION_COURANTE;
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

// ---------------------------------------------------------------- generators

void checkDatabaseGenerator()
{
    // Raises a generator that lags behind the identifiers in its table. With a greatest ID of 120
    // and a generator at 100, it is set to 120, so the next value drawn is 121 and not an ID
    // already taken. A generator ahead of the table is left alone.
    for (const TSchemaTable &t : schemaTables()) {
        if (t.generator.isEmpty())
            continue;
        // names come from the schema, never from outside: DDL takes no parameters
        const int maxId =
            iAccessDB->getQueryIntValue(QStringLiteral("SELECT MAX(ID) AS MAX_ID FROM %1").arg(t.name), -1);
        // The query's default of -1 marks a failed read; stopping here leaves this generator as it
        // was.
        if (maxId < 0)
            throw fb::EFbError(QStringLiteral("Lecture de l'identifiant maximum de %1 impossible.").arg(t.name));
        // A step of 0 reads the generator without using up a value.
        auto ds = iAccessDB->getQueryDataset(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(t.generator));
        const qint64 current = ds->isEmpty() ? 0 : ds->value(0).toLongLong();
        if (current < maxId)
            iAccessDB->execSQL(QStringLiteral("SET GENERATOR %1 TO %2").arg(t.generator).arg(maxId));
    }
}

// Creates the generator indexes the database lacks and returns the names of those made. The
// catalogue is read again at each call, so an index that failed is tried again the next time.
QStringList ensureGeneratorIndexes()
{
    QStringList wanted;
    for (const TSchemaTable &t : schemaTables()) {
        if (!t.generator.isEmpty())
            wanted << generatorIndexName(t.name);
    }
    // The catalogue stores names padded with blanks; without TRIM they would not equal the wanted
    // names in the set lookups below.
    const QSet<QString> present = [&] {
        const QStringList l = iAccessDB->getQueryList(
            QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$INDEX_NAME IN (%1)")
                .arg(SqlInPlaceholders(int(wanted.size()))),
            QVariantList(wanted.cbegin(), wanted.cend()));
        return QSet<QString>(l.cbegin(), l.cend());
    }();
    QStringList made;
    // The query only returns wanted names, so equal sizes mean that none is missing. No index is
    // created while another instance is running.
    if (present.size() == wanted.size() || otherInstanceRunning())
        return made;
    for (const TSchemaTable &t : schemaTables()) {
        if (t.generator.isEmpty() || present.contains(generatorIndexName(t.name)))
            continue;
        // One transaction per index: a failure is logged and neither undoes the indexes already
        // made nor stops the following ones.
        try {
            auto tr = iAccessDB->startTransaction();
            tr->execute(generatorIndexDdl(t.name));
            tr->commit();
            made << generatorIndexName(t.name);
        } catch (const std::exception &e) {
            logQuietly(QStringLiteral("Index %1 non créé : %2").arg(generatorIndexName(t.name), sqlErrorText(e)));
        }
    }
    if (!made.isEmpty())
        logQuietly(QStringLiteral("Index des identifiants créés : ") + made.join(QStringLiteral(", ")));
    return made;
}

// ---------------------------------------------------------------- version

int parseDatabaseVersion(const QString &stored, QString *refusal)
{
    // Accepts a number from 1 to the required version, blanks around it ignored. If 12 were
    // required, "12 " would give 12, while an empty text, "abc", "0" and "13" would each give -1
    // and fill refusal. The pointer is written without a test, so it must not be null; it is left
    // untouched on success.
    const int required = getVersionDatabaseNecessaireAuLogiciel();
    const QString text = stored.trimmed();
    if (text.isEmpty()) {
        *refusal = QStringLiteral("La version de la base de données (BDD_VERSION de la table APPLICATION) est "
                                  "absente : ce fichier n'est pas une base de données Arenov utilisable.");
        return -1;
    }
    bool ok = false;
    const int version = text.toInt(&ok);
    if (!ok || version < 1) {
        *refusal = QStringLiteral("La version de la base de données (BDD_VERSION de la table APPLICATION) vaut "
                                  "\"%1\", qui n'est pas un numéro de version : ce fichier n'est pas une base de "
                                  "données Arenov utilisable.")
                       .arg(text);
        return -1;
    }
    // Only a newer database is refused here; an older one is accepted because the upgrade can
    // bring it to the required version.
    if (version > required) {
        *refusal = QStringLiteral("La base de données est en version %1, plus récente que la version %2 que connaît "
                                  "ce logiciel : elle a été écrite par une version plus récente d'Arenov.\r\n"
                                  "Installez cette version pour l'utiliser ; la base de données n'a pas été modifiée.")
                       .arg(version)
                       .arg(required);
        return -1;
    }
    return version;
}

namespace {

QString damagedDatabaseMessage(const QString &sReason)
{
    return QStringLiteral("Le fichier de la base de données est endommagé (tronqué ou abîmé) : sa lecture échoue "
                          "(%1).\r\nRestaurez une copie de sauvegarde de la base de données.")
        .arg(sReason);
}

} // namespace

int readUsableDatabaseVersion(QString *refusal)
{
    // Tells two cases apart: a read that throws is reported as a damaged file, while a value that
    // was read but cannot be used gets its message from parseDatabaseVersion.
    QString stored;
    try {
        stored = readApplicationParametre(APP_BDD_VERSION);
    } catch (const std::exception &e) {
        *refusal = damagedDatabaseMessage(sqlErrorText(e).simplified());
        return -1;
    }
    return parseDatabaseVersion(stored, refusal);
}

// Gives the stored number without judging it: a version above the required one is returned as it
// is, and only a text that is no number gives -1.
int getStoredDatabaseVersion()
{
    bool ok = false;
    const int v = getApplicationParametre(APP_BDD_VERSION).trimmed().toInt(&ok);
    return ok ? v : -1;
}

// Throws when the version cannot be used, before any repair is attempted. A false result therefore
// means one thing: the database is older and updateDatabase has to run.
bool checkDatabase()
{
    QString refusal;
    const int version = readUsableDatabaseVersion(&refusal);
    if (version < 0)
        throw std::runtime_error(refusal.toStdString());
    // Comes before the index and generator repairs: once the backup mode is ended, their changes
    // go to the main file and not to the delta file.
    endInterruptedBackup();
    ensureGeneratorIndexes();
    checkDatabaseGenerator();
    return version >= getVersionDatabaseNecessaireAuLogiciel();
}

// ---------------------------------------------------------------- scripts

bool GetFiles(const QString &folder, QStringList *list)
{
    if (!list)
        return false;
    // A missing folder adds nothing and is no error. The list is not emptied first, so the result
    // also counts entries the caller had already put in it.
    const QDir dir(folder);
    if (dir.exists()) {
        for (const QFileInfo &fi : dir.entryInfoList(QDir::Files | QDir::Hidden))
            list->append(fi.absoluteFilePath());
    }
    return !list->isEmpty();
}

// The number is padded to four digits, so version 8 gives a folder ending in "0008/".
QString scriptFolderForVersion(int version)
{
    return GetCommonAppDataDirectoryScriptUpdateDatabase() +
           QStringLiteral("%1/").arg(version, 4, 10, QLatin1Char('0'));
}

// Returns true only when a backup mode left behind was really ended. A failure is logged and not
// raised, so the start goes on and the next check tries again.
bool endInterruptedBackup()
{
    // 1: the main file is frozen and changes go to the delta file
    if (iAccessDB->getQueryIntValue(QStringLiteral("SELECT MON$BACKUP_STATE FROM MON$DATABASE"), 0) != 1)
        return false;
    // The other instance may be making a copy at this moment; ending its backup mode would let the
    // main file change while it is being read.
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

// Runs a script holding one statement per line. There is no terminator to look for, so a statement
// must not be spread over several lines.
bool execScript(const QString &filePath)
{
    QFile f(filePath);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) {
        sLastErrorCheckDatabase = QStringLiteral("Le fichier %1 ne peut pas être lu.").arg(filePath);
        return false;
    }
    QString text = decodeWindowsText(f.readAll());
    f.close();
    // The line endings are reduced to a single form so that no carriage return stays at the end of
    // a statement.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // Only the first character is looked at, so each line of a comment has to begin with a
        // slash.
        if (line.isEmpty() || line.startsWith(QLatin1Char('/')))
            continue;
        try {
            // each line committed on its own, in a transaction that caches nothing
            auto tr = iAccessDB->startTransaction();
            tr->execute(line);
            tr->commit();
        } catch (const std::exception &e) {
            // The lines before this one are already committed and stay so. Undoing them is the
            // work of updateDatabase, which puts the backup copy back.
            sLastErrorCheckDatabase = sqlErrorText(e);
            logQuietly(sLastErrorCheckDatabase);
            return false;
        }
        interruptionPoint("upgrade.statement");
    }
    return true;
}

// A version without scripts is a success: a missing or empty folder means there is nothing to run
// for it.
bool execScripts(int version)
{
    QStringList files;
    if (!GetFiles(scriptFolderForVersion(version), &files))
        return true;
    // The order is alphabetical and ignores case, so file names decide which script runs first.
    // The comparison is on text: "10.sql" comes before "2.sql", whereas "02.sql" comes before
    // "10.sql".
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

// Gives the parameters of a competition their event when there is only one candidate. A
// competition linked to event 5 alone gets 5 on all its rows; one linked to 5 and 7 is left as it
// is, since nothing tells which to choose. Running it again on the same links writes the same
// values.
void setEpreuveIdDansCompetitionParametres()
{
    const QStringList competitions =
        iAccessDB->getQueryList(QStringLiteral("SELECT DISTINCT(COMPETITIONS_ID) FROM COMPETITIONS_PARAMETRES"));
    for (const QString &c : competitions) {
        bool ok = false;
        const int competition = c.toInt(&ok);
        if (!ok)
            continue;
        // The grouping gives one row per different event, however many links repeat it, so the
        // size of the list is the number of events.
        const QStringList epreuves = iAccessDB->getQueryList(
            QStringLiteral("SELECT FK_EPREUVES_ID AS NB_EPREUVE FROM COMPETITIONS_EPREUVES_GENRE_CAT "
                           "WHERE FK_COMPETITIONS_ID = ? GROUP BY FK_EPREUVES_ID"),
            {competition});
        if (epreuves.size() != 1)
            continue;
        const int epreuve = epreuves.first().toInt();
        // toInt also returns 0 for a text that is no number; 0 is never written as an event.
        if (epreuve == 0)
            continue;
        iAccessDB->execSQL(
            QStringLiteral("UPDATE COMPETITIONS_PARAMETRES SET EPREUVES_ID = ? WHERE COMPETITIONS_ID = ?"),
            {epreuve, competition});
    }
}

// ---------------------------------------------------------------- upgrade

QString upgradeInProgressKey()
{
    // The row under this key carries the name of the backup copy. Found at a later start, it tells
    // that an upgrade did not reach its end.
    return QStringLiteral("BDD_MISE_A_JOUR_SAUVEGARDE");
}

namespace {

const QString kUpsertApplication =
    QStringLiteral("UPDATE OR INSERT INTO APPLICATION (CLE, VALEUR) VALUES (?, ?) MATCHING (CLE)");

// The mark of an upgrade in progress: the file name of the copy that protects
// it, committed before the first script runs.
bool markUpgradeInProgress(const QString &backup, QString *error)
{
    try {
        auto tr = iAccessDB->startTransaction();
        // Only the file name is kept, and interruptedUpgradeBackup puts the database folder in
        // front of it again. The copy must therefore lie in that folder to be found.
        tr->execute(kUpsertApplication, {upgradeInProgressKey(), QFileInfo(backup).fileName()});
        tr->commit();
    } catch (const std::exception &e) {
        *error = sqlErrorText(e);
        return false;
    }
    return true;
}

// Writes the version and removes the mark in one transaction, then reads the
// version back: a write that did not stick is a failure.
bool storeDatabaseVersion(int version, QString *error)
{
    const QString value = QString::number(version);
    try {
        // The two changes must be committed together. The new version with the mark still there
        // would have a finished upgrade undone at the next start; the old version without the mark
        // would hide an unfinished one.
        auto tr = iAccessDB->startTransaction();
        tr->execute(kUpsertApplication, {APP_BDD_VERSION, value});
        tr->execute(QStringLiteral("DELETE FROM APPLICATION WHERE CLE = ?"), {upgradeInProgressKey()});
        tr->commit();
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

// The data fixes made in code once a version's scripts have run: core's, then those registered.
struct TUpgradeStep {
    // The version being reached: the step runs after the scripts of that version have succeeded.
    int version;
    // Reports failure by throwing; runUpgradeScripts turns the exception into a failed upgrade.
    void (*step)();
};

// The list is built at the first call, so a registration made during static initialisation finds
// it ready whatever the order of the source files. It is returned by reference because
// registerUpgradeStep adds to it.
std::vector<TUpgradeStep> &upgradeSteps()
{
    static std::vector<TUpgradeStep> steps{{8, setEpreuveIdDansCompetitionParametres}};
    return steps;
}

// Goes through each version after the stored one, in order. From 6 to 8 it runs the scripts of 7,
// then those of 8, then setEpreuveIdDansCompetitionParametres; a database already at 8 does not
// get that step again.
bool runUpgradeScripts(int from, int to)
{
    bool ok = true;
    for (int w = from + 1; w <= to && ok; ++w) {
        ok = execScripts(w);
        for (const auto &s : upgradeSteps()) {
            // The test of ok also skips the remaining steps of the version once its scripts or an
            // earlier step have failed.
            if (!ok || s.version != w)
                continue;
            try {
                s.step();
            } catch (const std::exception &e) {
                sLastErrorCheckDatabase = sqlErrorText(e);
                ok = false;
            }
        }
    }
    return ok;
}

} // namespace

void registerUpgradeStep(int version, void (*step)())
{
    // The same function registered twice for one version is kept once. Steps of one version run in
    // the order they were registered, and a step must be registered before updateDatabase runs to
    // be part of it.
    auto &steps = upgradeSteps();
    if (std::none_of(steps.begin(), steps.end(),
                     [&](const TUpgradeStep &s) { return s.version == version && s.step == step; }))
        steps.push_back({version, step});
}

// Returns true when the database is at the required version, whether it already was or has just
// been upgraded. On false, sLastErrorCheckDatabase holds a message meant for the user, with the
// path of the copy once there is one.
bool updateDatabase(const QString &backupToReuse)
{
    sLastErrorCheckDatabase.clear();
    const int required = getVersionDatabaseNecessaireAuLogiciel();
    QString refusal;
    const int stored = readUsableDatabaseVersion(&refusal);
    if (stored < 0) {
        sLastErrorCheckDatabase = refusal;
        return false;
    }
    if (stored >= required) {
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
    QString backup = backupToReuse;
    // A copy given by the caller is used if it still exists, which avoids making a second one;
    // otherwise a new copy is made before anything is changed.
    if (backup.isEmpty() || !QFileInfo::exists(backup)) {
        backup = SaveDB(TFormDataModSGBD::DataModuleDatabaseName(),
                        QStringLiteral("avant_update_structure_database_") + QString::number(required), &error);
        if (backup.isEmpty()) {
            // nothing was changed: the database stays at its version
            sLastErrorCheckDatabase = backupFailedMessage(error);
            return false;
        }
    }
    // Comes after the copy and before the first script. The mark can thus name a file that exists,
    // and a copy just made does not contain the mark, so restoring it removes the mark as well.
    if (!markUpgradeInProgress(backup, &error)) {
        sLastErrorCheckDatabase = QStringLiteral("La mise à jour n'a pas commencé : ") + error +
                                  QStringLiteral("\r\nLa copie de sauvegarde faite avant la mise à jour est : ") +
                                  backup;
        return false;
    }
    interruptionPoint("upgrade.marked");
    bool ok = runUpgradeScripts(stored, required);
    if (ok) {
        interruptionPoint("upgrade.scripts");
        // The version is written only after all scripts and steps have succeeded, so a stored
        // version always stands for a complete structure as far as this upgrade goes.
        ok = storeDatabaseVersion(required, &error);
        if (!ok)
            sLastErrorCheckDatabase = QStringLiteral("Enregistrement de la version de la base impossible : ") + error;
    }
    if (ok) {
        logQuietly(QStringLiteral("BDD VERSION : ") + QString::number(required));
        return true;
    }
    // Kept aside because the message is rebuilt below around the cause of the failure, and the
    // cause is also logged after the restore.
    const QString failure = sLastErrorCheckDatabase;
    QString restoreError;
    if (restoreDatabaseFromBackup(backup, &restoreError)) {
        sLastErrorCheckDatabase =
            failure +
            QStringLiteral("\r\n\r\nLa base de données a été remise dans son état d'avant la mise à jour "
                           "depuis la copie ") +
            backup;
        // the restored file has lost the trace of the attempt: write it again
        logQuietly(QStringLiteral("BDD UPDATE : échec, base restaurée depuis ") + backup);
        logQuietly(failure);
    } else {
        // Without a restore the user needs both reasons, and the path of the copy to put it back
        // by hand.
        sLastErrorCheckDatabase =
            failure + QStringLiteral("\r\n\r\nLa base de données n'a pas été restaurée : ") + restoreError +
            QStringLiteral("\r\nLa copie de sauvegarde faite avant la mise à jour est : ") + backup;
    }
    return false;
}

QString interruptedUpgradeBackup()
{
    const QString name =
        iAccessDB
            ->getQueryStrValue(QStringLiteral("SELECT VALEUR FROM APPLICATION WHERE CLE = ?"), {upgradeInProgressKey()})
            .trimmed();
    // a file name of the database folder, never a path from elsewhere
    return name.isEmpty() ? QString() : GetCommonAppDataDirectoryBdd() + QFileInfo(name).fileName();
}

// Three outcomes: interrupted false when there is no mark; interrupted with an error when the copy
// is missing or cannot be put back; interrupted and restored when the database is back to its
// state before the upgrade.
TUpgradeRecovery recoverInterruptedUpgrade()
{
    TUpgradeRecovery r;
    r.backup = interruptedUpgradeBackup();
    if (r.backup.isEmpty())
        return r;
    r.interrupted = true;
    // Without the copy nothing is touched, so the mark stays and the next start reports the same
    // problem.
    if (!QFileInfo(r.backup).isFile()) {
        r.error = QStringLiteral("la copie de sauvegarde %1 faite avant la mise à jour est introuvable.").arg(r.backup);
        return r;
    }
    r.restored = restoreDatabaseFromBackup(r.backup, &r.error);
    if (r.restored)
        logQuietly(QStringLiteral("Mise à jour interrompue : base restaurée depuis ") + r.backup);
    return r;
}

// ---------------------------------------------------------------- database files

namespace {

// The tables and columns of the schema the file lacks, "TABLE" or "TABLE.COLUMN".
QStringList missingSchemaItems(fb::TFbTransaction &tr)
{
    // One set holds both kinds of name, "TABLE" and "TABLE.COLUMN". If the schema has a table T
    // with columns A and B and the file only has T.A, the result is "T.B".
    QSet<QString> present;
    fb::TFbStatement st(tr, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME), TRIM(RDB$FIELD_NAME) FROM "
                                           "RDB$RELATION_FIELDS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    st.execute();
    while (st.fetch()) {
        present << st.value(0).toString();
        present << st.value(0).toString() + QLatin1Char('.') + st.value(1).toString();
    }
    st.close();
    QStringList missing;
    for (const TSchemaTable &t : schemaTables()) {
        if (!present.contains(t.name)) {
            // A missing table is reported once, without listing its columns.
            missing << t.name;
            continue;
        }
        for (const TSchemaColumn &c : t.columns)
            if (!present.contains(t.name + QLatin1Char('.') + c.name))
                missing << t.name + QLatin1Char('.') + c.name;
    }
    return missing;
}

} // namespace

// Returns an empty text when the file can be used, otherwise the reason why not. The file is
// opened on a connection of its own, so iAccessDB and the database in use are not involved.
QString checkDatabaseFile(const QString &fileName)
{
    if (!QFileInfo(fileName).isFile())
        return QStringLiteral("le fichier %1 n'existe pas.").arg(fileName);
    QString stored;
    QStringList missing;
    // Separates the two kinds of failure in the catch below: before the opening, the file may not
    // be a database at all; after it, the content could not be read.
    bool opened = false;
    try {
        fb::setupEmbeddedEnvironment(GetCommonAppDataDirectory());
        fb::ConnectionOptions o;
        o.password = databaseAdminPassword();
        auto conn = fb::TFbConnection::create(fileName, o);
        conn->open();
        opened = true;
        {
            fb::TFbTransaction tr(conn, true);
            {
                // The inner blocks make the statement end before its transaction, and the
                // transaction before the connection is closed.
                fb::TFbStatement st(tr, QStringLiteral("SELECT VALEUR FROM APPLICATION WHERE CLE = ?"));
                st.execute({APP_BDD_VERSION});
                if (st.fetch())
                    stored = st.value(0).toString().trimmed();
                st.close();
            }
            missing = missingSchemaItems(tr);
            tr.commit();
        }
        conn->close();
    } catch (const std::exception &e) {
        // a file the engine opens but cannot read is a database damaged, not a foreign file
        if (opened)
            return damagedDatabaseMessage(sqlErrorText(e).simplified());
        if (classifyConnexionError(e, fileName) == eConnexionFailure::NotADatabase)
            return QStringLiteral("ce n'est pas une base de données Arenov : le fichier est %1. Reprenez une copie "
                                  "complète du fichier à sa source, puis recommencez.")
                .arg(QFileInfo(fileName).size() == 0 ? QStringLiteral("vide")
                                                     : QStringLiteral("tronqué, endommagé ou d'un autre format"));
        return QStringLiteral("ce n'est pas une base de données Arenov (") + sqlErrorText(e) + QStringLiteral(").");
    }
    QString refusal;
    const int version = parseDatabaseVersion(stored, &refusal);
    if (version < 0)
        return refusal;
    // an older version gets its missing tables and columns from the upgrade
    if (version == getVersionDatabaseNecessaireAuLogiciel() && !missing.isEmpty())
        return QStringLiteral("il manque à cette base de données des éléments de la version %1 : %2.")
            .arg(version)
            .arg(missing.mid(0, 10).join(QStringLiteral(", ")) +
                 (missing.size() > 10 ? QStringLiteral("…") : QString()));
    return {};
}

// Returns the paths of the files removed, so that the caller can report them.
QStringList removeInterruptedFiles()
{
    // a save's temporary is removed only once no save holds it, whoever runs
    QStringList removed = removeSaveFileLeftovers(GetCommonAppDataDirectory());
    // Past this point the files could belong to the other instance, which may still be writing
    // them.
    if (otherInstanceRunning())
        return removed;
    const QString folder = GetCommonAppDataDirectoryBdd();
    const QString database = folder + TFormDataModSGBD::DataModuleDatabaseName();
    if (QFileInfo::exists(creationTemporaryFile(database)) && removeInterruptedCreation(database))
        removed << creationTemporaryFile(database);
    QDir dir(folder);
    // The pattern covers the unfinished copies of SaveDB and the ".restauration.part" file of a
    // restore. A finished backup has lost this ending and is not matched.
    for (const QFileInfo &fi : dir.entryInfoList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden)) {
        if (QFile::remove(fi.absoluteFilePath()))
            removed << fi.absoluteFilePath();
    }
    return removed;
}

// ---------------------------------------------------------------- backup copies

QString backupFileName(const QString &fileName, const QString &reason, const QDateTime &when)
{
    const QString base = GetCommonAppDataDirectoryBdd() + fileName + QLatin1Char('-') + reason + QLatin1Char('-') +
                         when.toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss"));
    QString name = base + QStringLiteral(".fdb");
    // A second copy made in the same second with the same reason gets "-1" before ".fdb", the next
    // one "-2". The ".part" name is tested too, so a copy still being written keeps its name
    // reserved.
    for (int n = 1; QFileInfo::exists(name) || QFileInfo::exists(name + QStringLiteral(".part")); ++n)
        name = base + QStringLiteral("-%1.fdb").arg(n);
    return name;
}

// The text states that no data was changed, so it only suits a copy that fails before the
// operation it protects has begun.
QString backupFailedMessage(const QString &error)
{
    return QStringLiteral("La copie de sauvegarde de la base de données n'a pas pu être faite :\r\n") + error +
           QStringLiteral("\r\nL'opération est annulée, aucune donnée n'a été modifiée.");
}

namespace {

// In use means opened by iAccessDB in this process. Absolute paths are compared, so a relative and
// a full spelling of the same file agree.
bool isDatabaseInUse(const QString &path)
{
    return iAccessDB && QFileInfo(iAccessDB->localDB()).absoluteFilePath() == QFileInfo(path).absoluteFilePath();
}

// Holds the database in backup mode (its main file frozen) for its lifetime.
class TBackupLock {
public:
    // If the statement throws, the object is never built and its destructor does not run, so no
    // END BACKUP is sent for a mode that did not begin.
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
            // a destructor does not raise; the next start ends a backup mode left behind (endInterruptedBackup)
            logSwallowedError(QStringLiteral("SaveDB"), e);
        }
    }
    void end()
    {
        if (!FActive)
            return;
        // Cleared before the statement, so that after a failure the destructor does not send it a
        // second time.
        FActive = false;
        FDb.execSQL(QStringLiteral("ALTER DATABASE END BACKUP"));
    }

private:
    // Only a reference is held: the connection must outlive the lock.
    TDB &FDb;
    bool FActive = false;
};

// The copy of the database in use, consistent and openable, into `part`.
bool copyDatabaseInUse(const QString &source, const QString &part, QFile::Permissions rights, QString *error)
{
    // While the lock is held the main file does not change, so the copy is consistent even if the
    // database is written to. A return or an exception before end() leaves the release to the
    // destructor.
    TBackupLock lock(*iAccessDB);
    if (!copyToNewFile(source, part, rights, error))
        return false;
    interruptionPoint("backup.copied");
    // Called here rather than left to the destructor, so that a failure reaches SaveDB as an
    // exception and the copy is not kept.
    lock.end();
    // the frozen file carries the backup-mode mark: clear it on the copy
    const TToolRun fix = runFirebirdTool(QStringLiteral("nbackup"), {QStringLiteral("-F"), part});
    if (fix.exitCode != 0) {
        *error = fix.error;
        return false;
    }
    // The tool has just modified the copy, so it is flushed to disk before SaveDB gives it its
    // final name.
    if (!syncFile(part)) {
        *error = QStringLiteral("Écriture sur le disque de %1 impossible.").arg(part);
        return false;
    }
    return true;
}

} // namespace

// Returns the full path of the copy, or an empty text on failure, with the reason in error when
// the caller gave one.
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
    QString target = backupFileName(fileName, reason, when);
    // under its final name only once complete: a copy cut short is never taken for a backup
    const QString part = target + QStringLiteral(".part");
    const QFile::Permissions rights = databaseCopyPermissions(source);
    bool ok = false;
    try {
        // An open database has to be frozen while it is copied; a file this connection does not
        // hold is copied directly.
        ok = isDatabaseInUse(source) ? copyDatabaseInUse(source, part, rights, &err)
                                     : copyToNewFile(source, part, rights, &err);
    } catch (const std::exception &e) {
        err = sqlErrorText(e);
        ok = false;
    }
    if (ok) {
        interruptionPoint("backup.complete");
        // The target name was free when it was chosen, but may have been taken since; an existing
        // backup is not overwritten.
        ok = renameNoReplace(part, target, &err);
    }
    if (!ok) {
        QFile::remove(part);
        if (error)
            *error = err;
        return {};
    }
    return target;
}

// Puts a copy in place of the database and reopens the connection. The copy itself is only read,
// so it can serve again. error is written without a test and must not be null.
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
    const QString temp = target + QStringLiteral(".restauration.part");
    // The rights come from the database being replaced, or from the copy when that file no longer
    // exists.
    const QFile::Permissions rights = databaseCopyPermissions(QFileInfo::exists(target) ? target : backupPath);
    QFile::remove(temp);
    try {
        // The connection must be closed before the file is replaced, or it would go on working
        // with the old one. If closing fails, the database file has not been touched.
        closeDatabaseConnexion();
    } catch (const std::exception &e) {
        *error = QStringLiteral("fermeture de la connexion impossible : ") + sqlErrorText(e);
        return false;
    }
    QString copyError;
    bool ok = copyToNewFile(backupPath, temp, rights, &copyError);
    if (!ok) {
        *error = copyError;
    } else {
        interruptionPoint("restore.copied");
        // rename() replaces the file in one step: the database is either the old or the restored one
        ok = renameReplace(temp, target, error);
        if (!ok)
            QFile::remove(temp);
    }
    try {
        // Reopened whether or not the replacement succeeded, so that the application goes on with
        // either the restored database or the previous one.
        if (iAccessDB)
            iAccessDB->openDB();
    } catch (const std::exception &e) {
        // After a failed copy or rename its message is kept, as it is the first cause. A restored
        // file that cannot be reopened still makes the result false.
        if (ok)
            *error = QStringLiteral("réouverture de la base restaurée impossible : ") + sqlErrorText(e);
        ok = false;
    }
    return ok;
}
