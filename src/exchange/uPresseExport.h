#pragma once
// The press collector as a workbook: a title row for each competition and
// event, a row per result and one for a relay's or team's members.

#include "exchange/uSpreadsheetXml.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;
class TPresse;

// "RESULTAT_PRESSE_EXPORT_" + YYYYMMDDHHmmss + ".XLS"
QString presseWorkbookFileName(const QDateTime &now);
// The sheet of the championship's sport: "OBRIX - " and the sport, as a sheet
// may be named (31 characters, none of : \ / ? * [ ]); the sport alone when longer.
QString presseWorksheetName(const QString &sSport);
// The whole workbook, CR LF lines, in UTF-8 with a byte-order mark, its sheet named after the sport.
QByteArray presseWorkbook(const TPresse &presse, const QDateTime &now, const QString &sSport);
// The current championship's workbook. Asks the file through askFile (given the proposed path in the temporary
// files folder; empty: cancelled, nothing written, nothing said), writes it
// whole or not at all, then says "Export terminé" (a failure is told and
// answers false).
bool exportResultatsPresseExcelWithXml(const TPresse &presse,
                                       const std::function<QString(const QString &sProposedPath)> &askFile);
