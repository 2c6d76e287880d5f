#pragma once
// What the central post keeps of a database it hands to a satellite: the copy
// is marked with the export's identifier, which the satellite's results file
// carries back among its championship's parameters, and its result values
// are read, the common ancestor of both posts' values.

#include <QString>
#include <QVector>

// The championship parameter that names the export a satellite's database came from.
inline const QString EXPORT_SATELLITE_CLE = QStringLiteral("EXPORT_SATELLITE");

struct recResultatExporte {
    QString structure_numec;
    int championnat_id = 0;
    QString numec_eleve;
    int competition_id = 0;
    int epreuve_id = 0;
    int type_resultat = 0;
    QString valeur;
};

// Writes the identifier under every championship of every structure of the
// copy (a database file not in use) and reads its result values, in one
// transaction of a connection of its own. Database errors reach the caller.
QVector<recResultatExporte> marquerCopieSatellite(const QString &sFichier, const QString &sIdentifiant);

// "NOM Prénom" of the student, for the import's questions; empty when this post does not have it.
QString getEleveNomPrenom(const QString &sEleveNumec);
