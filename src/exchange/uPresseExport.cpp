/*
 * Turns the press collector into a spreadsheet workbook in which results are grouped under
 * competition titles. exportResultatsPresseExcelWithXml has presseWorkbook build the bytes and
 * passes them on with a proposed file name. presseWorkbook feeds individuals, relays and teams in
 * turn to one TPresseRows, which sorts each list and carries the last title from one list to the
 * next.
 */
#include "exchange/uPresseExport.h"

#include "core/uClock.h"
#include "core/uSortedStringList.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "rules/uPresse.h"

#include <QRegularExpression>

namespace {

const QString STAMP_FORMAT = QStringLiteral("yyyyMMddHHmmss");

// The press rows, by competition and event, each under its title row.
class TPresseRows {
public:
    QList<QStringList> rows;
    QString lastCompetition; // across the three lists

    // Sorts one list through a text key, then writes its rows after those of the lists before it.
    // The sorted list holds bare pointers, so items must outlive the call.
    void add(const std::vector<std::unique_ptr<TPresseItem>> &items)
    {
        TSortedStringList<const TPresseItem *> ordre(TDuplicates::Ignore);
        for (const auto &item : items) {
            const auto &i = item->inscription;
            // Place and priority are padded to four characters because the key is compared as
            // text: unpadded, 10 would come before 2.
            ordre.add(i.competition.prefixe + i.competition.libelle + i.competition.suffixe + i.epreuve.libelle +
                          leadPrefixeIntChar(item->place, 4) + leadPrefixeIntChar(item->priorite, 4) + item->nom +
                          item->prenom,
                      item.get());
        }
        for (int n = 0; n < ordre.count(); ++n) {
            const TPresseItem &item = *ordre.object(n);
            const auto &i = item.inscription;
            const QString epreuveId = QString::number(i.epreuve.id);
            // The event's id takes part in this comparison, so a change of event is seen even
            // between two with the same label.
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

QString presseWorksheetName(const QString &sSport)
{
    constexpr int LONGUEUR_MAX = 31;
    static const QRegularExpression interdits(QStringLiteral("[:\\\\/?*\\[\\]]"));
    // A sport made only of spaces becomes empty here and takes the fallback name.
    QString sport = QString(sSport).replace(interdits, QStringLiteral("-")).simplified();
    if (sport.isEmpty())
        sport = QStringLiteral("Presse");
    const QString nom = QStringLiteral("OBRIX - ") + sport;
    // The prefix takes 8 of the 31 characters: a sport of 23 keeps it, one of 24 stands alone, and
    // beyond 31 it is cut.
    return nom.size() <= LONGUEUR_MAX ? nom : sport.left(LONGUEUR_MAX);
}

QByteArray presseWorkbook(const TPresse &presse, const QDateTime &now, const QString &sSport)
{
    TPresseRows r;
    r.add(presse.list.individuel);
    r.add(presse.list.relais);
    r.add(presse.list.equipe);
    TSpreadsheetXml sheet;
    sheet.author = QStringLiteral("OBRIX - ARENOV - PRESSE");
    sheet.worksheet = presseWorksheetName(sSport);
    sheet.columnWidths = {60, 380, 110}; // place, who, performance
    sheet.rows = std::move(r.rows);
    return spreadsheetXmlWorkbook(sheet, now);
}

bool exportResultatsPresseExcelWithXml(const TPresse &presse,
                                       const std::function<QString(const QString &sProposedPath)> &askFile)
{
    // One reading serves both calls, so the stamp in the file name matches the date given to the
    // workbook.
    const QDateTime now = appClock().currentDateTime();
    return exportSpreadsheetXml(presseWorkbook(presse, now, igCurrentChampionnat.data.sport.nom),
                                presseWorkbookFileName(now), askFile);
}
