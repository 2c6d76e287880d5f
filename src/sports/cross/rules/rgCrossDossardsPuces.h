#pragma once
// The CSV file exchanged with chip timing: the export lists every active
// entry with its race, bib and student; the timing system sends it back with
// places, states and times, which the import checks line by line and writes
// (rank, arrival, state) in one transaction. The file choices are the
// window library's; this reads and writes the bytes.

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QStringList>

class TCompetitions;
class TInscriptions;

inline const QString CROSS_PUCES_ENTETE =
    QStringLiteral("Classement;Compétition;ID course;N° course;Dossard;Nom;Prénom;Date de naissance;Genre;Catégorie;"
                   "Sigle AS;Association Sportive;Ville;Equipe;Relais;Temps (00'00)");
inline const QString CROSS_PUCES_FEEDBACK_PREFIX = QStringLiteral("error_cross_import");

// "cross_export_dossard_puces_" + YYYYMMDDHHmmss + ".csv"
QString crossDossardsPucesFileName(const QDateTime &now);
// A text as one field of the file: "," for ";", spaces for line breaks, "?"
// for what Windows-1252 lacks.
QString crossPucesChamp(const QString &text);
// A run time of the file in seconds, as the export writes it: "1h02'03",
// "12'34" (a trailing double quote ignored, seconds below 60, minutes too
// after hours); 0 for an empty text, -1 for any other text (a sign, letters,
// a missing part) and for a time too large to be one.
qint64 crossPucesTempsSecondes(const QString &text);

// The whole file: header and one line per active entry, by race and bib;
// Windows-1252, CR LF. The race numbers follow the start times of `competitions`.
QByteArray dossardsPucesExportData(const TInscriptions &inscriptions, const TCompetitions &competitions);
// What a championship's file can hold: a file larger (in bytes), or with more
// lines, is refused whole before anything is written; a line longer (in
// characters) is refused alone, a first line longer refuses the file, which
// is then read no further; the feedback shows its first lines and then one
// summary line.
inline constexpr qint64 CROSS_PUCES_TAILLE_MAX = 16 * 1024 * 1024;
inline constexpr int CROSS_PUCES_LIGNES_MAX = 100000;
inline constexpr int CROSS_PUCES_LIGNE_MAX = 4096;
inline constexpr int CROSS_PUCES_FEEDBACK_MAX = 500;

struct rCrossPucesImport {
    QString refus; // the whole file refused (too large, empty, header only...): nothing written
    QStringList feedback;
};

// Reads the file line by line (lines ended by CR LF, LF or CR; each UTF-8,
// else Windows-1252), writes every valid line in one transaction and sets the
// written values on the entries; one feedback line per outcome. A refused write
// leaves nothing written and says so on every line that would have written.
// sFileName names the file in the messages.
rCrossPucesImport dossardsPucesImport(QIODevice &in, const QString &sFileName, TInscriptions &inscriptions,
                                      const TCompetitions &competitions);
// The same on bytes; a refused file answers its message as the one line.
QStringList dossardsPucesImportData(const QByteArray &data, TInscriptions &inscriptions,
                                    const TCompetitions &competitions);

// The workstation setting of the last folder of the chip-timing files.
inline const QString PARAM_CROSS_DOSSARD_PUCE_DIRECTORY = QStringLiteral("CROSS_DOSSARD_PUCE_DIRECTORY");
// That folder, the temporary folder when unset or gone.
QString getCrossDossardPuceDirectory();
