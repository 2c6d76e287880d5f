#pragma once
// The files of the swimming points tables (Ressources/Natation, format in
// LISEZMOI.txt there), read by the common reader (rules/uTablesFichier).

#include "rules/uTablesFichier.h"

#include <QString>
#include <QStringList>

// Reads a swimming table file (lireTablesFichier under the swimming title).
TTablesTexte lireNatationTablesFichier(const QString &sFichier, const QStringList &champsConnus);
// The time of column i of a table row (hundredths), 0 when missing or not a number.
int lireNatationTemps(const QStringList &pieces, int i);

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
