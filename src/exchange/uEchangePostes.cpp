/*
 * Hands the open database to a satellite as a marked copy, brings such a copy into the database
 * folder, and keeps on disk what later merges compare against. An export leaves one JSON file
 * named by its identifier, whose values serve as the first merge base. Each later base is a
 * separate ".fusion" file, and an application parameter holds the generation that counts, so the
 * database transaction decides between files. An import therefore calls ecrireFichierBaseFusion,
 * then nommerBaseFusion in its batch, and after the commit oublierBasesFusion; without a commit,
 * oublierBaseFusion drops the new file.
 */
#include "exchange/uEchangePostes.h"

#include "core/DataModSGBD.h"
#include "core/aApplication.h"
#include "core/aCommon.h"
#include "core/aSatelliteExports.h"
#include "core/uCheckDatabase.h"
#include "core/uClock.h"
#include "core/uDebugLog.h"
#include "core/uFileTools.h"
#include "core/uSession.h"
#include "platform/InterruptionPoints.h"
#include "platform/SaveFile.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <cerrno>

namespace {

// An identifier read from a satellite's file names a file here: nothing but these characters.
bool identifiantExportValide(const QString &id)
{
    // Static, so the pattern is compiled once. The identifiers made by garderExportSatellite, 36
    // hex digits and hyphens, fit it.
    static const QRegularExpression re(QStringLiteral("^[0-9A-Za-z-]{1,64}$"));
    return re.match(id).hasMatch();
}

// Joins the id as it stands: one that comes from outside must first pass identifiantExportValide,
// as in lireExportSatellite.
QString fichierExportSatellite(const QString &id)
{
    return dossierExportsSatellites() + id + QStringLiteral(".json");
}

// A structure's championship in a file name: its numec may hold any character.
QString empreinteChampionnat(const QString &sStructureNumec, int nChampionnatId)
{
    // Without the separator, numec "1" with id 23 and numec "12" with id 3 would both hash "123"
    // and share their files.
    const QByteArray cle = (sStructureNumec + QLatin1Char('\x1f') + QString::number(nChampionnatId)).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(cle, QCryptographicHash::Sha1).toHex().left(16));
}

// The part common to all generations of one export and championship; oublierBasesFusion lists the
// folder by it, so both must build names the same way.
QString prefixeBaseFusion(const QString &id, const QString &sStructureNumec, int nChampionnatId)
{
    return id + QStringLiteral(".fusion-") + empreinteChampionnat(sStructureNumec, nChampionnatId) + QLatin1Char('-');
}

// The name reads id, ".fusion-", 16 hex digits for the championship, "-", the generation,
// ".fusion".
QString fichierBaseFusion(const QString &id, const QString &sStructureNumec, int nChampionnatId,
                          const QString &generation)
{
    return dossierExportsSatellites() + prefixeBaseFusion(id, sStructureNumec, nChampionnatId) + generation +
           QStringLiteral(".fusion");
}

// The numec goes last because it may itself hold a bar: the first two bars still delimit the id
// and the number.
QString cleBaseFusion(const QString &id, const QString &sStructureNumec, int nChampionnatId)
{
    return FUSION_SATELLITE_PREFIXE + id + QLatin1Char('|') + QString::number(nChampionnatId) + QLatin1Char('|') +
           sStructureNumec;
}

// Absent is kept apart from refused because callers differ: a missing export file means an unknown
// export, while a missing merge base is an error.
enum eFichierGarde { fg_Absent, fg_Lu, fg_Refuse };

// A file this post kept, read only when it is a regular file (a pipe would hold the reading for ever);
// *raison says why it is refused.
eFichierGarde lireFichierGarde(const QString &path, QByteArray *octets, QString *raison)
{
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one; the second test makes such a link a
    // refusal instead of an absence.
    if (!info.exists() && !info.isSymLink())
        return fg_Absent;
    const QString nom = QDir::toNativeSeparators(path);
    if (!info.isFile()) {
        *raison = QStringLiteral("%1 n'est pas un fichier ordinaire").arg(nom);
        return fg_Refuse;
    }
    QFile f(path);
    // Cleared so that a failed open cannot report an older error's text.
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) {
        *raison = QStringLiteral("%1 ne peut pas être lu (%2)").arg(nom, systemErrorText(errno));
        return fg_Refuse;
    }
    *octets = f.readAll();
    return fg_Lu;
}

