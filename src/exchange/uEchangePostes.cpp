#include "exchange/uEchangePostes.h"

#include "core/DataModSGBD.h"
#include "core/aSatelliteExports.h"
#include "core/uCheckDatabase.h"
#include "core/uClock.h"
#include "core/uDebugLog.h"
#include "core/uFileTools.h"
#include "core/uSession.h"
#include "platform/InterruptionPoints.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

namespace {

// An identifier read from a satellite's file names a file here: nothing but these characters.
bool identifiantExportValide(const QString &id)
{
    static const QRegularExpression re(QStringLiteral("^[0-9A-Za-z-]{1,64}$"));
    return re.match(id).hasMatch();
}

QString fichierExportSatellite(const QString &id)
{
    return dossierExportsSatellites() + id + QStringLiteral(".json");
}

// The copy's mark and, beside this database, its result values; empty on success.
QString garderExportSatellite(const QString &copie)
{
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QJsonArray resultats;
    try {
        for (const recResultatExporte &r : marquerCopieSatellite(copie, id))
            resultats.append(QJsonArray{r.structure_numec, r.championnat_id, r.numec_eleve, r.competition_id,
                                        r.epreuve_id, r.type_resultat, r.valeur});
    } catch (const std::exception &e) {
        return sqlErrorText(e);
    }
    const QJsonObject doc{{QStringLiteral("date"), appClock().currentDateTime().toString(Qt::ISODate)},
                          {QStringLiteral("resultats"), resultats}};
    QDir().mkpath(dossierExportsSatellites());
    QString error;
    if (!saveFile(fichierExportSatellite(id), QJsonDocument(doc).toJson(QJsonDocument::Compact), &error))
        return error;
    return {};
}

} // namespace

QString dossierExportsSatellites()
{
    return GetCommonAppDataDirectoryBdd() + QStringLiteral("Exports_satellites/");
}

QString cleResultatSatellite(const QString &sNumecEleve, int nCompetitionId, int nEpreuveId, int nTypeResultat)
{
    return sNumecEleve + QLatin1Char('\x1f') + QString::number(nCompetitionId) + QLatin1Char('\x1f') +
           QString::number(nEpreuveId) + QLatin1Char('\x1f') + QString::number(nTypeResultat);
}

std::optional<TExportSatellite> exportSatelliteConnu(const QString &sIdentifiant, const QString &sStructureNumec,
                                                     int nChampionnatId)
{
    if (!identifiantExportValide(sIdentifiant))
        return std::nullopt;
    QFile f(fichierExportSatellite(sIdentifiant));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError fault;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &fault);
    if (fault.error != QJsonParseError::NoError || !doc.isObject()) {
        // a kept export that cannot be read is one this post no longer knows: the import asks
        logIgnoredError(QStringLiteral("exportSatelliteConnu"),
                        f.fileName() + QStringLiteral(" : ") + fault.errorString());
        return std::nullopt;
    }
    TExportSatellite e;
    e.quand = QDateTime::fromString(doc.object().value(QStringLiteral("date")).toString(), Qt::ISODate);
    for (const QJsonValue v : doc.object().value(QStringLiteral("resultats")).toArray()) {
        const QJsonArray r = v.toArray();
        if (r.size() != 7 || r.at(0).toString() != sStructureNumec || r.at(1).toInt() != nChampionnatId)
            continue;
        e.valeurs.insert(cleResultatSatellite(r.at(2).toString(), r.at(3).toInt(), r.at(4).toInt(), r.at(5).toInt()),
                         r.at(6).toString());
    }
    return e;
}

QString exporterBasePourSatellite(const QString &sDossier)
{
    QString error;
    // a copy of the open file taken under the database's backup lock, so that it is consistent
    const QString backup =
        SaveDB(TFormDataModSGBD::DataModuleDatabaseName(), QStringLiteral("export_satellite"), &error);
    if (backup.isEmpty())
        return error;
    // without what was handed over, a satellite's file could not be merged with this post's corrections
    if (error = garderExportSatellite(backup); !error.isEmpty()) {
        QFile::remove(backup);
        return error;
    }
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
