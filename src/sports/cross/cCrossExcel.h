#pragma once
// The entries of a cross-country championship with their rank and state, as
// one workbook of the XML spreadsheet format.

#include <QByteArray>
#include <QDateTime>
#include <QString>

class TCompetitions;
class TInscriptions;

// "CROSS_EXPORT_" + YYYYMMDDHHmmss + ".XLS"
QString crossExcelFileName(const QDateTime &now);
// A header row of 13 texts, then one row per entry in list order; a race time
// from the start of its race in `courses`.
QByteArray crossExcelWorkbook(const TInscriptions &inscriptions, const TCompetitions &courses, const QDateTime &now);
// Asks the file (proposed in the temporary files folder, not remembered),
// writes it whole and says "Export terminé"; false when cancelled or refused.
bool exportCrossExcel(const TInscriptions &inscriptions, const TCompetitions &courses);
