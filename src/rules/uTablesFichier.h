#pragma once
// The text files of the built-in points tables (format in the LISEZMOI.txt
// of each sport's folder of Ressources/): tables of named fields and of rows
// with their explicit points. A file that is missing or malformed gives no
// table at all and one French line in the logs, so that no half-read table
// scores a performance.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

struct TTableTexte {
    struct TLigne {
        int points = 0;
        QStringList temps; // the pieces between ";", kept as they are
    };
    QHash<QString, QString> champs;
    QVector<TLigne> lignes; // most points first
    // The field's text; empty when the file does not give it.
    QString champ(const QString &nom) const { return champs.value(nom); }
};

struct TTablesTexte {
    QVector<TTableTexte> tables;
    QString erreur; // the French reason when the file was refused (then no table)
};

// Reads a table file whose tables may hold only the fields named; a refused
// file is also written to the logs, under the title given ("Tables de
// cotation de natation").
TTablesTexte lireTablesFichier(const QString &sFichier, const QStringList &champsConnus, const QString &sTitre);
// The refusal of a file the caller found unusable after reading it: no
// table, the reason in the logs.
TTablesTexte refusTablesFichier(const QString &sFichier, const QString &sTitre, const QString &raison);
