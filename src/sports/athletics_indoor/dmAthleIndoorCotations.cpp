/*
 * Fills a dataset with the points tables of the current family and prints it through a report
 * template. The two derived modules differ only in the family and the template they hand to the
 * base class. prepareCotations loads the template and writes one row per points level; while the
 * report prints, reportBeforePrint reads the current row again to colour its line.
 */
#include "sports/athletics_indoor/dmAthleIndoorCotations.h"
#include "sports/athletics/rules/rgAthleCotations.h"

#include "core/uDisplayValueTools.h"
#include "core/uTools.h"
#include "rules/rgSortCompetitions.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "sports/athletics_indoor/uAthleIndoorImpression.h"
#include "ui/uThemes.h"

#include <QRegularExpression>

namespace {

using athleIndoor::DATA_DATASET_NAME;

// Both keys are compared as text: the category first, then the inverted points, which puts the
// highest points on top.
const QString COTATIONS_INDEX = QStringLiteral("CATEGORY_X;POINT_X;");
constexpr int TITLE_SIZE = 100;
constexpr int COTATION_FIELD_SIZE = 250;

struct TColonne {
    const char *champ;
    eAthleIndoorTriathlonEpreuve epreuve;
    bool triathlon; // the triathlon tables have that event
};
// Drives both the field definitions and the filling, so an event added here gets its column and
// its values together.
const TColonne COLONNES[] = {
    {"PERF_50M", aite_50m, true},       {"PERF_50M_H", aite_50mh, true},  {"PERF_60M", aite_60m, false},
    {"PERF_60M_H", aite_60mh, false},   {"PERF_200M", aite_200m, false},  {"PERF_1000M", aite_1000m, true},
    {"PERF_HT", aite_hauteur, true},    {"PERF_LG", aite_longueur, true}, {"PERF_TST", aite_triplesaut, true},
    {"PERF_PERCHE", aite_perche, true}, {"PERF_POIDS", aite_poids, true},
};

// The test on the columns must agree with the one in prepareCotations, or a value would be set on
// a field that was not defined. Indoor gets 4 + 11 = 15 fields, the triathlon 4 + 8 = 12.
QVector<TFieldDef> fieldDefs(eAthleCotationsFamille famille)
{
    QVector<TFieldDef> defs = {{QStringLiteral("TITLE"), fkString, TITLE_SIZE}};
    for (const char *champ : {"CATEGORY_X", "POINT_X", "POINT"})
        defs.append({QLatin1String(champ), fkString, COTATION_FIELD_SIZE});
    for (const TColonne &c : COLONNES)
        if (famille == acf_Indoor || c.triathlon)
            defs.append({QLatin1String(c.champ), fkString, COTATION_FIELD_SIZE});
    return defs;
}

// "25 pts" reads 25; a text without a leading number reads 0.
int leadingInteger(const QString &sText)
{
    // Static, so the pattern is compiled once and not for each printed line.
    static const QRegularExpression nombre(QStringLiteral("^\\s*(-?\\d+)"));
    const QRegularExpressionMatch m = nombre.match(sText);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

QColor athleIndoorCotationLineColor(int nPoints)
{
    // Tens are tested before fives because 20 is a multiple of both: 20 takes the first colour, 15
    // the second, 12 stays white. Zero is excluded by hand, since 0 % 10 is also 0.
    if (nPoints != 0 && nPoints % 10 == 0)
        return colorPrintCotationTen();
    if (nPoints != 0 && nPoints % 5 == 0)
        return colorPrintCotationFive();
    return whiteColor();
}

TDataModuleAthleIndoorCotationsBase::TDataModuleAthleIndoorCotationsBase(eAthleCotationsFamille famille,
                                                                         const QString &sFileName)
    : FFamille(famille), FFileName(sFileName)
{
    // The report receives the address of a member, so the dataset has to live as long as the
    // report uses it.
    report.registerDataSet(DATA_DATASET_NAME, &ClientDataSetData);
}

TDataModuleAthleIndoorCotations::TDataModuleAthleIndoorCotations()
    : TDataModuleAthleIndoorCotationsBase(acf_Indoor, ATHLE_INDOOR_COTATIONS_PRINT_FILENAME)
{
}

TDataModuleAthleIndoorTriaCotations::TDataModuleAthleIndoorTriaCotations()
    : TDataModuleAthleIndoorCotationsBase(acf_IndoorTriathlon, ATHLE_INDOOR_TRIATHLON_COTATIONS_PRINT_FILENAME)
{
}

TDataModuleAthleIndoorCotations &DataModuleAthleIndoorCotations()
{
    // Created on the first call and kept until the program ends, so its dataset still holds the
    // last rows between two prints.
    static TDataModuleAthleIndoorCotations module;
    return module;
}

TDataModuleAthleIndoorTriaCotations &DataModuleAthleIndoorTriaCotations()
{
    static TDataModuleAthleIndoorTriaCotations module;
    return module;
}

bool TDataModuleAthleIndoorCotationsBase::prepareCotations()
{
    if (!loadPrintTemplate(FFileName, false, false))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    TMemDataset &ds = ClientDataSetData;
    ds.setFieldDefs(fieldDefs(FFamille));
    ds.setIndexFieldNames(COTATIONS_INDEX);

    // If the tables in force are missing or of another type, the function still returns true, and
    // the report prints with its header but no table lines.
    const auto *source = dynamic_cast<const TRgAthleIndoorCotationsTables *>(getAthleCotationsTables(FFamille));
    if (!source)
        return true;
    const bool triathlon = FFamille == acf_IndoorTriathlon;
    // The row loop tests r + 1 < size() because size() - 1 would wrap round on an empty table.
    for (const auto &table : source->tables().list) {
        const QString categorie =
            triathlon ? getSortCompetitionString(table->category.identifiant) : table->category.values;
        // the last row of each table is left out, as the federation's sheets do
        for (size_t r = 0; r + 1 < table->points.size(); ++r) {
            const TAthleIndoorTriathlonTableCotationPoints &ligne = table->points[r];
            ds.append();
            ds.setValue(QStringLiteral("TITLE"), table->category.libelle);
            ds.setValue(QStringLiteral("CATEGORY_X"), categorie);
            // Inverts the order for a text sort: 50 points give "49" and 25 give "74", so 50 comes
            // first. This works for points from 0 to 99.
            ds.setValue(QStringLiteral("POINT_X"), leadPrefixeIntChar(99 - ligne.point, 2));
            ds.setValue(QStringLiteral("POINT"), QString::number(ligne.point));
            for (const TColonne &c : COLONNES)
                if (!triathlon || c.triathlon)
                    ds.setValue(QLatin1String(c.champ), athleIndoorTriathlonEpreuveConvertIntegerToDisplayEpreuveEnum(
                                                            ligne.getEpreuvePerformance(c.epreuve), c.epreuve));
            ds.post();
        }
    }
    return true;
}

void TDataModuleAthleIndoorCotationsBase::printCotations(const QString &, int)
{
    if (prepareCotations())
        displayReport(report);
}

void TDataModuleAthleIndoorCotationsBase::reportBeforePrint(TReportComponent &component)
{
    // The name ties this code to the template: renaming the memo there would lose the colour
    // without an error. POINT is read from the row being printed.
    if (component.name == QLatin1String("MemoFiveLine"))
        if (TReportMemo *memo = component.asMemo())
            memo->fill =
                athleIndoorCotationLineColor(leadingInteger(ClientDataSetData.asString(QStringLiteral("POINT"))));
    TReportDataModule::reportBeforePrint(component);
}
