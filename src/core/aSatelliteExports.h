#pragma once
// What the central post keeps of a database it hands to a satellite: the copy
// is marked with the export's identifier, which the satellite's results file
// carries back among its championship's parameters, and its result values
// are read, the common ancestor of both posts' values.

#include <QPair>
#include <QString>
#include <QVector>

// The championship parameters that name the export a satellite's database came from, and its date: a
// results file is merged against that export only when both come with its championship.
inline const QString EXPORT_SATELLITE_CLE = QStringLiteral("EXPORT_SATELLITE");
inline const QString EXPORT_SATELLITE_DATE_CLE = QStringLiteral("EXPORT_SATELLITE_DATE");
// The APPLICATION keys of the merge bases this post keeps (uEchangePostes): a copy handed over keeps none.
inline const QString FUSION_SATELLITE_PREFIXE = QStringLiteral("FUSION_SATELLITE|");

struct recResultatExporte {
    QString structure_numec;
    int championnat_id = 0;
    QString numec_eleve;
    int competition_id = 0;
    int epreuve_id = 0;
    int type_resultat = 0;
    QString valeur;
};

// What a copy handed over holds: the structures' championships it marked, and its result values.
struct TCopieSatelliteMarquee {
    QVector<QPair<QString, int>> championnats; // structure numec, championship
    QVector<recResultatExporte> resultats;
};
// Writes the identifier and the date under every championship of every structure of the
// copy (a database file not in use), drops the merge bases this post kept, and reads what
// the copy holds, in one transaction of a connection of its own. Database errors reach the caller.
TCopieSatelliteMarquee marquerCopieSatellite(const QString &sFichier, const QString &sIdentifiant,
                                             const QString &sDate);

// "NOM Prénom" of the student, for the import's questions; empty when this post does not have it.
QString getEleveNomPrenom(const QString &sEleveNumec);
