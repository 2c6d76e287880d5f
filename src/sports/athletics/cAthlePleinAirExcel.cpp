/*
 * Turns the entries of an athletics championship into a spreadsheet in XML form and saves it where
 * the user chooses. The kind of export decides the names, the rounds written and the rules that
 * correct and format a performance. Each retained round becomes a row through cellules(), which
 * relies on the helpers above it for the performance and the remarks. The whole workbook is built
 * in memory before a file is asked for, so a failure while building leaves no file behind.
 */
#include "sports/athletics/cAthlePleinAirExcel.h"

#include "core/DataModSGBD.h"
#include "core/uClock.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "exchange/uFileChoice.h"
#include "exchange/uSpreadsheetXml.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "rules/rgListHeaderInput.h"
#include "rules/uTourSerieParametres.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"

namespace {

struct TKindExport {
    QString fichier;
    QString feuille;
};

// The first text goes into the file name and the second into the sheet name. Any kind other than
// the two indoor ones takes the outdoor names.
TKindExport kindExport(enumExportAthle kind)
{
    switch (kind) {
    case ea_Triathlon:
        return {QStringLiteral("ATHLE_INDOOR_TRIATHLON"), QStringLiteral("ATHLE INDOOR TRIATHLON")};
    case ea_Indoor:
        return {QStringLiteral("ATHLE_INDOOR"), QStringLiteral("ATHLE INDOOR")};
    default:
        return {QStringLiteral("ATHLE_PLEIN_AIR"), QStringLiteral("ATHLE PLEIN AIR")};
    }
}

// 5 March 2024 at 14:07:09 gives "20240305140709", so names sort by time.
const QString STAMP_FORMAT = QStringLiteral("yyyyMMddHHmmss");

// The order must match the values returned by cellules(), which are placed by position alone.
const QStringList COLONNES{
    QStringLiteral("Licence N°"), QStringLiteral("Nom"),   QStringLiteral("Prénom"), QStringLiteral("Etab"),
    QStringLiteral("Nom Etab"),   QStringLiteral("Ville"), QStringLiteral("Cat"),    QStringLiteral("Genre"),
    QStringLiteral("Né(e)"),      QStringLiteral("Tour"),  QStringLiteral("Epr"),    QStringLiteral("Gr"),
    QStringLiteral("Rg"),         QStringLiteral("Perf"),  QStringLiteral("Aeq"),    QStringLiteral("Obs")};

// A round as written: its column text and the round number of its heat parameters.
struct TTourExport {
    // Points into the entry, so this structure must not outlive the entry it was made from.
    const recInscriptionTourValues *valeurs;
    const char *libelle;
    int tour;
};

QVector<TTourExport> toursOf(const rInscription &d, enumExportAthle kind)
{
    // A triathlon has a single round here; the other kinds offer three, and the workbook loop
    // drops those left empty.
    if (kind == ea_Triathlon)
        return {{&d.tours.serie, "1", TOUR_SERIE}};
    return {{&d.tours.serie, "1", TOUR_SERIE}, {&d.tours.demi, "2", TOUR_DEMI}, {&d.tours.finale, "3", TOUR_FINALE}};
}

// The time the rankings take: a hand time corrected as the prints show it.
int performanceClassee(const rInscription &d, int nPerformance, enumExportAthle kind, const QString &sTypeMesure)
{
    // Outdoor rules also need the competition label, while both indoor kinds share one correction.
    if (kind == ea_PleinAir)
        return TRgAthlePleinAir::adjustToPerformanceElectrique(nPerformance, d.competition.libelle, sTypeMesure,
                                                               d.epreuve.libelle);
    return athleIndoorTriathlonPerformanceElectrique(nPerformance, d.epreuve.libelle, sTypeMesure);
}

QString textePerformance(const rInscription &d, int nPerformance, enumExportAthle kind)
{
    // Zero or less means no time, and the cell stays blank.
    if (nPerformance <= 0)
        return {};
    switch (kind) {
    case ea_Triathlon:
        return TRgAthleIndoorTriathlon::formatPerformance(nPerformance, d.groupes);
    case ea_Indoor:
        return TRgAthleIndoor::formatPerformance(nPerformance, d.groupes);
    default:
        return TRgAthlePleinAir::convertIntegerToDisplay(nPerformance, d.competition.libelle, d.epreuve.libelle);
    }
}

QString observations(const rInscription &d, const TTourExport &t, enumExportAthle kind,
                     TTourSerieParametres *parametres, const QString &sTypeMesure)
{
    const recInscriptionTourValues &v = *t.valeurs;
    QStringList parts;
    if (v.etat != 0)
        parts << QStringLiteral("Etat : ") + getParticipantEtat(v.etat, false);
    // The lookup is passed as a function, to be used when the round's own reading does not settle
    // the wind. Without heat parameters it yields an empty text, and no wind is mentioned.
    const QString vent = athleVentDuTour(v.anemometrie, [&] {
        return parametres ? parametres->getValue(d.competition.id, d.epreuve.id, d.journee.numero, t.tour, v.serie,
                                                 TSP_KEY_VENT)
                          : QString();
    });
    if (!vent.isEmpty())
        parts << QStringLiteral("Vent : ") + vent;
    // "Perf" holds the corrected time: the one typed is said beside it
    if (v.performance > 0 && performanceClassee(d, v.performance, kind, sTypeMesure) != v.performance)
        parts << QStringLiteral("Temps manuel : ") + textePerformance(d, v.performance, kind) +
                     QStringLiteral(" majoré de 0\" 20");
    // With both a state and a wind the cell reads "Etat : ...  / Vent : ..."; with neither it is
    // empty.
    return parts.join(QStringLiteral("  / "));
}

QStringList cellules(const rInscription &d, const TTourExport &t, enumExportAthle kind,
                     TTourSerieParametres *parametres, const QString &sTypeMesure)
{
    const recInscriptionTourValues &v = *t.valeurs;
    // A copy is handed to the category lookup, since the entry is read-only here.
    rEleveCategories categories = d.eleve.categories;
    return {d.eleve.licence.numero, d.eleve.nom, d.eleve.prenom, d.eleve.etablissement.numec, d.eleve.etablissement.nom,
            d.eleve.etablissement.ville, getEleveTypeCategoriePrincipale(d.eleve.numec_eleve, categories),
            d.eleve.genre.libelle_court, dateDisplay(d.eleve.date_naissance), QLatin1String(t.libelle),
            d.epreuve.libelle, QString::number(v.serie),
            // an athlete with a state is not ranked, as in the print and the upload: "Obs" says the state
            v.etat != 0 ? QString() : QString::number(v.place),
            textePerformance(d, performanceClassee(d, v.performance, kind, sTypeMesure), kind),
            QString::number(v.exaequo_priorite), observations(d, t, kind, parametres, sTypeMesure)};
}

} // namespace

