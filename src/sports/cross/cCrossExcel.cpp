/*
 * Turns the loaded entries into a thirteen-column XML workbook and saves it where the user
 * chooses. exportCrossExcel reads the clock once, has crossExcelWorkbook build the bytes under a
 * database snapshot, then gives them to exportSpreadsheetXml with the file name and the save
 * dialog to use.
 */
#include "sports/cross/cCrossExcel.h"

#include "core/DataModSGBD.h"
#include "core/uClock.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "exchange/uFileChoice.h"
#include "exchange/uPresseExport.h"
#include "model/uInscriptions.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "sports/cross/rules/uCrossKinds.h"
#include "sports/cross/rules/uCrossTemps.h"

// The time goes from year to second, so names sort by age; two exports within the same second get
// the same name.
QString crossExcelFileName(const QDateTime &now)
{
    return QStringLiteral("CROSS_EXPORT_") + now.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".XLS");
}

QByteArray crossExcelWorkbook(const TInscriptions &inscriptions, const TCompetitions &courses, const QDateTime &now)
{
    TSpreadsheetXml sheet;
    sheet.author = QStringLiteral("OBRIX - ARENOV - CROSS");
    sheet.worksheet = QStringLiteral("Cross");
    // licence, surname, first name, birth, school id, school, town, category, gender, race, place, time, notes
    sheet.columnWidths = {80, 110, 100, 70, 70, 180, 110, 60, 45, 120, 45, 60, 120};
    // Widths, header texts and row cells are matched by position: a column added or moved has to
    // change in all three lists.
    sheet.header = {QStringLiteral("Licence"), QStringLiteral("Nom"),
                    QStringLiteral("Prénom"),  QStringLiteral("Né(e)"),
                    QStringLiteral("Etab"),    QStringLiteral("Nom Etab"),
                    QStringLiteral("Ville"),   QStringLiteral("Cat"),
                    QStringLiteral("Genre"),   QStringLiteral("Compet/Epreuve"),
                    QStringLiteral("Rang"),    QStringLiteral("Perf"),
                    QStringLiteral("Obs")};
    sheet.rows.reserve(inscriptions.count());
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &e = inscriptions.item(i)->data;
        // A local copy is passed to getEleveCategories, so the call cannot alter the entry.
        rEleveCategories categories = e.eleve.categories;
        // A rank of 0 or less and a state of 0 give empty cells rather than a printed 0.
        sheet.rows << QStringList{
            e.eleve.licence.numero,
            e.eleve.nom,
            e.eleve.prenom,
            dateDisplay(e.eleve.date_naissance),
            e.eleve.etablissement.numec,
            e.eleve.etablissement.nom,
            e.eleve.etablissement.ville,
            getEleveCategories(e.eleve.numec_eleve, categories),
            e.eleve.genre.libelle_court,
            e.competition.libelle + QLatin1Char('/') + e.epreuve.libelle,
            crossOf(e).rang > 0 ? QString::number(crossOf(e).rang) : QString(),
            crossTempsCourse(e, courses),
            crossOf(e).etat != 0 ? getParticipantEtat(crossOf(e).etat, false, cs_Cross) : QString(),
        };
    }
    return spreadsheetXmlWorkbook(sheet, now);
}

bool exportCrossExcel(const TInscriptions &inscriptions, const TCompetitions &courses)
{
    // One reading serves the workbook and its file name, so both carry the same time.
    const QDateTime now = appClock().currentDateTime();
    QByteArray data;
    {
        // Released before the save dialog opens, so the database read does not last as long as the
        // user's choice.
        const TSnapshotRead snapshot(iAccessDB);
        data = crossExcelWorkbook(inscriptions, courses, now);
    }
    return exportSpreadsheetXml(data, crossExcelFileName(now), [](const QString &sProposedPath) {
        return chooseSaveFile(QStringLiteral("Export Excel"), sProposedPath,
                              QStringLiteral("Classeur XML (*.XLS *.xls *.xml)"));
    });
}