// A parse error and a valid document that is not an object, such as an array, both give fg_Refuse;
// *doc is written only with fg_Lu.
eFichierGarde lireJsonGarde(const QString &path, QJsonObject *doc, QString *raison)
{
    QByteArray octets;
    const eFichierGarde lu = lireFichierGarde(path, &octets, raison);
    if (lu != fg_Lu)
        return lu;
    QJsonParseError fault;
    const QJsonDocument json = QJsonDocument::fromJson(octets, &fault);
    if (fault.error != QJsonParseError::NoError || !json.isObject()) {
        *raison = QStringLiteral("%1 est endommagé (%2)")
                      .arg(QDir::toNativeSeparators(path), fault.error != QJsonParseError::NoError
                                                               ? fault.errorString()
                                                               : QStringLiteral("pas un objet JSON"));
        return fg_Refuse;
    }
    *doc = json.object();
    return fg_Lu;
}

// A merge base's file: its mark, what the satellite sent, and where this post's values differ from it.
const QByteArray kBaseFusionMarque = QByteArrayLiteral("ARENOV-FUSION-1");

// Stores regle as its differences from envoye. With envoye {a=1, b=2, c=3} and regle {a=1, b=5,
// d=4}, the file holds envoye, then {b=5, d=4}, then the absent key c. The generation is not
// written, as the file's name carries it.
QByteArray baseFusionOctets(const TBaseFusion &base)
{
    QHash<QString, QString> regle;
    QStringList absentes;
    for (auto it = base.regle.cbegin(); it != base.regle.cend(); ++it)
        if (const auto e = base.envoye.constFind(it.key()); e == base.envoye.cend() || *e != it.value())
            regle.insert(it.key(), it.value());
    for (auto it = base.envoye.cbegin(); it != base.envoye.cend(); ++it)
        if (!base.regle.contains(it.key()))
            absentes << it.key();
    QByteArray octets;
    QDataStream out(&octets, QIODevice::WriteOnly);
    // Fixed, and the same as in baseFusionDe, so that the encoding does not follow the Qt version
    // in use. Changing it on one side alone makes kept files unreadable.
    out.setVersion(QDataStream::Qt_6_0);
    out << kBaseFusionMarque << base.envoye << regle << absentes;
    return octets;
}

// Reverses baseFusionOctets. On false, *base may already be partly filled and must be dropped, as
// lireBaseFusion does.
bool baseFusionDe(const QByteArray &octets, TBaseFusion *base)
{
    QDataStream in(octets);
    in.setVersion(QDataStream::Qt_6_0);
    QByteArray marque;
    QHash<QString, QString> regle;
    QStringList absentes;
    in >> marque >> base->envoye >> regle >> absentes;
    // Truncated data shows in the status, another kind of file in the mark, and extra bytes in
    // atEnd.
    if (in.status() != QDataStream::Ok || marque != kBaseFusionMarque || !in.atEnd())
        return false;
    // Starts from what was sent, lays the differences over it, then takes out the absent keys:
    // {a=1, b=2, c=3} becomes {a=1, b=5, c=3, d=4}, then {a=1, b=5, d=4}.
    base->regle = base->envoye;
    for (auto it = regle.cbegin(); it != regle.cend(); ++it)
        base->regle.insert(it.key(), it.value());
    for (const QString &k : std::as_const(absentes))
        base->regle.remove(k);
    return true;
}