QString exportAthleExcelFileName(enumExportAthle kind, const QDateTime &now)
{
    return kindExport(kind).fichier + QStringLiteral("_EXPORT_") + now.toString(STAMP_FORMAT) + QStringLiteral(".XLS");
}

QByteArray exportAthleExcelWorkbook(const TInscriptions &inscriptions, TTourSerieParametres *parametres,
                                    enumExportAthle kind, const QDateTime &now)
{
    // Parameters passed for an indoor kind are dropped, so heat winds reach the outdoor export
    // only.
    if (kind != ea_PleinAir)
        parametres = nullptr;
    // the format's own layout, kept line for line
    QStringList lines = spreadsheetXmlDebut(QStringLiteral("OBRIX - ARENOV"), now);
    lines << QStringLiteral(" <Worksheet ss:Name=\"OBRIX - ") + kindExport(kind).feuille + QStringLiteral("\">")
          << QStringLiteral("  <Table>");
    spreadsheetXmlColumns(lines, QList<int>(COLONNES.size(), 100));
    spreadsheetXmlRow(lines, COLONNES);
    // Read once, so the same measuring type applies to every row of the workbook.
    const QString sTypeMesure = igCurrentChampionnat.getParamTypeMesure();
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &d = inscriptions.item(i)->data;
        // A round without a performance or a state gives no row, so an outdoor entry yields from
        // none to three rows.
        for (const TTourExport &t : toursOf(d, kind))
            if (t.valeurs->performance > 0 || t.valeurs->etat != 0)
                spreadsheetXmlRow(lines, cellules(d, t, kind, parametres, sTypeMesure));
    }
    lines << QStringLiteral("  </Table>") << QStringLiteral(" </Worksheet>") << QStringLiteral("</Workbook>");
    return spreadsheetXmlBytes(lines);
}

QString exportAthlePleinAirExcel_filename(enumExportAthle, const QString &sProposedPath)
{
    // The kind plays no part here: the proposed path already carries its name.
    return chooseSaveFile(QStringLiteral("Export Excel"), sProposedPath,
                          QStringLiteral("Classeur XML (*.XLS *.xls *.xml)"));
}

bool exportAthleCommonExcelWithXml(const TInscriptions &inscriptions, TTourSerieParametres *parametres,
                                   enumExportAthle kind)
{
    // Taken once, so the workbook and its file name bear the same moment.
    const QDateTime now = appClock().currentDateTime();
    QByteArray data;
    try {
        // Lives only inside this block, so the snapshot is over before the save dialog waits for
        // the user.
        const TSnapshotRead snapshot(iAccessDB);
        data = exportAthleExcelWorkbook(inscriptions, parametres, kind, now);
    } catch (const std::exception &e) {
        // a label the kind's rules cannot read: told, nothing asked, nothing written
        ShowError(QStringLiteral("Impossible de préparer l'export Excel : ") + QString::fromUtf8(e.what()));
        return false;
    }
    return exportSpreadsheetXml(data, exportAthleExcelFileName(kind, now), [kind](const QString &sProposedPath) {
        return exportAthlePleinAirExcel_filename(kind, sProposedPath);
    });
}

bool exportAthlePleinAirExcelWithXml(const TInscriptions &inscriptions, TTourSerieParametres &parametres)
{
    return exportAthleCommonExcelWithXml(inscriptions, &parametres, ea_PleinAir);
}

bool exportAthleIndoorExcelWithXml(const TInscriptions &inscriptions)
{
    // No heat parameters are given, so a wind can only come from the round's own reading.
    return exportAthleCommonExcelWithXml(inscriptions, nullptr, ea_Indoor);
}

bool exportAthleTriathlonExcelWithXml(const TInscriptions &inscriptions)
{
    return exportAthleCommonExcelWithXml(inscriptions, nullptr, ea_Triathlon);
}
