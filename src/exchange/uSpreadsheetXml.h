#pragma once
// Workbooks of the XML spreadsheet format that spreadsheet programs open:
// the pieces every writer shares (cell texts escaped, rows of text cells,
// the file's bytes, the save with its messages) and the one-sheet workbook
// given as data.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Characters XML 1.0 cannot hold are dropped, the markup characters escaped.
QString spreadsheetXmlEscaped(const QString &text);
// "   <Row>", one "    <Cell>" line of a String cell per text (with its style when given), "   </Row>".
void spreadsheetXmlRow(QStringList &lines, const QStringList &cells, const QString &style = QString());
// The opening lines: the declarations, the root with its four namespaces and
// the document's properties (author, creation stamp, program version).
QStringList spreadsheetXmlDebut(const QString &sAuthor, const QDateTime &now);
// One "   <Column ss:Width=…/>" line per width, in points: the attribute spreadsheet programs read.
void spreadsheetXmlColumns(QStringList &lines, const QList<int> &widths);
// The lines ended with CR LF, in UTF-8 with a byte-order mark.
QByteArray spreadsheetXmlBytes(const QStringList &lines);

struct TSpreadsheetXml {
    QString author; // "OBRIX - ARENOV - ..."
    QString worksheet;
    QList<int> columnWidths; // one per column, in points
    QStringList header;      // a bold grey first row when not empty
    QList<QStringList> rows; // every cell a text
};

// The whole workbook, CR LF lines, in UTF-8 with a byte-order mark; texts escaped.
QByteArray spreadsheetXmlWorkbook(const TSpreadsheetXml &sheet, const QDateTime &now);
// Asks the file through askFile (given sProposedName in the temporary files
// folder; empty: cancelled, nothing written, nothing said), adds ".xls" to a
// name chosen without the workbook's extension, writes it whole or not at
// all, then says "Export terminé" (a failure is told and answers false).
bool exportSpreadsheetXml(const QByteArray &data, const QString &sProposedName,
                          const std::function<QString(const QString &sProposedPath)> &askFile);
