/*
 * Reads the whole COTATIONS table as pairs of texts and writes one table's values back; without a
 * database the read gives an empty list and the write does nothing.
 */
#include "core/aCotationsValeurs.h"

#include "core/DataModSGBD.h"

QVector<recCotationRow> getCotationsRows()
{
    QVector<recCotationRow> rows;
    if (!iAccessDB)
        return rows;
    const auto ds = iAccessDB->getQueryDataset(QStringLiteral("SELECT IDENTIFIANT, VALEURS FROM COTATIONS"));
    rows.reserve(ds->recordCount());
    for (const QVariantList row : ds->rows())
        rows.append({row.at(0).toString(), row.at(1).toString()});
    return rows;
}

void setCotationValeurs(const QString &sIdentifiant, const QString &sValeurs)
{
    if (!iAccessDB)
        return;
    // With no MATCHING clause, Firebird looks for the existing row by the table's primary key.
    iAccessDB->execSQL(QStringLiteral("UPDATE OR INSERT INTO COTATIONS (IDENTIFIANT, VALEURS) VALUES (?, ?)"),
                       {SqlStr(sIdentifiant), SqlStr(sValeurs)});
}
