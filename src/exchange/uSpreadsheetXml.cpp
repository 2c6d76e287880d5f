/*
 * Builds the text of an XML workbook as a list of lines, then turns it into bytes and saves it.
 * The one-sheet writer chains the shared pieces in the order the format wants: opening lines,
 * styles, columns, rows, closing tags. Texts supplied by the caller are escaped on the way in,
 * since the lines are joined as they stand at the end. Saving is separate: it takes finished
 * bytes, so it serves a workbook built in another way as well.
 */
#include "exchange/uSpreadsheetXml.h"

#include "core/uDialogService.h"
#include "core/uFileTools.h"
#include "core/uTools.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamWriter>

// Works in two passes: the first drops what XML 1.0 forbids, the second lets QXmlStreamWriter
// escape the markup, so that "a<b" becomes "a&lt;b". Double quotes are escaped too, which lets the
// result stand inside an attribute value.
QString spreadsheetXmlEscaped(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character beyond U+FFFF takes two QChars, and both are kept together here. Half a pair
        // on its own falls through to the test below, which excludes 0xD800 to 0xDFFF, and is
        // dropped.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            clean += c;
            clean += text.at(++i);
            continue;
        }
        const char16_t u = c.unicode();
        const bool allowed =
            u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u < 0xD800) || (u >= 0xE000 && u < 0xFFFE);
        if (allowed)
            clean += c;
    }
    QString out;
    QXmlStreamWriter writer(&out);
    writer.writeCharacters(clean);
    return out;
}

namespace {

// The style goes into the attribute unescaped, so it must be a plain identifier; the text may hold
// anything.
QString cellLine(const QString &text, const QString &style)
{
    const QString open = style.isEmpty() ? QStringLiteral("    <Cell>")
                                         : QStringLiteral("    <Cell ss:StyleID=\"") + style + QStringLiteral("\">");
    return open + QStringLiteral("<Data ss:Type=\"String\">") + spreadsheetXmlEscaped(text) +
           QStringLiteral("</Data></Cell>");
}

} // namespace

void spreadsheetXmlRow(QStringList &lines, const QStringList &cells, const QString &style)
{
    lines << QStringLiteral("   <Row>");
    for (const QString &cell : cells)
        lines << cellLine(cell, style);
    lines << QStringLiteral("   </Row>");
}

QByteArray spreadsheetXmlBytes(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    // The mark has to be the first three bytes of the file, and toUtf8() adds none itself.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QStringList spreadsheetXmlDebut(const QString &sAuthor, const QDateTime &now)
{
    return {QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
            QStringLiteral("<?mso-application progid=\"Excel.Sheet\"?>"),
            QStringLiteral("<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                           "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
                           "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                           "xmlns:html=\"http://www.w3.org/TR/REC-html40\">"),
            QStringLiteral("<DocumentProperties xmlns=\"urn:schemas-microsoft-com:office:office\">"),
            QStringLiteral("<Author>") + spreadsheetXmlEscaped(sAuthor) + QStringLiteral("</Author>"),
            QStringLiteral("<Created>") + now.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral("</Created>"),
            QStringLiteral("<Version>") + GetAppVersionStr() + QStringLiteral("</Version>"),
            QStringLiteral("</DocumentProperties>")};
}

// The lines belong inside the Table element and before its first row.
void spreadsheetXmlColumns(QStringList &lines, const QList<int> &widths)
{
    for (int width : widths)
        lines << QStringLiteral("   <Column ss:Width=\"%1\"/>").arg(width);
}

QByteArray spreadsheetXmlWorkbook(const TSpreadsheetXml &sheet, const QDateTime &now)
{
    QStringList lines = spreadsheetXmlDebut(sheet.author, now);
    // The style is declared under the same condition as the header row below that uses it: a row
    // naming an undeclared style would make the workbook invalid, so the two tests must stay
    // alike.
    if (!sheet.header.isEmpty())
        lines << QStringLiteral("<Styles>") << QStringLiteral(" <Style ss:ID=\"sHeader\">")
              << QStringLiteral("  <Font ss:FontName=\"Calibri\" x:Family=\"Swiss\" ss:Size=\"11\" "
                                "ss:Color=\"#000000\" ss:Bold=\"1\"/>")
              << QStringLiteral("  <Interior ss:Color=\"#E2E2E2\" ss:Pattern=\"Solid\"/>")
              << QStringLiteral(" </Style>") << QStringLiteral("</Styles>");
    // no column count is declared: a reader takes the cells the rows hold
    lines << QStringLiteral(" <Worksheet ss:Name=\"") + spreadsheetXmlEscaped(sheet.worksheet) + QStringLiteral("\">")
          << QStringLiteral("  <Table>");
    spreadsheetXmlColumns(lines, sheet.columnWidths);
    if (!sheet.header.isEmpty())
        spreadsheetXmlRow(lines, sheet.header, QStringLiteral("sHeader"));
    for (const QStringList &row : sheet.rows)
        spreadsheetXmlRow(lines, row);
    lines << QStringLiteral("  </Table>") << QStringLiteral(" </Worksheet>") << QStringLiteral("</Workbook>");
    return spreadsheetXmlBytes(lines);
}

bool exportSpreadsheetXml(const QByteArray &data, const QString &sProposedName,
                          const std::function<QString(const QString &sProposedPath)> &askFile)
{
    const QString proposed = QDir(GetCommonAppDataDirectoryTempFiles()).filePath(sProposedName);
    // Without a callback the answer is the same as a cancel: empty path, false, no message.
    QString fileName = askFile ? askFile(proposed) : QString();
    if (fileName.isEmpty())
        return false;
    // a name typed without the workbook's extension would not open in a spreadsheet program by a double click
    const QString suffix = QFileInfo(fileName).suffix();
    // Only the last suffix counts, in either case: "liste.XLS" stays as it is, "liste.v2" becomes
    // "liste.v2.xls".
    if (suffix.compare(QLatin1String("xls"), Qt::CaseInsensitive) != 0 &&
        suffix.compare(QLatin1String("xml"), Qt::CaseInsensitive) != 0)
        fileName += QStringLiteral(".xls");
    QString error;
    if (!saveFile(fileName, data, &error)) {
        ShowError(error);
        return false;
    }
    ShowMessage(QStringLiteral("Export terminé"));
    return true;
}
