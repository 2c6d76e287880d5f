#pragma once
// The entries of a cross-country championship with their rank and state, as
// one workbook of the XML spreadsheet format.

#include <QByteArray>
#include <QDateTime>
#include <QString>

class TInscriptions;

// "CROSS_EXPORT_" + YYYYMMDDHHmmss + ".XLS"
QString crossExcelFileName(const QDateTime &now);
// A header row of 13 texts, then one row per entry in list order.
QByteArray crossExcelWorkbook(const TInscriptions &inscriptions, const QDateTime &now);
// Asks the file (proposed in the temporary files folder, not remembered),
// writes it whole and says "Export terminé"; false when cancelled or refused.
bool exportCrossExcel(const TInscriptions &inscriptions);
