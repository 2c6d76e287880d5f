#include "exchange/uPresseExport.h"

#include "core/uClock.h"
#include "core/uDialogService.h"
#include "core/uSortedStringList.h"
#include "core/uTools.h"
#include "platform/FileRights.h"
#include "rules/uPresse.h"

#include <QDir>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace {

const QString STAMP_FORMAT = QStringLiteral("yyyyMMddHHmmss");

// Characters XML 1.0 cannot hold are dropped, the writer escapes the rest.
QString escaped(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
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

QString cellLine(const QString &text, const QString &style = QString())
{
    const QString open = style.isEmpty() ? QStringLiteral("    <Cell>")
                                         : QStringLiteral("    <Cell ss:StyleID=\"") + style + QStringLiteral("\">");
    return open + QStringLiteral("<Data ss:Type=\"String\">") + escaped(text) + QStringLiteral("</Data></Cell>");
}

void rowLines(QStringList &lines, const QStringList &cells, const QString &style = QString())
{
    lines << QStringLiteral("   <Row>");
    for (const QString &cell : cells)
        lines << cellLine(cell, style);
    lines << QStringLiteral("   </Row>");
}

// The press rows, by competition and event, each under its title row.
class TPresseRows {
public:
    QList<QStringList> rows;
    QString lastCompetition; // across the three lists

    void add(const std::vector<std::unique_ptr<TPresseItem>> &items)
    {
        TSortedStringList<const TPresseItem *> ordre(TDuplicates::Ignore);
        for (const auto &item : items) {
            const auto &i = item->inscription;
            ordre.add(i.competition.prefixe + i.competition.libelle + i.competition.suffixe + i.epreuve.libelle +
                          leadPrefixeIntChar(item->place, 4) + leadPrefixeIntChar(item->priorite, 4) + item->nom +
                          item->prenom,
                      item.get());
        }
        for (int n = 0; n < ordre.count(); ++n) {
            const TPresseItem &item = *ordre.object(n);
            const auto &i = item.inscription;
            const QString epreuveId = QString::number(i.epreuve.id);
            const QString competition = i.competition.prefixe + i.competition.libelle + i.competition.suffixe +
                                        epreuveId + i.epreuve.libelle + epreuveId;
            if (competition != lastCompetition) {
                lastCompetition = competition;
                QString titre = i.competition.libelle;
                if (!i.epreuve.libelle.isEmpty())
                    titre += QStringLiteral(" - ") + i.epreuve.libelle;
                if (!i.competition.description.isEmpty())
                    titre += QStringLiteral(" - ") + i.competition.description;
                rows << QStringList{titre, QString(), QString()};
            }
            const QString place = item.non_classee ? QStringLiteral("N.C") : QString::number(item.place);
            rows << QStringList{place,
                                (item.nom + QLatin1Char(' ') + item.prenom).trimmed() + QStringLiteral(" - ") +
                                    item.nom_as + QStringLiteral(" - ") + item.ville,
                                item.performance_formatee};
            if (!item.membres.isEmpty())
                rows << QStringList{QString(), item.membres, QString()};
        }
    }
};

} // namespace

QString presseWorkbookFileName(const QDateTime &now)
{
    return QStringLiteral("RESULTAT_PRESSE_EXPORT_") + now.toString(STAMP_FORMAT) + QStringLiteral(".XLS");
}

QByteArray spreadsheetXmlWorkbook(const TSpreadsheetXml &sheet, const QDateTime &now)
{
    QStringList lines;
    lines << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
          << QStringLiteral("<?mso-application progid=\"Excel.Sheet\"?>")
          << QStringLiteral("<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                            "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
                            "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                            "xmlns:html=\"http://www.w3.org/TR/REC-html40\">")
          << QStringLiteral("<DocumentProperties xmlns=\"urn:schemas-microsoft-com:office:office\">")
          << QStringLiteral("<Author>") + escaped(sheet.author) + QStringLiteral("</Author>")
          << QStringLiteral("<Created>") + now.toString(STAMP_FORMAT) + QStringLiteral("</Created>")
          << QStringLiteral("<Version>") + GetAppVersionStr() + QStringLiteral("</Version>")
          << QStringLiteral("</DocumentProperties>");
    if (!sheet.header.isEmpty())
        lines << QStringLiteral("<Styles>") << QStringLiteral(" <Style ss:ID=\"sHeader\">")
              << QStringLiteral("  <Font ss:FontName=\"Calibri\" x:Family=\"Swiss\" ss:Size=\"11\" "
                                "ss:Color=\"#000000\" ss:Bold=\"1\"/>")
              << QStringLiteral("  <Interior ss:Color=\"#E2E2E2\" ss:Pattern=\"Solid\"/>")
              << QStringLiteral(" </Style>") << QStringLiteral("</Styles>");
    // no column count is declared: a reader takes the cells the rows hold
    lines << QStringLiteral(" <Worksheet ss:Name=\"") + escaped(sheet.worksheet) + QStringLiteral("\">")
          << QStringLiteral("  <Table>");
    for (int width : sheet.columnWidths)
        lines << QStringLiteral("   <Column ss:Width=\"%1\"/>").arg(width);
    if (!sheet.header.isEmpty())
        rowLines(lines, sheet.header, QStringLiteral("sHeader"));
    for (const QStringList &row : sheet.rows)
        rowLines(lines, row);
    lines << QStringLiteral("  </Table>") << QStringLiteral(" </Worksheet>") << QStringLiteral("</Workbook>");
    QString text;
    for (const QString &line : std::as_const(lines))
        text += line + QStringLiteral("\r\n");
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool exportSpreadsheetXml(const QByteArray &data, const QString &sProposedName,
                          const std::function<QString(const QString &sProposedPath)> &askFile)
{
    const QString proposed = QDir(GetCommonAppDataDirectoryTempFiles()).filePath(sProposedName);
    const QString fileName = askFile ? askFile(proposed) : QString();
    if (fileName.isEmpty())
        return false;
    QSaveFile file(fileName);
    if (!openWithProgramRights(file) || file.write(data) < 0 || !file.commit()) {
        ShowError(QStringLiteral("Impossible d'écrire le fichier ") + QDir::toNativeSeparators(fileName) +
                  QStringLiteral(" : ") + file.errorString());
        return false;
    }
    ShowMessage(QStringLiteral("Export terminé"));
    return true;
}

QByteArray presseWorkbook(const TPresse &presse, const QDateTime &now)
{
    TPresseRows r;
    r.add(presse.list.individuel);
    r.add(presse.list.relais);
    r.add(presse.list.equipe);
    TSpreadsheetXml sheet;
    sheet.author = QStringLiteral("OBRIX - ARENOV - PRESSE");
    sheet.worksheet = QStringLiteral("OBRIX - Athlétisme Plein Air");
    sheet.rows = std::move(r.rows);
    return spreadsheetXmlWorkbook(sheet, now);
}

bool exportResultatsPresseExcelWithXml(const TPresse &presse,
                                       const std::function<QString(const QString &sProposedPath)> &askFile)
{
    const QDateTime now = appClock().currentDateTime();
    return exportSpreadsheetXml(presseWorkbook(presse, now), presseWorkbookFileName(now), askFile);
}
