#pragma once
// COTATIONS: the values of each points table, by its identifier. The store
// of the tables themselves is the rules' points-table manager.

#include <QString>
#include <QVector>

struct recCotationRow {
    QString identifiant;
    QString valeurs;
};

// Every row, in store order. Database errors reach the caller.
QVector<recCotationRow> getCotationsRows();
// Writes the values of one table (inserted when new). Database errors reach the caller.
void setCotationValeurs(const QString &sIdentifiant, const QString &sValeurs);
