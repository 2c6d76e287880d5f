#pragma once
// Workbooks of the XML spreadsheet format that spreadsheet programs open,
// given as data (one sheet of text cells), and the press collector as one:
// a title row for each competition and event, a row per result and one for
// a relay's or team's members.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;
class TPresse;

struct TSpreadsheetXml {
    QString author; // "OBRIX - ARENOV - ..."
    QString worksheet;
    QList<int> columnWidths; // the first columns' widths; the others keep the default
    QStringList header;      // a bold grey first row when not empty
    QList<QStringList> rows; // every cell a text
};

// The whole workbook, CR LF lines, in UTF-8 with a byte-order mark; texts escaped.
QByteArray spreadsheetXmlWorkbook(const TSpreadsheetXml &sheet, const QDateTime &now);
// Asks the file through askFile (given sProposedName in the temporary files
// folder; empty: cancelled, nothing written, nothing said), writes it whole
// or not at all, then says "Export terminé" (a failure is told and answers false).
bool exportSpreadsheetXml(const QByteArray &data, const QString &sProposedName,
                          const std::function<QString(const QString &sProposedPath)> &askFile);

// "RESULTAT_PRESSE_EXPORT_" + YYYYMMDDHHmmss + ".XLS"
QString presseWorkbookFileName(const QDateTime &now);
// The whole workbook, CR LF lines, in UTF-8 with a byte-order mark.
QByteArray presseWorkbook(const TPresse &presse, const QDateTime &now);
// Asks the file through askFile (given the proposed path in the temporary
// files folder; empty: cancelled, nothing written, nothing said), writes it
// whole or not at all, then says "Export terminé" (a failure is told and
// answers false).
bool exportResultatsPresseExcelWithXml(const TPresse &presse,
                                       const std::function<QString(const QString &sProposedPath)> &askFile);
