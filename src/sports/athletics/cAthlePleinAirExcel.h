#pragma once
// The athletics workbook: the entries of an outdoor, indoor or indoor
// triathlon championship with their round results, one row of sixteen text
// cells per entry and round holding a performance or a state.

#include <QDateTime>
#include <QString>

class TInscriptions;
class TTourSerieParametres;

enum enumExportAthle { ea_PleinAir, ea_Triathlon, ea_Indoor };

// The kind's name part, "_EXPORT_", YYYYMMDDHHmmss, ".XLS".
QString exportAthleExcelFileName(enumExportAthle kind, const QDateTime &now);
// The whole workbook, CR LF lines, in UTF-8 with a byte-order mark. The heat
// parameters (outdoor only; none for the indoor kinds) give a heat's wind
// to a round without a reading of its own.
QByteArray exportAthleExcelWorkbook(const TInscriptions &inscriptions, TTourSerieParametres *parametres,
                                    enumExportAthle kind, const QDateTime &now);

// The file asked in a save dialog proposing the kind's name in the temporary
// files folder; empty when cancelled.
QString exportAthlePleinAirExcel_filename(enumExportAthle kind, const QString &sProposedPath);
// Asks the file, writes it whole or not at all, then says "Export terminé";
// false when cancelled (nothing said), or when a value could not be written
// or the write failed (told).
bool exportAthleCommonExcelWithXml(const TInscriptions &inscriptions, TTourSerieParametres *parametres,
                                   enumExportAthle kind);
bool exportAthlePleinAirExcelWithXml(const TInscriptions &inscriptions, TTourSerieParametres &parametres);
bool exportAthleIndoorExcelWithXml(const TInscriptions &inscriptions);
bool exportAthleTriathlonExcelWithXml(const TInscriptions &inscriptions);
