#include "exchange/uEchangePostes.h"

#include "core/DataModSGBD.h"
#include "core/uCheckDatabase.h"
#include "core/uSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Copies into a file that must not exist; a failed copy leaves nothing.
QString copyToNew(const QString &source, const QString &target)
{
    if (QFileInfo::exists(target))
        return QStringLiteral("le fichier %1 existe déjà.").arg(target);
    QFile in(source);
    if (!in.copy(target)) {
        QFile::remove(target);
        const QString error = in.errorString();
        return error.isEmpty() ? QStringLiteral("copie de %1 vers %2 impossible.").arg(source, target) : error;
    }
    return {};
}

} // namespace

QString exporterBasePourSatellite(const QString &sDossier)
{
    QString error;
    // a copy of the open file taken under the database's backup lock, so that it is consistent
    const QString backup =
        SaveDB(TFormDataModSGBD::DataModuleDatabaseName(), QStringLiteral("export_satellite"), &error);
    if (backup.isEmpty())
        return error;
    const QString target = QDir(sDossier).filePath(SATELLITE_BASE_FICHIER);
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    error = copyToNew(backup, part);
    QFile::remove(backup);
    if (!error.isEmpty())
        return error;
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        QFile::remove(part);
        return QStringLiteral("le fichier %1 ne peut pas être remplacé.").arg(target);
    }
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        return QStringLiteral("le fichier %1 ne peut pas être créé.").arg(target);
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
    if (QString error = copyToNew(source, part); !error.isEmpty()) {
        *sErreur = error;
        return ibc_ErreurCopie;
    }
    if (QString refusal = checkDatabaseFile(part); !refusal.isEmpty()) {
        QFile::remove(part);
        *sErreur = refusal;
        return ibc_BaseRefusee;
    }
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        *sErreur = QStringLiteral("le fichier %1 ne peut pas être créé.").arg(target);
        return ibc_ErreurCopie;
    }
    return ibc_Ok;
}
