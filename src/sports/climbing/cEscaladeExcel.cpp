/*
 * Turns the list of young climbing officials into an XML spreadsheet and saves it under a name the
 * user can choose. The export takes the time once, builds the workbook and the file name from it,
 * and passes both to exportSpreadsheetXml with a callback that opens the save dialog.
 */
#include "sports/climbing/cEscaladeExcel.h"

#include "core/uClock.h"
#include "exchange/uFileChoice.h"
#include "exchange/uPresseExport.h"

namespace {

// An exact 1 gives OUI; 0, 2 or a negative value gives NON.
QString ouiNon(int n)
{
    return n == 1 ? QStringLiteral("OUI") : QStringLiteral("NON");
}

} // namespace

QString escaladeJeunesOfficielsFileName(const QDateTime &now)
{
    return QStringLiteral("ESCALADE_JEUNES_OFFICIELS_EXPORT_") + now.toString(QStringLiteral("yyyyMMddHHmmss")) +
           QStringLiteral(".XLS");
}

QByteArray escaladeJeunesOfficielsWorkbook(const std::vector<rEscaladeJeuneOfficiel> &jeunesOfficiels,
                                           const QDateTime &now)
{
    TSpreadsheetXml sheet;
    sheet.author = QStringLiteral("OBRIX - ARENOV - ESCALADE - JEUNES OFFICIELS");
    sheet.worksheet = QStringLiteral("Escalade - Jeune Officiel");
    // Widths, header texts and row cells match by position, seven of each, so a column is added or
    // moved in all three lists together.
    sheet.columnWidths = {110, 100, 180, 110, 110, 110, 80};
    sheet.header = {QStringLiteral("Nom"),
                    QStringLiteral("Prénom"),
                    QStringLiteral("Association"),
                    QStringLiteral("Ville"),
                    QStringLiteral("Evaluation pratique"),
                    QStringLiteral("Evaluation théorique"),
                    QStringLiteral("Validation")};
    sheet.rows.reserve(qsizetype(jeunesOfficiels.size()));
    for (const rEscaladeJeuneOfficiel &j : jeunesOfficiels)
        sheet.rows << QStringList{j.eleve.nom,
                                  j.eleve.prenom,
                                  j.association.nom,
                                  j.association.ville,
                                  ouiNon(j.evaluations.pratique),
                                  QString::number(j.evaluations.theorique) + QStringLiteral(" / 20"),
                                  ouiNon(j.evaluations.validation)};
    return spreadsheetXmlWorkbook(sheet, now);
}

bool exportEscaladeJeuneOfficielExcelWithXml(const std::vector<rEscaladeJeuneOfficiel> &jeunesOfficiels)
{
    // Read once, so that the workbook and the timestamp in its file name carry the same instant.
    const QDateTime now = appClock().currentDateTime();
    return exportSpreadsheetXml(escaladeJeunesOfficielsWorkbook(jeunesOfficiels, now),
                                escaladeJeunesOfficielsFileName(now), [](const QString &sProposedPath) {
                                    return chooseSaveFile(QStringLiteral("Export Excel"), sProposedPath,
                                                          QStringLiteral("Classeur XML (*.XLS *.xls *.xml)"));
                                });
}
