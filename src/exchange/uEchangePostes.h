#pragma once
// The database handed from the central post to a satellite: "OBRIX.SDB",
// which the satellite's next start takes in place of its own database.

#include <QString>

inline const QString SATELLITE_BASE_FICHIER = QStringLiteral("OBRIX.SDB");

// Writes a consistent copy of the open database as "OBRIX.SDB" into the
// folder: copied under the backup lock, written whole under a temporary name,
// flushed, and renamed over an earlier one in one step, which stays whole until
// then. Empty on success, else the reason in French with the system's cause.
QString exporterBasePourSatellite(const QString &sDossier);

enum eImportBaseCentrale {
    ibc_Ok,
    ibc_FichierInexistant, // no "OBRIX.SDB" in the folder
    ibc_ErreurCopie,       // the copy failed (a stale "OBRIX.SDB" in the database folder included)
    ibc_BaseRefusee        // the file is no database of this program at a usable version
};
// Copies the folder's "OBRIX.SDB" into the database folder once it opens as
// a database of this program; *sErreur gets the reason of a failure.
eImportBaseCentrale importerBaseCentrale(const QString &sDossier, QString *sErreur);