// The copy's mark and, beside this database, what it holds; empty on success.
QString garderExportSatellite(const QString &copie)
{
    // A new identifier for each export: it marks the copy and names the JSON file, which is how a
    // results file finds its way back to these values.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The same text goes into the copy and the JSON file, since lireExportSatellite compares the
    // two dates as strings.
    const QString date = appClock().currentDateTime().toString(Qt::ISODateWithMs);
    QJsonArray championnats, resultats;
    try {
        const TCopieSatelliteMarquee marquee = marquerCopieSatellite(copie, id, date);
        for (const auto &[structure, championnat] : marquee.championnats)
            championnats.append(QJsonArray{structure, championnat});
        // The position of each value is the format: lireExportSatellite reads these seven by index
        // and skips rows of another length, so a change here must be made there too.
        for (const recResultatExporte &r : marquee.resultats)
            resultats.append(QJsonArray{r.structure_numec, r.championnat_id, r.numec_eleve, r.competition_id,
                                        r.epreuve_id, r.type_resultat, r.valeur});
    } catch (const std::exception &e) {
        // Returned before anything is written, so a copy that could not be marked leaves no JSON
        // file.
        return sqlErrorText(e);
    }
    const QJsonObject doc{{QStringLiteral("date"), date},
                          {QStringLiteral("championnats"), championnats},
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
    // The trailing slash belongs to the result, because callers append file names directly.
    return GetCommonAppDataDirectoryBdd() + QStringLiteral("Exports_satellites/");
}

// The three numbers come last and cannot contain the separator, so different results get different
// keys whatever the numec holds. The export's values and both sides of a merge base are matched by
// this key.
QString cleResultatSatellite(const QString &sNumecEleve, int nCompetitionId, int nEpreuveId, int nTypeResultat)
{
    return sNumecEleve + QLatin1Char('\x1f') + QString::number(nCompetitionId) + QLatin1Char('\x1f') +
           QString::number(nEpreuveId) + QLatin1Char('\x1f') + QString::number(nTypeResultat);
}

// The tests run from the vaguest answer to the most precise: no identifier, no kept file, an
// unusable file, another championship or date, and only then el_Connu with the values. The export
// is filled in for that last state alone.
TExportSatelliteLu lireExportSatellite(const QString &sIdentifiant, const QString &sDate,
                                       const QString &sStructureNumec, int nChampionnatId)
{
    TExportSatelliteLu lu;
    if (sIdentifiant.isEmpty())
        return lu;
    // Covers both exits that follow: a malformed identifier is answered like one without a kept
    // file, and never reaches the file system.
    lu.etat = el_Inconnu;
    if (!identifiantExportValide(sIdentifiant))
        return lu;
    QJsonObject doc;
    QString raison;
    switch (lireJsonGarde(fichierExportSatellite(sIdentifiant), &doc, &raison)) {
    case fg_Absent:
        return lu;
    case fg_Refuse:
        lu.etat = el_Endommage;
        lu.raison = QStringLiteral("le fichier que ce poste a gardé de cet export, ") + raison;
        return lu;
    case fg_Lu:
        break;
    }
    TExportSatellite e;
    e.identifiant = sIdentifiant;
    e.date = doc.value(QStringLiteral("date")).toString();
    e.quand = QDateTime::fromString(e.date, Qt::ISODateWithMs);
    const QJsonValue championnats = doc.value(QStringLiteral("championnats"));
    const QJsonValue resultats = doc.value(QStringLiteral("resultats"));
    // An empty array passes, since an export may hold no results; a missing key or a value of
    // another type does not.
    if (!e.quand.isValid() || !championnats.isArray() || !resultats.isArray()) {
        lu.etat = el_Endommage;
        lu.raison = QStringLiteral("le fichier que ce poste a gardé de cet export, %1, est endommagé (sa date ou ses "
                                   "valeurs manquent)")
                        .arg(QDir::toNativeSeparators(fichierExportSatellite(sIdentifiant)));
        return lu;
    }
    // an identifier is taken with its championship and its date, never alone
    const QJsonArray marques = championnats.toArray();
    const bool championnat = std::any_of(marques.begin(), marques.end(), [&](const QJsonValue &c) {
        const QJsonArray a = c.toArray();
        return a.size() == 2 && a.at(0).toString() == sStructureNumec && a.at(1).toInt() == nChampionnatId;
    });
    // The date must match to the character, not merely denote the same instant. When both tests
    // fail, the championship is the reason given.
    if (!championnat || sDate != e.date) {
        lu.etat = el_AutreExport;
        lu.raison = !championnat ? QStringLiteral("l'export qu'il nomme n'a pas remis ce championnat")
                                 : QStringLiteral("il ne porte pas la date de l'export qu'il nomme (%1)")
                                       .arg(e.quand.toString(QStringLiteral("dd/MM/yyyy à HH:mm")));
        return lu;
    }
    for (const QJsonValue v : resultats.toArray()) {
        const QJsonArray r = v.toArray();
        // One file holds the results of every championship handed over, so rows of the others are
        // passed over without being treated as damage.
        if (r.size() != 7 || r.at(0).toString() != sStructureNumec || r.at(1).toInt() != nChampionnatId)
            continue;
        e.valeurs.insert(cleResultatSatellite(r.at(2).toString(), r.at(3).toInt(), r.at(4).toInt(), r.at(5).toInt()),
                         r.at(6).toString());
    }
    lu.etat = el_Connu;
    lu.exportSatellite = std::move(e);
    return lu;
}

QString generationBaseFusion(const QString &sIdentifiant, const QString &sStructureNumec, int nChampionnatId)
{
    return readApplicationParametre(cleBaseFusion(sIdentifiant, sStructureNumec, nChampionnatId));
}

// Gives the two sets of values the next merge starts from. It falls back on the hand-over only
// when the database names no generation; a named file that fails to load gives nullopt, because
// the older values would ignore what earlier imports settled.
std::optional<TBaseFusion> lireBaseFusion(const TExportSatellite &e, const QString &sStructureNumec, int nChampionnatId,
                                          QString *raison)
{
    TBaseFusion base;
    base.generation = generationBaseFusion(e.identifiant, sStructureNumec, nChampionnatId);
    if (base.generation.isEmpty()) {
        // Before a first import, the satellite and this post started from the same values, so both
        // sides are equal.
        base.envoye = base.regle = e.valeurs;
        return base;
    }
    const QString path = fichierBaseFusion(e.identifiant, sStructureNumec, nChampionnatId, base.generation);
    QByteArray octets;
    switch (lireFichierGarde(path, &octets, raison)) {
    // lireFichierGarde leaves *raison alone for an absent file, hence the text set here; for a
    // refusal it has already filled it.
    case fg_Absent:
        *raison = QStringLiteral("%1, que ce poste a gardé de son dernier import de cet export, a disparu")
                      .arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    case fg_Refuse:
        return std::nullopt;
    case fg_Lu:
        break;
    }
    if (!baseFusionDe(octets, &base)) {
        *raison = QStringLiteral("%1 est endommagé (ses valeurs ne se lisent pas)").arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    return base;
}

QString ecrireFichierBaseFusion(const QString &sIdentifiant, const QString &sStructureNumec, int nChampionnatId,
                                const TBaseFusion &base, QString *erreur)
{
    // Random, so it never reuses the name of a file the database may still point to. The
    // generation already in base is ignored.
    const QString generation = QUuid::createUuid().toString(QUuid::Id128);
    QDir().mkpath(dossierExportsSatellites());
    // a file of its own: the one the database names until the commit stays as it is
    if (!saveFile(fichierBaseFusion(sIdentifiant, sStructureNumec, nChampionnatId, generation), baseFusionOctets(base),
                  erreur))
        return {};
    return generation;
}

// To be called with the non-empty result of ecrireFichierBaseFusion: an empty generation would
// stand for the hand-over's values again.
void nommerBaseFusion(TSqlBatch &batch, const QString &sIdentifiant, const QString &sStructureNumec, int nChampionnatId,
                      const QString &generation)
{
    writeApplicationParametre(batch, cleBaseFusion(sIdentifiant, sStructureNumec, nChampionnatId), generation);
}

// The database must not name this generation, otherwise the next lireBaseFusion would report its
// file as missing.
void oublierBaseFusion(const QString &sIdentifiant, const QString &sStructureNumec, int nChampionnatId,
                       const QString &generation)
{
    QFile::remove(fichierBaseFusion(sIdentifiant, sStructureNumec, nChampionnatId, generation));
}

void oublierBasesFusion(const QString &sIdentifiant, const QString &sStructureNumec, int nChampionnatId,
                        const QString &courante, const QString &precedente)
{
    const QString prefixe = prefixeBaseFusion(sIdentifiant, sStructureNumec, nChampionnatId);
    QDir dossier(dossierExportsSatellites());
    // The prefix includes the championship's hash, so the bases of the export's other
    // championships are not listed.
    for (const QString &nom : dossier.entryList({prefixe + QStringLiteral("*.fusion")}, QDir::Files)) {
        // Seven is the length of ".fusion": after the prefix, "4be1.fusion" gives "4be1".
        const QString generation = nom.mid(prefixe.size()).chopped(7);
        // A file that cannot be removed is only logged, since the import is already committed; the
        // next call lists it again.
        if (generation != courante && generation != precedente && !dossier.remove(nom))
            logIgnoredError(QStringLiteral("oublierBasesFusion"), dossier.filePath(nom) + QStringLiteral(" gardé"));
    }
}

QString exporterBasePourSatellite(const QString &sDossier)
{
    QString error;
    // a copy of the open file taken under the database's backup lock, so that it is consistent
    const QString backup =
        SaveDB(TFormDataModSGBD::DataModuleDatabaseName(), QStringLiteral("export_satellite"), &error);
    // From here on the backup is a working file, removed on success and on failure alike.
    if (backup.isEmpty())
        return error;
    // without what was handed over, a satellite's file could not be merged with this post's corrections
    if (error = garderExportSatellite(backup); !error.isEmpty()) {
        // The values are kept before anything reaches the folder, so a failure here leaves the
        // satellite's earlier copy in place.
        QFile::remove(backup);
        return error;
    }
    const QString target = QDir(sDossier).filePath(SATELLITE_BASE_FICHIER);
    // ".part": left by an interrupted hand-over, removed by the next one
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    const bool copied = copyToNewFile(backup, part, databaseCopyPermissions(backup), &error);
    // Removed before the outcome is tested, so it goes whether or not the copy succeeded.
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

// Copies under a temporary name, checks the copy, and only then gives it the final name. *sErreur
// stays untouched for ibc_FichierInexistant, so the caller supplies that message.
eImportBaseCentrale importerBaseCentrale(const QString &sDossier, QString *sErreur)
{
    const QString source = QDir(sDossier).filePath(SATELLITE_BASE_FICHIER);
    if (!QFileInfo(source).isFile())
        return ibc_FichierInexistant;
    const QString target = GetCommonAppDataDirectoryBdd() + SATELLITE_BASE_FICHIER;
    // A base already waiting under this name is refused, not replaced.
    if (QFileInfo::exists(target)) {
        *sErreur = QStringLiteral("le fichier %1 existe déjà.").arg(target);
        return ibc_ErreurCopie;
    }
    // ".part": a copy left by an interruption is removed at the next start
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    if (!copyToNewFile(source, part, databaseCopyPermissions(source), sErreur))
        return ibc_ErreurCopie;
    // The check reads the copy and not the source, so the file accepted is the very one renamed
    // below, even if the folder's content changes meanwhile.
    if (QString refusal = checkDatabaseFile(part); !refusal.isEmpty()) {
        QFile::remove(part);
        *sErreur = refusal;
        return ibc_BaseRefusee;
    }
    // Does not overwrite, unlike the export's rename: a target that appeared since the test above
    // ends in ibc_ErreurCopie.
    if (!renameNoReplace(part, target, sErreur)) {
        QFile::remove(part);
        return ibc_ErreurCopie;
    }
    return ibc_Ok;
}
