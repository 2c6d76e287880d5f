#include "exchange/uEchangePostes.h"

#include "core/DataModSGBD.h"
#include "core/uCheckDatabase.h"
#include "core/uFileTools.h"
#include "core/uSession.h"
#include "platform/InterruptionPoints.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString exporterBasePourSatellite(const QString &sDossier)
{
    QString error;
    // a copy of the open file taken under the database's backup lock, so that it is consistent
    const QString backup =
        SaveDB(TFormDataModSGBD::DataModuleDatabaseName(), QStringLiteral("export_satellite"), &error);
    if (backup.isEmpty())
        return error;
    const QString target = QDir(sDossier).filePath(SATELLITE_BASE_FICHIER);
    // ".part": left by an interrupted hand-over, removed by the next one
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    const bool copied = copyToNewFile(backup, part, databaseCopyPermissions(backup), &error);
    QFile::remove(backup);
    if (!copied)
        return error;
    interruptionPoint("remise.renommage");
    // the earlier copy is replaced in the same step: the folder always holds one whole
    if (!renameReplace(part, target, &error)) {
        QFile::remove(part);
        return error;
    }
    return {};
}

eImportBaseCentrale importerBaseCentrale(const QString &sDossier, QString *sErreur)
{
    const QString source = QDir(sDossier).filePath(SATELLITE_BASE_FICHIER);
    if (!QFileInfo(source).isFile())
        return ibc_FichierInexistant;
    const QString target = GetCommonAppDataDirectoryBdd() + SATELLITE_BASE_FICHIER;
    if (QFileInfo::exists(target)) {
        *sErreur = QStringLiteral("le fichier %1 existe déjà.").arg(target);
        return ibc_ErreurCopie;
    }
    // ".part": a copy left by an interruption is removed at the next start
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    if (!copyToNewFile(source, part, databaseCopyPermissions(source), sErreur))
        return ibc_ErreurCopie;
    if (QString refusal = checkDatabaseFile(part); !refusal.isEmpty()) {
        QFile::remove(part);
        *sErreur = refusal;
        return ibc_BaseRefusee;
    }
    if (!renameNoReplace(part, target, sErreur)) {
        QFile::remove(part);
        return ibc_ErreurCopie;
    }
    return ibc_Ok;
}
