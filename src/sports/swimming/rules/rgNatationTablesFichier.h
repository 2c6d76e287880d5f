#pragma once
// The text files of the swimming points tables (Ressources/Natation, format
// in LISEZMOI.txt there): tables of named fields and of rows with their
// explicit points. A file that is missing or malformed gives no table at all
// and one French line in the logs, so that no half-read table scores a swim.

#include <QHash>
#include <QString>
#include <QVector>

struct TNatationTableTexte {
    struct TLigne {
        int points = 0;
        QStringList temps; // the pieces between ";", kept as they are
    };
    QHash<QString, QString> champs;
    QVector<TLigne> lignes; // most points first
    // The field's text; empty when the file does not give it.
    QString champ(const QString &nom) const { return champs.value(nom); }
};

struct TNatationTablesTexte {
    QVector<TNatationTableTexte> tables;
    QString erreur; // the French reason when the file was refused (then no table)
};

// Reads a table file whose tables may hold only the fields named; a
// refused file is also written to the logs.
TNatationTablesTexte lireNatationTablesFichier(const QString &sFichier, const QStringList &champsConnus);

// The files of the built-in tables (resources of the program). Tests and a
// federation's own files may point elsewhere; the shared tables are built
// again from them once forgotten.
struct TNatationTablesFichiers {
    QString criterium;
    QString elite;
    QString promotionnel;
};
TNatationTablesFichiers &natationTablesFichiers();
// Back to the built-in files.
void resetNatationTablesFichiers();
