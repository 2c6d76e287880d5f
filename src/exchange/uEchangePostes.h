#pragma once
// The database handed from the central post to a satellite: "OBRIX.SDB",
// which the satellite's next start takes in place of its own database.

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

inline const QString SATELLITE_BASE_FICHIER = QStringLiteral("OBRIX.SDB");

// Writes a consistent copy of the open database as "OBRIX.SDB" into the
// folder: copied under the backup lock, written whole under a temporary name,
// flushed, and renamed over an earlier one in one step, which stays whole until
// then. The copy carries the export's identifier, and this post keeps its
// result values (exportSatelliteConnu). Empty on success, else the reason in
// French with the system's cause.
QString exporterBasePourSatellite(const QString &sDossier);

// What this post handed to satellites, one file per export, beside its database.
QString dossierExportsSatellites();

// The result values of one structure's championship as an export handed them over:
// what both posts started from.
struct TExportSatellite {
    QDateTime quand;
    QHash<QString, QString> valeurs; // by cleResultatSatellite
};
QString cleResultatSatellite(const QString &sNumecEleve, int nCompetitionId, int nEpreuveId, int nTypeResultat);
// The export of that identifier for the structure's championship; none when this post does not
// know it (made elsewhere, or its file gone or unreadable).
std::optional<TExportSatellite> exportSatelliteConnu(const QString &sIdentifiant, const QString &sStructureNumec,
                                                     int nChampionnatId);

enum eImportBaseCentrale {
    ibc_Ok,
    ibc_FichierInexistant, // no "OBRIX.SDB" in the folder
    ibc_ErreurCopie,       // the copy failed (a stale "OBRIX.SDB" in the database folder included)
    ibc_BaseRefusee        // the file is no database of this program at a usable version
};
// Copies the folder's "OBRIX.SDB" into the database folder once it opens as
// a database of this program; *sErreur gets the reason of a failure.
eImportBaseCentrale importerBaseCentrale(const QString &sDossier, QString *sErreur);
