#pragma once
// The database handed from the central post to a satellite: "OBRIX.SDB",
// which the satellite's next start takes in place of its own database; and
// what the central post keeps to merge the satellite's results files back:
// the values it handed over, then what each import of that export settled.

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

class TSqlBatch;

inline const QString SATELLITE_BASE_FICHIER = QStringLiteral("OBRIX.SDB");

// Writes a consistent copy of the open database as "OBRIX.SDB" into the
// folder: copied under the backup lock, written whole under a temporary name,
// flushed, and renamed over an earlier one in one step, which stays whole until
// then. The copy carries the export's identifier and date, and this post keeps its
// result values (lireExportSatellite). Empty on success, else the reason in
// French with the system's cause.
QString exporterBasePourSatellite(const QString &sDossier);

// What this post handed to satellites, one file per export, beside its database.
QString dossierExportsSatellites();

QString cleResultatSatellite(const QString &sNumecEleve, int nCompetitionId, int nEpreuveId, int nTypeResultat);

// The result values of one structure's championship as an export handed them over: what both posts started from.
struct TExportSatellite {
    QString identifiant;
    QString date; // as the copy carries it
    QDateTime quand;
    QHash<QString, QString> valeurs; // by cleResultatSatellite
};

// What the export a results file names is to this post.
enum eExportLu {
    el_Connu,           // kept here, of that championship, at that date
    el_SansIdentifiant, // the file names no export
    el_Inconnu,         // no export of that identifier kept here (made elsewhere, or its file gone)
    el_AutreExport,     // kept here, but not of that championship or not at that date
    el_Endommage        // its kept file is no regular file, cannot be read, or is damaged
};
struct TExportSatelliteLu {
    eExportLu etat = el_SansIdentifiant;
    std::optional<TExportSatellite> exportSatellite; // el_Connu
    QString raison;                                  // el_AutreExport, el_Endommage: why, in French
};
// The export of that identifier and date for the structure's championship, as the file's
// CHAMPIONNAT element names them. A kept file that is not a regular file is not opened.
TExportSatelliteLu lireExportSatellite(const QString &sIdentifiant, const QString &sDate,
                                       const QString &sStructureNumec, int nChampionnatId);

// What the imports of an export's results files settled for one structure's championship: what the satellite
// sent last, and what this post held once that was merged. Before the first import, both are the hand-over's.
struct TBaseFusion {
    QString generation;             // empty: the hand-over's
    QHash<QString, QString> envoye; // by cleResultatSatellite
    QHash<QString, QString> regle;
};
// The base the database names (read through the thread's access, in the transaction that runs), else the
// hand-over's; none, *raison saying why, when the file it names is missing or damaged.
std::optional<TBaseFusion> lireBaseFusion(const TExportSatellite &e, const QString &sStructureNumec, int nChampionnatId,
                                          QString *raison);
// The generation of that base the database names now (empty: the hand-over's).
QString generationBaseFusion(const QString &sIdentifiant, const QString &sStructureNumec, int nChampionnatId);
// Writes the base's next generation into a file of its own (from any thread: no database): its generation;
// empty, *erreur saying why, when the file could not be written.
QString ecrireFichierBaseFusion(const QString &sIdentifiant, const QString &sStructureNumec, int nChampionnatId,
                                const TBaseFusion &base, QString *erreur);
// Names that generation in the batch: it is the base once the batch's transaction commits, the one before until
// then. Database errors reach the caller.
void nommerBaseFusion(TSqlBatch &batch, const QString &sIdentifiant, const QString &sStructureNumec, int nChampionnatId,
                      const QString &generation);
// The file of that generation, written for an import that did not commit.
void oublierBaseFusion(const QString &sIdentifiant, const QString &sStructureNumec, int nChampionnatId,
                       const QString &generation);
// Once the import committed: the files of the generations before `precedente` go (that one stays, for a
// restored backup of the database before the import).
void oublierBasesFusion(const QString &sIdentifiant, const QString &sStructureNumec, int nChampionnatId,
                        const QString &courante, const QString &precedente);

enum eImportBaseCentrale {
    ibc_Ok,
    ibc_FichierInexistant, // no "OBRIX.SDB" in the folder
    ibc_ErreurCopie,       // the copy failed (a stale "OBRIX.SDB" in the database folder included)
    ibc_BaseRefusee        // the file is no database of this program at a usable version
};
// Copies the folder's "OBRIX.SDB" into the database folder once it opens as
// a database of this program; *sErreur gets the reason of a failure.
eImportBaseCentrale importerBaseCentrale(const QString &sDossier, QString *sErreur);
